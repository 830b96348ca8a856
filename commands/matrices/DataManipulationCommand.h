#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

#include <functional>

// nnz, nonzeros, union, intersect, setdiff, sortrows. Results keep a display
// text of their own in the workspace and print under a coloured "ans = ".
// Sets follow one total order with NaN last.
class DataManipulationCommand : public MatrixFamilyCommand
{
public:
    DataManipulationCommand(const QString& name, const QString& description);
    ~DataManipulationCommand() override;

protected:
    using Compute = std::function<bool(const QStringList& args)>;
    // The family flow: a refused count prints "参数错误" and the usage; an
    // exception is reported as "<name>错误: <message>".
    bool runData(const QString& line, ConsoleOutput* console, const Compute& compute);

    // The built-in of the command's name on the operands, as a matrix.
    NVRMatrixDouble builtin(const QList<NVRMatrixDouble>& operands) const;

private:
    QString failureText() const;
};
