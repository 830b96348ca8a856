/*
 * Turns calls of ode45, ode23 and odeset into checked input for OdeSolver and its solution back
 * into evaluator values. The two solver entry points differ only in the name and coefficient pair
 * they give to solve, which checks the arguments, wraps the handle in an OdeFunction, integrates
 * and passes the outcome to answer. The struct made by odeset comes back as the fourth argument
 * and is read by readOptions; both sides match names through optionName. Bad input is reported
 * through a result's status and message.
 */
#include "builtins/ode/OdeBuiltins.h"

#include "builtins/linalg/HandleArgument.h"
#include "builtins/ode/OdeFunction.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <cmath>

using Result = OdeBuiltins::Result;

namespace {

const QStringList& optionNames()
{
    static const QStringList names = {QStringLiteral("RelTol"), QStringLiteral("AbsTol")};
    return names;
}

// The option's own spelling for a name typed in any case; empty for others.
QString optionName(const QString& typed)
{
    for (const QString& name : optionNames())
        if (name.compare(typed, Qt::CaseInsensitive) == 0)
            return name;
    return QString();
}

}  // namespace

Result OdeBuiltins::evaluateOdeset(NVRExpressionEvaluator&, const Args& args)
{
    // No arguments at all is an even count too: it gives an empty struct, which readOptions
    // accepts and which leaves the defaults in force.
    if (args.size() % 2 != 0)
        return makeResult(ArgumentError, QCoreApplication::translate("OdeBuiltins", "odeset需要成对的选项名和值"));
    QVariantMap options;
    for (int i = 0; i < args.size(); i += 2) {
        // A name is a text; any other value is no option, shown as typed.
        const QString typed = args.isText(i) ? args.textOf(i).trimmed() : args.text(i).trimmed();
        const QString name = args.isText(i) ? optionName(typed) : QString();
        if (name.isEmpty())
            return makeResult(ArgumentError, QCoreApplication::translate("OdeBuiltins", "odeset不支持的选项: %1").arg(typed));
        double value = 0.0;
        Result failure;
        const QString message = QCoreApplication::translate("OdeBuiltins", "%1必须是正数").arg(name);
        // The negated comparison also refuses NaN, which a plain test for value <= 0 would let
        // through.
        if (!StatisticsData::readNumber(args.value(i + 1), message, &value, &failure) || !(value > 0.0))
            return makeResult(ArgumentError, message);
        // Keys are stored in the option's own spelling, so a repeated name overwrites: 'reltol',
        // 1e-3, 'RelTol', 1e-6 leaves one entry, 1e-6.
        options.insert(name, value);
    }
    Result r;
    r.status = Success;
    r.setValue(options);
    r.valueType = StructType;
    return r;
}

bool OdeBuiltins::readOptions(const QString& name, const Result& r, OdeSolver::Options* options, Result* failure)
{
    // An argument that failed to evaluate keeps its own error instead of being reported as a wrong
    // type.
    if (r.status != Success) {
        *failure = r;
        return false;
    }
    if (r.valueType != StructType || !r.value.canConvert<QVariantMap>()) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("OdeBuiltins", "%1的第4个参数必须是odeset给出的选项").arg(name));
        return false;
    }
    const QVariantMap map = r.value.toMap();
    // The caller passes options holding their defaults, and only usable entries overwrite them: a
    // struct with just RelTol = 1e-5 leaves absTol at 1e-6.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QString option = optionName(it.key());
        bool ok = false;
        const double value = it.value().toDouble(&ok);
        // The choice below has two branches, so whatever passes this test and is not RelTol goes
        // to absTol; a third name in optionNames would need its own branch.
        if (option.isEmpty() || !ok || !(value > 0.0))
            continue;  // options this solver has no use for
        (option == QLatin1String("RelTol") ? options->relTol : options->absTol) = value;
    }
    return true;
}

Result OdeBuiltins::answer(const QString& name, const OdeSolver::Solution& solution, int size)
{
    const int n = static_cast<int>(solution.t.size());
    NVRMatrixDouble t(n, 1);
    NVRMatrixDouble y(n, size);
    for (int k = 0; k < n; ++k) {
        t(k, 0) = solution.t[std::size_t(k)];
        // The solver's values are one flat block, row after row: with size 2, component 1 at time
        // 3 is element 3 * 2 + 1 = 7.
        for (int j = 0; j < size; ++j)
            y(k, j) = solution.y[std::size_t(k) * std::size_t(size) + std::size_t(j)];
    }
    Result r;
    if (OutputCount::current() >= 2) {
        r = StatisticsData::multiResult({std::move(t), std::move(y)});
    } else {
        // One output: the solution as a struct, times along x and one row
        // of y per component.
        QVariantMap sol;
        sol.insert(QStringLiteral("solver"), name);
        // Both parts are transposed for the struct: 5 times of 2 components give x as 1 by 5 and y
        // as 2 by 5.
        sol.insert(QStringLiteral("x"), QVariant::fromValue(NVRMatrixDouble(Eigen::MatrixXd(t.eigen().transpose()))));
        sol.insert(QStringLiteral("y"), QVariant::fromValue(NVRMatrixDouble(Eigen::MatrixXd(y.eigen().transpose()))));
        r.status = Success;
        r.setValue(sol);
        r.valueType = StructType;
    }
    // A step that became too small is no error: the points reached are returned, with the warning
    // as the message and the status left alone.
    if (solution.outcome == OdeSolver::StepTooSmall)
        r.errorMessage = QCoreApplication::translate("OdeBuiltins", "警告: %1在t = %2处失败，步长已小于允许的最小值")
                             .arg(name)
                             .arg(solution.stoppedAt, 0, 'g', 6);
    return r;
}

