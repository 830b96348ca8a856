#pragma once
#include "commands/matrices/PolynomialCommand.h"

// deconv b a: the quotient as "ans" and the remainder in r, so that
// b = conv(a, q) + r.
class DeconvCommand : public PolynomialCommand
{
public:
    DeconvCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
