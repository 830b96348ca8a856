/*
 * Runs five solvers that take a function handle as their first argument. The command name selects
 * one of three routes: a bounded search, a root search, or the shared route for solvers that start
 * from a given point. Each route translates the handle into a map, adds the numeric inputs, sends
 * both to compute under the solver's name and prints the reply. A reply with a usable result but
 * no success or convergence is still printed, followed by a note, and counts as done.
 */
#include "commands/numerics/HandleOptimizationCommand.h"

#include "commands/plots/NamedRows.h"

#include "core/NVRMatrixDouble.h"

#include <cmath>
#include <stdexcept>
#include <QCoreApplication>

namespace {

// One row of the text table: name is the lookup key, and the other two are source texts that must
// go through translate before they are shown.
struct SolverInfo {
    const char* name;
    const char* description;
    const char* usage;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction. The lookup happens at use, and the
// context given there must be the same as here for a translation to be found.
const SolverInfo kInfo[] = {
    {"fminbnd", QT_TRANSLATE_NOOP("HandleOptimizationCommand", "单变量有界优化"), QT_TRANSLATE_NOOP("HandleOptimizationCommand", "fminbnd(@(x) f(x), a, b) - 有界单变量最小化\n示例: fminbnd(@(x) sin(x), 0, pi)")},
    {"fminsearch", QT_TRANSLATE_NOOP("HandleOptimizationCommand", "多变量无约束最小化 (Nelder-Mead)"), QT_TRANSLATE_NOOP("HandleOptimizationCommand", "fminsearch(@(x) f(x), x0) - 多变量无约束最小化\n示例: fminsearch(@(x) sum(x.^2), [1 2])")},
    {"fminunc", QT_TRANSLATE_NOOP("HandleOptimizationCommand", "多变量无约束最小化 (BFGS)"), QT_TRANSLATE_NOOP("HandleOptimizationCommand", "fminunc(@(x) f(x), x0) - 多变量无约束最小化\n示例: fminunc(@(x) sum((x-1).^2), [0 0])")},
    {"fsolve", QT_TRANSLATE_NOOP("HandleOptimizationCommand", "求解非线性方程组"), QT_TRANSLATE_NOOP("HandleOptimizationCommand", "fsolve(@(x) F(x), x0) - 求解方程组\n示例: fsolve(@(x) x.^2-2, 1)")},
    {"fzero", QT_TRANSLATE_NOOP("HandleOptimizationCommand", "单变量方程求根"), QT_TRANSLATE_NOOP("HandleOptimizationCommand", "fzero(@(x) f(x), x0) 或 fzero(@(x) f(x), [a b])\n示例: fzero(@(x) cos(x)-x, 0.5)")},
};

// The constructor and getUsage both come here, so a further solver name needs its row in kInfo
// before an object is made for it.
const SolverInfo& infoOf(const QString& name)
{
    return NamedRows::find(kInfo, name);
}

} // namespace

// The lookup uses the parameter and not commandName(), because the base class is not built yet
// when this argument is evaluated.
HandleOptimizationCommand::HandleOptimizationCommand(const QString& name)
    : NumericsCommand(name, QCoreApplication::translate("HandleOptimizationCommand", infoOf(name).description))
{
}

bool HandleOptimizationCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString HandleOptimizationCommand::getUsage() const
{
    return QCoreApplication::translate("HandleOptimizationCommand", infoOf(commandName()).usage);
}

bool HandleOptimizationCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = handleArguments(line);
    if (reportSyntaxError(args, console))
        return false;
    // These two have argument forms of their own. The remaining fminsearch, fminunc and fsolve all
    // take a function and a start point.
    if (commandName() == QLatin1String("fminbnd"))
        return runFminbnd(args, console);
    if (commandName() == QLatin1String("fzero"))
        return runFzero(args, console);
    return runMinimiser(args, console);
}

void HandleOptimizationCommand::printValue(const QString& label, const QVariant& value, ConsoleOutput* console) const
{
    // Prints up to 12 significant digits in the shorter of fixed and exponent form, so one third
    // appears as 0.333333333333. The label must contain %1.
    outputText(label.arg(number(value), 0, 'g', 12), console);
}

