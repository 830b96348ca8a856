#pragma once
#include "commands/linalg/SparseSolverCommand.h"

// spchol A b: simplicial Cholesky of a symmetric positive definite A.
class SparseCholeskySolveCommand : public SparseSolverCommand
{
public:
    SparseCholeskySolveCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
