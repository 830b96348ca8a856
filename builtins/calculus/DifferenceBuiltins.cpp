/*
 * Computes finite differences of sampled vectors and matrices for diff, gradient, del2, laplacian,
 * curl and divergence. The evaluators read their arguments through StatisticsData and hand back a
 * failure Result at the first bad one. Spacings become step sizes or coordinate vectors before a
 * kernel runs over slices, whole columns or one flat vector. del2 and laplacian share
 * secondDifferences and differ by a factor; curl and divergence share planeField and differ by
 * operands and sign. First derivatives go through differences(), except for the single-step vector
 * case in stepDerivative. Dimension 2 is x, across the columns, and dimension 1 is y, down the
 * rows; no state survives a call.
 */
#include "builtins/calculus/DifferenceBuiltins.h"

#include "builtins/statistics/StatisticsData.h"
#include "core/EvaluatorResults.h"
#include "core/Int32Values.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

using Result = DifferenceBuiltins::Result;
using Slice = StatisticsData::Slice;

namespace {

// Elements from which a difference loop runs over the cores: it is bound by
// memory, which one core alone does not saturate.
constexpr long long kCheapInParallelFrom = 1 << 18;

// Looks a literal up at run time in the same context that the QT_TRANSLATE_NOOP marks name. The
// two must agree, or the lookup finds nothing and the source text is shown.
QString tr(const char* text)
{
    return QCoreApplication::translate("DifferenceBuiltins", text);
}

// Coordinates 0, h, 2h and so on, so that code written for coordinate vectors also serves a single
// step: n = 4 and h = 0.5 give 0, 0.5, 1, 1.5. A negative n gives an empty slice.
Slice uniform(int n, double h)
{
    Slice c(std::size_t(std::max(n, 0)));
    for (int k = 0; k < n; ++k)
        c[std::size_t(k)] = k * h;
    return c;
}

// A spacing: a number (uniform) or a coordinate vector of length n.
bool readSpacing(const Result& value, int n, const QString& message, Slice* coords, Result* failure)
{
    NVRMatrixDouble h;
    if (!StatisticsData::readData(value, message, &h, failure))
        return false;
    // A lone number is taken as a step whatever n is. Zero, a negative number, NaN or Inf fails
    // here, cannot pass as coordinates either because those need n > 1, and so ends in the error
    // below.
    if (h.numel() == 1 && h(0, 0) > 0 && std::isfinite(h(0, 0))) {
        *coords = uniform(n, h(0, 0));
        return true;
    }
    // Either orientation will do, but the count must match the samples one for one, because the
    // kernels index coordinates and samples together.
    if (h.numel() == n && n > 1 && (h.rows() == 1 || h.cols() == 1)) {
        *coords = h.toStdVector();
        return true;
    }
    *failure = makeResult(ArgumentError, message);
    return false;
}

// Second differences of one slice over 2 h^2 (MATLAB's del2 per dimension),
// the ends extrapolated linearly.
Slice halfSecondDifference(const Slice& f, double h)
{
    const int n = static_cast<int>(f.size());
    Slice g(f.size(), 0.0);
    // Fewer than three samples have no second difference, so the slice stays zero. This is also
    // how a vector passed to secondDifferences gets no contribution from its direction of length
    // one.
    if (n < 3)
        return g;
    // For the cubes 0, 1, 8, 27 with h = 1 the inner values are (8 - 2 + 0) / 2 = 3 and (27 - 16 +
    // 1) / 2 = 6.
    for (int i = 1; i < n - 1; ++i)
        g[std::size_t(i)] = (f[std::size_t(i + 1)] - 2 * f[std::size_t(i)] + f[std::size_t(i - 1)]) / (2 * h * h);
    // With three samples there is one inner value and no line to extend, so it is copied to both
    // ends. The general formula would read g[2] before it is set.
    if (n == 3) {
        g[0] = g[2] = g[1];
    } else {
        // The ends need the inner values, so they come after the loop. In the cubes example they
        // are 2 * 3 - 6 = 0 and 2 * 6 - 3 = 9, which continue 3, 6 on a straight line.
        g[0] = 2 * g[1] - g[2];
        g[std::size_t(n - 1)] = 2 * g[std::size_t(n - 2)] - g[std::size_t(n - 3)];
    }
    return g;
}

// Shared by del2 and laplacian: it adds the halved second differences of both directions and
// scales the sum by factor. rawName goes into the messages, and its first letter picks the
// argument count error.
Result secondDifferences(const CallArguments& args, const char* rawName, double factor)
{
    const QString name = QString::fromLatin1(rawName);
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, tr(rawName[0] == 'd' ? QT_TRANSLATE_NOOP("DifferenceBuiltins", "del2函数需要1-3个参数") : QT_TRANSLATE_NOOP("DifferenceBuiltins", "laplacian函数需要1-3个参数")));
    NVRMatrixDouble u;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("DifferenceBuiltins", "%1的第一个参数必须是矩阵或标量").arg(name), &u, &failure))
        return failure;
    double hx = 1.0;
    double hy = 1.0;
    const QString second = QCoreApplication::translate("DifferenceBuiltins", "%1的第二个参数必须是正数").arg(name);
    const QString third = QCoreApplication::translate("DifferenceBuiltins", "%1的第三个参数必须是正数").arg(name);
    // Written as !(hx > 0) so that NaN is rejected along with zero and negative numbers. A number
    // that was read but is out of range leaves no message in failure, so one is made here.
    if (args.size() >= 2 && (!StatisticsData::readNumber(args.value(1), second, &hx, &failure) || !(hx > 0)))
        return failure.status == Success || failure.errorMessage.isEmpty() ? makeResult(ArgumentError, second) : failure;
    // One spacing serves both directions; this must come before the third argument is read, which
    // then replaces hy alone.
    hy = hx;
    if (args.size() == 3 && (!StatisticsData::readNumber(args.value(2), third, &hy, &failure) || !(hy > 0)))
        return failure.status == Success || failure.errorMessage.isEmpty() ? makeResult(ArgumentError, third) : failure;
    NVRMatrixDouble out(u.rows(), u.cols());
    // hx goes with dimension 2 and hy with dimension 1. Both results have the shape of u, which
    // lets them be added element by element.
    NVRMatrixDouble alongX = StatisticsData::transform(u, 2, [hx](const Slice& s) { return halfSecondDifference(s, hx); });
    NVRMatrixDouble alongY = StatisticsData::transform(u, 1, [hy](const Slice& s) { return halfSecondDifference(s, hy); });
    out.eigen() = (alongX.eigen() + alongY.eigen()) * factor;
    return StatisticsData::valueResult(std::move(out));
}

