#include "builtins/signal/ConvolutionBuiltins.h"

#include "builtins/signal/PeakSearch.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"
#include "core/NVRExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <utility>
#include <QCoreApplication>

using Result = ConvolutionBuiltins::Result;
using Vec = std::vector<double>;

namespace {

bool isVector(const NVRMatrixDouble& m)
{
    return m.rows() == 1 || m.cols() == 1 || m.numel() == 0;
}

NVRMatrixDouble shaped(const Vec& v, bool column)
{
    NVRMatrixDouble m = column ? NVRMatrixDouble(int(v.size()), 1) : NVRMatrixDouble(1, int(v.size()));
    std::copy(v.begin(), v.end(), m.eigen().data());
    return m;
}

bool readVector(const Result& value, const QString& message, NVRMatrixDouble* m, Result* failure)
{
    if (!StatisticsData::readData(value, message, m, failure))
        return false;
    if (!isVector(*m)) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    return true;
}

bool readCount(const Result& value, const QString& message, bool allowZero, int* out, Result* failure)
{
    double x = 0.0;
    if (!StatisticsData::readNumber(value, QCoreApplication::translate("ConvolutionBuiltins", "参数必须是数值标量"), &x, failure))
        return false;
    const double r = std::round(x);
    if (!std::isfinite(r) || r < (allowZero ? 0 : 1) || r > 1e8) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    *out = static_cast<int>(r);
    return true;
}

// One slice through the filter, direct form II transposed: n samples of x
// (every `step`-th element) into y (the same layout); z holds the delays and
// is updated. Low orders keep their delays in registers.
// Orders 1 and 2 (the biquad) over samples [from, to): the delays stay in
// registers, as no call is made inside (every call may clobber them); the
// sums are those of the general loop, term for term.
template <int Order>
[[gnu::noinline]] void filterRun(const double* b, const double* a, const double* x, double* y, long long from,
                                 long long to, long long step, double* zio)
{
    const double b0 = b[0];
    const double b1 = b[1];
    const double a1 = a[1];
    const double b2 = Order == 2 ? b[2] : 0.0;
    const double a2 = Order == 2 ? a[2] : 0.0;
    double z0 = zio[0];
    double z1 = Order == 2 ? zio[1] : 0.0;
    for (long long k = from; k < to; ++k) {
        const double xn = x[k * step];
        const double yn = z0 + b0 * xn;
        if (Order == 1) {
            z0 = 0.0 + b1 * xn - a1 * yn;
        } else {
            z0 = z1 + b1 * xn - a1 * yn;
            z1 = 0.0 + b2 * xn - a2 * yn;
        }
        y[k * step] = yn;
    }
    zio[0] = z0;
    if (Order == 2)
        zio[1] = z1;
}

template <int Order>
void filterLow(const double* b, const double* a, const double* x, double* y, long long n, long long step,
               double* zio)
{
    static_assert(Order == 1 || Order == 2, "orders 1 and 2");
    for (long long start = 0; start < n; start += 1 << 14) {
        // A long filter over long data takes seconds: Ctrl+C ends it.
        if (start > 0 && InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        filterRun<Order>(b, a, x, y, start, std::min(n, start + (1LL << 14)), step, zio);
    }
}

void filterAny(const Vec& b, const Vec& a, const double* x, double* y, long long n, long long step, double* z)
{
    const std::size_t order = b.size() - 1;
    long long work = 0;
    for (long long k = 0; k < n; ++k) {
        InterruptPoll::stopAfter(&work, static_cast<long long>(order) + 1);
        const double xn = x[k * step];
        const double yn = (order ? z[0] : 0.0) + b[0] * xn;
        for (std::size_t i = 0; i < order; ++i) {
            const double next = i + 1 < order ? z[i + 1] : 0.0;
            z[i] = next + b[i + 1] * xn - a[i + 1] * yn;
        }
        y[k * step] = yn;
    }
}

void filterSlice(const Vec& b, const Vec& a, const double* x, double* y, long long n, long long step, double* z)
{
    switch (b.size() - 1) {
    case 1:
        return filterLow<1>(b.data(), a.data(), x, y, n, step, z);
    case 2:
        return filterLow<2>(b.data(), a.data(), x, y, n, step, z);
    default:
        return filterAny(b, a, x, y, n, step, z);
    }
}

}  // namespace

Vec ConvolutionBuiltins::convolve(const Vec& u, const Vec& v)
{
    if (u.empty() || v.empty())
        return {};
    Vec c(u.size() + v.size() - 1);
    convolve(u.data(), static_cast<long long>(u.size()), v.data(), static_cast<long long>(v.size()), c.data());
    return c;
}

void ConvolutionBuiltins::convolve(const double* u, long long nu, const double* v, long long nv, double* c)
{
    if (nu < 1 || nv < 1)
        return;
    // Each output adds its products in the order of u's elements, as the sum
    // over u of u(i) v shifted by i does. A block of outputs is built by
    // whole shifted copies of the longer operand, in that same order, so the
    // inner loop runs over contiguous elements (and vectorises); blocks do
    // not depend on each other and are computed over the cores. A block of
    // a long shorter operand is long itself (64 outputs of 3e7 products
    // each took half a second), so each block polls Ctrl+C as it goes and
    // its Stopped is carried out of the helpers.
    const long long n = nu + nv - 1;
    const long long shorter = std::min(nu, nv);
    const long long block = std::clamp((1LL << 22) / shorter, 64LL, 8192LL);
    ParallelElements::runCarrying(n, std::max(2 * block, (1LL << 20) / shorter), block, [&](long long k0, long long k1) {
        long long work = 0;
        std::fill(c + k0, c + k1, 0.0);
        if (nv <= nu) {
            // v(j) times u shifted by j, j descending: i = k - j ascends.
            for (long long j = nv - 1; j >= 0; --j) {
                const long long first = std::max(0LL, k0 - j);
                const long long last = std::min(nu, k1 - j);
                const double w = v[j];
                double* out = c + j;
                for (long long i = first; i < last; ++i)
                    out[i] += u[i] * w;
                InterruptPoll::stopAfter(&work, last - first + 1);
            }
            return;
        }
        for (long long i = std::max(0LL, k0 - nv + 1); i < std::min(nu, k1); ++i) {
            const long long first = std::max(0LL, k0 - i);
            const long long last = std::min(nv, k1 - i);
            const double w = u[i];
            double* out = c + i;
            for (long long j = first; j < last; ++j)
                out[j] += w * v[j];
            InterruptPoll::stopAfter(&work, last - first + 1);
        }
    });
}

Result ConvolutionBuiltins::evaluateConv(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() < 2 || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "conv函数需要2个参数: conv(A, B)"));
    NVRMatrixDouble u;
    NVRMatrixDouble v;
    Result failure;
    if (!readVector(args.value(0), QCoreApplication::translate("ConvolutionBuiltins", "A必须是向量"), &u, &failure)
        || !readVector(args.value(1), QCoreApplication::translate("ConvolutionBuiltins", "B必须是向量"), &v, &failure))
        return failure;
    QString shape = QStringLiteral("full");
    if (args.size() == 3) {
        shape = args.textOf(2).toLower();
        if (shape != QLatin1String("full") && shape != QLatin1String("same") && shape != QLatin1String("valid"))
            return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "conv的形状参数必须是'full'、'same'或'valid'"));
    }
    const bool column = u.numel() > 1 ? u.cols() == 1 : (v.numel() > 1 && v.cols() == 1 && u.numel() == 1);
    const std::size_t nu = std::size_t(u.numel());
    const std::size_t nv = std::size_t(v.numel());
    const double* ud = std::as_const(u).eigen().data();
    const double* vd = std::as_const(v).eigen().data();
    if (shape == QLatin1String("full")) {
        // Written straight into the result's elements.
        const long long n = nu && nv ? static_cast<long long>(nu + nv - 1) : 0;
        NVRMatrixDouble::ensureAllocatable(column ? n : 1, column ? 1 : n);
        Eigen::MatrixXd out(column ? n : 1, column ? 1 : n);
        convolve(ud, static_cast<long long>(nu), vd, static_cast<long long>(nv), out.data());
        return StatisticsData::valueResult(NVRMatrixDouble(std::move(out)));
    }
    Vec c = convolve(Vec(ud, ud + nu), Vec(vd, vd + nv));
    if (shape == QLatin1String("same")) {
        const std::size_t start = nv / 2;
        Vec part(nu, 0.0);
        for (std::size_t k = 0; k < nu && start + k < c.size(); ++k)
            part[k] = c[start + k];
        c = part;
    } else if (shape == QLatin1String("valid")) {
        c = nu >= nv && nv > 0 ? Vec(c.begin() + std::ptrdiff_t(nv - 1), c.begin() + std::ptrdiff_t(nu)) : Vec();
    }
    return StatisticsData::valueResult(shaped(c, column));
}

