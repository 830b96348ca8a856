/*
 * Applies a named elementary function to every element of a numeric value, choosing between real
 * and complex arithmetic. A lookup by name yields a table entry holding the one-element real and
 * complex forms, a test for leaving the real domain and, for some functions, a loop over a block.
 * With that entry, apply reads the operand and hands real data to applyReal, which splits it into
 * blocks for several threads. If applyReal reports a value outside the domain, apply computes the
 * result again as a complex one. Operands that are already complex go straight to the complex
 * form. The packed loops above the table serve real data alone.
 */
#include "builtins/elementary/ElementwiseKernel.h"

#include "builtins/elementary/PackedMath.h"
#include "core/NVRComplexMatrix.h"
#include "core/ParallelElements.h"

#include <QHash>

#include <atomic>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Complex = ElementwiseKernel::Complex;
using Function = ElementwiseKernel::Function;

const Complex kOne(1.0, 0.0);

// NaN is returned first because both comparisons below are false for it, which would turn it into
// 0. Either zero gives +0.
double signOf(double x)
{
    if (std::isnan(x))
        return x;
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

// Rounds the two parts independently: round of 2.5-0.5i gives 3-1i.
Complex partwise(const Complex& z, double (*f)(double))
{
    return Complex(f(z.real()), f(z.imag()));
}

constexpr double kHalfTurn = 180.0;
constexpr double kPi = 3.141592653589793;
// Factor for the complex inverse functions. The real ones go through degrees() instead, so the two
// routes can differ in the last bit.
const double kDegree = kHalfTurn / kPi;

// Multiplies before dividing; folding the two constants into one factor could change the last bit
// of results. For asin(1), a quarter turn in radians, it gives 90.
double degrees(double radians) { return (radians * kHalfTurn) / kPi; }

// These four serve both as the one-element entries of the table and as template arguments for the
// loops below, which use them for elements left over from the pairs.
double roundHalfAway(double x) { return std::round(x); }
double truncate(double x) { return std::trunc(x); }
double ceiling(double x) { return std::ceil(x); }
double flooring(double x) { return std::floor(x); }

// Loops of the cheap functions, two elements at a time; each gives exactly
// what the function of one element gives. From 2^52 on every double is an
// integer; below it, adding and taking away 2^52 rounds to an integer (to
// nearest), which a comparison turns into the wanted one. Signs are put back
// last, so -0.3 gives -0 as the library does. Written with SSE2 (part of
// every x86-64): the compiler keeps the comparisons as branches, which
// random data mispredicts.
constexpr double kIntegral = 4503599627370496.0;  // 2^52
// 262144 elements, which is 2 MiB read and 2 MiB written. applyReal uses this limit for loops that
// merely round, copy, fill or take magnitudes.
constexpr long long kCheapInParallelFrom = 1 << 18;

#if defined(__SSE2__)
// trunc of two elements, with their signs.
inline __m128d truncPair(__m128d x)
{
    // -0.0 has the sign bit alone set, so andnot leaves the magnitude. The rounding below relies
    // on it: a negative number added to 2^52 would land below 2^52, where doubles still have
    // halves.
    const __m128d sign = _mm_set1_pd(-0.0);
    const __m128d big = _mm_set1_pd(kIntegral);
    const __m128d a = _mm_andnot_pd(sign, x);
    // Must stay two separate operations in this order, since the rounding happens in the sum. It
    // relies on the default rounding mode: 2.7 becomes 3, and 2.5 becomes 2 because ties go to
    // even.
    __m128d r = _mm_sub_pd(_mm_add_pd(a, big), big);
    // The comparison mask is all ones or all zeros, so masking 1.0 gives 1 or 0 to take away. For
    // 2.7 the rounded 3 is greater and drops to 2; for 2.5 the 2 stays.
    r = _mm_sub_pd(r, _mm_and_pd(_mm_cmpgt_pd(r, a), _mm_set1_pd(1.0)));
    const __m128d small = _mm_cmplt_pd(a, big);  // false for NaN and infinities: they stay
    // Selects per element without a branch: the rounded value below 2^52, the untouched magnitude
    // otherwise.
    r = _mm_or_pd(_mm_and_pd(small, r), _mm_andnot_pd(small, a));
    return _mm_or_pd(r, _mm_and_pd(x, sign));
}

// Halves away from zero: the truncated magnitude, one up where the part cut
// off is at least a half (exact: both lie in one binade).
inline __m128d roundPair(__m128d x)
{
    const __m128d sign = _mm_set1_pd(-0.0);
    const __m128d a = _mm_andnot_pd(sign, x);
    // truncPair has put the sign back, so it is stripped again to compare magnitudes.
    const __m128d t = _mm_andnot_pd(sign, truncPair(x));
    // For -2.5 the magnitudes are 2.5 and 2, the difference 0.5 counts, and the result is -3.
    // Adding 0.5 and truncating would not do: 0.49999999999999994 + 0.5 rounds to 1, while the
    // difference here stays below a half and gives 0.
    const __m128d up = _mm_and_pd(_mm_cmpge_pd(_mm_sub_pd(a, t), _mm_set1_pd(0.5)), _mm_set1_pd(1.0));
    const __m128d small = _mm_cmplt_pd(a, _mm_set1_pd(kIntegral));
    // Infinity needs this selection as well: its difference above is NaN, so the magnitude itself
    // is taken rather than anything computed from it.
    const __m128d r = _mm_or_pd(_mm_and_pd(small, _mm_add_pd(t, up)), _mm_andnot_pd(small, a));
    return _mm_or_pd(r, _mm_and_pd(x, sign));
}

// Truncation lies above x just for negative values with a fraction: -2.3 truncates to -2, which is
// greater, so the result is -3. Elsewhere 0 is subtracted, which keeps -0 as it is, so no
// selection is needed as in ceilPair.
inline __m128d floorPair(__m128d x)
{
    const __m128d t = truncPair(x);
    return _mm_sub_pd(t, _mm_and_pd(_mm_cmpgt_pd(t, x), _mm_set1_pd(1.0)));
}

inline __m128d ceilPair(__m128d x)
{
    // Chosen, not added: -0 + 0 would lose the sign of ceil(-0.5).
    const __m128d t = truncPair(x);
    // True just for positive values with a fraction: 2.3 truncates to 2 and goes up to 3, while
    // -2.3 is already done at -2. NaN compares false and passes through as t.
    const __m128d up = _mm_cmplt_pd(t, x);
    return _mm_or_pd(_mm_and_pd(up, _mm_add_pd(t, _mm_set1_pd(1.0))), _mm_andnot_pd(up, t));
}

// The functions are template arguments, so the compiler can inline them into the loop. Both must
// agree to the last bit: which elements fall into a pair depends on where a block starts and ends.
template <__m128d (*pair)(__m128d), double (*one)(double)>
void pairwise(const double* in, double* out, long long n)
{
    long long k = 0;
    // With n = 5 this handles elements 0 to 3 and leaves element 4 to the loop below. The
    // unaligned load and store matter because a block may begin at any element.
    for (; k + 2 <= n; k += 2)
        _mm_storeu_pd(out + k, pair(_mm_loadu_pd(in + k)));
    for (; k < n; ++k)
        out[k] = one(in[k]);
}

// AVX2's rounding instruction where the processor has it, else the pairs.
void roundMany(const double* in, double* out, long long n)
{
    // pairwise writes the whole block, so nothing relies on what out holds after a false return.
    if (!PackedMath::round(in, out, n))
        pairwise<roundPair, roundHalfAway>(in, out, n);
}
void truncateMany(const double* in, double* out, long long n)
{
    if (!PackedMath::trunc(in, out, n))
        pairwise<truncPair, truncate>(in, out, n);
}
void floorMany(const double* in, double* out, long long n)
{
    if (!PackedMath::floor(in, out, n))
        pairwise<floorPair, flooring>(in, out, n);
}
void ceilMany(const double* in, double* out, long long n)
{
    if (!PackedMath::ceil(in, out, n))
        pairwise<ceilPair, ceiling>(in, out, n);
}
#else
// Plain loop for targets without SSE2. The four functions below keep the same names and
// signatures, so the table is the same in either build.
template <double (*one)(double)>
void each(const double* in, double* out, long long n)
{
    for (long long k = 0; k < n; ++k)
        out[k] = one(in[k]);
}

void roundMany(const double* in, double* out, long long n) { each<roundHalfAway>(in, out, n); }
void truncateMany(const double* in, double* out, long long n) { each<truncate>(in, out, n); }
void floorMany(const double* in, double* out, long long n) { each<flooring>(in, out, n); }
void ceilMany(const double* in, double* out, long long n) { each<ceiling>(in, out, n); }
#endif

void absMany(const double* in, double* out, long long n)
{
    for (long long k = 0; k < n; ++k)
        out[k] = std::fabs(in[k]);
}

// Serves real and conj, which leave a real number unchanged.
void sameMany(const double* in, double* out, long long n)
{
    std::copy(in, in + n, out);
}

// The imaginary part of a real number is 0 whatever the input, NaN included, just as in the
// one-element form.
void zeroMany(const double*, double* out, long long n)
{
    std::fill(out, out + n, 0.0);
}

// Square roots are correctly rounded, so the packed instruction Eigen uses
// gives what std::sqrt gives.
void sqrtMany(const double* in, double* out, long long n)
{
    // The maps lay Eigen arrays over the caller's buffers, so results go straight into out. A
    // negative element would become NaN here, which is why applyReal tests the domain before it
    // calls a loop.
    Eigen::Map<Eigen::ArrayXd>(out, n) = Eigen::Map<const Eigen::ArrayXd>(in, n).sqrt();
}

// These tests return true for a value outside the real domain. NaN compares false in all of them,
// so it stays on the real path. Zero is not negative, so log(0) remains a real minus infinity.
bool negative(double x) { return x < 0; }
bool belowMinusOne(double x) { return x < -1; }
bool outsideUnit(double x) { return x < -1 || x > 1; }
// For functions computed from 1/x: the reciprocal leaves [-1, 1] just where x lies strictly
// between -1 and 1. asec(0.5) would need acos(2), while asec(1) is acos(1) = 0.
bool insideUnitOpen(double x) { return x > -1 && x < 1; }
bool belowOne(double x) { return x < 1; }
// For asech, which takes acosh(1/x) and so needs 1/x of at least 1: x = 0.5 gives acosh(2), x = 2
// would give acosh(0.5).
bool outsideZeroOne(double x) { return x < 0 || x > 1; }

// Built on the first call, which C++ makes safe across threads, and constant afterwards, so
// pointers to its entries stay good.
const QHash<QString, Function>& table()
{
    using C = const Complex&;
    // Each entry lists the real form, the complex form, the domain test or null, and then
    // optionally a block loop. A final true marks loops that compute the function in packed
    // arithmetic, as opposed to rounding or copying; applyReal treats those differently for single
    // values and for threading. The forms must agree on real input: angle(-2) is pi by either one.
    // The complex sign divides by the magnitude, so 3+4i gives 0.6+0.8i, and zero is returned as
    // it is to avoid 0/0.
    static const QHash<QString, Function> functions = {
        {QStringLiteral("abs"), {[](double x) { return std::fabs(x); }, [](C z) { return Complex(std::abs(z), 0.0); }, nullptr, absMany}},
        {QStringLiteral("real"), {[](double x) { return x; }, [](C z) { return Complex(z.real(), 0.0); }, nullptr, sameMany}},
        {QStringLiteral("imag"), {[](double) { return 0.0; }, [](C z) { return Complex(z.imag(), 0.0); }, nullptr, zeroMany}},
        {QStringLiteral("conj"), {[](double x) { return x; }, [](C z) { return std::conj(z); }, nullptr, sameMany}},
        {QStringLiteral("angle"), {[](double x) { return std::atan2(0.0, x); }, [](C z) { return Complex(std::arg(z), 0.0); }, nullptr}},
        {QStringLiteral("sqrt"), {[](double x) { return std::sqrt(x); }, [](C z) { return std::sqrt(z); }, negative, sqrtMany, true}},
        {QStringLiteral("exp"), {[](double x) { return std::exp(x); }, [](C z) { return std::exp(z); }, nullptr, PackedMath::exp, true}},
        {QStringLiteral("expm1"), {[](double x) { return std::expm1(x); }, [](C z) { return std::exp(z) - kOne; }, nullptr}},
        {QStringLiteral("pow2"), {[](double x) { return std::exp2(x); }, [](C z) { return std::exp(z * std::log(2.0)); }, nullptr}},
        {QStringLiteral("log"), {[](double x) { return std::log(x); }, [](C z) { return std::log(z); }, negative}},
        {QStringLiteral("log10"), {[](double x) { return std::log10(x); }, [](C z) { return std::log10(z); }, negative}},
        {QStringLiteral("log2"), {[](double x) { return std::log2(x); }, [](C z) { return std::log(z) / std::log(2.0); }, negative}},
        {QStringLiteral("log1p"), {[](double x) { return std::log1p(x); }, [](C z) { return std::log(kOne + z); }, belowMinusOne}},
        {QStringLiteral("sin"), {[](double x) { return std::sin(x); }, [](C z) { return std::sin(z); }, nullptr, PackedMath::sin, true}},
        {QStringLiteral("cos"), {[](double x) { return std::cos(x); }, [](C z) { return std::cos(z); }, nullptr, PackedMath::cos, true}},
        {QStringLiteral("tan"), {[](double x) { return std::tan(x); }, [](C z) { return std::tan(z); }, nullptr}},
        {QStringLiteral("sec"), {[](double x) { return 1.0 / std::cos(x); }, [](C z) { return kOne / std::cos(z); }, nullptr}},
        {QStringLiteral("csc"), {[](double x) { return 1.0 / std::sin(x); }, [](C z) { return kOne / std::sin(z); }, nullptr}},
        {QStringLiteral("cot"), {[](double x) { return 1.0 / std::tan(x); }, [](C z) { return kOne / std::tan(z); }, nullptr}},
        {QStringLiteral("asin"), {[](double x) { return std::asin(x); }, [](C z) { return std::asin(z); }, outsideUnit}},
        {QStringLiteral("acos"), {[](double x) { return std::acos(x); }, [](C z) { return std::acos(z); }, outsideUnit}},
        {QStringLiteral("atan"), {[](double x) { return std::atan(x); }, [](C z) { return std::atan(z); }, nullptr}},
        {QStringLiteral("asec"), {[](double x) { return std::acos(1.0 / x); }, [](C z) { return std::acos(kOne / z); }, insideUnitOpen}},
        {QStringLiteral("acsc"), {[](double x) { return std::asin(1.0 / x); }, [](C z) { return std::asin(kOne / z); }, insideUnitOpen}},
        {QStringLiteral("acot"), {[](double x) { return std::atan(1.0 / x); }, [](C z) { return std::atan(kOne / z); }, nullptr}},
        {QStringLiteral("sinh"), {[](double x) { return std::sinh(x); }, [](C z) { return std::sinh(z); }, nullptr}},
        {QStringLiteral("cosh"), {[](double x) { return std::cosh(x); }, [](C z) { return std::cosh(z); }, nullptr}},
        {QStringLiteral("tanh"), {[](double x) { return std::tanh(x); }, [](C z) { return std::tanh(z); }, nullptr}},
        {QStringLiteral("sech"), {[](double x) { return 1.0 / std::cosh(x); }, [](C z) { return kOne / std::cosh(z); }, nullptr}},
        {QStringLiteral("csch"), {[](double x) { return 1.0 / std::sinh(x); }, [](C z) { return kOne / std::sinh(z); }, nullptr}},
        {QStringLiteral("coth"), {[](double x) { return 1.0 / std::tanh(x); }, [](C z) { return kOne / std::tanh(z); }, nullptr}},
        {QStringLiteral("asinh"), {[](double x) { return std::asinh(x); }, [](C z) { return std::asinh(z); }, nullptr}},
        {QStringLiteral("acosh"), {[](double x) { return std::acosh(x); }, [](C z) { return std::acosh(z); }, belowOne}},
        {QStringLiteral("atanh"), {[](double x) { return std::atanh(x); }, [](C z) { return std::atanh(z); }, outsideUnit}},
        {QStringLiteral("asech"), {[](double x) { return std::acosh(1.0 / x); }, [](C z) { return std::acosh(kOne / z); }, outsideZeroOne}},
        {QStringLiteral("acsch"), {[](double x) { return std::asinh(1.0 / x); }, [](C z) { return std::asinh(kOne / z); }, nullptr}},
        {QStringLiteral("acoth"), {[](double x) { return std::atanh(1.0 / x); }, [](C z) { return std::atanh(kOne / z); }, insideUnitOpen}},
        // Inverse functions in degrees; complex where the radian form is.
        {QStringLiteral("asind"), {[](double x) { return degrees(std::asin(x)); }, [](C z) { return std::asin(z) * kDegree; }, outsideUnit}},
        {QStringLiteral("acosd"), {[](double x) { return degrees(std::acos(x)); }, [](C z) { return std::acos(z) * kDegree; }, outsideUnit}},
        {QStringLiteral("atand"), {[](double x) { return degrees(std::atan(x)); }, [](C z) { return std::atan(z) * kDegree; }, nullptr}},
        {QStringLiteral("asecd"), {[](double x) { return degrees(std::acos(1.0 / x)); }, [](C z) { return std::acos(kOne / z) * kDegree; }, insideUnitOpen}},
        {QStringLiteral("acscd"), {[](double x) { return degrees(std::asin(1.0 / x)); }, [](C z) { return std::asin(kOne / z) * kDegree; }, insideUnitOpen}},
        {QStringLiteral("acotd"), {[](double x) { return degrees(std::atan(1.0 / x)); }, [](C z) { return std::atan(kOne / z) * kDegree; }, nullptr}},
                {QStringLiteral("round"), {roundHalfAway, [](C z) { return partwise(z, roundHalfAway); }, nullptr, roundMany}},
        {QStringLiteral("fix"), {truncate, [](C z) { return partwise(z, truncate); }, nullptr, truncateMany}},
        {QStringLiteral("ceil"), {ceiling, [](C z) { return partwise(z, ceiling); }, nullptr, ceilMany}},
        {QStringLiteral("floor"), {flooring, [](C z) { return partwise(z, flooring); }, nullptr, floorMany}},
        {QStringLiteral("sign"), {signOf, [](C z) { return z == Complex(0.0, 0.0) ? z : z / std::abs(z); }, nullptr}},
    };
    return functions;
}

}  // namespace

