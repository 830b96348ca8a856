#pragma once
#include "commands/matrices/MathFunctionCommand.h"

// sin, cos, tan, exp, expm1, log, log1p, log10, log2, sqrt, abs: the
// evaluator's elementary function of the same name on a number, a variable
// or an expression.
class BasicMathCommand : public MathFunctionCommand
{
public:
    explicit BasicMathCommand(const QString& name);
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    void initializeFunction();
    QString countMessage() const;
};
