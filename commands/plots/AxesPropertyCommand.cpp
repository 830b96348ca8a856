/*
 * Turns console commands that adjust a plot's axes, such as title, xlim, legend and view, into an
 * operation name and a QVariantMap handed to apply. The constructor takes description and usage
 * from a table by the command's name, and run uses that same name to choose a handler. colormap is
 * handled apart because it needs its argument as typed; the others receive values, their typed
 * texts and a call-form flag from readArguments. Handlers do their checks before calling apply, so
 * input they refuse reports an error, returns false and sends nothing.
 */
#include "commands/plots/AxesPropertyCommand.h"

#include "commands/plots/NamedRows.h"

#include "commands/plots/CallArguments.h"
#include "commands/plots/PlotStyle.h"
#include "core/NVRMatrixDouble.h"
#include "core/SyntaxReader.h"
#include "core/VariantValues.h"

#include <QCoreApplication>

#include <cmath>
#include <stdexcept>

namespace {

// One row per command name. QT_TRANSLATE_NOOP marks the literals for extraction and leaves them
// unchanged; the constructor translates them under the same context.
struct PropertyInfo {
    const char* name;
    const char* description;
    const char* usage;
};

const PropertyInfo kInfo[] = {
    {"title",
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Set plot title"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Usage: title 'title text' - Set plot title")},
    {"xlabel",
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Set x-axis label"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Usage: xlabel 'label text' - Set x-axis label")},
    {"ylabel",
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Set y-axis label"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Usage: ylabel 'label text' - Set y-axis label")},
    {"zlabel",
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Set z-axis label"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Usage: zlabel 'label text' - Set z-axis label")},
    {"colormap",
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Set the colour map of the current figure"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Usage: colormap name, colormap(name(n)) or colormap(map) - Set the colour map (jet, parula, hot, gray, ...)")},
    {"colorbar",
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Show a colour bar"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Usage: colorbar or colorbar off - Show or remove the colour bar of the current axes")},
    {"view",
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Set the viewpoint of 3-D axes"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Usage: view(az, el), view(2) or view(3) - Set the azimuth and elevation of the current 3-D axes")},
    {"legend",
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Add legend to plot"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Usage: legend [labels...] - Add legend to plot")},
    {"grid",
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Toggle plot grid"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "Usage: grid [on|off] - Toggle plot grid")},
    {"xlim", QT_TRANSLATE_NOOP("AxesPropertyCommand", "设置X轴范围"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "用法: xlim([xmin xmax]) 或 xlim(xmin, xmax) 或 xlim auto\n  设置当前坐标轴的X轴范围\n  [xmin xmax]: X轴的最小值和最大值\n  auto: 自动调整X轴范围\n  示例: xlim([0 10])\n        xlim(0, 10)\n        xlim auto")},
    {"ylim", QT_TRANSLATE_NOOP("AxesPropertyCommand", "设置Y轴范围"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "用法: ylim([ymin ymax]) 或 ylim(ymin, ymax) 或 ylim auto\n  设置当前坐标轴的Y轴范围\n  [ymin ymax]: Y轴的最小值和最大值\n  auto: 自动调整Y轴范围\n  示例: ylim([0 100])\n        ylim(0, 100)\n        ylim auto")},
    {"zlim", QT_TRANSLATE_NOOP("AxesPropertyCommand", "设置Z轴范围"),
     QT_TRANSLATE_NOOP("AxesPropertyCommand", "用法: zlim([zmin zmax]) 或 zlim(zmin, zmax) 或 zlim auto\n  设置当前3D坐标轴的Z轴范围\n  [zmin zmax]: Z轴的最小值和最大值\n  auto: 自动调整Z轴范围\n  注意: 仅适用于3D图形\n  示例: zlim([-5 5])\n        zlim(-5, 5)\n        zlim auto")},
};

// Returns a reference, not a pointer that could signal a missing row, so a new command name needs
// its row in kInfo before an object is built with it.
const PropertyInfo& infoOf(const QString& name)
{
    return NamedRows::find(kInfo, name);
}

// The language's colour maps by the name matplotlib knows them under.
QString colormapOf(const QString& name)
{
    static const QList<QPair<QString, QString>> maps = {
        {"parula", "viridis"}, {"viridis", "viridis"}, {"jet", "jet"}, {"turbo", "turbo"}, {"hsv", "hsv"},
        {"hot", "hot"}, {"cool", "cool"}, {"spring", "spring"}, {"summer", "summer"}, {"autumn", "autumn"},
        {"winter", "winter"}, {"gray", "gray"}, {"bone", "bone"}, {"copper", "copper"}, {"pink", "pink"},
    };
    // Spaces and case are ignored, so " Jet " finds jet. The result can differ from the key:
    // parula yields viridis. An empty result tells runColormap that the word is no map name.
    const QString key = name.trimmed().toLower();
    for (const auto& m : maps)
        if (m.first == key)
            return m.second;
    return {};
}

