#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

#include <functional>

// transpose, inv, det, rank, trace, size, reshape: one matrix operation on a
// literal, a number, a workspace variable or an expression, the result kept
// as "ans".
class MatrixOperationCommand : public MatrixFamilyCommand
{
public:
    MatrixOperationCommand(const QString& name, const QString& description);
    ~MatrixOperationCommand() override;

protected:
    // A matrix argument; throws "Cannot parse matrix input: <text>".
    NVRMatrixDouble parseMatrix(const QString& text, ConsoleOutput* console) const;

    // The family flow: split, count, read argument 1, compute. A refused
    // count is "Invalid arguments"; an exception is `failure` around its
    // message.
    bool runOnMatrix(const QString& line, ConsoleOutput* console, const QString& failure,
                     const std::function<bool(const NVRMatrixDouble&, const QStringList&)>& compute);

    // The built-in of the command's name on the matrix (and further
    // operands), as "ans": a matrix or a scalar as it comes.
    void outputBuiltin(const NVRMatrixDouble& m, ConsoleOutput* console,
                       const QVariantList& more = {}) const;
};
