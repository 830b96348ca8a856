#include "builtins/signal/FourierBuiltins.h"

#include "builtins/signal/ComplexParts.h"
#include "builtins/signal/FourierArrays.h"
#include "builtins/signal/FastFourier.h"
#include "builtins/signal/FourierSlices.h"
#include "builtins/signal/TransformArgument.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using Result = FourierBuiltins::Result;

namespace {

using Complex = std::complex<double>;

// A numeric value, real or complex, as complex values.
bool complexValues(const Result& r, const QString& name, Eigen::MatrixXcd* out, Result* failure)
{
    NVRComplexMatrix m;
    if (!toComplexMatrix(r.value, &m) && !toComplexMatrix(r.nvrValue.toQVariant(), &m)) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("FourierBuiltins", "%1的输入必须是数值或矩阵").arg(name));
        return false;
    }
    *out = ComplexParts::joined(m);
    return true;
}

// A transform length (argument k): a positive whole number, or [] for the
// data's own.
bool readLength(const CallArguments& args, int k, const QString& name, int* n, Result* failure)
{
    if (args.isPlaceholder(k))
        return true;
    double length = 0.0;
    const QString message = QCoreApplication::translate("FourierBuiltins", "%1的长度参数必须是正整数").arg(name);
    if (!StatisticsData::readNumber(args.value(k), message, &length, failure))
        return false;
    if (!isNearInteger(length, n, 0.0) || *n < 1) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    return true;
}

// Whether slice s of x, cut or zero-padded to n, is even: x(k) = x(n - k).
bool evenSlice(const Eigen::MatrixXd& x, int dim, long long s, long long n)
{
    const long long have = dim == 1 ? x.rows() : x.cols();
    auto at = [&](long long k) { return k >= have ? 0.0 : (dim == 1 ? x(k, s) : x(s, k)); };
    for (long long k = 1; k <= n / 2; ++k)
        if (at(k) != at(n - k))
            return false;
    return true;
}

// The inverse transform of real data is the conjugate of its forward
// transform over n, through the real-to-complex transform; an even slice
// has a real inverse, made exactly so.
NVRComplexMatrix realInverseAlong(const NVRMatrixDouble& x, int dim, long long n)
{
    NVRComplexMatrix y = FourierSlices::realForwardAlong(x, dim, n);
    const double scale = 1.0 / double(n);
    Eigen::MatrixXd& re = y.real().eigen();
    Eigen::MatrixXd& im = y.imag().eigen();
    const long long slices = dim == 1 ? re.cols() : re.rows();
    ParallelElements::run(slices, 2, std::max<long long>(1, (1 << 16) / n), [&](long long first, long long last) {
        for (long long s = first; s < last; ++s) {
            const double imScale = evenSlice(x.eigen(), dim, s, n) ? 0.0 : -scale;
            if (dim == 1) {
                re.col(s) *= scale;
                im.col(s) *= imScale;
            } else {
                re.row(s) *= scale;
                im.row(s) *= imScale;
            }
        }
    });
    return y;
}

int defaultDimension(long long rows, long long cols)
{
    if (rows != 1)
        return 1;
    return cols != 1 ? 2 : 1;
}

