/*
 * Shows or switches a plot mode that is held in one static variable for the whole program. run
 * compares the first word of the line with the known names, changes the mode through setPlotMode
 * and confirms it on the console; other code reads it through mode().
 */
#include "commands/plots/PlotModeCommand.h"

#include <QCoreApplication>

namespace {

// The local static is set up on the first call and starts as Independent. Returning a reference
// lets mode() and setPlotMode() share the one variable without exposing it outside this unit.
PlotModeCommand::PlotMode& stored()
{
    static PlotModeCommand::PlotMode mode = PlotModeCommand::PlotMode::Independent;
    return mode;
}

} // namespace

PlotModeCommand::PlotModeCommand()
    : AbstractCommand(QStringLiteral("plotmode"), QCoreApplication::translate("PlotModeCommand", "Switch plot mode between independent and interactive"))
{
}

// Accepts any arguments, as run itself refuses an unknown word with a message that quotes it.
bool PlotModeCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString PlotModeCommand::getUsage() const
{
    return QCoreApplication::translate("PlotModeCommand", "Usage: plotmode [independent|interactive|status] - Switch or query plot mode");
}

PlotModeCommand::PlotMode PlotModeCommand::mode()
{
    return stored();
}

void PlotModeCommand::setPlotMode(PlotMode mode)
{
    stored() = mode;
}

QString PlotModeCommand::plotModeName(PlotMode mode)
{
    // A value other than Interactive is named "independent".
    return mode == PlotMode::Interactive ? QStringLiteral("interactive") : QStringLiteral("independent");
}

bool PlotModeCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    // value(0) gives an empty string when there are no arguments, so this is fine before the
    // isEmpty test. Lower case makes "Interactive" and "INT" work too.
    const QString first = args.value(0).toLower();
    // A bare plotmode is the same as plotmode status, and neither changes the mode.
    if (args.isEmpty() || first == QLatin1String("status")) {
        outputText(QCoreApplication::translate("PlotModeCommand", "Current plot mode: %1").arg(plotModeName(mode())), console);
        if (mode() == PlotMode::Interactive) {
            outputText(QCoreApplication::translate("PlotModeCommand", "  - subplot, plot, figure commands share session state"), console);
            outputText(QCoreApplication::translate("PlotModeCommand", "  - Use 'plotmode independent' to disable"), console);
        } else {
            outputText(QCoreApplication::translate("PlotModeCommand", "  - Each plot command executes independently"), console);
            outputText(QCoreApplication::translate("PlotModeCommand", "  - Use 'plotmode interactive' to enable subplot support"), console);
        }
        return true;
    }
    // The short forms "ind" and "int" differ in their last letter alone, so both are compared
    // whole.
    if (first == QLatin1String("independent") || first == QLatin1String("ind")) {
        setPlotMode(PlotMode::Independent);
        outputText(QCoreApplication::translate("PlotModeCommand", "Plot mode set to: independent"), console);
        outputText(QCoreApplication::translate("PlotModeCommand", "  - Each plot command now executes independently"), console);
        return true;
    }
    if (first == QLatin1String("interactive") || first == QLatin1String("int")) {
        setPlotMode(PlotMode::Interactive);
        outputText(QCoreApplication::translate("PlotModeCommand", "Plot mode set to: interactive"), console);
        outputText(QCoreApplication::translate("PlotModeCommand", "  - subplot and figure commands now share session"), console);
        outputText(QCoreApplication::translate("PlotModeCommand", "  - Use subplot_session, plot_session, figure_session commands"), console);
        return true;
    }
    // The stored mode stays as it was, and the message quotes the word in lower case.
    reportError(QCoreApplication::translate("PlotModeCommand", "Unknown mode: %1. Use 'independent' or 'interactive'").arg(first), console);
    return false;
}
