/*
 * Checks the arguments of the figure-control commands and turns each command into one operation on
 * the shared figure state. run() has the base class evaluate the typed line, then picks a handler
 * by command name; the handler validates the values and packs them into a map for apply().
 * Validation comes before apply(), so a command refused here leaves the figures untouched. The
 * _session names share the handlers of the plain names and send the same operations. hold and
 * close also read the reply, because only the answer tells which state or figure resulted.
 */
#include "commands/plots/FigureControlCommand.h"

#include "commands/plots/FigureDisplay.h"
#include "commands/plots/NamedRows.h"

#include "commands/plots/PlotStyle.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"

#include <cmath>
#include <QCoreApplication>

namespace {

// One row of texts per command. NamedRows::find reads the member called name, so that one must
// keep its name. The two texts are stored untranslated and go through translate() in the
// constructor.
struct ControlInfo {
    const char* name;
    const char* description;
    const char* usage;
};

// QT_TRANSLATE_NOOP only marks a text for extraction. Its context must equal the one the
// constructor passes to translate(), otherwise the lookup misses and the source text is shown.
const ControlInfo kInfo[] = {
    {"figure",
     QT_TRANSLATE_NOOP("FigureControlCommand", "Create new figure window"),
     QT_TRANSLATE_NOOP("FigureControlCommand", "Usage: figure [figsize] - Create new figure window")},
    {"figure_session", QT_TRANSLATE_NOOP("FigureControlCommand", "Create or switch figure in interactive session"),
     QT_TRANSLATE_NOOP("FigureControlCommand", "Usage: figure_session() or figure_session(n) - Create/switch figure in interactive session")},
    {"subplot",
     QT_TRANSLATE_NOOP("FigureControlCommand", "Create subplot"),
     QT_TRANSLATE_NOOP("FigureControlCommand", "Usage: subplot rows cols index - Create subplot")},
    {"subplot_session", QT_TRANSLATE_NOOP("FigureControlCommand", "Create subplot in interactive session"),
     QT_TRANSLATE_NOOP("FigureControlCommand", "Usage: subplot_session(rows, cols, index) - Create subplot in interactive session")},
    {"hold",
     QT_TRANSLATE_NOOP("FigureControlCommand", "Control plot hold state"),
     QT_TRANSLATE_NOOP("FigureControlCommand", "Usage: hold [on|off] - Control plot hold state")},
    {"axis", QT_TRANSLATE_NOOP("FigureControlCommand", "Control axis properties"),
     QT_TRANSLATE_NOOP("FigureControlCommand", "Usage: axis [equal|tight|auto|[xmin xmax ymin ymax]] - Control axis properties")},
    {"clf",
     QT_TRANSLATE_NOOP("FigureControlCommand", "Clear current figure"),
     QT_TRANSLATE_NOOP("FigureControlCommand", "Usage: clf - Clear current figure")},
    {"cla", QT_TRANSLATE_NOOP("FigureControlCommand", "清除当前坐标轴"),
     QT_TRANSLATE_NOOP("FigureControlCommand", "用法: cla\n  清除当前坐标轴的内容\n  保留坐标轴本身，但移除所有绘图对象\n  示例: plot(rand(10))\n        cla  % 清除绘图内容")},
    {"close", QT_TRANSLATE_NOOP("FigureControlCommand", "关闭图形窗口"),
     QT_TRANSLATE_NOOP("FigureControlCommand", "用法: close 或 close(n) 或 close all\n  关闭图形窗口\n  close: 关闭当前图形窗口\n  close(n): 关闭编号为n的图形窗口\n  close all: 关闭所有图形窗口\n  示例: close\n        close(1)\n        close all")},
};

// A name without a row gets the first one, figure, so a new command needs its own row here or it
// shows figure's texts.
const ControlInfo& infoOf(const QString& name)
{
    return NamedRows::find(kInfo, name);
}

// The tests also refuse NaN (fails v >= 1) and infinity (fails v < 1e9), and the upper bound keeps
// the callers' cast to int in range. 3 passes; 0, 2.5 and -1 do not.
bool positiveInteger(double v)
{
    return v >= 1 && v == std::floor(v) && v < 1e9;
}

} // namespace

