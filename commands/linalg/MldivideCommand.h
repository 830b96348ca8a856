#pragma once
#include "commands/linalg/LinearAlgebraCommand.h"

class NVRMatrixDouble;

// mldivide A b: solves A x = b and says how. A square, non-singular A is
// solved by LU with partial pivoting; otherwise the least-squares solution
// of minimum norm. The residual norm follows when it is not negligible.
class MldivideCommand : public LinearAlgebraCommand
{
public:
    MldivideCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool solve(const NVRMatrixDouble& a, const NVRMatrixDouble& b, ConsoleOutput* console) const;
};