// Places accepted after 'Location' in a legend call. The comparison in runLegend is exact, so
// entries must have the form that word() returns.
const QStringList& legendPlaces()
{
    static const QStringList places{"north", "south", "east", "west", "northeast", "northwest",
                                    "southeast", "southwest", "best"};
    return places;
}

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3, where seventeen
// digits would show 0.30000000000000004.
QString numberText(double v)
{
    return QString::number(v, 'g', 15);
}

// A colormap named by a word (`jet`) or a call of one (`gray(16)`): its name
// and the text of its size, empty when none is given.
bool namedMap(const QString& text, QString* name, QString* size)
{
    // The text is parsed but not evaluated, so a map name that is no variable causes no error
    // here.
    const SyntaxReading r = SyntaxReader::readExpression(text);
    if (!r.ok())
        return false;
    const SyntaxTree& t = r.tree;
    int callee = t.root();
    if (t.node(callee).kind == SyntaxKind::Index) {
        const SyntaxNode& call = t.node(callee);
        // An Index node's first child is the thing being called and its later children are the
        // arguments. The callee moves down to that child so that jet and jet(16) meet the same
        // Name test below.
        callee = call.first;
        // A count of 1 means empty parentheses, which leaves the size empty. Otherwise the text
        // from the first argument's start to the last one's end is copied: in gray(16) the
        // argument starts at offset 5 with length 2, giving "16".
        if (call.count > 1) {
            const SourceRange& first = t.node(t.node(callee).next).range;
            const SourceRange& last = t.node(call.last).range;
            *size = text.mid(first.offset, last.offset + last.length - first.offset);
        }
    }
    if (t.node(callee).kind != SyntaxKind::Name)
        return false;
    *name = t.text(callee).toString();
    return true;
}

} // namespace

// Both texts are translated once, at construction, so a translator has to be installed before the
// command is created for its language to show.
AxesPropertyCommand::AxesPropertyCommand(const QString& name)
    : FigureCommandBase(name, QCoreApplication::translate("AxesPropertyCommand", infoOf(name).description))
{
    m_usage = QCoreApplication::translate("AxesPropertyCommand", infoOf(name).usage);
}

bool AxesPropertyCommand::run(const QString& line, ConsoleOutput* console)
{
    const QString name = commandName();
    // Must come before readArguments, since evaluating jet as an ordinary argument would look for
    // a variable of that name.
    if (name == QLatin1String("colormap"))
        return runColormap(line, console);
    Arguments args;
    if (!readArguments(line, console, &args))
        return false;
    if (name == QLatin1String("legend"))
        return runLegend(args, console);
    if (name == QLatin1String("grid"))
        return runGrid(args, console);
    if (name == QLatin1String("view"))
        return runView(args, console);
    if (name == QLatin1String("colorbar")) {
        const QString w = args.values.isEmpty() ? QString() : word(args.values.first());
        // Accepts no argument, on or off. Without an argument w stays empty, so the off flag below
        // is false, just as for on.
        if (args.values.size() > 1 || (!args.values.isEmpty() && w != QLatin1String("off") && w != QLatin1String("on"))) {
            reportError(QCoreApplication::translate("AxesPropertyCommand", "参数错误"), console);
            outputText(getUsage(), console);
            return false;
        }
        return apply(QStringLiteral("colorbar"), {{QStringLiteral("off"), w == QLatin1String("off")}}, console);
    }
    // The suffix catches xlim, ylim and zlim; runLimit recovers the axis from the first letter.
    // The names left over are the label commands.
    if (name.endsWith(QLatin1String("lim")))
        return runLimit(args, console);
    return runLabel(args, console);
}

// A label from a value: texts as they are, numbers as the language shows them.
QString AxesPropertyCommand::textOf(const QVariant& value, const QString& typed) const
{
    if (isText(value))
        return value.toString();
    NVRMatrixDouble m;
    // A 1-by-1 matrix counts as a number. Larger matrices and values that cannot be converted fall
    // back to the text the user typed.
    if (VariantValues::toMatrix(value, &m) && m.rows() * m.cols() == 1)
        return numberText(m(0, 0));
    return typed;
}