// infoOf() runs before the base class is constructed, so it must stay a free function that needs
// nothing but the name.
FigureControlCommand::FigureControlCommand(const QString& name)
    : FigureCommandBase(name, QCoreApplication::translate("FigureControlCommand", infoOf(name).description))
{
    m_usage = QCoreApplication::translate("FigureControlCommand", infoOf(name).usage);
}

// Prints the message followed by the usage text. It does not end the command: the caller still has
// to return false.
void FigureControlCommand::usageError(const QString& message, ConsoleOutput* console) const
{
    reportError(message, console);
    outputText(getUsage(), console);
}

// Each branch returns the handler's result, so a command performs one operation at most. A false
// from readArguments has already been reported and needs no second message.
bool FigureControlCommand::run(const QString& line, ConsoleOutput* console)
{
    Arguments args;
    if (!readArguments(line, console, &args))
        return false;
    const QString name = commandName();
    if (name == QLatin1String("subplot") || name == QLatin1String("subplot_session"))
        return runSubplot(args, console);
    if (name == QLatin1String("figure") || name == QLatin1String("figure_session"))
        return runFigure(args, console);
    if (name == QLatin1String("hold"))
        return runHold(args, console);
    if (name == QLatin1String("axis"))
        return runAxis(args, console);
    if (name == QLatin1String("close"))
        return runClose(args, console);
    // Of the names in the table, clf and cla get this far. They take no arguments, and the command
    // name doubles as the operation name.
    if (!args.values.isEmpty()) {
        usageError(QCoreApplication::translate("FigureControlCommand", "参数错误"), console);
        return false;
    }
    return apply(name, {}, console);
}

// Accepts two shapes: exactly two numbers are a size, anything else is an optional figure number
// followed by name-value pairs. figure(8, 6) sends size [8, 6]; figure(2, 'Name', 'a') sends
// number 2 and props {name: a}.
bool FigureControlCommand::runFigure(const Arguments& args, ConsoleOutput* console)
{
    QVariantMap data;
    bool ok = false;
    const QVariantList& values = args.values;
    // Two values that are both not text cannot be a number plus a property, since a property name
    // must be text, so the shapes do not collide.
    const bool sizeForm = values.size() == 2 && !isText(values.at(0)) && !isText(values.at(1));
    if (sizeForm) {
        bool okW = false;
        bool okH = false;
        const double w = scalar(values.at(0), &okW);
        const double h = scalar(values.at(1), &okH);
        // Written as !(w > 0) rather than w <= 0 so that NaN is refused as well.
        if (!okW || !okH || !(w > 0) || !(h > 0)) {
            reportError(QCoreApplication::translate("FigureControlCommand", "图形尺寸必须是两个正数"), console);
            return false;
        }
        data.insert(QStringLiteral("size"), QVariantList{w, h});
        return apply(QStringLiteral("figure"), data, console);
    }
    // Index where the name-value pairs begin: 0 for figure('Name', 'a'), 1 once a leading figure
    // number has been taken.
    int first = 0;
    if (!values.isEmpty() && !isText(values.first())) {
        const double n = scalar(values.first(), &ok);
        if (!ok || !positiveInteger(n)) {
            reportError(QCoreApplication::translate("FigureControlCommand", "图形编号必须是正整数"), console);
            return false;
        }
        data.insert(QStringLiteral("number"), static_cast<int>(n));
        first = 1;
    }
    QVariantMap props;
    QString error;
    if (!readFigureProperties(values, first, &props, &error)) {
        reportError(error, console);
        return false;
    }
    // Without properties the key is left out, so a bare figure sends an empty map.
    if (!props.isEmpty())
        data.insert(QStringLiteral("props"), props);
    return apply(QStringLiteral("figure"), data, console);
}

