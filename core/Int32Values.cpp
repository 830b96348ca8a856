#include "core/Int32Values.h"

#include "core/CompactText.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/ParallelElements.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const NVRMatrixDouble* matrixIn(const QVariant& v)
{
    if (v.userType() != nvrMatrixDoubleTypeId())
        return nullptr;
    return static_cast<const NVRMatrixDouble*>(v.constData());
}

bool isComplexValue(const QVariant& v)
{
    return v.userType() == nvrComplexTypeId() || isComplexMatrix(v);
}

// Elements from which an element-wise loop runs over the cores, as the
// double operators do: the loop is bound by memory. It runs to its end
// whatever Ctrl+C asks (the statement stops after it), as quick as it is.
constexpr long long kInParallelFrom = 1 << 18;
constexpr long long kBlock = 1 << 16;

// Held to the range first (NaN to 0), the truncation is an int32
// conversion the vector units have; the part cut off is exact, and a half
// or more steps one further out. The sum of +0 and the steps has no
// negative zero.
inline double saturated(double x)
{
    x = x == x ? x : 0.0;
    x = x < Int32Values::kMin ? Int32Values::kMin : x;
    x = x > Int32Values::kMax ? Int32Values::kMax : x;
    const double t = double(std::int32_t(x));
    const double cut = x - t;
    return t + double(cut >= 0.5) - double(cut <= -0.5);
}

#if defined(__SSE2__)
// saturated() on two lanes, written with SSE2 (part of every x86-64): the
// compiler keeps the scalar form's comparisons as branches.
inline __m128d saturatedPair(__m128d x)
{
    x = _mm_and_pd(x, _mm_cmpord_pd(x, x));
    x = _mm_min_pd(_mm_max_pd(x, _mm_set1_pd(Int32Values::kMin)), _mm_set1_pd(Int32Values::kMax));
    const __m128d t = _mm_cvtepi32_pd(_mm_cvttpd_epi32(x));
    const __m128d cut = _mm_sub_pd(x, t);
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d up = _mm_and_pd(_mm_cmpge_pd(cut, _mm_set1_pd(0.5)), one);
    const __m128d down = _mm_and_pd(_mm_cmple_pd(cut, _mm_set1_pd(-0.5)), one);
    return _mm_sub_pd(_mm_add_pd(t, up), down);
}
#endif

// An operand of the one-pass route: a real matrix (its elements) or a
// real scalar (a number, or a 1 x 1 matrix).
struct Side {
    const double* data = nullptr;
    double scalar = 0.0;
    long long rows = 0;
    long long cols = 0;
    bool isScalar() const { return data == nullptr; }
};

bool readSide(const QVariant& v, Side* side)
{
    if (v.typeId() == QMetaType::Double) {
        side->scalar = v.toDouble();
        return true;
    }
    const NVRMatrixDouble* m = matrixIn(v);
    if (!m || m->isNDArray() || m->numel() == 0)
        return false;
    if (m->numel() == 1) {
        side->scalar = m->eigen()(0, 0);
        return true;
    }
    side->data = m->eigen().data();
    side->rows = m->rows();
    side->cols = m->cols();
    return true;
}

enum class Kernel { Add, Sub, Mul, Div, None };

Kernel kernelOf(const QString& op, bool leftScalar, bool rightScalar)
{
    if (op == QLatin1String("+"))
        return Kernel::Add;
    if (op == QLatin1String("-"))
        return Kernel::Sub;
    if (op == QLatin1String(".*") || (op == QLatin1String("*") && (leftScalar || rightScalar)))
        return Kernel::Mul;
    if (op == QLatin1String("./") || (op == QLatin1String("/") && rightScalar))
        return Kernel::Div;
    return Kernel::None;
}

// The four operations on one element and on two lanes: the same IEEE
// operation either way, as the double operators work it.
struct Add {
    static double one(double x, double y) { return x + y; }
#if defined(__SSE2__)
    static __m128d two(__m128d x, __m128d y) { return _mm_add_pd(x, y); }
#endif
};
struct Sub {
    static double one(double x, double y) { return x - y; }
#if defined(__SSE2__)
    static __m128d two(__m128d x, __m128d y) { return _mm_sub_pd(x, y); }
#endif
};
struct Mul {
    static double one(double x, double y) { return x * y; }
#if defined(__SSE2__)
    static __m128d two(__m128d x, __m128d y) { return _mm_mul_pd(x, y); }
#endif
};
struct Div {
    static double one(double x, double y) { return x / y; }
#if defined(__SSE2__)
    static __m128d two(__m128d x, __m128d y) { return _mm_div_pd(x, y); }
#endif
};

// Element k of a side: its own, or the scalar for every k.
inline double at(const Side& s, long long k) { return s.isScalar() ? s.scalar : s.data[k]; }

#if defined(__SSE2__)
inline __m128d pairAt(const Side& s, long long k)
{
    return s.isScalar() ? _mm_set1_pd(s.scalar) : _mm_loadu_pd(s.data + k);
}
#endif

// out[k] = saturated(a[k] op b[k]) with either side a matrix or a scalar.
template <typename Op>
void fill(const Side& a, const Side& b, double* out, long long begin, long long end)
{
    long long k = begin;
#if defined(__SSE2__)
    for (; k + 2 <= end; k += 2)
        _mm_storeu_pd(out + k, saturatedPair(Op::two(pairAt(a, k), pairAt(b, k))));
#endif
    for (; k < end; ++k)
        out[k] = saturated(Op::one(at(a, k), at(b, k)));
}

