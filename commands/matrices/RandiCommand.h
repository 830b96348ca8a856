#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// randi(imax), randi([imin imax], m, n): uniform random integers; a single
// value is printed as a scalar.
class RandiCommand : public MatrixCreationCommand
{
public:
    RandiCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    // The inclusive range of the first argument; false after the error was reported.
    bool readRange(const QString& text, ConsoleOutput* console, double* low, double* high) const;
};