// Name-value pairs of figure(...): Name, NumberTitle, Color and Position.
bool FigureControlCommand::readFigureProperties(const QVariantList& values, int from, QVariantMap* props,
                                                QString* error)
{
    // Walks the pairs two at a time. Keys are stored in lower case, and a property given twice
    // keeps its later value because insert() replaces. On failure props may already hold earlier
    // pairs, so the caller must discard it, as runFigure does.
    for (int i = from; i < values.size(); i += 2) {
        // A value that is not text leaves the name empty and falls through to the last branch. The
        // position reported there counts from 1 and includes the figure number: figure(1, 5, 2)
        // complains about argument 2.
        const QString name = isText(values.at(i)) ? values.at(i).toString() : QString();
        const QString key = name.trimmed().toLower();
        // Catches a name at the end of the list: in figure(1, 'Name') i is 1 and i + 1 equals the
        // size, 2.
        if (i + 1 >= values.size() && !name.isEmpty()) {
            *error = QCoreApplication::translate("FigureControlCommand", "Property '%1' has no value").arg(name);
            return false;
        }
        // value() yields an invalid QVariant past the end, where at() must not be used. That
        // happens when the last, unpaired argument is not text.
        const QVariant value = values.value(i + 1);
        if (key == QLatin1String("name")) {
            if (!isText(value)) {
                *error = QCoreApplication::translate("FigureControlCommand", "The value of 'Name' must be text");
                return false;
            }
            props->insert(key, value.toString());
        } else if (key == QLatin1String("numbertitle")) {
            // word() is empty for anything but text, so a number is refused by the same test as a
            // wrong word.
            const QString w = word(value);
            if (w != QLatin1String("on") && w != QLatin1String("off")) {
                *error = QCoreApplication::translate("FigureControlCommand", "The value of 'NumberTitle' must be 'on' or 'off'");
                return false;
            }
            props->insert(key, w == QLatin1String("on"));
        } else if (key == QLatin1String("color")) {
            QVariant color;
            if (!PlotStyle::parseColor(value, false, &color, error))
                return false;
            props->insert(key, color);
        } else if (key == QLatin1String("position")) {
            NVRMatrixDouble m;
            // A failed conversion becomes an empty vector, so the size test below refuses it
            // before v[2] and v[3] are read.
            const std::vector<double> v = VariantValues::toMatrix(value, &m) ? m.toStdVector() : std::vector<double>();
            if (v.size() != 4 || !(v[2] > 0) || !(v[3] > 0) || !std::isfinite(v[2]) || !std::isfinite(v[3])) {
                *error = QCoreApplication::translate("FigureControlCommand",
                                                     "The value of 'Position' must be [left bottom width height] with a positive width and height");
                return false;
            }
            props->insert(key, QVariantList{v[0], v[1], v[2], v[3]});
        } else {
            *error = name.isEmpty() ? QCoreApplication::translate("FigureControlCommand", "Expected a property name at argument %1").arg(i + 1)
                                    : QCoreApplication::translate("FigureControlCommand", "Unknown figure property '%1'").arg(name);
            return false;
        }
    }
    return true;
}

// Brings subplot(211) and subplot(2, 1, 1) to the same three-integer grid, so the operation sees
// one form.
bool FigureControlCommand::runSubplot(const Arguments& args, ConsoleOutput* console)
{
    QVariantList grid;
    bool ok = true;
    if (args.values.size() == 1) {
        // subplot(211): three digits
        const double v = scalar(args.values.first(), &ok);
        // A number outside the three-digit range leaves the grid empty while ok stays true; the
        // size test after the branches is what refuses it, as it does for zero or two arguments.
        if (ok && v >= 111 && v <= 999 && v == std::floor(v)) {
            const int n = static_cast<int>(v);
            // For 211: 211 / 100 = 2 rows, 21 % 10 = 1 column, 211 % 10 = index 1.
            grid = {n / 100, (n / 10) % 10, n % 10};
        }
    } else if (args.values.size() >= 3) {
        for (int i = 0; i < 3 && ok; ++i) {
            const double v = scalar(args.values.at(i), &ok);
            ok = ok && positiveInteger(v);
            grid << static_cast<int>(v);
        }
    }
    if (!ok || grid.size() != 3) {
        reportError(QCoreApplication::translate("FigureControlCommand", "Invalid arguments for %1").arg(commandName()), console);
        return false;
    }
    return apply(QStringLiteral("subplot"), {{QStringLiteral("grid"), grid}}, console);
}

