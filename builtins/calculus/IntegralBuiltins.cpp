#include "builtins/calculus/IntegralBuiltins.h"

#include "builtins/statistics/StatisticsData.h"
#include "core/EvaluatorResults.h"
#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

using Result = IntegralBuiltins::Result;
using Args = IntegralBuiltins::Args;

namespace {

// Kronrod nodes (positive half) and weights; every other node is a Gauss node.
constexpr double kXgk[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                            0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                            0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                            0.207784955007898467600689403773245, 0.0};
constexpr double kWgk[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                            0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                            0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                            0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr double kWg[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                           0.381830050505118944950369775488975, 0.417959183673469387755102040816327};
constexpr int kMaxIntervals = 650;

struct Piece {
    double a;
    double b;
    double value;
    double error;
    bool operator<(const Piece& other) const { return error < other.error; }
};

bool rule(const IntegralBuiltins::Integrand& f, double a, double b, Piece* piece, QString* error)
{
    const double c = (a + b) / 2;
    const double h = (b - a) / 2;
    std::vector<double> x(15);
    for (int k = 0; k < 7; ++k) {
        x[std::size_t(k)] = c - h * kXgk[k];
        x[std::size_t(14 - k)] = c + h * kXgk[k];
    }
    x[7] = c;
    std::vector<double> y;
    if (!f(x, &y, error))
        return false;
    double kronrod = kWgk[7] * y[7];
    double gauss = kWg[3] * y[7];
    for (int k = 0; k < 7; ++k) {
        const double pair = y[std::size_t(k)] + y[std::size_t(14 - k)];
        kronrod += kWgk[k] * pair;
        if (k % 2 == 1)
            gauss += kWg[k / 2] * pair;
    }
    *piece = {a, b, kronrod * h, std::abs((kronrod - gauss) * h)};
    return true;
}

// The integrand on a finite variable for infinite limits.
IntegralBuiltins::Integrand mapped(const IntegralBuiltins::Integrand& f, double a, double b, double* ta, double* tb)
{
    const bool lowInf = std::isinf(a);
    const bool highInf = std::isinf(b);
    if (!lowInf && !highInf) {
        *ta = a;
        *tb = b;
        return f;
    }
    std::function<double(double)> x;
    std::function<double(double)> dx;
    if (lowInf && highInf) {
        *ta = -1.0;
        *tb = 1.0;
        x = [](double t) { return t / (1 - t * t); };
        dx = [](double t) { return (1 + t * t) / ((1 - t * t) * (1 - t * t)); };
    } else if (highInf) {
        *ta = 0.0;
        *tb = 1.0;
        x = [a](double t) { return a + t / (1 - t); };
        dx = [](double t) { return 1 / ((1 - t) * (1 - t)); };
    } else {
        *ta = 0.0;
        *tb = 1.0;
        x = [b](double t) { return b - t / (1 - t); };
        dx = [](double t) { return 1 / ((1 - t) * (1 - t)); };
    }
    return [f, x, dx](const std::vector<double>& t, std::vector<double>* y, QString* error) {
        std::vector<double> xs(t.size());
        for (std::size_t k = 0; k < t.size(); ++k)
            xs[k] = x(t[k]);
        if (!f(xs, y, error))
            return false;
        for (std::size_t k = 0; k < t.size(); ++k)
            (*y)[k] *= dx(t[k]);
        return true;
    };
}

}  // namespace

IntegralBuiltins::Quadrature IntegralBuiltins::integrate(const Integrand& f, double a, double b, double absTol,
                                                         double relTol)
{
    Quadrature q;
    if (a == b)
        return q;
    const double sign = a < b ? 1.0 : -1.0;
    double ta = 0.0;
    double tb = 0.0;
    const Integrand g = mapped(f, std::min(a, b), std::max(a, b), &ta, &tb);
    std::priority_queue<Piece> pieces;
    Piece first{};
    if (!rule(g, ta, tb, &first, &q.failure))
        return q;
    pieces.push(first);
    double total = first.value;
    double error = first.error;
    while (error > std::max(absTol, relTol * std::abs(total)) && static_cast<int>(pieces.size()) < kMaxIntervals) {
        const Piece worst = pieces.top();
        pieces.pop();
        const double mid = (worst.a + worst.b) / 2;
        Piece left{};
        Piece right{};
        if (!rule(g, worst.a, mid, &left, &q.failure) || !rule(g, mid, worst.b, &right, &q.failure))
            return q;
        total += left.value + right.value - worst.value;
        error += left.error + right.error - worst.error;
        pieces.push(left);
        pieces.push(right);
    }
    q.converged = error <= std::max(absTol, relTol * std::abs(total));
    q.value = sign * total;
    q.error = error;
    return q;
}

QString IntegralBuiltins::handleText(NVRExpressionEvaluator& ev, const QString& text)
{
    const QString t = text.trimmed();
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z]\\w*$"));
    if (t.startsWith(u'@')) {
        // @sin names a function of one argument.
        const QString named = t.mid(1).trimmed();
        return identifier.match(named).hasMatch() ? QStringLiteral("@(x) %1(x)").arg(named) : t;
    }
    const Result r = ev.evaluate(t);
    if (r.status == Success && r.value.metaType().id() == QMetaType::QString) {
        const QString value = r.value.toString().trimmed();
        if (value.startsWith(u'@'))
            return value;
        if (identifier.match(value).hasMatch())
            return QStringLiteral("@(x) %1(x)").arg(value);
    }
    const QString word = unquote(t);
    if (identifier.match(word).hasMatch() && r.status != Success)
        return QStringLiteral("@(x) %1(x)").arg(word);
    return QString();
}

