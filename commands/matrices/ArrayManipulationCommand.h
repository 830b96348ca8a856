#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

// circshift, horzcat, vertcat, permute, shiftdim, squeeze: rearrange 2-D
// matrices. Results print as tab-separated rows and are kept as "ans";
// refusals are plain lines "Error: Operation '<message>' failed".
class ArrayManipulationCommand : public MatrixFamilyCommand
{
public:
    ArrayManipulationCommand(const QString& name, const QString& description);
    ~ArrayManipulationCommand() override;

protected:
    // A matrix argument (literal, number, variable or expression); false
    // when the text has no numeric value.
    bool readArray(const QString& text, ConsoleOutput* console, NVRMatrixDouble* out) const;

    // Stores the matrix as "ans" and prints its rows, elements separated by
    // tabs, each row ending in a line feed.
    void printMatrix(const NVRMatrixDouble& matrix, ConsoleOutput* console) const;

    // The refusal line; answers false.
    bool refuse(const QString& message, ConsoleOutput* console) const;

    // horzcat / vertcat: every argument joined side by side or one above the
    // other by the built-in of this command's name; sizes that do not fit are
    // refused with `mismatch`.
    bool runConcatenation(const QString& line, ConsoleOutput* console, bool sideBySide, const QString& mismatch);
    // The matrices joined by `builtinName`; 0 x 0 when the list is empty or
    // the sizes do not fit.
    static NVRMatrixDouble joined(const QList<NVRMatrixDouble>& matrices, bool sideBySide,
                                  const QString& builtinName);

    // The built-in of the command's name on the operands.
    NVRMatrixDouble builtin(const QVariantList& operands) const;
};