bool HandleOptimizationCommand::runFminbnd(const QStringList& args, ConsoleOutput* console)
{
    // Only an empty list stops here. Missing bounds are reported after the handle has been
    // translated, so a faulty handle is named first.
    if (args.isEmpty()) {
        reportError(QCoreApplication::translate("HandleOptimizationCommand", "fminbnd 需要至少三个参数"), console);
        printUsage(console);
        return false;
    }
    QVariantMap fun;
    if (!translateHandle(args.at(0), {QStringLiteral("x")}, 0, console, &fun)) {
        printUsage(console);
        return false;
    }
    // The search runs over an interval of one variable, so @(x,y) with its two parameters is
    // refused, as is a handle with none.
    if (fun.value(QStringLiteral("params")).toStringList().size() != 1) {
        reportError(QCoreApplication::translate("HandleOptimizationCommand", "fminbnd 的函数必须只有一个变量"), console);
        return false;
    }
    if (args.size() < 3) {
        reportError(QCoreApplication::translate("HandleOptimizationCommand", "fminbnd 需要上下界"), console);
        printUsage(console);
        return false;
    }
    double a = 0;
    double b = 0;
    {
        // Covers both bounds with one wording, which ends with the block and so does not touch the
        // comparison below.
        const FailureScope wording(this, QCoreApplication::translate("HandleOptimizationCommand", "边界解析失败: %1"));
        a = resolveScalarVariable(args.at(1), console);
        b = resolveScalarVariable(args.at(2), console);
    }
    // Negating the comparison also refuses NaN bounds, which a test for a >= b would let through.
    // Equal bounds are refused too.
    if (!(a < b)) {
        reportError(QCoreApplication::translate("HandleOptimizationCommand", "下界必须小于上界"), console);
        return false;
    }
    QVariantMap result;
    if (!compute(QStringLiteral("fminbnd"), {{"fun", fun}, {"a", a}, {"b", b}}, console, &result))
        return false;
    const double x = number(result.value(QStringLiteral("x")));
    // NaN marks a run without a result, and nothing has been printed up to this point.
    if (std::isnan(x)) {
        reportError(QCoreApplication::translate("HandleOptimizationCommand", "fminbnd 执行失败"), console);
        return false;
    }
    outputScalar(x, console);
    printValue(QCoreApplication::translate("HandleOptimizationCommand", "函数值: %1"), result.value(QStringLiteral("fval")), console);
    // An unsuccessful search still leaves its best x on screen; the solver's message follows as a
    // hint and the command returns true.
    if (!result.value(QStringLiteral("success")).toBool())
        outputText(QCoreApplication::translate("HandleOptimizationCommand", "提示: %1").arg(result.value(QStringLiteral("message")).toString()), console);
    return true;
}

// Reads the start point for runMinimiser. The text in failure is a template used while the
// argument is resolved, and empty is a finished message for a matrix without elements. When this
// returns false the error has already been reported, so the caller only has to return.
bool HandleOptimizationCommand::readStart(const QString& text, const QString& failure, const QString& empty,
                                          ConsoleOutput* console, NVRMatrixDouble* start)
{
    {
        const FailureScope wording(this, failure);
        *start = resolveMatrixVariable(text, console);
    }
    if (start->rows() * start->cols() == 0) {
        reportError(empty, console);
        return false;
    }
    return true;
}

bool HandleOptimizationCommand::runMinimiser(const QStringList& args, ConsoleOutput* console)
{
    const QString name = commandName();
    // Selects the wording and the way the reply is judged: fsolve goes by ier, the two minimisers
    // by fval and success.
    const bool solve = name == QLatin1String("fsolve");
    if (args.size() < 2) {
        reportError(solve ? QCoreApplication::translate("HandleOptimizationCommand", "fsolve 需要函数和初始猜测") : QCoreApplication::translate("HandleOptimizationCommand", "%1 需要函数和初始值").arg(name),
                    console);
        printUsage(console);
        return false;
    }
    QVariantMap fun;
    if (!translateHandle(args.at(0), {QStringLiteral("x")}, 0, console, &fun)) {
        printUsage(console);
        return false;
    }
    NVRMatrixDouble start;
    if (!readStart(args.at(1), solve ? QCoreApplication::translate("HandleOptimizationCommand", "初值解析失败: %1") : QCoreApplication::translate("HandleOptimizationCommand", "初始值解析失败: %1"),
                   solve ? QCoreApplication::translate("HandleOptimizationCommand", "初始猜测不能为空") : QCoreApplication::translate("HandleOptimizationCommand", "初始值不能为空"), console, &start))
        return false;
    QVariantMap result;
    // The command name doubles as the name of the computation, so one call serves all three
    // solvers. The start keeps its matrix form, so it can hold several variables.
    if (!compute(name, {{"fun", fun}, {"x0", matrixValue(start)}}, console, &result))
        return false;
    NVRMatrixDouble x;
    // A missing or empty x means failure for each of the three; only fsolve adds the solver's own
    // message.
    if (!toMatrix(result.value(QStringLiteral("x")), &x) || x.rows() * x.cols() == 0) {
        reportError(solve ? QCoreApplication::translate("HandleOptimizationCommand", "fsolve 未能收敛") : QCoreApplication::translate("HandleOptimizationCommand", "%1 执行失败").arg(name), console);
        if (solve)
            outputText(result.value(QStringLiteral("message")).toString(), console);
        return false;
    }
    outputMatrix(x, console);
    if (solve) {
        // SciPy's fsolve reports a found solution with ier 1. Another value adds a warning below
        // the printed x but does not fail the command.
        if (result.value(QStringLiteral("ier")).toInt() != 1)
            outputText(QCoreApplication::translate("HandleOptimizationCommand", "警告: %1").arg(result.value(QStringLiteral("message")).toString()), console);
        // Leaves here because a system of equations has no single function value to print.
        return true;
    }
    printValue(QCoreApplication::translate("HandleOptimizationCommand", "函数值: %1"), result.value(QStringLiteral("fval")), console);
    if (!result.value(QStringLiteral("success")).toBool())
        outputText(QCoreApplication::translate("HandleOptimizationCommand", "提示: %1").arg(result.value(QStringLiteral("message")).toString()), console);
    return true;
}

