#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// balance A: B = D^-1 * A * D with a diagonal D of powers of two as "ans"; [D, B] = balance(A) gives D too.
class BalanceCommand : public AdvancedLinearAlgebraCommand
{
public:
    BalanceCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