// Declared ahead for fieldSum. The definition sits in a later unnamed namespace block, which
// within one source file is the same namespace, so both name one function.
void differences(const double* s, int n, const std::vector<double>& x, double* d);

// d(across)/dx + sign * d(down)/dy, column by column over the cores for a
// matrix: each element by the formula of derivative(), so the same numbers.
NVRMatrixDouble fieldSum(const NVRMatrixDouble& across, const NVRMatrixDouble& down, const Slice& xs,
                         const Slice& ys, double sign)
{
    // N-D values take the slice route of derivative(), since the block loop below works on plain
    // matrix columns.
    if (across.isNDArray() || down.isNDArray()) {
        NVRMatrixDouble out(across.rows(), across.cols());
        const Eigen::MatrixXd dy = DifferenceBuiltins::derivative(down, 1, ys).eigen();
        out.eigen() = DifferenceBuiltins::derivative(across, 2, xs).eigen() + sign * dy;
        return out;
    }
    const Eigen::MatrixXd& a = std::as_const(across).eigen();
    const Eigen::MatrixXd& d = std::as_const(down).eigen();
    const Eigen::Index rows = a.rows();
    const Eigen::Index cols = a.cols();
    Eigen::MatrixXd out(rows, cols);
    // Aims at about 65536 elements a block: 1000 rows give 65 columns. The inner max avoids
    // dividing by zero for an empty matrix, the outer one keeps at least one column when the rows
    // are very many.
    const long long perBlock = std::max<long long>(1, (1 << 16) / std::max<Eigen::Index>(1, rows));
    ParallelElements::run(cols, 2, perBlock, [&](long long first, long long last) {
        // Scratch space local to the block, so that blocks running at the same time do not
        // overwrite each other's y derivative.
        Eigen::VectorXd dy(rows);
        for (long long j = first; j < last; ++j) {
            // Eigen stores a MatrixXd by columns, so a column is contiguous and can go to the
            // kernel as a plain pointer without a copy.
            differences(d.col(j).data(), int(rows), ys, dy.data());
            // The x derivative is taken with whole columns at once, using the cases of
            // differences(): zero for a single column, one-sided at the first and last, central
            // between. This walks memory in order instead of jumping along rows.
            if (cols < 2)
                out.col(j).setZero();
            else if (j == 0)
                out.col(j) = (a.col(1) - a.col(0)) / (xs[1] - xs[0]);
            else if (j == cols - 1)
                out.col(j) = (a.col(j) - a.col(j - 1)) / (xs[std::size_t(j)] - xs[std::size_t(j - 1)]);
            else
                out.col(j) = (a.col(j + 1) - a.col(j - 1)) / (xs[std::size_t(j + 1)] - xs[std::size_t(j - 1)]);
            out.col(j) += sign * dy;
        }
    });
    return NVRMatrixDouble(std::move(out));
}

