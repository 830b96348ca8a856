#pragma once
#include "commands/matrices/PolynomialCommand.h"

// polyder p: the derivative's coefficients, without leading zeros, in p's
// orientation; kept as "ans" ("多项式导数").
class PolyderCommand : public PolynomialCommand
{
public:
    PolyderCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    static std::vector<double> derivative(const std::vector<double>& p);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
