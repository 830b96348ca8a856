#pragma once
#include "commands/AbstractCommand.h"

// plotmode [independent|interactive|status]: shows or switches the plot
// mode. Every plot command acts on the one figure state either way; the
// mode is kept and shown.
class PlotModeCommand : public AbstractCommand
{
public:
    enum class PlotMode : int { Independent = 0, Interactive = 1 };

    PlotModeCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    static PlotMode mode();
    static void setPlotMode(PlotMode mode);
    static QString plotModeName(PlotMode mode);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