// A bare hold sends no state key, so the new state is decided by the operation and has to be read
// from the reply.
bool FigureControlCommand::runHold(const Arguments& args, ConsoleOutput* console)
{
    QVariantMap data;
    // w is empty both for no argument and for a value that is not text. The last branch tells them
    // apart by the argument list: bare hold goes on, hold(1) is refused.
    const QString w = args.values.isEmpty() ? QString() : word(args.values.first());
    if (w == QLatin1String("on") || w == QLatin1String("all"))
        data.insert(QStringLiteral("state"), true);
    else if (w == QLatin1String("off"))
        data.insert(QStringLiteral("state"), false);
    else if (!args.values.isEmpty()) {
        usageError(QCoreApplication::translate("FigureControlCommand", "Unknown hold state: %1").arg(args.texts.first()), console);
        return false;
    }
    QVariantMap reply;
    if (!apply(QStringLiteral("hold"), data, console, &reply))
        return false;
    // Prints the state the reply reports rather than the one requested, which also covers the bare
    // form.
    outputText(reply.value(QStringLiteral("hold")).toBool() ? QCoreApplication::translate("FigureControlCommand", "Hold: on")
                                                            : QCoreApplication::translate("FigureControlCommand", "Hold: off"),
               console);
    return true;
}

// No argument means mode auto, a first argument that is text selects a mode, and anything else is
// read as range values.
bool FigureControlCommand::runAxis(const Arguments& args, ConsoleOutput* console)
{
    static const QStringList modes{"equal", "tight", "auto", "on", "off", "square", "image", "normal"};
    QVariantMap data;
    if (args.values.isEmpty()) {
        data.insert(QStringLiteral("mode"), QStringLiteral("auto"));
    } else if (isText(args.values.first())) {
        // word() gives lower case, so 'Equal' matches the entry "equal" in modes.
        const QString mode = word(args.values.first());
        if (!modes.contains(mode)) {
            usageError(QCoreApplication::translate("FigureControlCommand", "Axis command failed: %1").arg(args.texts.first()), console);
            return false;
        }
        data.insert(QStringLiteral("mode"), mode);
    } else {
        NVRMatrixDouble m;
        QVariantList limits;
        // One matrix is flattened into the list, while separate arguments are read as scalars.
        // axis([0 10 -1 1]) and axis(0, 10, -1, 1) both give 0, 10, -1, 1.
        if (args.values.size() == 1 && VariantValues::toMatrix(args.values.first(), &m)) {
            for (double v : m.toStdVector())
                limits << v;
        } else {
            for (const QVariant& v : args.values) {
                bool ok = false;
                limits << scalar(v, &ok);
                if (!ok)
                    limits.clear();
            }
        }
        // The common check for both numeric forms; a single range such as [0 10] has two values
        // and stops here with the usage text.
        if (limits.size() != 4 && limits.size() != 6) {
            usageError(QCoreApplication::translate("FigureControlCommand", "Axis command failed: %1").arg(QCoreApplication::translate("FigureControlCommand", "需要4个或6个范围值")), console);
            return false;
        }
        data.insert(QStringLiteral("limits"), limits);
    }
    return apply(QStringLiteral("axis"), data, console);
}

// The which key is the text "all", a figure number, or absent for a bare close, in which case the
// reply names the figure that went.
bool FigureControlCommand::runClose(const Arguments& args, ConsoleOutput* console)
{
    if (args.values.size() > 1) {
        usageError(QCoreApplication::translate("FigureControlCommand", "参数错误"), console);
        return false;
    }
    QVariantMap data;
    if (!args.values.isEmpty()) {
        if (word(args.values.first()) == QLatin1String("all")) {
            data.insert(QStringLiteral("which"), QStringLiteral("all"));
        } else {
            bool ok = false;
            const double n = scalar(args.values.first(), &ok);
            if (!ok || !positiveInteger(n)) {
                usageError(QCoreApplication::translate("FigureControlCommand", "参数错误"), console);
                return false;
            }
            data.insert(QStringLiteral("which"), static_cast<int>(n));
        }
    }
    QVariantMap reply;
    if (!apply(QStringLiteral("close"), data, console, &reply))
        return false;
    const QVariantList closed = reply.value(QStringLiteral("closed")).toList();
    // An integer converts to its digits and a missing key to an empty string, so this holds only
    // for close all. An empty closed list in the other forms prints nothing, and the command still
    // succeeds.
    if (data.value(QStringLiteral("which")).toString() == QLatin1String("all")) {
        // The figures Python code drew outside the figure state go too.
        FigureDisplay::closeAll();
        outputText(QCoreApplication::translate("FigureControlCommand", "所有图形窗口已关闭"), console);
    } else if (!closed.isEmpty())
        outputText(QCoreApplication::translate("FigureControlCommand", "图形窗口 %1 已关闭").arg(closed.first().toInt()), console);
    return true;
}