Result OdeBuiltins::solve(NVRExpressionEvaluator& ev, const QString& name, const RungeKuttaPair& pair, const Args& args)
{
    if (args.size() < 3 || args.size() > 4)
        return makeResult(ArgumentError, QCoreApplication::translate("OdeBuiltins", "%1需要3或4个参数: %1(odefun, tspan, y0[, options])").arg(name));
    const HandleArgument::Reading reading = HandleArgument::of(args.value(0));
    if (reading.kind == HandleArgument::Invalid)
        return makeResult(ArgumentError, QCoreApplication::translate("OdeBuiltins", "%1的第一个参数必须是函数句柄").arg(name));
    // A bare name is wrapped so that OdeFunction always gets an anonymous function: vdp becomes
    // @(t, y) vdp(t, y).
    const QString handle = reading.kind == HandleArgument::Name
        ? QStringLiteral("@(t, y) %1(t, y)").arg(reading.text)
        : reading.text;
    NVRMatrixDouble tspan;
    NVRMatrixDouble y0;
    Result failure;
    const QString spanText = QCoreApplication::translate("OdeBuiltins", "%1的时间区间必须是至少两个不同时刻的单调向量").arg(name);
    if (!StatisticsData::readData(args.value(1), spanText, &tspan, &failure))
        return failure;
    if (!StatisticsData::readData(args.value(2), QCoreApplication::translate("OdeBuiltins", "%1的初始条件必须是数值向量").arg(name), &y0, &failure))
        return failure;
    const std::vector<double> times = tspan.toStdVector();
    bool monotone = times.size() >= 2 && times.back() != times.front();
    // Each difference must have the sign of the whole span, which covers both directions: [3 2 0]
    // gives products 3 and 6 and passes, [0 2 1] gives -1 at its last step and fails. Equal
    // neighbours give 0 and fail too.
    for (std::size_t k = 1; monotone && k < times.size(); ++k)
        monotone = std::isfinite(times[k]) && (times[k] - times[k - 1]) * (times.back() - times.front()) > 0;
    // The loop starts at index 1, so the first time is checked here; an empty vector already has
    // monotone false and never reaches front().
    if (!monotone || !std::isfinite(times.front()))
        return makeResult(ArgumentError, spanText);
    // The solver takes maxima over the components, which need at least one.
    if (y0.numel() == 0)
        return makeResult(ArgumentError, QCoreApplication::translate("OdeBuiltins", "%1的初始条件必须是数值向量").arg(name));
    OdeSolver::Options options;
    if (args.size() == 4 && !readOptions(name, args.value(3), &options, &failure))
        return failure;
    const std::vector<double> start = y0.toStdVector();
    const int size = static_cast<int>(start.size());
    const Eigen::VectorXd y = Eigen::Map<const Eigen::VectorXd>(start.data(), size);
    // Handed to checkInterrupt by the keep-going callback below, and returned as it stands when
    // the solver ends as Stopped.
    Result interrupted;
    OdeSolver::Solution solution;
    {
        // The block ends the life of f, and of the workspace scopes it holds, before any result is
        // built.
        OdeFunction f(ev, handle, reading.kept, size);
        solution = OdeSolver::solve(
            pair, [&f](double t, const Eigen::VectorXd& y, Eigen::VectorXd* dy, QString* error) { return f(t, y, dy, error); },
            times, y, options, [&ev, &interrupted] { return !ev.checkInterrupt(&interrupted); });
    }
    // Stopped and Failed discard the points gathered so far; StepTooSmall goes on to answer, which
    // keeps them.
    if (solution.outcome == OdeSolver::Stopped)
        return interrupted;
    if (solution.outcome == OdeSolver::Failed)
        return makeResult(ComputationError, QCoreApplication::translate("OdeBuiltins", "%1计算错误: %2").arg(name, solution.error));
    return answer(name, solution, size);
}

Result OdeBuiltins::evaluateOde45(NVRExpressionEvaluator& ev, const Args& args)
{
    // The name is more than a label for messages: answer also stores it as the solver field of the
    // struct.
    return solve(ev, QStringLiteral("ode45"), RungeKuttaPair::dormandPrince(), args);
}

Result OdeBuiltins::evaluateOde23(NVRExpressionEvaluator& ev, const Args& args)
{
    // This pair needs three new derivative calls per attempted step, against six for ode45, as the
    // first stage is reused.
    return solve(ev, QStringLiteral("ode23"), RungeKuttaPair::bogackiShampine(), args);
}

void OdeBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("ode45"), &evaluateOde45);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("ode23"), &evaluateOde23);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("odeset"), &evaluateOdeset);
}