// curl and divergence: components and optional spacings or coordinates.
Result planeField(const CallArguments& args, bool curl)
{
    const QString name = curl ? QStringLiteral("curl") : QStringLiteral("divergence");
    if (args.size() < 2)
        return makeResult(ArgumentError, tr(curl ? QT_TRANSLATE_NOOP("DifferenceBuiltins", "curl函数需要至少两个分量") : QT_TRANSLATE_NOOP("DifferenceBuiltins", "divergence函数需要至少两个分量")));
    QList<NVRMatrixDouble> values;
    for (int k = 0; k < args.size(); ++k) {
        NVRMatrixDouble m;
        Result failure;
        if (!StatisticsData::readData(args.value(k), tr(curl ? QT_TRANSLATE_NOOP("DifferenceBuiltins", "curl的分量必须为矩阵") : QT_TRANSLATE_NOOP("DifferenceBuiltins", "divergence的分量必须为矩阵")), &m, &failure))
            return failure;
        values << m;
    }
    NVRMatrixDouble u;
    NVRMatrixDouble v;
    Slice xs;
    Slice ys;
    // Four arguments mean either coordinates with components or components with two spacings. The
    // third tells them apart: in curl(U, V, 0.5, 2) it is a single number, so that call goes to
    // the other branch.
    if (values.size() == 4 && values[0].numel() > 1 && values[2].numel() > 1) {
        // curl(X, Y, U, V): coordinates along the first row and column.
        u = values[2];
        v = values[3];
        if (values[0].rows() != u.rows() || values[0].cols() != u.cols() || values[1].rows() != u.rows()
            || values[1].cols() != u.cols())
            return makeResult(ArgumentError, tr(curl ? QT_TRANSLATE_NOOP("DifferenceBuiltins", "curl的所有分量尺寸必须一致") : QT_TRANSLATE_NOOP("DifferenceBuiltins", "divergence的所有分量尺寸必须一致")));
        // Only the first row of X and the first column of Y are used, so the grid is taken to be a
        // product of one x axis and one y axis.
        xs = StatisticsData::slice(values[0], 2, 0);
        ys = StatisticsData::slice(values[1], 1, 0);
    } else {
        Slice spacings;
        // Spacings are peeled from the back and put in front, which keeps their order: for U, V,
        // 0.5, 2 the list ends as 0.5, 2. Stopping at two values keeps components that are
        // themselves single numbers from being taken as spacings.
        while (values.size() > 2 && values.back().numel() == 1) {
            spacings.insert(spacings.begin(), values.back()(0, 0));
            values.removeLast();
        }
        if (spacings.size() > 2)
            return makeResult(ArgumentError, tr(curl ? QT_TRANSLATE_NOOP("DifferenceBuiltins", "curl最多支持两个间距参数") : QT_TRANSLATE_NOOP("DifferenceBuiltins", "divergence最多支持两个间距参数")));
        for (double h : spacings)
            if (!(h > 0))
                return makeResult(ArgumentError, QCoreApplication::translate("DifferenceBuiltins", "间距参数必须为正数"));
        // What is left after the spacings must be the two components; a third matrix ends here.
        if (values.size() != 2)
            return makeResult(ArgumentError, tr(curl ? QT_TRANSLATE_NOOP("DifferenceBuiltins", "当前仅支持二维curl计算") : QT_TRANSLATE_NOOP("DifferenceBuiltins", "当前仅支持二维散度计算")));
        u = values[0];
        v = values[1];
        if (u.rows() != v.rows() || u.cols() != v.cols())
            return makeResult(ArgumentError, tr(curl ? QT_TRANSLATE_NOOP("DifferenceBuiltins", "curl的所有分量尺寸必须一致") : QT_TRANSLATE_NOOP("DifferenceBuiltins", "divergence的所有分量尺寸必须一致")));
        const double hx = spacings.empty() ? 1.0 : spacings[0];
        // A single spacing applies to both directions, and with none both are 1.
        const double hy = spacings.size() == 2 ? spacings[1] : hx;
        xs = uniform(u.cols(), hx);
        ys = uniform(u.rows(), hy);
    }
    // Curl is dv/dx - du/dy, so v is differentiated across and u down with sign -1. Divergence is
    // du/dx + dv/dy and keeps the operands in order.
    NVRMatrixDouble out = curl ? fieldSum(v, u, xs, ys, -1.0) : fieldSum(u, v, xs, ys, 1.0);
    if (!curl)
        return StatisticsData::valueResult(std::move(out));
    // The second output of curl is half the first. It is filled before out is moved into the
    // result, since out must not be read after that.
    NVRMatrixDouble half(out.rows(), out.cols());
    half.eigen() = out.eigen() / 2.0;
    return StatisticsData::multiResult({std::move(out), std::move(half)});
}

}  // namespace

