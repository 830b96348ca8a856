#pragma once
#include "commands/numerics/NumericsCommand.h"

// fminbnd, fminsearch, fminunc, fsolve and fzero: a handle and start values
// (or an interval) solved with SciPy. Solutions keep the shape of the start
// point; a solver that stops early says why.
class HandleOptimizationCommand : public NumericsCommand
{
public:
    explicit HandleOptimizationCommand(const QString& name);

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool runFminbnd(const QStringList& args, ConsoleOutput* console);
    bool runMinimiser(const QStringList& args, ConsoleOutput* console);
    bool runFzero(const QStringList& args, ConsoleOutput* console);
    bool readStart(const QString& text, const QString& failure, const QString& empty, ConsoleOutput* console,
                   NVRMatrixDouble* start);
    void printValue(const QString& label, const QVariant& value, ConsoleOutput* console) const;
};