bool HandleOptimizationCommand::runFzero(const QStringList& args, ConsoleOutput* console)
{
    if (args.size() < 2) {
        reportError(QCoreApplication::translate("HandleOptimizationCommand", "fzero 需要函数与初始值或区间"), console);
        printUsage(console);
        return false;
    }
    QVariantMap fun;
    if (!translateHandle(args.at(0), {QStringLiteral("x")}, 0, console, &fun)) {
        printUsage(console);
        return false;
    }
    // The map gets a in every case and b only for an interval, so the presence of b tells the two
    // forms apart.
    QVariantMap data{{"fun", fun}};
    bool interval = false;
    if (args.size() >= 3) {
        // With three arguments the last two are tried as interval ends. If either cannot be read
        // as a scalar, the exception is absorbed and the second argument alone is read as the
        // start.
        try {
            data.insert(QStringLiteral("a"), resolveScalarVariable(args.at(1), console));
            data.insert(QStringLiteral("b"), resolveScalarVariable(args.at(2), console));
            interval = true;
        } catch (const std::exception&) {
            // When the second end fails, a is already in the map. Both keys are removed so that
            // the route below begins with the function only; removing an absent key does nothing.
            data.remove(QStringLiteral("a"));
            data.remove(QStringLiteral("b"));
        }
    }
    if (!interval) {
        NVRMatrixDouble start;
        {
            const FailureScope wording(this, QCoreApplication::translate("HandleOptimizationCommand", "初始值解析失败: %1"));
            start = resolveMatrixVariable(args.at(1), console);
        }
        const int n = start.rows() * start.cols();
        // One element is a start value and two are interval ends: 0.5 sets a alone, while [0 1]
        // sets a to 0 and b to 1. An empty matrix or three elements are refused.
        if (n != 1 && n != 2) {
            // The reason is put into the same template that serves resolution failures, so both
            // kinds of error read alike.
            reportError(QCoreApplication::translate("HandleOptimizationCommand", "初始值解析失败: %1").arg(QCoreApplication::translate("HandleOptimizationCommand", "初始值必须是标量或两元素区间")), console);
            return false;
        }
        // Flattening makes a row and a column of two ends equivalent.
        const std::vector<double> v = start.toStdVector();
        data.insert(QStringLiteral("a"), v.at(0));
        if (n == 2)
            data.insert(QStringLiteral("b"), v.at(1));
    }
    QVariantMap result;
    if (!compute(QStringLiteral("fzero"), data, console, &result))
        return false;
    const double root = number(result.value(QStringLiteral("root")));
    // NaN stands for no root; the solver's message then explains the error, and no value is
    // printed.
    if (std::isnan(root)) {
        reportError(QCoreApplication::translate("HandleOptimizationCommand", "fzero 未能求根"), console);
        outputText(result.value(QStringLiteral("message")).toString(), console);
        return false;
    }
    outputScalar(root, console);
    // A root that did not converge is still shown, with the warning after it.
    if (!result.value(QStringLiteral("converged")).toBool())
        outputText(QCoreApplication::translate("HandleOptimizationCommand", "警告: %1").arg(result.value(QStringLiteral("message")).toString()), console);
    return true;
}
