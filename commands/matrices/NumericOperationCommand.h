#pragma once
#include "commands/matrices/MathFunctionCommand.h"

// Rounding, remainders and powers: round … nextpow2. mod, rem, nthroot,
// realpow and the rounding functions are the evaluator's built-ins (mod
// takes the sign of the divisor, rem of the dividend); hypot and nextpow2
// are computed here.
class NumericOperationCommand : public MathFunctionCommand
{
public:
    explicit NumericOperationCommand(const QString& name);
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    bool isBinaryOperation() const;
    // The names this class serves, in registration order.
    static const QStringList& names();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

    // The real-only refusals; throws std::domain_error.
    void checkDomain(const QList<NVRMatrixDouble>& operands) const override;

private:
    void initializeFunction();
};