bool AxesPropertyCommand::runLabel(const Arguments& args, ConsoleOutput* console)
{
    if (args.values.isEmpty()) {
        reportError(QCoreApplication::translate("AxesPropertyCommand", "Invalid arguments for %1").arg(commandName()), console);
        return false;
    }
    QString text;
    QVariantMap style;
    // In call form the first value is the label and the rest are property pairs. In command form
    // each word belongs to the label, so title My plot gives "My plot" and the style map stays
    // empty.
    if (args.callForm) {
        text = textOf(args.values.first(), args.texts.first());
        QString error;
        if (!readTextProperties(args.values, 1, &style, &error)) {
            reportError(error, console);
            return false;
        }
    } else {
        QStringList words;
        for (int i = 0; i < args.values.size(); ++i)
            words << textOf(args.values.at(i), args.texts.at(i));
        text = words.join(QLatin1Char(' '));
    }
    return apply(QStringLiteral("label"),
                 {{QStringLiteral("which"), commandName()}, {QStringLiteral("text"), text}, {QStringLiteral("style"), style}},
                 console);
}

// title('t', 'FontSize', 14, 'Color', 'r', 'FontWeight', 'bold', 'FontAngle', 'italic').
bool AxesPropertyCommand::readTextProperties(const QVariantList& values, int from, QVariantMap* style, QString* error)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("AxesPropertyCommand", text); };
    // Names and values alternate, hence the step of 2. For title('t', 'FontSize', 14), i starts at
    // 1, reads the name there and the value at index 2, then ends at 3. Messages add 1 because
    // users count arguments from 1.
    for (int i = from; i < values.size(); i += 2) {
        const QString name = isText(values.at(i)) ? values.at(i).toString() : QString();
        // The lowercased key is used for matching and for storing, while name keeps the user's
        // spelling for the messages.
        const QString key = name.trimmed().toLower();
        if (name.isEmpty()) {
            *error = tr("Expected a property name at argument %1").arg(i + 1);
            return false;
        }
        // Checked before the name is recognised, so the accesses to the value below stay in range.
        // A trailing name is reported as lacking a value even if it is unknown.
        if (i + 1 >= values.size()) {
            *error = tr("Property '%1' has no value").arg(name);
            return false;
        }
        const QVariant& value = values.at(i + 1);
        const QString w = word(value);
        bool ok = false;
        if (key == QLatin1String("fontsize")) {
            const double size = scalar(value, &ok);
            // Written as !(size > 0) so that NaN is refused too, since every ordered comparison
            // with NaN is false. Sizes above 1000 are also refused.
            if (!ok || !(size > 0) || size > 1000) {
                *error = tr("The value of 'FontSize' must be a positive number");
                return false;
            }
            style->insert(key, size);
        } else if (key == QLatin1String("color")) {
            QVariant color;
            if (!PlotStyle::parseColor(value, false, &color, error))
                return false;
            style->insert(key, color);
        } else if (key == QLatin1String("fontweight") || key == QLatin1String("fontangle")) {
            // Each of the two properties has one alternative to normal: bold for the weight,
            // italic for the angle. Sharing the branch keeps their check and message the same.
            const QString other = key == QLatin1String("fontweight") ? QStringLiteral("bold") : QStringLiteral("italic");
            if (w != QLatin1String("normal") && w != other) {
                *error = tr("The value of '%1' must be 'normal' or '%2'").arg(name, other);
                return false;
            }
            style->insert(key, w);
        } else {
            *error = tr("Unknown text property '%1'").arg(name);
            return false;
        }
    }
    return true;
}