// Returns null for an unknown name; the match is case-sensitive. The pointer refers into the
// shared table and must not be deleted.
const ElementwiseKernel::Function* ElementwiseKernel::find(const QString& name)
{
    const auto it = table().constFind(name);
    return it == table().constEnd() ? nullptr : &it.value();
}

QStringList ElementwiseKernel::names()
{
    QStringList all = table().keys();
    // QHash keeps its keys in no dependable order, so sorting makes the list the same on each run.
    all.sort();
    return all;
}

// Returns false when a checked value lies outside the domain. Parts of out may then be unwritten,
// so the caller must discard it. The buffer out needs room for n values.
bool ElementwiseKernel::applyReal(const Function& f, const double* in, double* out, long long n)
{
    // Atomic because several threads may set it. It goes only from false to true and guards no
    // other data, so relaxed stores are enough.
    std::atomic<bool> leaves{false};
    // The test matters only if a value outside has somewhere to go: a complex form or a refusal.
    // Otherwise the real form computes it like any other value.
    const bool checked = f.leavesDomain && (f.complex || f.refusesOutside);
    // Packed loops may differ from the library in the last bit, so a single value avoids them. One
    // outside the domain falls through: for sqrt(-4) the scan below finds it and the method
    // returns false.
    if (n == 1 && f.manyComputes && !(checked && f.leavesDomain(in[0]))) {
        // One value alone keeps the library's answer: exp(1) is e to the last bit.
        out[0] = f.real(in[0]);
        return true;
    }
    // The vectorised loops are bound by memory: only very large operands
    // gain from more cores.
    const long long parallelFrom = f.many && !f.manyComputes ? kCheapInParallelFrom : ParallelElements::kExpensiveFrom;
    // Each block writes its own stretch of out, so the threads share just the flag. A return
    // inside ends that block alone; others may still run, and their work is thrown away.
    ParallelElements::run(n, parallelFrom, [&](long long begin, long long end) {
        // Where an entry has a test for a whole block, it replaces the scan by element below.
        if (checked && f.anyLeaves && f.anyLeaves(in + begin, end - begin)) {
            leaves.store(true, std::memory_order_relaxed);
            return;
        }
        if (checked && !f.anyLeaves) {
            for (long long k = begin; k < end; ++k) {
                if (f.leavesDomain(in[k])) {
                    leaves.store(true, std::memory_order_relaxed);
                    return;
                }
            }
        }
        if (f.many) {
            f.many(in + begin, out + begin, end - begin);
            return;
        }
        for (long long k = begin; k < end; ++k)
            out[k] = f.real(in[k]);
    });
    return !leaves.load();
}