Result IntegralBuiltins::evaluateIntegral(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 3)
        return makeResult(ArgumentError, QStringLiteral("integral函数需要至少3个参数: integral(fun, a, b)"));
    const QString handle = handleText(ev, args.at(0));
    if (handle.isEmpty())
        return makeResult(ArgumentError, QStringLiteral("integral的第一个参数必须是函数句柄"));
    double a = 0.0;
    double b = 0.0;
    Result failure;
    const QString limits = QStringLiteral("积分区间参数解析失败");
    if (!StatisticsData::readNumber(ev, args.at(1), limits, &a, &failure)
        || !StatisticsData::readNumber(ev, args.at(2), limits, &b, &failure))
        return makeResult(ArgumentError, limits);
    double absTol = 1e-10;
    double relTol = 1e-6;
    for (int i = 3; i < args.size(); i += 2) {
        const QString option = unquote(args.at(i)).toLower();
        double value = 0.0;
        const QString message = QStringLiteral("integral不支持的选项: %1").arg(unquote(args.at(i)));
        if (i + 1 >= args.size() || (option != QLatin1String("abstol") && option != QLatin1String("reltol"))
            || !StatisticsData::readNumber(ev, args.at(i + 1), message, &value, &failure) || !(value >= 0))
            return makeResult(ArgumentError, message);
        (option == QLatin1String("abstol") ? absTol : relTol) = value;
    }
    if (std::isnan(a) || std::isnan(b))
        return doubleResult(std::numeric_limits<double>::quiet_NaN());
    const FunctionHandle fun(&ev, handle);
    // The body is evaluated on all nodes at once when it is vectorised,
    // otherwise node by node.
    const Integrand f = [&fun](const std::vector<double>& x, std::vector<double>* y, QString* error) {
        const QList<double> points(x.begin(), x.end());
        QList<double> values;
        QString vectorError;
        if (fun.evaluateVector(points, &values, &vectorError) && values.size() == points.size()) {
            y->assign(values.begin(), values.end());
            return true;
        }
        y->resize(x.size());
        for (std::size_t k = 0; k < x.size(); ++k)
            if (!fun.evaluateScalar({x[k]}, &(*y)[k], error))
                return false;
        return true;
    };
    try {
        const Quadrature q = integrate(f, a, b, absTol, relTol);
        if (!q.failure.isEmpty())
            return makeResult(ComputationError, QStringLiteral("integral计算错误: %1").arg(q.failure));
        Result r = doubleResult(q.value);
        if (!q.converged)
            r.errorMessage = QStringLiteral("警告: integral已达到%1个子区间的上限，误差估计为%2，结果可能不准确")
                                 .arg(kMaxIntervals)
                                 .arg(q.error, 0, 'g', 3);
        return r;
    } catch (const std::exception& e) {
        return StatisticsData::caught(QStringLiteral("integral计算错误: %1"), e);
    }
}

void IntegralBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("integral"), &evaluateIntegral);
}
