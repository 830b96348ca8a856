#pragma once
#include "commands/signal/P1StatisticalCommand.h"

#include <vector>

// movmean and movsum: a centred window of k elements along a dimension (k odd:
// (k-1)/2 on each side; k even: k/2 before and k/2-1 after; [kb kf]: kb
// before and kf after), shrunk at the ends, so the mean divides by the
// elements the window holds.
class MovingWindowCommand : public P1StatisticalCommand
{
public:
    explicit MovingWindowCommand(const QString& name);

    bool validateArgs(const QStringList& args) const override;

    // One slice; mean divides each sum by its window's element count.
    static std::vector<double> slide(const std::vector<double>& x, int before, int after, bool mean);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