// The 2-D transform of a real matrix in one FFTW plan, its bottom rows the
// conjugate mirrors of the top ones; the rows that are their own mirrors
// (the first and, for an even count, the middle) made exactly symmetric.
// False when the plan is not the faster road (a vector, a large prime side).
bool realForward2d(const NVRMatrixDouble& x, NVRComplexMatrix* out)
{
    const long long m = x.rows();
    const long long n = x.cols();
    if (m < 2 || n < 2 || x.isNDArray())
        return false;
    const long long h = m / 2 + 1;
    // Const: a writable access would copy the shared elements, unpolled.
    const auto input = std::make_shared<const NVRMatrixDouble>(x);
    const auto half = std::make_shared<Eigen::MatrixXcd>(h, n);
    if (!FastFourier::realTransform2d(input, input->eigen().data(), m, n, half, half->data()))
        return false;
    const Eigen::MatrixXcd& H = *half;
    Eigen::MatrixXd re(m, n);
    Eigen::MatrixXd im(m, n);
    ParallelElements::run(n, 2, std::max<long long>(1, (1 << 16) / m), [&](long long first, long long last) {
        for (long long j = first; j < last; ++j) {
            const long long mirror = (n - j) % n;
            for (long long i = 0; i < m; ++i) {
                // Rows past the half, and the second half of a self-mirrored row, are mirrors.
                const bool selfMirrored = i == 0 || 2 * i == m;
                const bool mirrored = i >= h || (selfMirrored && j > n - j);
                const Complex v = mirrored ? std::conj(H((m - i) % m, mirror)) : H(i, j);
                re(i, j) = v.real();
                im(i, j) = selfMirrored && (j == 0 || 2 * j == n) ? 0.0 : v.imag();
            }
        }
    });
    *out = NVRComplexMatrix(NVRMatrixDouble(std::move(re)), NVRMatrixDouble(std::move(im)));
    return true;
}

Result transform(const CallArguments& args, bool inverse)
{
    const QString name = inverse ? QStringLiteral("ifft") : QStringLiteral("fft");
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("FourierBuiltins", "%1函数需要至少一个参数").arg(name));
    const Result& value = args.value(0);
    // A real matrix goes through the real transform, unconverted.
    const NVRMatrixDouble* real = heldMatrix(value);
    Eigen::MatrixXcd x;
    Result failure;
    if (!real && !complexValues(value, name, &x, &failure))
        return failure;
    const long long rows = real ? real->rows() : x.rows();
    const long long cols = real ? real->cols() : x.cols();
    int dim = defaultDimension(rows, cols);
    if (args.size() == 3 && !StatisticsData::readDimension(args.value(2), QCoreApplication::translate("FourierBuiltins", "%1维度参数必须是1或2").arg(name), &dim, &failure))
        return failure;
    int n = int(dim == 1 ? rows : dim == 2 ? cols : 1);
    if (args.size() >= 2 && !readLength(args, 1, name, &n, &failure))
        return failure;
    if (real && dim <= 2 && n > 0 && rows * cols > 0)
        return valueResult(ComplexParts::value(inverse ? realInverseAlong(*real, dim, n)
                                                       : FourierSlices::realForwardAlong(*real, dim, n)));
    if (dim > 2) {
        // Slices along a dimension the matrix does not have hold one element.
        if (n != 1)
            return makeResult(ArgumentError, QCoreApplication::translate("FourierBuiltins", "%1维度参数必须是1或2").arg(name));
        if (!real)
            return valueResult(ComplexParts::value(x));
        NVRMatrixDouble same = *real;
        same.resetShape();
        return valueResult(ComplexParts::value(NVRComplexMatrix(same)));
    }
    if (real)
        x = ComplexParts::joined(*real);
    bool realInverse = false;
    const Eigen::MatrixXcd y = FourierSlices::complexAlong(x, dim, n, inverse, &realInverse);
    return valueResult(ComplexParts::value(y));
}

Result transform2(const CallArguments& args, bool inverse)
{
    const QString name = inverse ? QStringLiteral("ifft2") : QStringLiteral("fft2");
    if (args.size() != 1 && args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("FourierBuiltins", "%1函数需要1个或3个参数 [A, m, n]").arg(name));
    const Result& value = args.value(0);
    const NVRMatrixDouble* real = inverse ? nullptr : heldMatrix(value);
    Eigen::MatrixXcd x;
    Result failure;
    if (!real && !complexValues(value, name, &x, &failure))
        return failure;
    int m = int(real ? real->rows() : x.rows());
    int n = int(real ? real->cols() : x.cols());
    if (args.size() == 3
        && (!readLength(args, 1, name, &m, &failure) || !readLength(args, 2, name, &n, &failure)))
        return failure;
    bool realColumns = false;
    bool realRows = false;
    NVRComplexMatrix whole;
    if (real && m == real->rows() && n == real->cols() && realForward2d(*real, &whole))
        return valueResult(ComplexParts::value(whole));
    // A real matrix's columns go through the real transform, unconverted.
    if (real && n >= real->cols() && !real->isEmpty()) {
        const Eigen::MatrixXcd columns = ComplexParts::joined(FourierSlices::realForwardAlong(*real, 1, m));
        return valueResult(ComplexParts::value(FourierSlices::complexAlong(columns, 2, n, false, &realRows)));
    }
    if (real)
        x = ComplexParts::joined(*real);
    // Columns the row transforms cut off are never transformed: a wide
    // value padded to many rows (ifft2(1:101, 1e6, 3)) costs 3 columns'
    // work. The columns kept are read where they are.
    const Eigen::Ref<const Eigen::MatrixXcd> kept = x.leftCols(std::min<Eigen::Index>(n, x.cols()));
    const Eigen::MatrixXcd columns = FourierSlices::complexAlong(kept, 1, m, inverse, &realColumns);
    const Eigen::MatrixXcd y = FourierSlices::complexAlong(columns, 2, n, inverse, &realRows);
    return valueResult(ComplexParts::value(y));
}

