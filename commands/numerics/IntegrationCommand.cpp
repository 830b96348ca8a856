/*
 * Runs numerical integration over one, two or three variables. run forwards dblquad and triplequad
 * to an inner command named integral2 or integral3; for the other names it splits the line into
 * arguments and picks runOneDimension or runSeveral by dimensions. Both check the argument count,
 * translate the integrand, resolve the limits to numbers, hand a map to compute and print the
 * value followed by its estimated error. The command name decides the route, the task and the
 * texts taken from kInfo.
 */
#include "commands/numerics/IntegrationCommand.h"

#include "commands/plots/NamedRows.h"

#include "core/NVRMatrixDouble.h"


#include <stdexcept>
#include <QCoreApplication>

namespace {

// The texts are stored untranslated and go through QCoreApplication::translate on use, so they
// follow the translator installed at that moment. The context there has to match the one in the
// table's markers.
struct IntegralInfo {
    const char* name;
    const char* description;
    const char* usage;
};

// name is the key infoOf looks up for the constructor and getUsage, so a new command needs a row
// here besides its handling in dimensions and the run methods.
const IntegralInfo kInfo[] = {
    {"integral", QT_TRANSLATE_NOOP("IntegrationCommand", "一维数值积分"), QT_TRANSLATE_NOOP("IntegrationCommand", "integral(@(x) f(x), a, b [, tol]) - 一维自适应积分\n示例: integral(@(x) sin(x), 0, pi)")},
    {"quad", QT_TRANSLATE_NOOP("IntegrationCommand", "一维积分 (quad)"), QT_TRANSLATE_NOOP("IntegrationCommand", "quad(@(x) f(x), a, b [, tol]) - 一维积分 (Simpson)\n示例: quad(@(x) exp(-x.^2), 0, 1)")},
    {"quadgk", QT_TRANSLATE_NOOP("IntegrationCommand", "一维积分 (自适应高斯)"), QT_TRANSLATE_NOOP("IntegrationCommand", "quadgk(@(x) f(x), a, b [, tol]) - 一维积分\n示例: quadgk(@(x) sin(x)./x, 0, 10)")},
    {"quadl", QT_TRANSLATE_NOOP("IntegrationCommand", "一维积分 (Lobatto)"), QT_TRANSLATE_NOOP("IntegrationCommand", "quadl(@(x) f(x), a, b [, tol]) - 一维积分 (Lobatto)\n示例: quadl(@(x) 1./(1+x.^2), -1, 1)")},
    {"quadv", QT_TRANSLATE_NOOP("IntegrationCommand", "向量值积分"), QT_TRANSLATE_NOOP("IntegrationCommand", "quadv(@(x) f(x), a, b) - 向量值积分 (quad_vec)\n示例: quadv(@(x) [sin(x), cos(x)], 0, pi)")},
    {"integral2", QT_TRANSLATE_NOOP("IntegrationCommand", "二维积分"), QT_TRANSLATE_NOOP("IntegrationCommand", "integral2(@(x,y) f(x,y), xmin, xmax, ymin, ymax) - 二维积分\n示例: integral2(@(x,y) x.*y, 0, 1, 0, 1)")},
    {"integral3", QT_TRANSLATE_NOOP("IntegrationCommand", "三维积分"), QT_TRANSLATE_NOOP("IntegrationCommand", "integral3(@(x,y,z) f(x,y,z), xmin, xmax, ymin, ymax, zmin, zmax)\n示例: integral3(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)")},
    {"dblquad", QT_TRANSLATE_NOOP("IntegrationCommand", "二重积分"), "dblquad(@(x,y) f(x,y), xmin, xmax, ymin, ymax)"},
    {"triplequad", QT_TRANSLATE_NOOP("IntegrationCommand", "三重积分"), "triplequad(@(x,y,z) f(x,y,z), xmin, xmax, ymin, ymax, zmin, zmax)"},
};

const IntegralInfo& infoOf(const QString& name)
{
    return NamedRows::find(kInfo, name);
}

// dblquad and triplequad speak as integral2 and integral3.
QString effectiveName(const QString& name)
{
    if (name == QLatin1String("dblquad"))
        return QStringLiteral("integral2");
    if (name == QLatin1String("triplequad"))
        return QStringLiteral("integral3");
    return name;
}

} // namespace

// The description is looked up from the parameter, because commandName cannot be asked before the
// base class is constructed.
IntegrationCommand::IntegrationCommand(const QString& name)
    : NumericsCommand(name, QCoreApplication::translate("IntegrationCommand", infoOf(name).description))
{
}

// Accepts everything, as runOneDimension and runSeveral check the counts themselves and print an
// example with the refusal.
bool IntegrationCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString IntegrationCommand::getUsage() const
{
    return QCoreApplication::translate("IntegrationCommand", infoOf(commandName()).usage);
}

// dblquad and triplequad would get 1 here, but run hands them to the inner command before it asks.
int IntegrationCommand::dimensions() const
{
    if (commandName() == QLatin1String("integral2"))
        return 2;
    if (commandName() == QLatin1String("integral3"))
        return 3;
    return 1;
}

QString IntegrationCommand::example() const
{
    if (dimensions() == 2)
        return QCoreApplication::translate("IntegrationCommand", "示例: integral2(@(x,y) x.*y, 0, 1, 0, 1)");
    if (dimensions() == 3)
        return QCoreApplication::translate("IntegrationCommand", "示例: integral3(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)");
    return QCoreApplication::translate("IntegrationCommand", "示例: %1(@(x) sin(x), 0, pi)").arg(commandName());
}

