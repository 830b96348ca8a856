/*
 * Reduces, accumulates, sorts and compares complex matrices held as separate real and imaginary
 * parts, and packs the outcome as evaluator results. Apart from the linear reductions, which hand
 * each part to a real kernel, the work along a dimension goes slice by slice through a pair of
 * strided views joined into one complex element at a time. One strict ordering serves the
 * extremes, the sort and the pairwise choice, so they agree on ties; each of these settles NaN
 * itself before consulting it. Callers compute a matrix first, then wrap it with or without
 * positions.
 */
#include "builtins/statistics/ComplexReductions.h"

#include "builtins/statistics/StatisticsData.h"
#include "core/ElementPairing.h"
#include "core/InterruptibleSort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using Result = ComplexReductions::Result;
using Complex = ComplexReductions::Complex;
using View = StatisticsData::View;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The two parts' views of one slice share their offsets.
struct ComplexView {
    // Loops take their length from re.n alone, so both parts must have the same shape.
    View re;
    View im;
    Complex operator[](int k) const { return {re[k], im[k]}; }
};

ComplexView viewOf(const NVRComplexMatrix& z, int dim, int s)
{
    return {StatisticsData::view(z.real(), dim, s), StatisticsData::view(z.imag(), dim, s)};
}

// Writes one value per element of a matrix of z's shape at the view's place.
void put(NVRComplexMatrix& out, const NVRComplexMatrix& in, const ComplexView& v, int k, const Complex& x)
{
    // The offset is valid only while v was built from `in` itself. In a 2x3 matrix, the second row
    // along dimension 2 starts at offset 1 with stride 2, so k = 2 lands at 1 + 2 * 2 = 5 in
    // column-major storage.
    const std::ptrdiff_t at = (v.re.data - std::as_const(in.real()).eigen().data()) + k * v.re.stride;
    out.real().eigen().data()[at] = x.real();
    out.imag().eigen().data()[at] = x.imag();
}

Result success(const QVariant& value)
{
    Result r;
    r.status = Success;
    r.setValue(value);
    r.valueType = valueTypeOf(value);
    return r;
}

}  // namespace

bool ComplexReductions::better(const Complex& a, const Complex& b, bool largest)
{
    const double ma = std::abs(a);
    const double mb = std::abs(b);
    // 3+4i and 5 both have magnitude 5, so the angles 0.927 and 0 decide: 3+4i leads for max, 5
    // for min. Equal elements give false both ways, which a sort comparator needs and which lets
    // callers keep the first of a tie.
    if (ma != mb)
        return largest ? ma > mb : ma < mb;
    const double pa = std::arg(a);
    const double pb = std::arg(b);
    return largest ? pa > pb : pa < pb;
}

NVRComplexMatrix ComplexReductions::linear(const NVRComplexMatrix& z, int dim, bool omitNaN, const RealAlong& along)
{
    if (!omitNaN)
        return NVRComplexMatrix(along(z.real(), dim, false), along(z.imag(), dim, false));
    // Both parts leave out the same elements.
    Eigen::MatrixXd re = std::as_const(z.real()).eigen();
    Eigen::MatrixXd im = std::as_const(z.imag()).eigen();
    // This is a lazy Eigen expression, evaluated again in each select below. The second pass sees
    // `re` already overwritten, but its NaNs then mark exactly the union of both parts, so the
    // mask is unchanged. Summing 1+NaNi and 3+2i thus gives 3+2i, not 4+2i.
    const auto nan = re.array().isNaN() || im.array().isNaN();
    re = nan.select(kNaN, re.array()).matrix();
    im = nan.select(kNaN, im.array()).matrix();
    return NVRComplexMatrix(along(NVRMatrixDouble(std::move(re)), dim, true),
                            along(NVRMatrixDouble(std::move(im)), dim, true));
}

NVRComplexMatrix ComplexReductions::product(const NVRComplexMatrix& z, int dim, bool omitNaN)
{
    NVRComplexMatrix out(StatisticsData::reducedShape(z.real(), dim), StatisticsData::reducedShape(z.real(), dim));
    const int count = StatisticsData::sliceCount(z.real(), dim);
    for (int s = 0; s < count; ++s) {
        const ComplexView v = viewOf(z, dim, s);
        // Starting from 1 makes a slice that is empty, or has all its elements left out, yield 1.
        Complex p(1.0, 0.0);
        for (int k = 0; k < v.re.n; ++k)
            if (!(omitNaN && isNaN(v[k])))
                p *= v[k];
        out.real().eigen().data()[s] = p.real();
        out.imag().eigen().data()[s] = p.imag();
    }
    return out;
}

