#pragma once
#include "commands/linalg/SparseSolverCommand.h"

// spbicg A b [tol] [maxiter]: BiCGSTAB for a general square A.
class BiCGSTABCommand : public SparseSolverCommand
{
public:
    BiCGSTABCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