bool IntegrationCommand::run(const QString& line, ConsoleOutput* console)
{
    const QString delegate = effectiveName(commandName());
    if (delegate != commandName()) {
        // Answered by integral2 or integral3 on the same arguments.
        const QString typed = line.trimmed();
        // The typed name is cut off by its length, so the trimmed line has to begin with it:
        // dblquad(f, 0, 1, 0, 1) becomes integral2(f, 0, 1, 0, 1). effectiveName leaves integral2
        // and integral3 unchanged, which ends the forwarding after one step.
        IntegrationCommand inner(delegate);
        return inner.execute(delegate + typed.mid(commandName().size()), console);
    }
    const QStringList args = handleArguments(line);
    if (reportSyntaxError(args, console))
        return false;
    return dimensions() == 1 ? runOneDimension(args, console) : runSeveral(args, console);
}

bool IntegrationCommand::runOneDimension(const QStringList& args, ConsoleOutput* console)
{
    const QString name = commandName();
    if (args.size() < 3) {
        reportError(QCoreApplication::translate("IntegrationCommand", "%1 需要至少三个参数").arg(name), console);
        outputText(example(), console);
        return false;
    }
    QVariantMap data;
    QVariantMap fun;
    if (!translateHandle(args.at(0), {QStringLiteral("x")}, 1, console, &fun)) {
        outputText(example(), console);
        return false;
    }
    data.insert(QStringLiteral("fun"), fun);
    {
        // The braces end the scope object right after both limits, so that its wording does not
        // carry over to the tolerance or to compute.
        const FailureScope wording(this, QCoreApplication::translate("IntegrationCommand", "积分上下限解析失败: %1"));
        data.insert(QStringLiteral("a"), resolveScalarVariable(args.at(1), console));
        data.insert(QStringLiteral("b"), resolveScalarVariable(args.at(2), console));
    }
    const bool vector = name == QLatin1String("quadv");
    // quadv takes no tolerance, so a fourth argument to it is not read. When none is given, the
    // tol key is left out of the map instead of being sent as zero.
    if (!vector && args.size() >= 4) {
        double tol = 0;
        {
            const FailureScope wording(this, QCoreApplication::translate("IntegrationCommand", "容差解析失败: %1"));
            tol = resolveScalarVariable(args.at(3), console);
        }
        // Written as a negation so that NaN is refused too: NaN > 0 is false, but so is NaN <= 0.
        if (!(tol > 0)) {
            reportError(QCoreApplication::translate("IntegrationCommand", "容差必须为正"), console);
            return false;
        }
        data.insert(QStringLiteral("tol"), tol);
    }
    data.insert(QStringLiteral("limit"), name == QLatin1String("quadgk") || vector ? 100 : 50);
    // quad and integral send the same request. quadgk differs from them only in its limit of 100
    // instead of 50, quadl only in its task.
    const QString task = vector ? QStringLiteral("quadv")
                         : name == QLatin1String("quadl") ? QStringLiteral("quadl")
                                                          : QStringLiteral("integral");
    QVariantMap result;
    if (!compute(task, data, console, &result))
        return false;
    const QVariant value = result.value(QStringLiteral("value"));
    if (vector) {
        NVRMatrixDouble m;
        // A value that does not convert stops the command before either the result or the error
        // estimate is printed.
        if (!toMatrix(value, &m)) {
            reportError(QCoreApplication::translate("IntegrationCommand", "积分结果无效"), console);
            return false;
        }
        // A flat result came from a row of values.
        if (value.toList().size() > 0 && value.toList().first().userType() != QMetaType::QVariantList)
            m = m.transpose();
        outputMatrix(m, console);
    } else {
        outputScalar(number(value), console);
    }
    outputText(QCoreApplication::translate("IntegrationCommand", "估计误差: %1").arg(QString::number(number(result.value(QStringLiteral("error"))), 'g', 6)),
               console);
    return true;
}

bool IntegrationCommand::runSeveral(const QStringList& args, ConsoleOutput* console)
{
    const int dims = dimensions();
    // One handle plus a lower and an upper limit per variable: 1 + 2 * 2 = 5 for integral2 and 1 +
    // 2 * 3 = 7 for integral3. Arguments past that count are not read.
    const int needed = 1 + 2 * dims;
    const QString name = commandName();
    if (args.size() < needed) {
        reportError(dims == 2 ? QCoreApplication::translate("IntegrationCommand", "integral2 需要五个参数") : QCoreApplication::translate("IntegrationCommand", "integral3 需要七个参数"),
                    console);
        outputText(example(), console);
        return false;
    }
    const QStringList defaults = dims == 2 ? QStringList{"x", "y"} : QStringList{"x", "y", "z"};
    QVariantMap fun;
    if (!translateHandle(args.at(0), defaults, dims, console, &fun)) {
        outputText(example(), console);
        return false;
    }
    QVariantList bounds;
    {
        const FailureScope wording(this, QCoreApplication::translate("IntegrationCommand", "积分边界解析失败: %1"));
        // The limits form one flat list in typed order, so integral2 sends xmin, xmax, ymin, ymax.
        for (int i = 1; i < needed; ++i)
            bounds << resolveScalarVariable(args.at(i), console);
    }
    QVariantMap data{{QStringLiteral("fun"), fun}, {QStringLiteral("bounds"), bounds}};
    QVariantMap result;
    // The command name doubles as the task name, which works because run lets only integral2 and
    // integral3 reach this method.
    if (!compute(name, data, console, &result))
        return false;
    outputScalar(number(result.value(QStringLiteral("value"))), console);
    outputText(QCoreApplication::translate("IntegrationCommand", "估计误差: %1").arg(QString::number(number(result.value(QStringLiteral("error"))), 'g', 6)),
               console);
    return true;
}
