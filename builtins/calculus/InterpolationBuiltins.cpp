/*
 * Answers interp1, spline and interp2 calls by reading the arguments into plain vectors, checking
 * them and computing each query point on its own. interp1 and spline meet in interpolateSamples,
 * which sorts and checks the samples and hands them to the pointer form of interpolate. That form
 * works out the slopes of the cubic methods once, before the cores share the points, so the
 * parallel part only reads shared data. interpolate checks nothing itself: it needs at least two
 * samples, strictly ascending x and a y of the same length. interp2 keeps its own path, finding
 * the grid cell of a point and blending or picking its corners.
 */
#include "builtins/calculus/InterpolationBuiltins.h"

#include "builtins/statistics/StatisticsData.h"
#include "core/InterruptibleSort.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <lapacke.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <QCoreApplication>

using Result = InterpolationBuiltins::Result;
using Vec = std::vector<double>;

namespace {

// Besides being the result for points outside the data, NaN as the `outside` value means that no
// replacement value was given.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const QStringList& methods1()
{
    // A word added here must also be known to methodOf, and to interpolate if it needs slopes;
    // otherwise it is accepted but computed as linear.
    static const QStringList list = {QStringLiteral("linear"), QStringLiteral("nearest"), QStringLiteral("previous"),
                                     QStringLiteral("next"),   QStringLiteral("spline"),  QStringLiteral("pchip"),
                                     QStringLiteral("cubic")};
    return list;
}

// Slopes of the not-a-knot cubic spline at the samples.
Vec splineSlopes(const Vec& x, const Vec& y)
{
    // Needs n >= 2 and distinct x, since each secant slope divides by its interval's width.
    const int n = static_cast<int>(x.size());
    Vec h(std::size_t(n - 1));
    Vec delta(std::size_t(n - 1));
    for (int k = 0; k < n - 1; ++k) {
        h[std::size_t(k)] = x[std::size_t(k + 1)] - x[std::size_t(k)];
        delta[std::size_t(k)] = (y[std::size_t(k + 1)] - y[std::size_t(k)]) / h[std::size_t(k)];
    }
    // Two points give a straight line, whose slope is the secant at both ends.
    if (n == 2)
        return {delta[0], delta[0]};
    // With three points both end conditions concern the same middle sample, and the general system
    // would be singular: its first and last rows add up to the middle one. For x = 0, 1, 2 and y =
    // 0, 1, 4 the secants are 1 and 3, c is 1 and the slopes are 0, 2, 4.
    if (n == 3) {
        // The parabola through the three points.
        const double c = (delta[1] - delta[0]) / (x[2] - x[0]);
        return {delta[0] - c * h[0], delta[0] + c * h[0], delta[1] + c * h[1]};
    }
    // The system is tridiagonal, the not-a-knot rows included: LAPACK's
    // dgtsv (partial pivoting) solves it in O(n).
    Vec lower(static_cast<std::size_t>(n - 1));
    Vec diagonal(static_cast<std::size_t>(n));
    Vec upper(static_cast<std::size_t>(n - 1));
    Vec r(static_cast<std::size_t>(n));
    // First not-a-knot row: the third derivative is continuous across the second sample, with the
    // third slope already eliminated so the row stays within the two diagonals. For y = x^3 at 0,
    // 1, 2, 3 the secants are 1, 7, 19 and the row reads 1*d0 + 2*d1 = 6, which the true slopes 0
    // and 3 satisfy.
    diagonal[0] = h[1];
    upper[0] = h[0] + h[1];
    r[0] = ((h[0] + 2 * (h[0] + h[1])) * h[1] * delta[0] + h[0] * h[0] * delta[1]) / (h[0] + h[1]);
    // Interior rows make the second derivative continuous at sample k. In the y = x^3 example, row
    // 1 is d0 + 4*d1 + d2 = 24, met by 0, 3 and 12.
    for (int k = 1; k < n - 1; ++k) {
        const std::size_t i = std::size_t(k);
        lower[i - 1] = h[i];
        diagonal[i] = 2 * (h[i - 1] + h[i]);
        upper[i] = h[i - 1];
        r[i] = 3 * (h[i] * delta[i - 1] + h[i - 1] * delta[i]);
    }
    // The last row mirrors the first: a is the final interval's width and b the one before it. For
    // y = x^3 at 0, 1, 2, 3 it reads 2*d2 + d3 = 51, met by 12 and 27.
    const double a = h[std::size_t(n - 2)];
    const double b = h[std::size_t(n - 3)];
    lower[std::size_t(n - 2)] = a + b;
    diagonal[std::size_t(n - 1)] = b;
    r[std::size_t(n - 1)] = (a * a * delta[std::size_t(n - 3)] + (2 * (a + b) + a) * b * delta[std::size_t(n - 2)]) / (a + b);
    // An exactly singular pivot leaves no slopes: NaN, as a dense solve's
    // division by zero gave.
    if (LAPACKE_dgtsv(LAPACK_COL_MAJOR, n, 1, lower.data(), diagonal.data(), upper.data(), r.data(), n) != 0)
        std::fill(r.begin(), r.end(), kNaN);
    // dgtsv overwrites the right-hand side with the solution, so r now holds the slopes.
    return r;
}

int sign(double v)
{
    return (v > 0) - (v < 0);
}

// Shape-preserving slopes (Fritsch-Carlson with the language's end rule).
Vec pchipSlopes(const Vec& x, const Vec& y)
{
    const int n = static_cast<int>(x.size());
    Vec h(std::size_t(n - 1));
    Vec del(std::size_t(n - 1));
    for (int k = 0; k < n - 1; ++k) {
        h[std::size_t(k)] = x[std::size_t(k + 1)] - x[std::size_t(k)];
        del[std::size_t(k)] = (y[std::size_t(k + 1)] - y[std::size_t(k)]) / h[std::size_t(k)];
    }
    Vec d(std::size_t(n), 0.0);
    // Must return before the end rule below, which reads two intervals.
    if (n == 2)
        return {del[0], del[0]};
    for (int k = 1; k < n - 1; ++k) {
        const double d0 = del[std::size_t(k - 1)];
        const double d1 = del[std::size_t(k)];
        // Where the secants change sign or one is flat, the slope stays 0, so the curve does not
        // overshoot a local extremum. The test also keeps zero out of the divisions below.
        if (sign(d0) * sign(d1) > 0) {
            const double w1 = 2 * h[std::size_t(k)] + h[std::size_t(k - 1)];
            const double w2 = h[std::size_t(k)] + 2 * h[std::size_t(k - 1)];
            // A weighted harmonic mean, which leans towards the smaller secant. With unit
            // intervals and secants 1 and 3 both weights are 3, giving 6 / (3 + 1) = 1.5 rather
            // than 2.
            d[std::size_t(k)] = (w1 + w2) / (w1 / d0 + w2 / d1);
        }
    }
    // One-sided three-point estimate of an end slope, then limited: 0 if it points against the end
    // secant, at most three times that secant if the two secants differ in sign. With unit
    // intervals, secants 1 and -4 give 3.5, cut to 3.
    auto end = [](double h0, double h1, double d0, double d1) {
        double e = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
        if (sign(e) != sign(d0))
            e = 0;
        else if (sign(d0) != sign(d1) && std::abs(e) > std::abs(3 * d0))
            e = 3 * d0;
        return e;
    };
    d[0] = end(h[0], h[1], del[0], del[1]);
    // The far end passes its intervals and secants from the outside inwards, so the same rule
    // serves both ends.
    d[std::size_t(n - 1)] = end(h[std::size_t(n - 2)], h[std::size_t(n - 3)], del[std::size_t(n - 2)], del[std::size_t(n - 3)]);
    return d;
}

// Cubic that takes the values y0, y1 and the slopes d0, d1 at the ends of the interval. The slopes
// are multiplied by h because t runs from 0 to 1 over it. A u outside the interval simply
// continues the cubic, which is how extrapolation works.
double hermite(double x0, double x1, double y0, double y1, double d0, double d1, double u)
{
    const double h = x1 - x0;
    const double t = (u - x0) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * h * d0 + (-2 * t3 + 3 * t2) * y1 + (t3 - t2) * h * d1;
}

}  // namespace

