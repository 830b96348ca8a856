/*
 * Runs the data-drawing commands, which share one class and differ by their row in a table of
 * texts and minimum argument counts. A call has its line read into values, is checked against the
 * minimum, and is turned by PlotSeries::read into a map that apply receives under the command's
 * name. Errors end the run before apply is reached, while a warning is shown and the drawing goes
 * on. The command name ties it together: it picks the table row, the reader and the name passed to
 * apply.
 */
#include "commands/plots/PlotDataCommand.h"

#include "builtins/strings/BuiltinConsole.h"
#include "commands/ConsoleAccess.h"
#include "commands/plots/NamedRows.h"

#include "commands/plots/PlotSeries.h"

#include <QCoreApplication>

namespace {

// Used for a warning that BuiltinConsole::warn did not take.
const QColor kWarningColor(0xcc, 0x66, 0x00);

// The texts are plain char pointers to the untranslated source strings; translation happens when
// one is used.
struct DataInfo {
    const char* name;
    const char* description;
    const char* usage;
    // Shown when fewer values than the minimum are given. It is empty for plot and plot_session,
    // whose minimum of 0 cannot be missed.
    const char* argumentError;
    // Counts the values of the call, texts included. So errorbar(y, 'r') passes the minimum of 2
    // here and is refused later by readErrorbar, which finds one numeric argument.
    int minimum;
};

// QT_TRANSLATE_NOOP only marks a string for the translation tools and leaves it unchanged. Its
// context must stay "PlotDataCommand", the one that the translate calls below look up. A new
// command needs a row here and, in PlotSeries::read, a reader of its own, as a name without one is
// read like a bar chart.
const DataInfo kInfo[] = {
    {"plot",
     QT_TRANSLATE_NOOP("PlotDataCommand", "Create matplotlib plots"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: plot(x, y) - Create line plots using matplotlib"), "", 0},
    {"plot_session", QT_TRANSLATE_NOOP("PlotDataCommand", "Plot in interactive session"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: plot_session(x, y) or plot_session(y) - Plot in interactive session"), "", 0},
    {"scatter",
     QT_TRANSLATE_NOOP("PlotDataCommand", "Create scatter plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: scatter x y [size] [color] - Create scatter plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Invalid arguments for scatter plot"), 2},
    {"bar",
     QT_TRANSLATE_NOOP("PlotDataCommand", "Create bar chart"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: bar y [x] - Create bar chart"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Invalid arguments for bar chart"), 1},
    {"hist",
     QT_TRANSLATE_NOOP("PlotDataCommand", "Create histogram"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: hist data [bins] - Create histogram"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Invalid arguments for histogram"), 1},
    {"plot3", QT_TRANSLATE_NOOP("PlotDataCommand", "Create 3-D line plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: plot3(x, y, z) - Create 3-D line plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "plot3 needs x, y and z data"), 3},
    {"surf", QT_TRANSLATE_NOOP("PlotDataCommand", "Create 3-D surface"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: surf(Z) or surf(X, Y, Z) - Create 3-D surface"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "A surface needs Z, or X, Y and Z"), 1},
    {"mesh", QT_TRANSLATE_NOOP("PlotDataCommand", "Create 3-D mesh"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: mesh(Z) or mesh(X, Y, Z) - Create 3-D wireframe mesh"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "A surface needs Z, or X, Y and Z"), 1},
    {"area", QT_TRANSLATE_NOOP("PlotDataCommand", "Create filled area plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: area(y) or area(x, y) - Create filled area plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "No data to plot"), 1},
    {"stem", QT_TRANSLATE_NOOP("PlotDataCommand", "Create stem plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: stem(y) or stem(x, y) - Create stem plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "No data to plot"), 1},
    {"stairs", QT_TRANSLATE_NOOP("PlotDataCommand", "Create stairstep plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: stairs(y) or stairs(x, y) - Create stairstep plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "No data to plot"), 1},
    {"histogram", QT_TRANSLATE_NOOP("PlotDataCommand", "Create histogram"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: histogram(data) or histogram(data, nbins) - Create histogram"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "No data to plot"), 1},
    {"scatter3", QT_TRANSLATE_NOOP("PlotDataCommand", "Create 3-D scatter plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: scatter3(x, y, z) - Create 3-D scatter plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "scatter3 needs x, y and z vectors of one length"), 3},
    {"errorbar", QT_TRANSLATE_NOOP("PlotDataCommand", "Create error bar plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: errorbar(y, err) or errorbar(x, y, err) - Create error bar plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "errorbar needs y and the error lengths"), 2},
    {"contour", QT_TRANSLATE_NOOP("PlotDataCommand", "Create contour plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: contour(Z) or contour(X, Y, Z, levels) - Create contour plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "A contour plot needs Z, or X, Y and Z"), 1},
    {"imagesc", QT_TRANSLATE_NOOP("PlotDataCommand", "Show a matrix as an image with scaled colours"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: imagesc(C), imagesc(x, y, C) or imagesc(C, [low high])"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "No data to plot"), 1},
    {"image", QT_TRANSLATE_NOOP("PlotDataCommand", "Show a matrix as an image of colour map indices"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: image(C) or image(x, y, C)"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "No data to plot"), 1},
    {"imshow", QT_TRANSLATE_NOOP("PlotDataCommand", "Show a grey image"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: imshow(I), imshow(I, [low high]) or imshow(I, [])"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "No data to plot"), 1},
    {"pcolor", QT_TRANSLATE_NOOP("PlotDataCommand", "Create pseudocolour plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: pcolor(C) or pcolor(X, Y, C)"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "No data to plot"), 1},
    {"quiver", QT_TRANSLATE_NOOP("PlotDataCommand", "Create arrow plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: quiver(U, V) or quiver(X, Y, U, V) - Create arrow plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "quiver needs U and V, or X, Y, U and V"), 2},
    {"boxplot", QT_TRANSLATE_NOOP("PlotDataCommand", "Create box plot"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: boxplot(x) or boxplot(x, 'Labels', {...}) - One box per column"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "No data to plot"), 1},
    {"pie", QT_TRANSLATE_NOOP("PlotDataCommand", "Create pie chart"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "Usage: pie(x) or pie(x, labels) - Create pie chart"),
     QT_TRANSLATE_NOOP("PlotDataCommand", "No data to plot"), 1},
};

// The reference points into the static table, so callers can keep it without copying the row.
const DataInfo& infoOf(const QString& name)
{
    return NamedRows::find(kInfo, name);
}

} // namespace

// The name must have a row in kInfo, because the description is looked up while the base class is
// being built.
PlotDataCommand::PlotDataCommand(const QString& name)
    : FigureCommandBase(name, QCoreApplication::translate("PlotDataCommand", infoOf(name).description))
{
    // Translated once, at construction, so a language change after that does not reach this text.
    m_usage = QCoreApplication::translate("PlotDataCommand", infoOf(name).usage);
}

// False means that nothing was passed to apply; otherwise the result is that of apply.
bool PlotDataCommand::run(const QString& line, ConsoleOutput* console)
{
    const DataInfo& info = infoOf(commandName());
    Arguments args;
    if (!readArguments(line, console, &args))
        return false;
    // Checked before PlotSeries::read so that a call with too few values gets the message from the
    // command's own row.
    if (args.values.size() < info.minimum) {
        reportError(QCoreApplication::translate("PlotDataCommand", info.argumentError), console);
        return false;
    }
    // The two names differ in their table rows but are read and drawn alike.
    const bool plot = commandName() == QLatin1String("plot") || commandName() == QLatin1String("plot_session");
    QVariantMap data;
    QString error;
    // A bare plot must skip the reader, which would refuse the empty list with "No data to plot".
    // On failure data may be partly filled, and it is dropped here.
    if (!(plot && args.values.isEmpty()) && !PlotSeries::read(commandName(), args.values, &data, &error)) {
        reportError(error, console);
        return false;
    }
    // With no values, plot asks for "show" with an empty map instead of drawing.
    if (plot && args.values.isEmpty())
        return apply(QStringLiteral("show"), {}, console);
    // take removes the entry as it reads it, so the message for the user does not travel on to
    // apply with the plot data. Without a warning the result is an empty string.
    const QString warning = data.take(QStringLiteral("warning")).toString();
    if (!warning.isEmpty()) {
        const QString text = QCoreApplication::translate("PlotDataCommand", "Warning: %1").arg(warning);
        // When warn returns false the text is written to the console directly, so the warning
        // still appears.
        if (!BuiltinConsole::warn(text))
            ConsoleAccess::appendColoredText(console, text, kWarningColor, 400);
    }
    // plot_session goes on under the name "plot"; the other commands keep their own.
    return apply(plot ? QStringLiteral("plot") : commandName(), data, console);
}
