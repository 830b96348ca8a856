#include "core/ComparisonMask.h"

#include "core/ClassRules.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplexMatrix.h"
#include "core/ParallelElements.h"

#include <atomic>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Op = ComparisonMask::Op;

// Masks from which count runs over the cores (the pass is bound by memory,
// which one core does not saturate), in stretches of a fixed length.
constexpr long long kInParallelFrom = 1 << 18;
constexpr long long kStretch = 1 << 16;

// A plain real number: no class mark, text, complex part or matrix.
const double* plainNumber(const EvaluationResult& r)
{
    if (r.value.typeId() != QMetaType::Double || r.nvrValue.isMatrix() || r.valueType == ComplexType
        || r.valueType == StructType)
        return nullptr;
    return static_cast<const double*>(r.value.constData());
}

// A plain real 2-D matrix: no class mark, complex part or more dimensions.
const NVRMatrixDouble* plainMatrix(const EvaluationResult& r)
{
    // Held in the value, as the operator reads a 1 x 1 matrix as a number.
    if (r.value.metaType().id() != nvrMatrixDoubleTypeId())
        return nullptr;
    const NVRMatrixDouble* m = heldMatrix(r);
    if (!m || r.valueType != MatrixType || isComplexMatrix(r.value) || m->isLogical() || m->isInt32()
        || m->isNDArray() || ClassRules::of(r.value) != ClassRules::Class::Double)
        return nullptr;
    return m;
}

// One operand: its elements, or a number standing for each.
struct Side {
    const double* data;
    double number;
    double at(long long k) const { return data ? data[k] : number; }
};

template <Op O>
bool test(double a, double b)
{
    return ComparisonMask::compares(O, a, b);
}

#if defined(__SSE2__)
// The same on two lanes: all ones where it holds. The ordered compares
// are false for NaN; cmpneq is true for it, as != is.
template <Op O>
__m128d lanes(__m128d a, __m128d b)
{
    switch (O) {
    case Op::Equal: return _mm_cmpeq_pd(a, b);
    case Op::NotEqual: return _mm_cmpneq_pd(a, b);
    case Op::Less: return _mm_cmplt_pd(a, b);
    case Op::LessEqual: return _mm_cmple_pd(a, b);
    case Op::Greater: return _mm_cmpgt_pd(a, b);
    default: return _mm_cmpge_pd(a, b);
    }
}

template <bool Array>
__m128d load(const Side& s, long long k)
{
    return Array ? _mm_loadu_pd(s.data + k) : _mm_set1_pd(s.number);
}
#endif

// How many of [begin, end) hold, four a step: a lane that holds is all
// ones, -1 as an integer, so subtracting the lanes counts them.
template <Op O, bool LeftArray, bool RightArray>
long long counted(const Side& l, const Side& r, long long begin, long long end)
{
    long long found = 0;
    long long k = begin;
#if defined(__SSE2__)
    __m128i a = _mm_setzero_si128();
    __m128i b = _mm_setzero_si128();
    for (; k + 4 <= end; k += 4) {
        a = _mm_sub_epi64(a, _mm_castpd_si128(lanes<O>(load<LeftArray>(l, k), load<RightArray>(r, k))));
        b = _mm_sub_epi64(b, _mm_castpd_si128(lanes<O>(load<LeftArray>(l, k + 2), load<RightArray>(r, k + 2))));
    }
    alignas(16) long long sums[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(sums), _mm_add_epi64(a, b));
    found = sums[0] + sums[1];
#endif
    for (; k < end; ++k)
        found += test<O>(l.at(k), r.at(k));
    return found;
}

// to[k - begin] = 1 or 0, two a step: the all-ones lanes keep the bits of
// 1.0. Differing, it is 1 where the mark in `prior` and the test differ.
template <Op O, bool LeftArray, bool RightArray, bool Differing>
void marked(const Side& l, const Side& r, long long begin, long long end, const double* prior, double* to)
{
    long long k = begin;
#if defined(__SSE2__)
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d zero = _mm_setzero_pd();
    for (; k + 2 <= end; k += 2) {
        __m128d holds = lanes<O>(load<LeftArray>(l, k), load<RightArray>(r, k));
        if (Differing)
            holds = _mm_xor_pd(holds, _mm_cmpneq_pd(_mm_loadu_pd(prior + (k - begin)), zero));
        _mm_storeu_pd(to + (k - begin), _mm_and_pd(holds, one));
    }
#endif
    for (; k < end; ++k) {
        const bool holds = test<O>(l.at(k), r.at(k));
        to[k - begin] = (Differing ? holds != (prior[k - begin] != 0.0) : holds) ? 1.0 : 0.0;
    }
}

template <Op O, bool Differing>
void markedOf(const Side& l, const Side& r, long long begin, long long end, const double* prior, double* to)
{
    if (l.data && r.data)
        marked<O, true, true, Differing>(l, r, begin, end, prior, to);
    else if (l.data)
        marked<O, true, false, Differing>(l, r, begin, end, prior, to);
    else
        marked<O, false, true, Differing>(l, r, begin, end, prior, to);
}

