#pragma once
#include "commands/numerics/NumericsCommand.h"

// integral, quad, quadgk, quadl, quadv (one dimension), integral2 and
// dblquad, integral3 and triplequad: definite integrals of a handle with
// SciPy. dblquad and triplequad answer exactly as integral2 and integral3.
class IntegrationCommand : public NumericsCommand
{
public:
    explicit IntegrationCommand(const QString& name);

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    int dimensions() const;
    bool runOneDimension(const QStringList& args, ConsoleOutput* console);
    bool runSeveral(const QStringList& args, ConsoleOutput* console);
    QString example() const;
};