void fillKernel(Kernel kernel, const Side& a, const Side& b, double* out, long long begin, long long end)
{
    switch (kernel) {
    case Kernel::Add: fill<Add>(a, b, out, begin, end); break;
    case Kernel::Sub: fill<Sub>(a, b, out, begin, end); break;
    case Kernel::Mul: fill<Mul>(a, b, out, begin, end); break;
    case Kernel::Div: fill<Div>(a, b, out, begin, end); break;
    case Kernel::None: break;
    }
}

} // namespace

bool Int32Values::isInt32(const QVariant& v)
{
    const NVRMatrixDouble* m = matrixIn(v);
    return m && m->isInt32();
}

double Int32Values::saturate(double x)
{
    if (std::isnan(x))
        return 0.0;
    const double r = std::round(x);
    if (r > kMax)
        return kMax;
    if (r < kMin)
        return kMin;
    // An integer has no negative zero.
    return r + 0.0;
}

void Int32Values::saturateMany(double* data, long long n)
{
    ParallelElements::runWhole(n, kInParallelFrom, kBlock, [data](long long begin, long long end) {
        long long k = begin;
#if defined(__SSE2__)
        for (; k + 2 <= end; k += 2)
            _mm_storeu_pd(data + k, saturatedPair(_mm_loadu_pd(data + k)));
#endif
        for (; k < end; ++k)
            data[k] = saturated(data[k]);
    });
}

void Int32Values::mark(NVRMatrixDouble* m)
{
    saturateMany(m->eigen().data(), m->numel());
    m->setInt32(true);
}

bool Int32Values::elementwise(const QVariant& left, const QString& op, const QVariant& right, QVariant* out)
{
    if (!isInt32(left) && !isInt32(right))
        return false;
    Side a, b;
    if (!readSide(left, &a) || !readSide(right, &b) || (a.isScalar() && b.isScalar()))
        return false;
    if (!a.isScalar() && !b.isScalar() && (a.rows != b.rows || a.cols != b.cols))
        return false;
    const Kernel kernel = kernelOf(op, a.isScalar(), b.isScalar());
    if (kernel == Kernel::None)
        return false;
    const Side& shape = a.isScalar() ? b : a;
    NVRMatrixDouble::ensureAllocatable(shape.rows, shape.cols);
    // Every element is written: the result starts unfilled.
    Eigen::MatrixXd values(shape.rows, shape.cols);
    double* data = values.data();
    ParallelElements::runWhole(values.size(), kInParallelFrom, kBlock,
                          [&](long long begin, long long end) { fillKernel(kernel, a, b, data, begin, end); });
    NVRMatrixDouble result(std::move(values));
    result.setInt32(true);
    *out = QVariant::fromValue(std::move(result));
    return true;
}

QVariant Int32Values::fromMatrix(NVRMatrixDouble&& m)
{
    mark(&m);
    return QVariant::fromValue(std::move(m));
}

const QStringList& Int32Values::arithmeticOperators()
{
    static const QStringList ops{QStringLiteral("+"),  QStringLiteral("-"),   QStringLiteral("*"),
                                 QStringLiteral(".*"), QStringLiteral("/"),   QStringLiteral("./"),
                                 QStringLiteral("\\"), QStringLiteral(".\\"), QStringLiteral("^"),
                                 QStringLiteral(".^")};
    return ops;
}

bool Int32Values::takes(const QVariant& left, const QString& op, const QVariant& right)
{
    return (isInt32(left) || isInt32(right)) && arithmeticOperators().contains(op);
}

QString Int32Values::refusal(const QVariant& left, const QVariant& right)
{
    if (isComplexValue(left) || isComplexValue(right))
        return QCoreApplication::translate("Int32Values", "int32 values cannot be combined with complex values");
    return QString();
}

QVariant Int32Values::plain(const QVariant& v)
{
    const NVRMatrixDouble* m = matrixIn(v);
    if (!m || !m->isInt32())
        return v;
    if (m->numel() == 1 && !m->isNDArray())
        return QVariant((*m)(0, 0));
    NVRMatrixDouble copy(*m);
    copy.setInt32(false);
    return QVariant::fromValue(std::move(copy));
}

bool Int32Values::fromResult(QVariant&& result, QVariant* out, QString* error)
{
    const NVRMatrixDouble* m = matrixIn(result);
    if (!m)
        return fromResult(static_cast<const QVariant&>(result), out, error);
    // The matrix shares its storage: once the result lets go, the copy
    // holds it alone and is written where it lies.
    NVRMatrixDouble values(*m);
    result = QVariant();
    *out = fromMatrix(std::move(values));
    return true;
}

bool Int32Values::fromResult(const QVariant& result, QVariant* out, QString* error)
{
    if (const NVRMatrixDouble* m = matrixIn(result)) {
        *out = fromMatrix(NVRMatrixDouble(*m));
        return true;
    }
    bool ok = false;
    const double x = result.typeId() == QMetaType::Bool ? double(result.toBool()) : result.toDouble(&ok);
    if (isComplexValue(result) || CompactText::isText(result) || !(ok || result.typeId() == QMetaType::Bool)) {
        *error = QCoreApplication::translate("Int32Values", "The result has no int32 form: complex int32 values are not supported");
        return false;
    }
    *out = fromMatrix(NVRMatrixDouble(1, 1, x));
    return true;
}

QVariant Int32Values::negate(const QVariant& v)
{
    NVRMatrixDouble m(*matrixIn(v));
    m.eigen() = -m.eigen();
    return fromMatrix(std::move(m));
}
