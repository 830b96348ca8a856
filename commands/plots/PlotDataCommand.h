#pragma once
#include "commands/plots/FigureCommandBase.h"

// plot, scatter, bar, hist and plot_session: data drawn into the current
// axes (replacing what is there unless hold is on).
class PlotDataCommand : public FigureCommandBase
{
public:
    explicit PlotDataCommand(const QString& name);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