namespace {

// One-sided differences at the ends, central ones between; d has n places.
void differences(const double* s, int n, const std::vector<double>& x, double* d)
{
    // A single sample has no neighbour, so its derivative is 0. The max keeps the fill range valid
    // if n is negative.
    if (n < 2) {
        std::fill(d, d + std::max(n, 0), 0.0);
        return;
    }
    // Samples 0, 1, 4, 9 at x = 0, 1, 2, 3 give 1 and 5 at the ends and 2 and 4 between. Dividing
    // by the actual gap allows uneven coordinates: 0, 1, 9 at x = 0, 1, 3 give 9 / 3 = 3 in the
    // middle.
    d[0] = (s[1] - s[0]) / (x[1] - x[0]);
    d[n - 1] = (s[n - 1] - s[n - 2]) / (x[std::size_t(n - 1)] - x[std::size_t(n - 2)]);
    for (int i = 1; i < n - 1; ++i)
        d[i] = (s[i + 1] - s[i - 1]) / (x[std::size_t(i + 1)] - x[std::size_t(i - 1)]);
}

// A vector sampled with one step h, as numpy takes it: central differences
// over 2h, one-sided ones over h at the ends; the cores share the elements.
NVRMatrixDouble stepDerivative(const NVRMatrixDouble& f, double h)
{
    const Eigen::MatrixXd& values = std::as_const(f).eigen();
    Eigen::MatrixXd d(values.rows(), values.cols());
    // A row and a column vector both lie contiguously, so one flat loop serves either, and d keeps
    // the shape of the input.
    const double* s = values.data();
    double* out = d.data();
    const long long n = values.size();
    if (n < 2) {
        d.setZero();
        return NVRMatrixDouble(std::move(d));
    }
    out[0] = (s[1] - s[0]) / h;
    out[n - 1] = (s[n - 1] - s[n - 2]) / h;
    // Dividing by h itself avoids the rounding of coordinate gaps: with h = 0.1, 3 * h - 2 * h is
    // not exactly 0.1 in doubles.
    const double twice = 2.0 * h;
    // The n - 2 inner elements are counted from 0, hence the shift by one in the loop. Each block
    // writes only its own places in out and just reads s, so the order of blocks does not matter.
    ParallelElements::run(n - 2, kCheapInParallelFrom, [&](long long begin, long long end) {
        for (long long i = begin + 1; i < end + 1; ++i)
            out[i] = (s[i + 1] - s[i - 1]) / twice;
    });
    return NVRMatrixDouble(std::move(d));
}

// Differences of neighbours along a vector's length.
NVRMatrixDouble vectorDifference(const NVRMatrixDouble& x)
{
    const Eigen::MatrixXd& values = std::as_const(x).eigen();
    const long long n = values.size();
    // Keeps the orientation and drops one element. The vector must not be empty, or the size would
    // be negative; evaluateDiff calls this only for lengths above 1.
    Eigen::MatrixXd d(values.rows() == 1 ? 1 : n - 1, values.rows() == 1 ? n - 1 : 1);
    const double* s = values.data();
    double* out = d.data();
    ParallelElements::run(n - 1, kCheapInParallelFrom, [&](long long begin, long long end) {
        for (long long i = begin; i < end; ++i)
            out[i] = s[i + 1] - s[i];
    });
    return NVRMatrixDouble(std::move(d));
}

}  // namespace