bool AxesPropertyCommand::runLegend(const Arguments& args, ConsoleOutput* console)
{
    QVariantMap data;
    const QString first = args.values.isEmpty() ? QString() : word(args.values.first());
    // off, show and on are keywords in command form alone; legend('off') in call form makes a
    // label with that text. show and on leave the map empty, while a bare legend goes through the
    // label branch and sends an empty labels list.
    if (args.values.size() == 1 && !args.callForm && first == QLatin1String("off")) {
        data.insert(QStringLiteral("off"), true);
    } else if (!(args.values.size() == 1 && !args.callForm &&
                 (first == QLatin1String("show") || first == QLatin1String("on")))) {
        QVariantList labels;
        for (int i = 0; i < args.values.size(); ++i) {
            // legend(..., 'Location', where) places it instead of naming a line.
            if (args.callForm && word(args.values.at(i)) == QLatin1String("location")) {
                // A 'Location' at the very end has no value, so where stays empty, is not among
                // the places and gets the same error as a wrong place.
                const QString where = i + 1 < args.values.size() ? word(args.values.at(i + 1)) : QString();
                if (!legendPlaces().contains(where)) {
                    reportError(QCoreApplication::translate("AxesPropertyCommand",
                                                            "The value of 'Location' must be a place such as "
                                                            "'northeast', 'southwest' or 'best'"),
                                console);
                    return false;
                }
                data.insert(QStringLiteral("location"), where);
                // Steps over the place name, which would otherwise become a label on the next
                // pass.
                ++i;
                continue;
            }
            // A list contributes one label per item. Items that are neither text nor a single
            // number share the typed text of the whole argument as their fallback.
            if (args.values.at(i).userType() == QMetaType::QVariantList) {
                for (const QVariant& item : args.values.at(i).toList())
                    labels << textOf(item, args.texts.at(i));
                continue;
            }
            labels << textOf(args.values.at(i), args.texts.at(i));
        }
        data.insert(QStringLiteral("labels"), labels);
    }
    return apply(QStringLiteral("legend"), data, console);
}

bool AxesPropertyCommand::runGrid(const Arguments& args, ConsoleOutput* console)
{
    QVariantMap data;
    const QString w = args.values.isEmpty() ? QString() : word(args.values.first());
    // No argument sends the same true state as on. The state is a boolean for on and off but the
    // string "minor" for minor, so whoever reads the map must handle both types.
    if (args.values.isEmpty() || w == QLatin1String("on") || w == QLatin1String("true"))
        data.insert(QStringLiteral("state"), true);
    else if (w == QLatin1String("off") || w == QLatin1String("false"))
        data.insert(QStringLiteral("state"), false);
    else if (w == QLatin1String("minor"))
        data.insert(QStringLiteral("state"), QStringLiteral("minor"));
    else {
        reportError(QCoreApplication::translate("AxesPropertyCommand", "参数错误"), console);
        outputText(getUsage(), console);
        return false;
    }
    return apply(QStringLiteral("grid"), data, console);
}

bool AxesPropertyCommand::runLimit(const Arguments& args, ConsoleOutput* console)
{
    const QString axis = commandName().left(1);
    const QString upper = axis.toUpper();
    // Returns false so that a caller can report the mistake and leave in one statement.
    auto usage = [&] {
        reportError(QCoreApplication::translate("AxesPropertyCommand", "参数错误"), console);
        outputText(getUsage(), console);
        return false;
    };
    if (args.values.size() > 2)
        return usage();
    QVariantMap data{{QStringLiteral("axis"), axis}};
    QVariantList limits;
    // An empty call means auto. This branch leaves limits empty, and that emptiness later decides
    // both whether limits are sent and which confirmation is printed.
    if (args.values.isEmpty() || (args.values.size() == 1 && word(args.values.first()) == QLatin1String("auto"))) {
        data.insert(QStringLiteral("auto"), true);
    } else if (args.values.size() == 1) {
        NVRMatrixDouble m;
        // The shape is free as long as there are two elements, so [0 10] and [0; 10] both pass.
        // The order of the two bounds is not compared here.
        if (!VariantValues::toMatrix(args.values.first(), &m) || m.rows() * m.cols() != 2) {
            reportError(QCoreApplication::translate("AxesPropertyCommand", "错误: 范围必须是包含两个元素的列表"), console);
            return false;
        }
        limits = {m.toStdVector().at(0), m.toStdVector().at(1)};
    } else {
        bool okA = false;
        bool okB = false;
        // Both conversions run before either flag is tested, so the list may briefly hold a
        // meaningless number; the check that follows returns before it is used.
        limits = {scalar(args.values.at(0), &okA), scalar(args.values.at(1), &okB)};
        if (!okA || !okB)
            return usage();
    }
    if (!limits.isEmpty())
        data.insert(QStringLiteral("limits"), limits);
    QVariantMap reply;
    if (!apply(QStringLiteral("limit"), data, console, &reply))
        return false;
    // A reply that carries a note still counts as success, but the confirmation below is skipped.
    if (reply.contains(QStringLiteral("note")))
        return true;
    if (limits.isEmpty())
        outputText(QCoreApplication::translate("AxesPropertyCommand", "%1轴范围已设置为自动").arg(upper), console);
    else
        outputText(QCoreApplication::translate("AxesPropertyCommand", "%1轴范围已设置为: [%2, %3]")
                       .arg(upper, numberText(limits.at(0).toDouble()), numberText(limits.at(1).toDouble())),
                   console);
    return true;
}