namespace {

enum class Method { Linear, Nearest, Previous, Next, Hermite };

Method methodOf(const QString& name)
{
    if (name == QLatin1String("nearest"))
        return Method::Nearest;
    if (name == QLatin1String("previous"))
        return Method::Previous;
    if (name == QLatin1String("next"))
        return Method::Next;
    // The three cubic methods differ only in the slopes interpolate computes for them; evaluation
    // is shared.
    if (name == QLatin1String("spline") || name == QLatin1String("pchip") || name == QLatin1String("cubic"))
        return Method::Hermite;
    return Method::Linear;
}

// Interval j with x(j) <= u < x(j+1), clamped to the end intervals. Queries
// usually come in order: the search walks on from the last interval a few
// steps before it falls back to halving.
int intervalOf(const Vec& x, double u, int last)
{
    const int n = static_cast<int>(x.size());
    // A `last` of -1 means there is no earlier interval. A query left of the last interval goes
    // straight to the search.
    if (last >= 0 && u >= x[std::size_t(last)]) {
        for (int step = 0; step < 8; ++step) {
            if (last + 1 >= n - 1 || u < x[std::size_t(last + 1)])
                return std::min(last, n - 2);
            ++last;
        }
    }
    // upper_bound finds the first sample greater than u, so a u equal to a sample belongs to the
    // interval it starts. For x = 1, 2, 3, 4, u = 2 gives 1; u = 4 gives 3, clamped to 2, the last
    // interval.
    const int j = static_cast<int>(std::upper_bound(x.begin(), x.end(), u) - x.begin()) - 1;
    return std::clamp(j, 0, n - 2);
}

}  // namespace

