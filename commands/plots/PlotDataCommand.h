#pragma once
#include "commands/plots/FigureCommandBase.h"

// plot, plot3, scatter, bar, hist, area, stem, stairs, surf, mesh and
// plot_session: data drawn into the current axes (replacing what is there
// unless hold is on; the 3-D ones on 3-D axes). Data, line styles
// and properties are checked here (PlotSeries) before Python draws.
class PlotDataCommand : public FigureCommandBase
{
public:
    explicit PlotDataCommand(const QString& name);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