// x with its rows moved down by `down` and its columns right by `right`
// (each below its count), in one pass. In column-major storage moving the
// columns turns the whole storage around by right * rows elements, and
// moving the rows turns each column around: runs of storage copied whole,
// over the cores, which polls Ctrl+C between blocks.
template <typename Matrix>
Matrix shifted(const Matrix& x, long long down, long long right)
{
    const long long rows = x.rows();
    const long long cols = x.cols();
    Matrix out(rows, cols);
    const auto* from = x.data();
    auto* to = out.data();
    const long long n = rows * cols;
    const long long parallelFrom = n >= (1 << 18) ? 2 : n + 1;
    if (down == 0) {
        const long long by = right * rows;
        ParallelElements::run(n, parallelFrom, 1 << 16, [&](long long first, long long last) {
            // Elements [first, last) go to first + by on, wrapping at n.
            const long long wrap = std::clamp(n - by, first, last);
            std::copy(from + first, from + wrap, to + first + by);
            std::copy(from + wrap, from + last, to + wrap + by - n);
        });
        return out;
    }
    ParallelElements::run(cols, parallelFrom, std::max<long long>(1, 8192 / std::max(rows, 1LL)),
                          [&](long long first, long long last) {
                              for (long long j = first; j < last; ++j) {
                                  const auto* column = from + j * rows;
                                  auto* target = to + ((j + right) % cols) * rows;
                                  std::copy(column, column + rows - down, target + down);
                                  std::copy(column + rows - down, column + rows, target);
                              }
                          });
    return out;
}

// How far fftshift (or ifftshift) moves a dimension of n.
long long shiftOf(long long n, bool inverse)
{
    return inverse ? n - n / 2 : n / 2;
}

Result shift(const CallArguments& args, bool inverse)
{
    const QString name = inverse ? QStringLiteral("ifftshift") : QStringLiteral("fftshift");
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("FourierBuiltins", "%1函数需要至少一个参数").arg(name));
    const Result& value = args.value(0);
    // A real matrix is moved as it is: no complex copy made and narrowed
    // again in passes Ctrl+C cannot stop.
    const NVRMatrixDouble* held = heldMatrix(value);
    const NVRMatrixDouble* real = held && held->numel() > 1 && !held->isNDArray() ? held : nullptr;
    Eigen::MatrixXcd x;
    Result failure;
    if (!real && !complexValues(value, name, &x, &failure))
        return failure;
    bool alongRows = true;
    bool alongCols = true;
    if (args.size() == 2) {
        int d = 0;
        if (!StatisticsData::readDimension(args.value(1), QCoreApplication::translate("FourierBuiltins", "%1维度参数必须是1或2").arg(name), &d, &failure))
            return failure;
        alongRows = d == 1;
        alongCols = d == 2;
    }
    const long long rows = real ? real->rows() : x.rows();
    const long long cols = real ? real->cols() : x.cols();
    const long long down = alongRows && rows > 0 ? shiftOf(rows, inverse) % rows : 0;
    const long long right = alongCols && cols > 0 ? shiftOf(cols, inverse) % cols : 0;
    if (real)
        return valueResult(QVariant::fromValue(NVRMatrixDouble(shifted(real->eigen(), down, right))));
    return valueResult(ComplexParts::value(shifted(std::as_const(x), down, right)));
}

