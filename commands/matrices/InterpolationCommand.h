#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

#include <vector>

// interp1 and interp2: the checks and messages of the commands, then the
// evaluator's interpolation of the same name (NaN outside the data).
class InterpolationCommand : public MatrixFamilyCommand
{
public:
    InterpolationCommand(const QString& name, const QString& description);
    ~InterpolationCommand() override;

    // The elements of a matrix with one row or one column; false for an
    // empty matrix or any other shape.
    static bool matrixToVector(const NVRMatrixDouble& m, std::vector<double>& values);

protected:
    static bool strictlyIncreasing(const std::vector<double>& v);
    // A refused count: `message` as an error line, then the usage.
    bool refuseCount(const QString& message, ConsoleOutput* console) const;
};
