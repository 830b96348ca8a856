#pragma once
#include "commands/numerics/NumericsCommand.h"

// cumtrapz(Y), cumtrapz(X, Y), cumtrapz(Y, dim), cumtrapz(X, Y, dim):
// the running trapezoidal integral, with SciPy, in the shape of Y. X is a
// scalar spacing or the sample points.
class CumtrapzCommand : public NumericsCommand
{
public:
    CumtrapzCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