Vec InterpolationBuiltins::interpolate(const Vec& x, const Vec& y, const Vec& xi, const QString& method, bool extrapolate)
{
    Vec out(xi.size());
    interpolate(x, y, xi.data(), static_cast<long long>(xi.size()), out.data(), method, extrapolate);
    return out;
}

void InterpolationBuiltins::interpolate(const Vec& x, const Vec& y, const double* xi, long long count, double* out,
                                        const QString& method, bool extrapolate)
{
    Vec slopes;
    if (method == QLatin1String("spline"))
        slopes = splineSlopes(x, y);
    else if (method == QLatin1String("pchip") || method == QLatin1String("cubic"))
        slopes = pchipSlopes(x, y);
    const Method kind = methodOf(method);
    // Each point is found and computed alone, so the cores share the points.
    ParallelElements::run(count, ParallelElements::kExpensiveFrom, [&](long long begin, long long end) {
        // The search hint is local to each block, so blocks on different cores do not disturb one
        // another.
        int j = -1;
        for (long long k = begin; k < end; ++k) {
            const double u = xi[k];
            // Written first, so the points skipped below keep NaN.
            out[k] = kNaN;
            if (std::isnan(u) || (!extrapolate && (u < x.front() || u > x.back())))
                continue;
            j = intervalOf(x, u, j);
            const double x0 = x[std::size_t(j)];
            const double x1 = x[std::size_t(j + 1)];
            const double y0 = y[std::size_t(j)];
            const double y1 = y[std::size_t(j + 1)];
            switch (kind) {
            case Method::Nearest:
                // A point exactly halfway takes the right sample: between 1 and 2, u = 1.5 gives
                // y1.
                out[k] = u - x0 < x1 - u ? y0 : y1;
                break;
            case Method::Previous:
                // u reaches x1 only in the last interval, where the last sample is the previous
                // one. Left of the first sample there is none, so the result is NaN even when
                // extrapolating.
                out[k] = u >= x1 ? y1 : (u < x0 ? kNaN : y0);
                break;
            case Method::Next:
                // The mirror case: a u on or before x0 takes y0, and beyond the last sample there
                // is no next one.
                out[k] = u <= x0 ? y0 : (u > x1 ? kNaN : y1);
                break;
            case Method::Hermite:
                out[k] = hermite(x0, x1, y0, y1, slopes[std::size_t(j)], slopes[std::size_t(j + 1)], u);
                break;
            case Method::Linear:
                out[k] = y0 + (y1 - y0) * ((u - x0) / (x1 - x0));
                break;
            }
        }
    });
}

