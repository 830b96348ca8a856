/*
 * Declares a prefix operator command whose operand is taken from the raw line and not from split
 * arguments.
 */
#pragma once
#include "commands/linalg/OperatorCommand.h"

// ' A: the transpose of A.
class TransposeOperatorCommand : public OperatorCommand
{
public:
    TransposeOperatorCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
