#pragma once
#include "commands/linalg/OperatorCommand.h"

// Left division: A\b as the evaluator computes it (LU for a square A, least squares otherwise).
class LeftDivisionCommand : public OperatorCommand
{
public:
    LeftDivisionCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
