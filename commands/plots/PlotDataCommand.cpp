#include "commands/plots/PlotDataCommand.h"

#include <QCoreApplication>

namespace {

struct DataInfo {
    const char* name;
    const char* description;
    const char* usage;
    const char* progress;
    const char* argumentError;
    int minimum;
};

const DataInfo kInfo[] = {
    {"plot",
     QT_TRANSLATE_NOOP("PlotDataCommand", "Create matplotlib plots"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: plot(x, y) - Create line plots using matplotlib"),
     QT_TRANSLATE_NOOP("PlotDataCommand", ">>> Starting plot execution..."), "", 0},
    {"plot_session", QT_TRANSLATE_NOOP("PlotDataCommand", "Plot in interactive session"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: plot_session(x, y) or plot_session(y) - Plot in interactive session"),
     QT_TRANSLATE_NOOP("PlotDataCommand", ">>> Plotting in session..."), "", 0},
    {"scatter",
     QT_TRANSLATE_NOOP("PlotDataCommand", "Create scatter plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: scatter x y [size] [color] - Create scatter plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", ">>> Generating scatter plot..."),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Invalid arguments for scatter plot"), 2},
    {"bar",
     QT_TRANSLATE_NOOP("PlotDataCommand", "Create bar chart"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: bar y [x] - Create bar chart"),
     QT_TRANSLATE_NOOP("PlotDataCommand", ">>> Generating bar chart..."),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Invalid arguments for bar chart"), 1},
    {"hist",
     QT_TRANSLATE_NOOP("PlotDataCommand", "Create histogram"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: hist data [bins] - Create histogram"),
     QT_TRANSLATE_NOOP("PlotDataCommand", ">>> Generating histogram..."),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Invalid arguments for histogram"), 1},
};

const DataInfo& infoOf(const QString& name)
{
    for (const DataInfo& i : kInfo)
        if (name == QLatin1String(i.name))
            return i;
    return kInfo[0];
}

} // namespace

PlotDataCommand::PlotDataCommand(const QString& name)
    : FigureCommandBase(name, QCoreApplication::translate("PlotDataCommand", infoOf(name).description))
{
    m_usage = QCoreApplication::translate("PlotDataCommand", infoOf(name).usage);
}

bool PlotDataCommand::run(const QString& line, ConsoleOutput* console)
{
    const DataInfo& info = infoOf(commandName());
    Arguments args;
    if (!readArguments(line, console, &args))
        return false;
    if (args.values.size() < info.minimum) {
        reportError(QCoreApplication::translate("PlotDataCommand", info.argumentError), console);
        return false;
    }
    outputText(QCoreApplication::translate("PlotDataCommand", info.progress), console);
    const bool plot = commandName() == QLatin1String("plot") || commandName() == QLatin1String("plot_session");
    if (plot && args.values.isEmpty())
        return apply(QStringLiteral("show"), {}, console);
    const QString op = plot ? QStringLiteral("plot") : commandName();
    return apply(op, {{QStringLiteral("args"), args.values}}, console);
}
