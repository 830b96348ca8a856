#include "commands/plots/PlotDataCommand.h"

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
    {"plot", "Create matplotlib plots", "Usage: plot(x, y) - Create line plots using matplotlib",
     ">>> Starting plot execution...", "", 0},
    {"plot_session", "Plot in interactive session",
     "Usage: plot_session(x, y) or plot_session(y) - Plot in interactive session", ">>> Plotting in session...", "", 0},
    {"scatter", "Create scatter plot", "Usage: scatter x y [size] [color] - Create scatter plot",
     ">>> Generating scatter plot...", "Invalid arguments for scatter plot", 2},
    {"bar", "Create bar chart", "Usage: bar y [x] - Create bar chart", ">>> Generating bar chart...",
     "Invalid arguments for bar chart", 1},
    {"hist", "Create histogram", "Usage: hist data [bins] - Create histogram", ">>> Generating histogram...",
     "Invalid arguments for histogram", 1},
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
    : FigureCommandBase(name, QString::fromUtf8(infoOf(name).description))
{
    m_usage = QString::fromUtf8(infoOf(name).usage);
}

bool PlotDataCommand::run(const QString& line, ConsoleOutput* console)
{
    const DataInfo& info = infoOf(commandName());
    Arguments args;
    if (!readArguments(line, console, &args))
        return false;
    if (args.values.size() < info.minimum) {
        reportError(QString::fromUtf8(info.argumentError), console);
        return false;
    }
    outputText(QString::fromUtf8(info.progress), console);
    const bool plot = commandName() == QLatin1String("plot") || commandName() == QLatin1String("plot_session");
    if (plot && args.values.isEmpty())
        return apply(QStringLiteral("show"), {}, console);
    const QString op = plot ? QStringLiteral("plot") : commandName();
    return apply(op, {{QStringLiteral("args"), args.values}}, console);
}