// colormap jet, colormap('hot'), colormap(gray(16)) or colormap(M) with an
// n-by-3 matrix of RGB rows in 0..1. The map's name is read before anything
// is evaluated, since jet or gray(16) name no variable.
bool AxesPropertyCommand::runColormap(const QString& line, ConsoleOutput* console)
{
    // Splits the line without evaluating it, so the argument is still raw text when the name test
    // sees it.
    const CallArguments::Split split = CallArguments::split(line, commandName());
    if (split.args.size() != 1) {
        reportError(QCoreApplication::translate("AxesPropertyCommand", "参数错误"), console);
        outputText(getUsage(), console);
        return false;
    }
    QString text = split.args.first();
    // With the quotes removed, colormap('hot') and colormap hot take the same path.
    CallArguments::unquote(text, &text);
    QString name;
    QString size;
    QVariantMap data;
    // A known map name wins over a variable that shares it. Any other name, such as M, fails the
    // lookup and goes on to the matrix branch.
    if (namedMap(text, &name, &size) && !colormapOf(name).isEmpty()) {
        data.insert(QStringLiteral("name"), colormapOf(name));
        if (!size.isEmpty()) {
            double n = 0;
            try {
                // The size is evaluated, so gray(n) works with a variable n. If that throws, n
                // becomes 0, which the range test refuses with the same message as a bad number.
                n = resolveScalarVariable(size, console);
            } catch (const std::exception&) {
                n = 0;
            }
            // The first test also refuses NaN, and the floor comparison refuses fractions: 2.5
            // differs from 2, while 16 passes. The upper bound keeps the later cast to int within
            // range.
            if (!(n >= 1) || n != std::floor(n) || n > 4096) {
                reportError(QCoreApplication::translate("AxesPropertyCommand", "The number of colours must be a whole number from 1 to 4096"), console);
                return false;
            }
            data.insert(QStringLiteral("count"), static_cast<int>(n));
        }
    } else {
        NVRMatrixDouble map;
        try {
            // Uses the argument as typed, not the unquoted copy, so the evaluator sees exactly
            // what the user wrote.
            map = resolveMatrixVariable(split.args.first(), console);
        } catch (const std::exception&) {
            map = NVRMatrixDouble();
        }
        bool ok = map.cols() == 3 && map.rows() >= 1;
        // NaN fails v >= 0 and is refused like any value outside the range. A row given as 255 0 0
        // has to be scaled to 1 0 0 first.
        for (double v : map.toStdVector())
            ok = ok && v >= 0 && v <= 1;
        if (!ok) {
            reportError(QCoreApplication::translate("AxesPropertyCommand", "'%1' is neither a colour map name such as jet, parula or gray nor an n-by-3 matrix of RGB values from 0 to 1").arg(split.args.first()), console);
            return false;
        }
        data.insert(QStringLiteral("rgb"), QVariant::fromValue(map));
    }
    return apply(QStringLiteral("colormap"), data, console);
}

// view(az, el) in degrees, view([az el]), view(2) from above, view(3) the
// default 3-D view.
bool AxesPropertyCommand::runView(const Arguments& args, ConsoleOutput* console)
{
    QList<double> v;
    // Flattens the arguments into one list, so view(45, 30) and view([45 30]) both give two
    // numbers. An argument that is text or cannot be converted adds NaN, which keeps its place in
    // the count and matches no accepted case below.
    for (const QVariant& value : args.values) {
        NVRMatrixDouble m;
        if (isText(value) || !VariantValues::toMatrix(value, &m))
            v << qQNaN();
        else
            for (double x : m.toStdVector())
                v << x;
    }
    // These defaults are the view(3) angles, which is why a lone 3 needs no assignment and appears
    // just as the exception in the last test.
    double az = -37.5;
    double el = 30;
    if (v.size() == 1 && v.first() == 2) {
        az = 0;
        // An elevation of 90 degrees looks straight down the z axis.
        el = 90;
    } else if (v.size() == 2 && std::isfinite(v.at(0)) && std::isfinite(v.at(1))) {
        az = v.at(0);
        el = v.at(1);
    } else if (!(v.size() == 1 && v.first() == 3)) {
        reportError(QCoreApplication::translate("AxesPropertyCommand", "参数错误"), console);
        outputText(getUsage(), console);
        return false;
    }
    return apply(QStringLiteral("view"), {{QStringLiteral("az"), az}, {QStringLiteral("el"), el}}, console);
}
