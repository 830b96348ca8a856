#pragma once
#include "commands/matrices/MatrixElementwiseCommand.h"

// rdivide(A, B) and rdivide A ./ B: the element-wise quotient, IEEE's for
// a zero divisor as ./ gives it.
class RdivideCommand : public MatrixElementwiseCommand
{
public:
    RdivideCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