Result InterpolationBuiltins::evaluateInterp1(NVRExpressionEvaluator&, const Args& args)
{
    const QString arity = QCoreApplication::translate("InterpolationBuiltins", "interp1函数需要3-4个参数: interp1(x, y, xi, [method])");
    // The arguments before the trailing words.
    int count = args.size();
    QString method = QStringLiteral("linear");
    bool extrapolate = false;
    double outside = kNaN;
    Result failure;
    // Trailing words: the method and 'extrap'; a number after the method is
    // the value outside the data.
    while (count > 2) {
        // Reads backwards from the end. In interp1(x, y, xi, 'linear', 0) the 0 is taken because a
        // method word stands before it, then 'linear', and the numeric xi stops the loop with
        // count 3. Without a method word the number stays counted, and four arguments fail the
        // check below.
        const QString word = args.textOf(count - 1).toLower();
        if (word == QLatin1String("extrap")) {
            extrapolate = true;
        } else if (methods1().contains(word)) {
            method = word;
        } else if (count > 3 && methods1().contains(args.textOf(count - 2).toLower())) {
            if (!StatisticsData::readNumber(args.value(count - 1), QCoreApplication::translate("InterpolationBuiltins", "interp1的外插值必须是数值"), &outside, &failure))
                return failure;
        } else if (StatisticsData::optionWord(args.value(count - 1)).isEmpty()) {
            break;
        } else {
            return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "不支持的插值方法"));
        }
        --count;
    }
    if (count < 2 || count > 3)
        return makeResult(ArgumentError, arity);
    return interpolateSamples(args, count == 3, method, extrapolate, outside);
}

