#pragma once
#include "commands/matrices/MatrixElementwiseCommand.h"

// ldivide(A, B) and ldivide A .\\ B: B divided by A element by element,
// IEEE's for a zero divisor as .\\ gives it.
class LdivideCommand : public MatrixElementwiseCommand
{
public:
    LdivideCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
