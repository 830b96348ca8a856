#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// logm A: the principal matrix logarithm of a matrix without eigenvalues on the closed negative real axis.
class LogmCommand : public AdvancedLinearAlgebraCommand
{
public:
    LogmCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