NVRMatrixDouble DifferenceBuiltins::derivative(const NVRMatrixDouble& f, int dim, const std::vector<double>& x)
{
    // A vector along its length is one slice lying in order: computed in
    // place of the slice copies.
    const bool alongVector = (dim == 1 && f.cols() == 1) || (dim == 2 && f.rows() == 1);
    if (alongVector && !f.isNDArray()) {
        const Eigen::MatrixXd& values = f.eigen();
        Eigen::MatrixXd d(values.rows(), values.cols());
        differences(values.data(), static_cast<int>(values.size()), x, d.data());
        return NVRMatrixDouble(std::move(d));
    }
    // Every slice shares the one coordinate vector, captured by reference and only read, so its
    // length must equal the slice length along dim.
    return StatisticsData::transform(f, dim, [&x](const Slice& s) {
        Slice d(s.size());
        differences(s.data(), static_cast<int>(s.size()), x, d.data());
        return d;
    });
}

// Takes the difference n times, replacing x on each pass: 1, 4, 9, 16 with n = 2 becomes 3, 5, 7
// and then 2, 2. An order of 0 returns the values undifferenced.
Result DifferenceBuiltins::evaluateDiff(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("DifferenceBuiltins", "diff函数需要1-3个参数: diff(X, [n], [dim])"));
    NVRMatrixDouble x;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("DifferenceBuiltins", "diff输入必须是数值或矩阵"), &x, &failure))
        return failure;
    int n = 1;
    if (args.size() >= 2) {
        const QString message = QCoreApplication::translate("DifferenceBuiltins", "差分阶数必须是非负整数");
        double order = 0.0;
        if (!StatisticsData::readNumber(args.value(1), message, &order, &failure))
            return failure;
        if (!isNearInteger(order, &n, 0.0) || n < 0)
            return makeResult(ArgumentError, message);
    }
    // Differences of int32 values are int32, each order saturated.
    const bool int32 = x.isInt32();
    // The dimension is settled once, before the loop. A 2x3 matrix differenced down its rows
    // becomes 1x3 and then 0x3, rather than switching to the columns at the second order.
    int dim = StatisticsData::firstNonSingleton(x);
    if (args.size() == 3) {
        if (!StatisticsData::readDimension(args.value(2), QCoreApplication::translate("DifferenceBuiltins", "维度必须是1或2"), &dim, &failure))
            return failure;
        if (dim > 2)
            return makeResult(ArgumentError, QCoreApplication::translate("DifferenceBuiltins", "维度必须是1或2"));
    }
    for (int step = 0; step < n; ++step) {
        const int len = StatisticsData::sliceLength(x, dim);
        // One element or none leaves nothing to subtract. The result is empty along dim and keeps
        // its other size, and higher orders could not change it, so the loop ends.
        if (len <= 1) {
            x = dim == 1 ? NVRMatrixDouble(0, x.cols()) : NVRMatrixDouble(x.rows(), 0);
            break;
        }
        if (!x.isNDArray() && ((dim == 1 && x.cols() == 1) || (dim == 2 && x.rows() == 1))) {
            x = vectorDifference(x);
            if (int32)
                Int32Values::saturateMany(x.eigen().data(), x.eigen().size());
            continue;
        }
        // Written once, straight from the operand's shared elements, a
        // few columns a block over the cores with Ctrl+C polled.
        const Eigen::MatrixXd& m = std::as_const(x).eigen();
        Eigen::MatrixXd d(dim == 1 ? len - 1 : m.rows(), dim == 1 ? m.cols() : len - 1);
        const long long perBlock = std::max<long long>(1, (1 << 16) / std::max<Eigen::Index>(1, d.rows()));
        ParallelElements::run(d.cols(), 2, perBlock, [&](long long first, long long last) {
            for (long long j = first; j < last; ++j) {
                // Down the rows, each column minus its own copy shifted by one; across, whole
                // neighbouring columns. j + 1 stays in range because d has one column fewer than m
                // in that case.
                if (dim == 1)
                    d.col(j) = m.col(j).tail(len - 1) - m.col(j).head(len - 1);
                else
                    d.col(j) = m.col(j + 1) - m.col(j);
            }
        });
        // m refers to the elements of x, so x may be replaced only once all the blocks have been
        // written to d.
        x = NVRMatrixDouble(std::move(d));
        if (int32)
            Int32Values::saturateMany(x.eigen().data(), x.eigen().size());
    }
    if (int32)
        return valueResult(Int32Values::fromMatrix(std::move(x)));
    return StatisticsData::valueResult(std::move(x));
}