bool ElementwiseKernel::isComplexValue(const QVariant& value)
{
    return isComplexMatrix(value) || value.metaType().id() == nvrComplexTypeId();
}

// Writes to out only when it returns Done; NotNumeric and RealOnly leave it untouched. The result
// has the shape of the operand, and scalarForm asks for a 1x1 result as a plain number instead of
// a matrix.
ElementwiseKernel::Outcome ElementwiseKernel::apply(const Function& f, const QVariant& value, bool scalarForm,
                                                    QVariant* out)
{
    // A real matrix is read as it is: building its complex twin would fill
    // a zero imaginary part as large as the value.
    NVRComplexMatrix m;
    NVRMatrixDouble real;
    if (value.metaType().id() == nvrMatrixDoubleTypeId()) {
        real = *static_cast<const NVRMatrixDouble*>(value.constData());
    } else {
        // Other kinds of value, scalars among them, are converted through the complex matrix. If
        // the value was not complex, its real part alone is used from here on.
        if (!toComplexMatrix(value, &m))
            return NotNumeric;
        if (!isComplexValue(value))
            real = m.real();
    }
    const long long n = isComplexValue(value) ? m.numel() : real.numel();
    if (!isComplexValue(value)) {
        const Eigen::MatrixXd& x = std::as_const(real).eigen();
        // Eigen leaves the new matrix uninitialised, so y may be used only if applyReal returns
        // true.
        Eigen::MatrixXd y(x.rows(), x.cols());
        // One value outside is enough to make the whole result complex. For sqrt of [4 -9] this
        // returns false, y is dropped, and the loop below gives 2+0i and 0+3i.
        if (applyReal(f, x.data(), y.data(), n)) {
            if (scalarForm && n == 1)
                *out = y(0, 0);
            else
                *out = QVariant::fromValue(NVRMatrixDouble(std::move(y)));
            return Done;
        }
        // Values inside the domain keep their real answers exactly; over
        // the cores, which polls Ctrl+C between blocks.
        Eigen::MatrixXcd z(x.rows(), x.cols());
        ParallelElements::run(n, ParallelElements::kExpensiveFrom, [&](long long begin, long long end) {
            for (long long k = begin; k < end; ++k) {
                const double v = x.data()[k];
                // The domain test is repeated per element because applyReal reports only that some
                // value left, not which one.
                z.data()[k] = f.leavesDomain(v) ? f.complex(Complex(v, 0.0)) : Complex(f.real(v), 0.0);
            }
        });
        *out = complexValue(z, scalarForm);
        return Done;
    }
    // Reached by complex operands alone. They get no domain test, since the complex form takes
    // every element.
    if (!f.complex)
        return RealOnly;
    // Over the cores, straight into the two parts of the result.
    const double* xr = std::as_const(m.real()).eigen().data();
    // Both pointers look into m, so m must stay alive and unchanged until the loop has ended.
    const double* xi = std::as_const(m.imag()).eigen().data();
    // Filled completely by the loop and then moved into the result, which avoids building an
    // interleaved complex matrix and splitting it again.
    Eigen::MatrixXd re(m.rows(), m.cols());
    Eigen::MatrixXd im(m.rows(), m.cols());
    ParallelElements::run(n, ParallelElements::kExpensiveFrom, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k) {
            const Complex w = f.complex(Complex(xr[k], xi[k]));
            re.data()[k] = w.real();
            im.data()[k] = w.imag();
        }
    });
    *out = complexValue(NVRComplexMatrix(NVRMatrixDouble(std::move(re)), NVRMatrixDouble(std::move(im))), scalarForm);
    return Done;
}
