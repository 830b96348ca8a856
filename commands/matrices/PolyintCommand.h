#pragma once
#include "commands/matrices/PolynomialCommand.h"

// polyint p [k]: the integral's coefficients with constant k (0 by default);
// kept as "ans" ("多项式积分").
class PolyintCommand : public PolynomialCommand
{
public:
    PolyintCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