template <Op O>
long long countedOf(const Side& l, const Side& r, long long begin, long long end)
{
    if (l.data && r.data)
        return counted<O, true, true>(l, r, begin, end);
    if (l.data)
        return counted<O, true, false>(l, r, begin, end);
    return counted<O, false, true>(l, r, begin, end);
}

long long countedBy(Op op, const Side& l, const Side& r, long long begin, long long end)
{
    switch (op) {
    case Op::Equal: return countedOf<Op::Equal>(l, r, begin, end);
    case Op::NotEqual: return countedOf<Op::NotEqual>(l, r, begin, end);
    case Op::Less: return countedOf<Op::Less>(l, r, begin, end);
    case Op::LessEqual: return countedOf<Op::LessEqual>(l, r, begin, end);
    case Op::Greater: return countedOf<Op::Greater>(l, r, begin, end);
    default: return countedOf<Op::GreaterEqual>(l, r, begin, end);
    }
}

template <bool Differing>
void markedBy(Op op, const Side& l, const Side& r, long long begin, long long end, const double* prior, double* to)
{
    switch (op) {
    case Op::Equal: return markedOf<Op::Equal, Differing>(l, r, begin, end, prior, to);
    case Op::NotEqual: return markedOf<Op::NotEqual, Differing>(l, r, begin, end, prior, to);
    case Op::Less: return markedOf<Op::Less, Differing>(l, r, begin, end, prior, to);
    case Op::LessEqual: return markedOf<Op::LessEqual, Differing>(l, r, begin, end, prior, to);
    case Op::Greater: return markedOf<Op::Greater, Differing>(l, r, begin, end, prior, to);
    default: return markedOf<Op::GreaterEqual, Differing>(l, r, begin, end, prior, to);
    }
}

}  // namespace

ComparisonMask::Op ComparisonMask::opOf(const QString& op)
{
    if (op == QLatin1String("=="))
        return Op::Equal;
    if (op == QLatin1String("~=") || op == QLatin1String("!="))
        return Op::NotEqual;
    if (op == QLatin1String("<"))
        return Op::Less;
    if (op == QLatin1String("<="))
        return Op::LessEqual;
    if (op == QLatin1String(">"))
        return Op::Greater;
    return Op::GreaterEqual;
}

bool ComparisonMask::isComparison(const QString& op)
{
    return op == QLatin1String("==") || op == QLatin1String("~=") || op == QLatin1String("!=")
        || op == QLatin1String("<") || op == QLatin1String("<=") || op == QLatin1String(">")
        || op == QLatin1String(">=");
}

bool ComparisonMask::read(const QString& op, const EvaluationResult& left, const EvaluationResult& right,
                          ComparisonMask* out)
{
    if (!isComparison(op) || left.status != Success || right.status != Success)
        return false;
    const NVRMatrixDouble* a = plainMatrix(left);
    const NVRMatrixDouble* b = plainMatrix(right);
    const double* x = a ? nullptr : plainNumber(left);
    const double* y = b ? nullptr : plainNumber(right);
    if ((!a && !x) || (!b && !y))
        return false;
    // A 1 x 1 matrix compares as its number, and two numbers make a
    // logical number: neither is an array of two elements or more.
    const NVRMatrixDouble* array = a && a->numel() != 1 ? a : b && b->numel() != 1 ? b : nullptr;
    if (!array || array->numel() < 2)
        return false;
    const bool leftArray = a && a->numel() != 1;
    const bool rightArray = b && b->numel() != 1;
    if (leftArray && rightArray && (a->rows() != b->rows() || a->cols() != b->cols()))
        return false;
    ComparisonMask m;
    m.m_op = opOf(op);
    m.m_rows = array->rows();
    m.m_cols = array->cols();
    if (leftArray)
        m.m_left = a->eigen().data();
    else
        m.m_leftNumber = a ? a->eigen().data()[0] : *x;
    if (rightArray)
        m.m_right = b->eigen().data();
    else
        m.m_rightNumber = b ? b->eigen().data()[0] : *y;
    *out = m;
    return true;
}

long long ComparisonMask::countIn(long long begin, long long end) const
{
    return countedBy(m_op, Side{m_left, m_leftNumber}, Side{m_right, m_rightNumber}, begin, end);
}

long long ComparisonMask::count() const
{
    const long long n = size();
    if (n < kInParallelFrom)
        return countIn(0, n);
    std::atomic<long long> total{0};
    ParallelElements::run(n, kInParallelFrom, kStretch, [&](long long begin, long long end) {
        total.fetch_add(countIn(begin, end), std::memory_order_relaxed);
    });
    return total.load();
}

bool ComparisonMask::holdsTrue(long long begin, long long n) const
{
    return countIn(begin, begin + n) > 0;
}

bool ComparisonMask::holdsFalse(long long begin, long long n) const
{
    return countIn(begin, begin + n) < n;
}

void ComparisonMask::marks(long long begin, long long end, double* to) const
{
    markedBy<false>(m_op, Side{m_left, m_leftNumber}, Side{m_right, m_rightNumber}, begin, end, to, to);
}

void ComparisonMask::marksDiffering(long long begin, long long end, const double* prior, double* to) const
{
    markedBy<true>(m_op, Side{m_left, m_leftNumber}, Side{m_right, m_rightNumber}, begin, end, prior, to);
}