// fftn(x), ifftn(x): along every dimension, as scipy.fft.fftn answered it
// (further arguments ignored, refusals worded as scipy's).
Result transformAll(const CallArguments& args, bool inverse, const QString& name)
{
    const QString refused = QCoreApplication::translate("FourierBuiltins", "%1执行失败: %2");
    std::vector<TransformArgument> a;
    Result failure;
    if (!TransformArgument::readAll(name, args, &a, &failure))
        return failure;
    const NVRMatrixDouble* real = nullptr;
    NVRComplexMatrix complex;
    QString why;
    if (!a[0].data(&real, &complex, &why))
        return makeResult(ComputationError, refused.arg(name, why));
    const std::vector<int> sides = FourierArrays::sidesOf(real, complex);
    if (!sides.empty())
        return valueResult(FourierArrays::transform(real, complex, sides, inverse));
    if (real && !inverse && !real->isEmpty()) {
        // A real matrix's columns go through the real transform, unconverted.
        NVRComplexMatrix whole;
        if (realForward2d(*real, &whole))
            return valueResult(ComplexParts::value(whole));
        bool realRows = false;
        const Eigen::MatrixXcd columns = ComplexParts::joined(FourierSlices::realForwardAlong(*real, 1, real->rows()));
        return valueResult(ComplexParts::value(FourierSlices::complexAlong(columns, 2, real->cols(), false, &realRows)));
    }
    const long long rows = real ? real->rows() : complex.rows();
    const long long cols = real ? real->cols() : complex.cols();
    if (rows * cols == 0) {
        // The bridge sent a matrix of no rows as a flat empty list.
        const QString shape = rows == 0 ? QStringLiteral("[0]") : QStringLiteral("[%1, %2]").arg(rows).arg(cols);
        return makeResult(ComputationError, refused.arg(name, QCoreApplication::translate("FourierBuiltins", "invalid number of data points (%1) specified").arg(shape)));
    }
    const Eigen::MatrixXcd x = real ? ComplexParts::joined(*real) : ComplexParts::joined(complex);
    bool realColumns = false;
    bool realRows = false;
    const Eigen::MatrixXcd columns = FourierSlices::complexAlong(x, 1, x.rows(), inverse, &realColumns);
    return valueResult(ComplexParts::value(FourierSlices::complexAlong(columns, 2, x.cols(), inverse, &realRows)));
}

// Keeps bin 0 (and n/2 when n is even) of each column, doubles the
// positive bins and clears the negative ones.
void analyticSpectrum(Eigen::MatrixXcd& spectrum)
{
    const long long n = spectrum.rows();
    Complex* d = spectrum.data();
    ParallelElements::run(spectrum.size(), 1 << 18, 1 << 16, [&](long long begin, long long end) {
        for (long long i = begin, k = begin % n; i < end; ++i, k = k + 1 == n ? 0 : k + 1) {
            if (k > 0)
                d[i] *= 2 * k < n ? 2.0 : (2 * k == n ? 1.0 : 0.0);
        }
    });
}

// The analytic signals of count real slices of length n laid end to end:
// the real transform's half spectra, weighted into full ones (DC and
// Nyquist once, the positive frequencies twice, the negative ones zero),
// and their inverses. Half the forward work of a complex transform, and
// no complex copy of the input.
Eigen::MatrixXcd analyticOfReal(const NVRMatrixDouble& x, long long n, long long count)
{
    const auto input = std::make_shared<NVRMatrixDouble>(x);
    const long long halfLength = n / 2 + 1;
    const auto half = std::make_shared<std::vector<Complex>>(std::size_t(halfLength * count));
    FastFourier::realTransformBatch(input, std::as_const(*input).eigen().data(), n, count, half, half->data());
    const auto spectrum = std::make_shared<Eigen::MatrixXcd>(n, count);
    const Complex* h = half->data();
    Complex* d = spectrum->data();
    ParallelElements::run(n * count, 1 << 18, 1 << 16, [&](long long begin, long long end) {
        for (long long i = begin, k = begin % n; i < end; ++i, k = k + 1 == n ? 0 : k + 1) {
            const Complex v = 2 * k <= n ? h[(i / n) * halfLength + k] : Complex(0.0);
            d[i] = k > 0 && 2 * k < n ? 2.0 * v : v;
        }
    });
    FastFourier::transformBatch(spectrum, spectrum->data(), n, count, true);
    return std::move(*spectrum);
}

}  // namespace