Result DifferenceBuiltins::evaluateGradient(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("DifferenceBuiltins", "gradient函数需要1-3个参数"));
    NVRMatrixDouble f;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("DifferenceBuiltins", "gradient输入必须是数值或矩阵"), &f, &failure))
        return failure;
    const QString spacingMessage = QCoreApplication::translate("DifferenceBuiltins", "gradient的间距参数必须是正数或与数据等长的坐标向量");
    const bool vector = f.rows() == 1 || f.cols() == 1;
    if (vector && !f.isNDArray()) {
        double h = 1.0;
        NVRMatrixDouble step;
        Result ignored;
        // An unusable spacing is not reported here: its error goes to ignored, and the general
        // vector path below reads the argument again and returns the proper message.
        if (args.size() == 1
            || (StatisticsData::readData(args.value(1), spacingMessage, &step, &ignored) && step.numel() == 1
                && step(0, 0) > 0 && std::isfinite(step(0, 0)) && (h = step(0, 0)) > 0))
            return StatisticsData::valueResult(stepDerivative(f, h));
    }
    // Reached by vectors with a coordinate vector or a bad spacing, and by N-D values with one row
    // or column.
    if (vector) {
        const int dim = StatisticsData::firstNonSingleton(f);
        Slice x = uniform(StatisticsData::sliceLength(f, dim), 1.0);
        if (args.size() >= 2 && !readSpacing(args.value(1), static_cast<int>(x.size()), spacingMessage, &x, &failure))
            return failure;
        return StatisticsData::valueResult(derivative(f, dim, x));
    }
    Slice xs = uniform(f.cols(), 1.0);
    Slice ys = uniform(f.rows(), 1.0);
    if (args.size() >= 2 && !readSpacing(args.value(1), f.cols(), spacingMessage, &xs, &failure))
        return failure;
    // readSpacing returns only coordinates sized for the columns, so the number is read again to
    // build the row coordinates. With a coordinate vector the rows keep unit steps.
    if (args.size() == 2 && f.cols() > 1) {
        // One number spaces both directions.
        NVRMatrixDouble h;
        if (StatisticsData::readData(args.value(1), spacingMessage, &h, &failure) && h.numel() == 1)
            ys = uniform(f.rows(), h(0, 0));
    }
    if (args.size() == 3 && !readSpacing(args.value(2), f.rows(), spacingMessage, &ys, &failure))
        return failure;
    // The x derivative comes first, then y, matching the order of the spacing arguments.
    return StatisticsData::multiResult({derivative(f, 2, xs), derivative(f, 1, ys)});
}

Result DifferenceBuiltins::evaluateDel2(NVRExpressionEvaluator&, const Args& args)
{
    // The kernel already divides by 2h², so 0.5 makes it 4h²: the row 0, 1, 4 with h = 1 gives 1
    // from the kernel and 0.5 here.
    return secondDifferences(args, "del2", 0.5);
}

Result DifferenceBuiltins::evaluateLaplacian(NVRExpressionEvaluator&, const Args& args)
{
    // A factor of 2 undoes the kernel's halving, leaving the plain sum of second differences: 2
    // for the row 0, 1, 4.
    return secondDifferences(args, "laplacian", 2.0);
}

Result DifferenceBuiltins::evaluateCurl(NVRExpressionEvaluator&, const Args& args)
{
    return planeField(args, true);
}

Result DifferenceBuiltins::evaluateDivergence(NVRExpressionEvaluator&, const Args& args)
{
    return planeField(args, false);
}

void DifferenceBuiltins::registerAll()
{
    // QT_TRANSLATE_NOOP leaves the literal as it is, so the untranslated text is registered
    // together with its context.
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("diff"), &evaluateDiff,
        {"DifferenceBuiltins", QT_TRANSLATE_NOOP("DifferenceBuiltins", "diff计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("gradient"), &evaluateGradient,
        {"DifferenceBuiltins", QT_TRANSLATE_NOOP("DifferenceBuiltins", "gradient计算错误: %1")});
}
