#pragma once
#include "commands/linalg/SparseSolverCommand.h"

// spcg A b [tol] [maxiter]: conjugate gradients for a symmetric positive definite A.
class ConjugateGradientCommand : public SparseSolverCommand
{
public:
    ConjugateGradientCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
