#pragma once
#include "commands/plots/FigureCommandBase.h"

// title, xlabel, ylabel, zlabel, legend, grid, xlim, ylim, zlim, colormap,
// colorbar and view: properties of the current axes. Texts are sent as data, never pasted into code.
class AxesPropertyCommand : public FigureCommandBase
{
public:
    explicit AxesPropertyCommand(const QString& name);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool runLabel(const Arguments& args, ConsoleOutput* console);
    bool runLegend(const Arguments& args, ConsoleOutput* console);
    bool runGrid(const Arguments& args, ConsoleOutput* console);
    bool runLimit(const Arguments& args, ConsoleOutput* console);
    bool runColormap(const QString& line, ConsoleOutput* console);
    bool runView(const Arguments& args, ConsoleOutput* console);
    QString textOf(const QVariant& value, const QString& typed) const;
    static bool readTextProperties(const QVariantList& values, int from, QVariantMap* style, QString* error);
};