NVRComplexMatrix ComplexReductions::running(const NVRComplexMatrix& z, int dim, bool product, bool omitNaN)
{
    NVRComplexMatrix out(NVRMatrixDouble(z.rows(), z.cols()), NVRMatrixDouble(z.rows(), z.cols()));
    const Complex none = product ? Complex(1.0, 0.0) : Complex(0.0, 0.0);
    const int count = StatisticsData::sliceCount(z.real(), dim);
    for (int s = 0; s < count; ++s) {
        const ComplexView v = viewOf(z, dim, s);
        Complex acc = none;
        for (int k = 0; k < v.re.n; ++k) {
            // A skipped element still gets an output place, repeating the value so far: 2, NaN, 3
            // sums to 2, 2, 5, and a leading NaN gives 0.
            const Complex x = omitNaN && isNaN(v[k]) ? none : v[k];
            acc = product ? acc * x : acc + x;
            put(out, z, v, k, acc);
        }
    }
    return out;
}

NVRComplexMatrix ComplexReductions::extreme(const NVRComplexMatrix& z, int dim, bool largest,
                                            NVRMatrixDouble* positions)
{
    const NVRMatrixDouble shape = StatisticsData::reducedShape(z.real(), dim, true);
    NVRComplexMatrix out(shape, shape);
    *positions = shape;
    // Without this return, the fallback to index 0 below would read from an empty slice.
    if (StatisticsData::sliceLength(z.real(), dim) == 0)
        return out;
    const int count = StatisticsData::sliceCount(z.real(), dim);
    for (int s = 0; s < count; ++s) {
        const ComplexView v = viewOf(z, dim, s);
        int best = -1;
        for (int k = 0; k < v.re.n; ++k)
            if (!isNaN(v[k]) && (best < 0 || better(v[k], v[best], largest)))
                best = k;
        // `best` is still -1 when the whole slice is NaN; the first element is then returned, with
        // position 1.
        best = std::max(best, 0);
        out.real().eigen().data()[s] = v.re[best];
        out.imag().eigen().data()[s] = v.im[best];
        positions->eigen().data()[s] = best + 1.0;
    }
    return out;
}

NVRComplexMatrix ComplexReductions::sorted(const NVRComplexMatrix& z, int dim, bool descending,
                                            NVRMatrixDouble* positions)
{
    NVRComplexMatrix out(NVRMatrixDouble(z.rows(), z.cols()), NVRMatrixDouble(z.rows(), z.cols()));
    // Complex only so that `put` can place the positions; the imaginary part stays zero and is
    // dropped at the end.
    NVRComplexMatrix index(NVRMatrixDouble(z.rows(), z.cols()), NVRMatrixDouble(z.rows(), z.cols()));
    const int count = StatisticsData::sliceCount(z.real(), dim);
    for (int s = 0; s < count; ++s) {
        const ComplexView v = viewOf(z, dim, s);
        std::vector<int> order(std::size_t(std::max(v.re.n, 0)));
        for (int k = 0; k < v.re.n; ++k)
            order[std::size_t(k)] = k;
        InterruptibleSort::stableSort(order.begin(), order.end(), [&v, descending](int a, int b) {
            // NaN is settled before `better`, whose comparisons would break the ordering. Two NaN
            // elements compare as equal and so keep their order.
            if (isNaN(v[a]) || isNaN(v[b]))
                return descending ? isNaN(v[a]) && !isNaN(v[b]) : !isNaN(v[a]) && isNaN(v[b]);
            return better(v[a], v[b], descending);
        });
        for (int k = 0; k < v.re.n; ++k) {
            // order[k] is the source of place k: 5, 1, 3 ascending gives order 1, 2, 0 and
            // positions 2, 3, 1.
            put(out, z, v, k, v[order[std::size_t(k)]]);
            put(index, z, v, k, Complex(order[std::size_t(k)] + 1.0, 0.0));
        }
    }
    *positions = index.real();
    return out;
}

bool ComplexReductions::pick(const NVRComplexMatrix& a, const NVRComplexMatrix& b, bool largest,
                             NVRComplexMatrix* out)
{
    int rows = 0;
    int cols = 0;
    // On a failed pairing *out is left untouched.
    if (!ElementPairing::pairSize(a.rows(), a.cols(), b.rows(), b.cols(), &rows, &cols))
        return false;
    Eigen::MatrixXcd picked;
    ElementPairing::apply(a.toEigen(), b.toEigen(), rows, cols, &picked, [largest](const Complex& x, const Complex& y) {
        if (isNaN(x))
            return y;
        if (isNaN(y))
            return x;
        // A full tie keeps x, the element of the first operand; NaN comes out only when both are
        // NaN.
        return better(y, x, largest) ? y : x;
    });
    *out = NVRComplexMatrix(picked);
    return true;
}

Result ComplexReductions::valueResult(const NVRComplexMatrix& z)
{
    return success(complexValue(z, true));
}

Result ComplexReductions::withPositions(const NVRComplexMatrix& values, NVRMatrixDouble&& positions)
{
    Result r = success(complexValue(values, true));
    // The shown value is also the first entry of the output list, so positions must be appended
    // after it.
    r.values << r.value;
    r.valueTypes << r.valueType;
    if (positions.rows() == 1 && positions.cols() == 1) {
        r.values << QVariant(positions(0, 0));
        r.valueTypes << DoubleType;
    } else {
        r.values << QVariant::fromValue(std::move(positions));
        r.valueTypes << MatrixType;
    }
    r.isMultiOutput = true;
    return r;
}