Result ConvolutionBuiltins::evaluateConvmtx(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "convmtx函数需要2个参数: convmtx(h, m)"));
    NVRMatrixDouble h;
    Result failure;
    int m = 0;
    if (!readVector(args.value(0), QCoreApplication::translate("ConvolutionBuiltins", "参数必须是数值向量"), &h, &failure)
        || !readCount(args.value(1), QCoreApplication::translate("ConvolutionBuiltins", "convmtx的列数参数必须是正整数"), false, &m, &failure))
        return failure;
    if (h.numel() == 0)
        return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "输入信号为空"));
    const double* v = std::as_const(h).eigen().data();
    const int n = static_cast<int>(h.numel());
    // A column h gives the (n + m - 1) x m matrix, a row its transpose.
    // Each column is written once where it ends up (zeroing the result
    // first went over its pages twice), a few columns a block over the
    // cores, Ctrl+C polled between blocks.
    const bool row = h.rows() == 1 && h.cols() > 1;
    const Eigen::Index height = row ? m : n + m - 1;
    const Eigen::Index width = row ? n + m - 1 : m;
    // Refused past the memory as a matrix of that size is.
    NVRMatrixDouble::ensureAllocatable(height, width);
    Eigen::MatrixXd te(height, width);
    double* const data = te.data();
    ParallelElements::run(width, 2, std::max<long long>(1, (1 << 16) / std::max<Eigen::Index>(height, 1)),
                          [&](long long first, long long last) {
                              for (long long c = first; c < last; ++c) {
                                  double* const column = data + c * height;
                                  if (row) {
                                      // Column c holds v(c - j) in row j, for the rows where that exists.
                                      std::fill(column, column + height, 0.0);
                                      for (long long j = std::max<long long>(0, c - n + 1); j <= std::min<long long>(c, m - 1); ++j)
                                          column[j] = v[c - j];
                                      continue;
                                  }
                                  std::fill(column, column + c, 0.0);
                                  std::copy(v, v + n, column + c);
                                  std::fill(column + c + n, column + height, 0.0);
                              }
                          });
    return StatisticsData::valueResult(NVRMatrixDouble(std::move(te)));
}

