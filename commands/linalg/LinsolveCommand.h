#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// linsolve A B: A \ B by LU for a square non-singular A, least squares of minimum norm otherwise.
class LinsolveCommand : public AdvancedLinearAlgebraCommand
{
public:
    LinsolveCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
