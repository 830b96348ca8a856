#pragma once
#include "commands/signal/P1StatisticalCommand.h"

// range(A [, dim]): maximum minus minimum along the first non-singleton
// dimension or dim, NaN values left out (a slice of NaN only gives NaN).
class RangeCommand : public P1StatisticalCommand
{
public:
    RangeCommand();

    bool validateArgs(const QStringList& args) const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