Result ConvolutionBuiltins::evaluateConvmtx2(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "convmtx2函数需要3个参数: convmtx2(h, m, n)"));
    NVRMatrixDouble h;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("ConvolutionBuiltins", "convmtx2的第一个参数必须是矩阵卷积核"), &h, &failure))
        return failure;
    if (h.numel() == 0)
        return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "convmtx2的卷积核必须包含元素"));
    int m = 0;
    int n = 0;
    if (!readCount(args.value(1), QCoreApplication::translate("ConvolutionBuiltins", "convmtx2的参数m必须是正整数"), false, &m, &failure)
        || !readCount(args.value(2), QCoreApplication::translate("ConvolutionBuiltins", "convmtx2的参数n必须是正整数"), false, &n, &failure))
        return failure;
    const int p = h.rows();
    const int q = h.cols();
    const int outRows = p + m - 1;
    if (double(outRows) * (q + n - 1) * double(m) * n > 1e8)
        return makeResult(ComputationError, QCoreApplication::translate("ConvolutionBuiltins", "矩阵尺寸过大，无法分配内存"));
    NVRMatrixDouble t(outRows * (q + n - 1), m * n);
    Eigen::MatrixXd& te = t.eigen();
    const Eigen::MatrixXd& he = std::as_const(h).eigen();
    // A column of the kernel at a time, polling Ctrl+C between them.
    long long work = 0;
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < m; ++r)
            for (int k = 0; k < q; ++k) {
                if (InterruptPoll::requestedAfter(&work, p))
                    return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
                for (int j = 0; j < p; ++j)
                    te((r + j) + (c + k) * outRows, r + c * m) = he(j, k);
            }
    return StatisticsData::valueResult(std::move(t));
}

