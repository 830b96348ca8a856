#pragma once
#include "commands/matrices/MatrixOperationCommand.h"

// inv A: the inverse as "ans", computed by the evaluator's inv; when that
// fails, the reason (not square, singular) is reported and the command fails.
class InverseCommand : public MatrixOperationCommand
{
public:
    InverseCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
