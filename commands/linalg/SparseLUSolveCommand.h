#pragma once
#include "commands/linalg/SparseSolverCommand.h"

// spsolve A b: sparse LU with COLAMD ordering, then the residual norm.
class SparseLUSolveCommand : public SparseSolverCommand
{
public:
    SparseLUSolveCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