Result ConvolutionBuiltins::evaluateCorrmtx(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "corrmtx函数需要2个参数: corrmtx(x, m)"));
    NVRMatrixDouble xm;
    Result failure;
    int m = 0;
    if (!readVector(args.value(0), QCoreApplication::translate("ConvolutionBuiltins", "参数必须是数值向量"), &xm, &failure)
        || !readCount(args.value(1), QCoreApplication::translate("ConvolutionBuiltins", "corrmtx的阶数必须是非负整数"), true, &m, &failure))
        return failure;
    if (xm.numel() == 0)
        return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "输入信号为空"));
    const double* x = std::as_const(xm).eigen().data();
    const int n = static_cast<int>(xm.numel());
    // Scaled so that X' * X is the biased autocorrelation matrix (second output).
    const double scale = 1.0 / std::sqrt(double(n));
    std::vector<double> xs(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        xs[std::size_t(k)] = x[k] * scale;
    // Column j is the scaled signal from row j on: each column is written
    // once (zeroing the result first went over its pages twice), over the
    // cores, Ctrl+C polled between columns.
    NVRMatrixDouble::ensureAllocatable(static_cast<long long>(n) + m, static_cast<long long>(m) + 1);
    const Eigen::Index height = static_cast<Eigen::Index>(n) + m;
    Eigen::MatrixXd columns(height, m + 1);
    double* const data = columns.data();
    ParallelElements::run(m + 1, 2, std::max<long long>(1, (1 << 16) / height), [&](long long first, long long last) {
        for (long long j = first; j < last; ++j) {
            double* const column = data + j * height;
            std::fill(column, column + j, 0.0);
            std::copy(xs.begin(), xs.end(), column + j);
            std::fill(column + j + n, column + height, 0.0);
        }
    });
    NVRMatrixDouble out(std::move(columns));
    // X' * X is Toeplitz: X's columns are one scaled signal shifted, so
    // element (i, j) is the sum of xs(t) xs(t + |i - j|). Each of the m + 1
    // lags is summed once over the cores, Ctrl+C polled between them,
    // instead of a product of minutes at a high order.
    std::vector<double> lags(std::size_t(m) + 1, 0.0);
    ParallelElements::run(m + 1, 2, std::max<long long>(1, (1 << 16) / std::max(n, 1)), [&](long long begin, long long end) {
        for (long long d = begin; d < std::min<long long>(end, n); ++d) {
            const Eigen::Map<const Eigen::VectorXd> head(xs.data(), n - d);
            const Eigen::Map<const Eigen::VectorXd> tail(xs.data() + d, n - d);
            lags[std::size_t(d)] = head.dot(tail);
        }
    });
    NVRMatrixDouble::ensureAllocatable(m + 1, m + 1);
    Eigen::MatrixXd r(m + 1, m + 1);
    ParallelElements::run(m + 1, 1 << 6, 64, [&](long long begin, long long end) {
        for (long long j = begin; j < end; ++j)
            for (long long i = 0; i <= m; ++i)
                r(i, j) = lags[std::size_t(std::llabs(i - j))];
    });
    return StatisticsData::multiResult({std::move(out), NVRMatrixDouble(std::move(r))});
}

