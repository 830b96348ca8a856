#pragma once
#include "commands/matrices/PolynomialCommand.h"

// roots p: the roots as rows [real imaginary]; a note follows when some are
// complex.
class RootsCommand : public PolynomialCommand
{
public:
    RootsCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