Result FourierBuiltins::evaluateFftn(NVRExpressionEvaluator&, const Args& args)
{
    return transformAll(args, false, QStringLiteral("fftn"));
}

Result FourierBuiltins::evaluateIfftn(NVRExpressionEvaluator&, const Args& args)
{
    return transformAll(args, true, QStringLiteral("ifftn"));
}

Result FourierBuiltins::evaluateFftw(NVRExpressionEvaluator&, const Args& args)
{
    return transformAll(args, false, QStringLiteral("fftw"));
}

Result FourierBuiltins::evaluateFft(NVRExpressionEvaluator&, const Args& args)
{
    return transform(args, false);
}

Result FourierBuiltins::evaluateIfft(NVRExpressionEvaluator&, const Args& args)
{
    return transform(args, true);
}

Result FourierBuiltins::evaluateFft2(NVRExpressionEvaluator&, const Args& args)
{
    return transform2(args, false);
}

Result FourierBuiltins::evaluateIfft2(NVRExpressionEvaluator&, const Args& args)
{
    return transform2(args, true);
}

Result FourierBuiltins::evaluateFftshift(NVRExpressionEvaluator&, const Args& args)
{
    return shift(args, false);
}

Result FourierBuiltins::evaluateIfftshift(NVRExpressionEvaluator&, const Args& args)
{
    return shift(args, true);
}

Result FourierBuiltins::evaluateHilbert(NVRExpressionEvaluator&, const Args& args)
{
    const QString name = QStringLiteral("hilbert");
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("FourierBuiltins", "hilbert函数需要1个或2个参数 [x, n]"));
    Result failure;
    // Real data at its own length: the real transform, unconverted.
    if (const NVRMatrixDouble* real = heldMatrix(args.value(0)); real && real->numel() > 0 && !real->isNDArray()) {
        const bool row = real->rows() == 1;
        const long long length = row ? real->cols() : real->rows();
        int n = int(length);
        if (args.size() == 2 && !readLength(args, 1, name, &n, &failure))
            return failure;
        if (n == length) {
            const Eigen::MatrixXcd analytic = analyticOfReal(*real, n, row ? 1 : real->cols());
            if (!row)
                return valueResult(ComplexParts::value(analytic));
            return valueResult(ComplexParts::value(Eigen::Map<const Eigen::MatrixXcd>(analytic.data(), 1, analytic.rows())));
        }
    }
    Eigen::MatrixXcd x;
    if (!complexValues(args.value(0), name, &x, &failure))
        return failure;
    if (!ComplexParts::isReal(x))
        return makeResult(ArgumentError, QCoreApplication::translate("FourierBuiltins", "hilbert的输入必须是实数"));
    // A row is one signal, read as the column it is in memory; a matrix is
    // one signal per column.
    const bool row = x.rows() == 1;
    const Eigen::Map<const Eigen::MatrixXcd> columns(x.data(), row ? x.cols() : x.rows(), row ? 1 : x.cols());
    int n = int(columns.rows());
    if (args.size() == 2 && !readLength(args, 1, name, &n, &failure))
        return failure;
    bool real = false;
    Eigen::MatrixXcd spectrum = FourierSlices::complexAlong(columns, 1, n, false, &real);
    analyticSpectrum(spectrum);
    const Eigen::MatrixXcd analytic = FourierSlices::complexAlong(spectrum, 1, n, true, &real);
    if (!row)
        return valueResult(ComplexParts::value(analytic));
    return valueResult(ComplexParts::value(Eigen::Map<const Eigen::MatrixXcd>(analytic.data(), 1, analytic.rows())));
}