Result ConvolutionBuiltins::evaluateFilter(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() < 3 || args.size() > 5)
        return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "filter函数需要3个参数: filter(b, a, x)"));
    NVRMatrixDouble bm;
    NVRMatrixDouble am;
    NVRMatrixDouble x;
    Result failure;
    if (!readVector(args.value(0), QCoreApplication::translate("ConvolutionBuiltins", "b必须是向量"), &bm, &failure)
        || !readVector(args.value(1), QCoreApplication::translate("ConvolutionBuiltins", "a必须是向量"), &am, &failure)
        || !StatisticsData::readData(args.value(2), QCoreApplication::translate("ConvolutionBuiltins", "x必须是向量"), &x, &failure))
        return failure;
    Vec b = bm.toStdVector();
    Vec a = am.toStdVector();
    if (b.empty() || a.empty())
        return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "filter的系数向量不能为空"));
    if (a[0] == 0.0)
        return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "filter的a(1)不能为0"));
    const std::size_t order = std::max(a.size(), b.size()) - 1;
    const double a0 = a[0];
    b.resize(order + 1, 0.0);
    a.resize(order + 1, 0.0);
    for (std::size_t k = 0; k <= order; ++k) {
        b[k] /= a0;
        a[k] /= a0;
    }
    int dim = StatisticsData::firstNonSingleton(x);
    if (args.size() == 5 && !StatisticsData::readDimension(args.value(4), QCoreApplication::translate("ConvolutionBuiltins", "filter维度参数必须是正整数"), &dim, &failure))
        return failure;
    const int slices = StatisticsData::sliceCount(x, dim);
    NVRMatrixDouble zi(int(order), slices);
    if (args.size() >= 4 && !args.isPlaceholder(3)) {
        NVRMatrixDouble given;
        const QString message = QCoreApplication::translate("ConvolutionBuiltins", "filter的初始条件长度必须是max(length(a), length(b))-1");
        if (!StatisticsData::readData(args.value(3), message, &given, &failure))
            return failure;
        if (given.numel() != static_cast<long long>(order) * slices)
            return makeResult(ArgumentError, message);
        std::copy(given.eigen().data(), given.eigen().data() + given.numel(), zi.eigen().data());
    }
    // Slices are read and written in place: along the columns they are
    // contiguous, along the rows every rows-th element.
    const Eigen::MatrixXd& in = std::as_const(x).eigen();
    Eigen::MatrixXd y(in.rows(), in.cols());
    const long long n = StatisticsData::sliceLength(x, dim);
    const long long step = dim == 2 ? in.rows() : 1;
    double* delays = zi.eigen().data();
    for (int s = 0; s < slices; ++s) {
        const long long first = dim == 1 ? static_cast<long long>(s) * in.rows() : s;
        filterSlice(b, a, in.data() + first, y.data() + first, n, step, delays + std::size_t(s) * order);
    }
    return StatisticsData::multiResult({NVRMatrixDouble(std::move(y)), std::move(zi)});
}

Result ConvolutionBuiltins::evaluateFindpeaks(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, QCoreApplication::translate("ConvolutionBuiltins", "findpeaks函数需要至少1个参数"));
    NVRMatrixDouble data;
    Result failure;
    if (!readVector(args.value(0), QCoreApplication::translate("ConvolutionBuiltins", "数据必须是向量"), &data, &failure))
        return failure;
    double minHeight = -std::numeric_limits<double>::infinity();
    double minDistance = 0.0;
    double limit = std::numeric_limits<double>::infinity();
    for (int i = 1; i < args.size(); i += 2) {
        const QString option = args.textOf(i).toLower();
        const QString message = QCoreApplication::translate("ConvolutionBuiltins", "findpeaks不支持的选项: %1").arg(args.isText(i) ? args.textOf(i) : args.text(i));
        double value = 0.0;
        if (i + 1 >= args.size() || !StatisticsData::readNumber(args.value(i + 1), message, &value, &failure))
            return makeResult(ArgumentError, message);
        if (option == QLatin1String("minpeakheight"))
            minHeight = value;
        else if (option == QLatin1String("minpeakdistance"))
            minDistance = value;
        else if (option == QLatin1String("npeaks") && value >= 0)
            limit = std::floor(value);
        else
            return makeResult(ArgumentError, message);
    }
    // Read where the samples lie; the answers are written once.
    const double* d = std::as_const(data).eigen().data();
    std::vector<int> peaks;
    try {
        peaks = PeakSearch::find(d, data.numel(), minHeight);
        if (minDistance > 0 && !peaks.empty())
            peaks = PeakSearch::apart(d, peaks, minDistance);
    } catch (const InterruptPoll::Stopped&) {
        return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    }
    if (double(peaks.size()) > limit)
        peaks.resize(std::size_t(limit));
    const bool column = data.cols() == 1 && data.rows() != 1;
    const Eigen::Index count = static_cast<Eigen::Index>(peaks.size());
    Eigen::MatrixXd values(column ? count : 1, column ? 1 : count);
    Eigen::MatrixXd locations(values.rows(), values.cols());
    for (Eigen::Index k = 0; k < count; ++k) {
        values(k) = d[std::size_t(peaks[std::size_t(k)])];
        locations(k) = peaks[std::size_t(k)] + 1.0;
    }
    return StatisticsData::multiResult({NVRMatrixDouble(std::move(values)), NVRMatrixDouble(std::move(locations))});
}

void ConvolutionBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("convmtx"), &evaluateConvmtx);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("convmtx2"), &evaluateConvmtx2);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("corrmtx"), &evaluateCorrmtx);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("findpeaks"), &evaluateFindpeaks);
}
