#pragma once
#include "commands/linalg/OperatorCommand.h"

// / A B: A/B as the evaluator computes it, the solution X of X * B = A.
class RightDivisionCommand : public OperatorCommand
{
public:
    RightDivisionCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
