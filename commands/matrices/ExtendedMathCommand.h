#pragma once
#include "commands/matrices/MathFunctionCommand.h"

// Trigonometric, hyperbolic and degree functions: sind … sinc, atan2 and
// atan2d of two arguments. asin, acos, atan, atan2, sinh, cosh and tanh are
// the evaluator's built-ins; the rest are computed here.
class ExtendedMathCommand : public MathFunctionCommand
{
public:
    explicit ExtendedMathCommand(const QString& name);
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    // The names this class serves, in registration order.
    static const QStringList& names();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    void initializeFunction();
    bool isTwoArgument() const;
};