// interp1 of its first two or three arguments (x given or not), the
// trailing words read.
Result InterpolationBuiltins::interpolateSamples(const Args& args, bool xGiven, const QString& method,
                                                 bool extrapolate, double outside)
{
    NVRMatrixDouble xm;
    NVRMatrixDouble ym;
    NVRMatrixDouble xi;
    Result failure;
    // With x given, y and xi are arguments 1 and 2; without it, 0 and 1.
    const int yAt = xGiven ? 1 : 0;
    if ((xGiven && !StatisticsData::readData(args.value(0), QCoreApplication::translate("InterpolationBuiltins", "x必须是向量"), &xm, &failure))
        || !StatisticsData::readData(args.value(yAt), QCoreApplication::translate("InterpolationBuiltins", "y必须是向量"), &ym, &failure)
        || !StatisticsData::readData(args.value(yAt + 1), QCoreApplication::translate("InterpolationBuiltins", "xi必须是数值"), &xi, &failure))
        return failure;
    if (ym.rows() != 1 && ym.cols() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "y必须是向量"));
    Vec y = ym.toStdVector();
    Vec x(y.size());
    if (xGiven) {
        if (xm.rows() != 1 && xm.cols() != 1)
            return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "x必须是向量"));
        x = xm.toStdVector();
    } else {
        std::iota(x.begin(), x.end(), 1.0);
    }
    if (x.size() != y.size())
        return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "x和y的长度必须相同"));
    if (x.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "interp1至少需要两个样本点"));
    // Samples in ascending x; repeated x values have no interpolant.
    std::vector<std::size_t> order(x.size());
    // Sorting indices rather than values keeps each y with its x: x = 3, 1, 2 gives the order 1,
    // 2, 0.
    std::iota(order.begin(), order.end(), 0);
    InterruptibleSort::stableSort(order.begin(), order.end(), [&x](std::size_t a, std::size_t b) { return x[a] < x[b]; });
    Vec xs(x.size());
    Vec ys(y.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        xs[k] = x[order[k]];
        ys[k] = y[order[k]];
    }
    // The negated comparison refuses a NaN in x as well as a repeated value.
    for (std::size_t k = 1; k < xs.size(); ++k)
        if (!(xs[k] > xs[k - 1]))
            return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "x的值必须互不相同"));
    NVRMatrixDouble out(xi.rows(), xi.cols());
    const double* points = std::as_const(xi).eigen().data();
    double* values = out.eigen().data();
    interpolate(xs, ys, points, out.numel(), values, method, extrapolate);
    // Runs after interpolation and fills in the points left without a value; a query that is
    // itself NaN stays NaN.
    if (!std::isnan(outside)) {
        for (long long k = 0; k < out.numel(); ++k)
            if (std::isnan(values[k]) && !std::isnan(points[k]))
                values[k] = outside;
    }
    return StatisticsData::valueResult(std::move(out));
}

Result InterpolationBuiltins::evaluateInterp2(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() < 3)
        return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "interp2函数需要至少3个参数"));
    // The arguments before the trailing method and value outside the grid.
    int count = args.size();
    QString method = QStringLiteral("linear");
    double outside = kNaN;
    Result failure;
    // Three and five arguments carry no trailing options. With four, the last must be the method;
    // with six, it is the method or the outside value; with seven, the method and then the value.
    // Each one read lowers count, which must end at 3 or 5.
    if (count == 4 || count == 6 || count == 7) {
        if (StatisticsData::optionWord(args.value(count - 1)).isEmpty() && count != 4) {
            if (!StatisticsData::readNumber(args.value(count - 1), QCoreApplication::translate("InterpolationBuiltins", "interp2的外插值必须是数值"), &outside, &failure))
                return failure;
            --count;
        }
        if (count == 4 || count == 6) {
            method = args.textOf(count - 1).toLower();
            --count;
        }
    }
    if (method != QLatin1String("linear") && method != QLatin1String("nearest"))
        return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "不支持的插值方法"));
    if (count != 3 && count != 5)
        return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "interp2函数需要至少3个参数"));
    QList<NVRMatrixDouble> m;
    for (int k = 0; k < count; ++k) {
        NVRMatrixDouble v;
        if (!StatisticsData::readData(args.value(k), QCoreApplication::translate("InterpolationBuiltins", "interp2的参数必须是数值"), &v, &failure))
            return failure;
        m << v;
    }
    // The list holds X, Y, Z, XI, YI or just Z, XI, YI. z, xi and yi refer into it, so it must not
    // change from here on.
    const NVRMatrixDouble& z = m[count == 5 ? 2 : 0];
    Vec xs(std::size_t(z.cols()));
    Vec ys(std::size_t(z.rows()));
    if (count == 5) {
        // X and Y may be vectors or full grid matrices; a matrix is reduced to one line, X along
        // the columns and Y along the rows, whose length is checked against Z below.
        xs = m[0].rows() == 1 || m[0].cols() == 1 ? m[0].toStdVector() : StatisticsData::slice(m[0], 2, 0);
        ys = m[1].rows() == 1 || m[1].cols() == 1 ? m[1].toStdVector() : StatisticsData::slice(m[1], 1, 0);
    } else {
        std::iota(xs.begin(), xs.end(), 1.0);
        std::iota(ys.begin(), ys.end(), 1.0);
    }
    if (static_cast<int>(xs.size()) != z.cols() || static_cast<int>(ys.size()) != z.rows() || z.rows() < 2 || z.cols() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "interp2的网格与Z的尺寸不一致"));
    const NVRMatrixDouble& xi = m[count - 2];
    const NVRMatrixDouble& yi = m[count - 1];
    // Only the element counts must agree: points are paired in storage order and the result takes
    // XI's shape.
    if (xi.numel() != yi.numel())
        return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "XI和YI的尺寸必须一致"));
    NVRMatrixDouble out(xi.rows(), xi.cols());
    const bool nearest = method == QLatin1String("nearest");
    const double* us = xi.eigen().data();
    const double* vs = yi.eigen().data();
    double* to = out.eigen().data();
    const Eigen::MatrixXd& zz = z.eigen();
    // Each point on its own: over the cores for many points, Ctrl+C polled
    // between blocks.
    ParallelElements::run(xi.numel(), ParallelElements::kExpensiveFrom, [&](long long first, long long last) {
        for (long long k = first; k < last; ++k) {
            const double u = us[k];
            const double v = vs[k];
            // Written as a negation so that a NaN coordinate, which fails every comparison, also
            // gets the outside value.
            if (!(u >= xs.front() && u <= xs.back() && v >= ys.front() && v <= ys.back())) {
                to[k] = outside;
                continue;
            }
            // Column j and row i of the cell's first corner. The clamp puts a point on the upper
            // edge into the last cell, where its fraction is 1, instead of reading past the grid.
            const int j = std::clamp(int(std::upper_bound(xs.begin(), xs.end(), u) - xs.begin()) - 1, 0, int(zz.cols()) - 2);
            const int i = std::clamp(int(std::upper_bound(ys.begin(), ys.end(), v) - ys.begin()) - 1, 0, int(zz.rows()) - 2);
            const double tx = (u - xs[std::size_t(j)]) / (xs[std::size_t(j + 1)] - xs[std::size_t(j)]);
            const double ty = (v - ys[std::size_t(i)]) / (ys[std::size_t(i + 1)] - ys[std::size_t(i)]);
            if (nearest) {
                // A fraction of exactly 0.5 goes to the higher index, as in interp1.
                to[k] = zz(ty < 0.5 ? i : i + 1, tx < 0.5 ? j : j + 1);
            } else {
                // Blends along the columns in both rows, then between the rows. For corners 1, 2
                // over 3, 4 and both fractions 0.5, top is 1.5, bottom 3.5 and the result 2.5.
                const double top = zz(i, j) + tx * (zz(i, j + 1) - zz(i, j));
                const double bottom = zz(i + 1, j) + tx * (zz(i + 1, j + 1) - zz(i + 1, j));
                to[k] = top + ty * (bottom - top);
            }
        }
    });
    return StatisticsData::valueResult(std::move(out));
}

// The cubic spline through the samples, evaluated anywhere (it extrapolates).
Result InterpolationBuiltins::evaluateSpline(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() == 2)
        return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "spline需要求值点: spline(x, y, xx)"));
    if (args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("InterpolationBuiltins", "spline函数需要3个参数: spline(x, y, xx)"));
    // With extrapolation on and NaN as the outside value, nothing is replaced afterwards. The
    // samples are sorted and checked as for interp1.
    return interpolateSamples(args, true, QStringLiteral("spline"), true, kNaN);
}

void InterpolationBuiltins::registerAll()
{
    // spline is interp1 with the spline method, and words its failures alike.
    const BuiltinTable::Failure failure("InterpolationBuiltins",
                                        QT_TRANSLATE_NOOP("InterpolationBuiltins", "interp1计算错误: %1"));
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("spline"), &evaluateSpline, failure);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("interp1"), &evaluateInterp1, failure);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("interp2"), &evaluateInterp2);
}
