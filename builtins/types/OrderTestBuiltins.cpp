#include "builtins/types/OrderTestBuiltins.h"

#include "builtins/matrices/MatrixArguments.h"
#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <QCoreApplication>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

using Result = OrderTestBuiltins::Result;

namespace {

// The option word a text argument holds; empty for any other value.
QString orderOptionWord(const Result& value)
{
    QString word;
    TextValues::read(value, &word);
    return word.trimmed().toLower();
}

// previous then next keeps the order; NaN sorts last ascending and first
// descending.
// (SetOrder::less written out here, so the loop calls nothing.)
bool inOrder(double previous, double next, bool descending)
{
    return descending ? std::isnan(previous) || (!std::isnan(next) && !(previous < next))
                      : std::isnan(next) || (!std::isnan(previous) && !(next < previous));
}

#if defined(__SSE2__)
// Whether any of two adjacent pairs is out of order: a mask per lane.
template <bool descending>
__m128d outOfOrderPairs(__m128d previous, __m128d next)
{
    if constexpr (descending)
        return _mm_and_pd(_mm_cmpord_pd(previous, previous),
                          _mm_or_pd(_mm_cmpunord_pd(next, next), _mm_cmplt_pd(previous, next)));
    return _mm_and_pd(_mm_cmpord_pd(next, next), _mm_or_pd(_mm_cmpunord_pd(previous, previous), _mm_cmplt_pd(next, previous)));
}
#endif

// Whether the pairs (line[k-1], line[k]) for k in [begin, end) of adjacent
// elements keep the order. A block is tested whole, without branches, two
// pairs at a time in SSE2 (part of every x86-64): the compiler does not
// vectorise a verdict gathered from comparisons of doubles.
template <bool descending>
bool adjacentInOrderExactly(const double* line, long long begin, long long end)
{
    long long k = begin;
    bool broken = false;
#if defined(__SSE2__)
    __m128d seen = _mm_setzero_pd();
    for (; k + 2 <= end; k += 2)
        seen = _mm_or_pd(seen, outOfOrderPairs<descending>(_mm_loadu_pd(line + k - 1), _mm_loadu_pd(line + k)));
    broken = _mm_movemask_pd(seen) != 0;
#endif
    for (; k < end; ++k)
        broken = broken || !inOrder(line[k - 1], line[k], descending);
    return !broken;
}

#if defined(__x86_64__) && defined(__GNUC__)
// True when no pair of the block is out of order and no element is NaN,
// four pairs a step for processors with AVX2 (the build targets SSE2):
// one comparison a step, !(next >= previous) ascending, which also holds
// for a NaN on either side; false says only that the exact test must look.
template <bool descending>
__attribute__((target("avx2"))) bool adjacentSurelyInOrder(const double* line, long long begin, long long end)
{
    long long k = begin;
    __m256d seen = _mm256_setzero_pd();
    __m256d seenToo = _mm256_setzero_pd();
    for (; k + 8 <= end; k += 8) {
        const __m256d p0 = _mm256_loadu_pd(line + k - 1);
        const __m256d n0 = _mm256_loadu_pd(line + k);
        const __m256d p1 = _mm256_loadu_pd(line + k + 3);
        const __m256d n1 = _mm256_loadu_pd(line + k + 4);
        seen = _mm256_or_pd(seen, descending ? _mm256_cmp_pd(p0, n0, _CMP_NGE_UQ) : _mm256_cmp_pd(n0, p0, _CMP_NGE_UQ));
        seenToo = _mm256_or_pd(seenToo, descending ? _mm256_cmp_pd(p1, n1, _CMP_NGE_UQ) : _mm256_cmp_pd(n1, p1, _CMP_NGE_UQ));
    }
    bool broken = _mm256_movemask_pd(_mm256_or_pd(seen, seenToo)) != 0;
    for (; k < end; ++k)
        broken = broken || !(descending ? line[k - 1] >= line[k] : line[k] >= line[k - 1]);
    return !broken;
}
#define NUVREL_WIDE_ORDER_TEST 1
#endif

template <bool descending>
bool adjacentInOrder(const double* line, long long begin, long long end)
{
#if defined(NUVREL_WIDE_ORDER_TEST)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide && adjacentSurelyInOrder<descending>(line, begin, end))
        return true;
#endif
    return adjacentInOrderExactly<descending>(line, begin, end);
}

constexpr long long kBlock = 1 << 12;
// Pairs from which a line of adjacent elements is scanned over the cores
// (2 MB, ~0.1 ms on one core, several times what waking the others
// takes); each block looks at the others' verdict first, so the scan still
// ends soon after a pair out of order.
constexpr long long kInParallelFrom = 1 << 18;

// A long line of adjacent elements over the cores, Ctrl+C polled between
// blocks; once a pair is out of order no block looks further.
template <bool descending>
bool longLineInOrder(const double* line, long long n)
{
    std::atomic<bool> broken{false};
    ParallelElements::run(n - 1, kInParallelFrom, kBlock, [&](long long begin, long long end) {
        if (!broken.load(std::memory_order_relaxed) && !adjacentInOrder<descending>(line, begin + 1, end + 1))
            broken.store(true, std::memory_order_relaxed);
    });
    return !broken.load();
}

// Whether the n elements of a line, `step` apart, keep the order; a block
// at a time, so an early pair out of order ends it soon.
template <bool descending>
bool lineInOrder(const double* line, long long n, long long step)
{
    if (step == 1 && n > kInParallelFrom)
        return longLineInOrder<descending>(line, n);
    for (long long begin = 1; begin < n; begin += kBlock) {
        const long long end = std::min(n, begin + kBlock);
        if (step == 1) {
            if (!adjacentInOrder<descending>(line, begin, end))
                return false;
            continue;
        }
        for (long long k = begin; k < end; ++k)
            if (!inOrder(line[(k - 1) * step], line[k * step], descending))
                return false;
    }
    return true;
}

// Straight through the storage: a column's elements are adjacent, a row's
// one column apart.
template <bool descending>
bool sortedAlong(const NVRMatrixDouble& a, int dim)
{
    const int outer = dim == 1 ? a.cols() : a.rows();
    const int inner = dim == 1 ? a.rows() : a.cols();
    const long long step = dim == 1 ? 1 : a.rows();
    const long long start = dim == 1 ? a.rows() : 1;
    const double* data = a.eigen().data();
    for (int o = 0; o < outer; ++o)
        if (!lineInOrder<descending>(data + o * start, inner, step))
            return false;
    return true;
}

bool sortedAlong(const NVRMatrixDouble& a, int dim, bool descending)
{
    return descending ? sortedAlong<true>(a, dim) : sortedAlong<false>(a, dim);
}

}  // namespace

Result OrderTestBuiltins::evaluateIssorted(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("OrderTestBuiltins", "issorted函数需要1到3个参数"));
    const Result& a = args.value(0);
    bool descending = false;
    int dim = 0;
    for (int k = 1; k < args.size(); ++k) {
        const QString word = orderOptionWord(args.value(k));
        if (word == QLatin1String("ascend")) {
            descending = false;
        } else if (word == QLatin1String("descend")) {
            descending = true;
        } else if (word == QLatin1String("rows")) {
            return makeResult(ArgumentError, QCoreApplication::translate("OrderTestBuiltins", "请使用issortedrows函数检查按行排序"));
        } else {
            const std::optional<double> x = toOptionalDouble(args.value(k).value);
            const double rounded = x ? std::round(*x) : 0.0;
            if (!x || !std::isfinite(*x) || std::abs(*x - rounded) > 1e-9 || rounded < 1 || rounded > INT_MAX)
                return makeResult(ArgumentError, QCoreApplication::translate("OrderTestBuiltins", "维度参数必须是正整数"));
            dim = static_cast<int>(rounded);
        }
    }
    const NVRMatrixDouble* m = heldMatrix(a);
    if (!m) {
        if (CompactText::isText(a.value) || a.valueType == StructType || a.valueType == ComplexType)
            return makeResult(ArgumentError, QCoreApplication::translate("OrderTestBuiltins", "issorted仅支持数值输入"));
        return TextValues::boolResult(true);
    }
    if (m->rows() == 0 || m->cols() == 0)
        return TextValues::boolResult(true);
    if (dim != 0 && dim != 1 && dim != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("OrderTestBuiltins", "当前仅支持沿维度1或2检查排序"));
    return TextValues::boolResult(sortedAlong(*m, defaultDimension(*m, dim != 0, dim), descending));
}

Result OrderTestBuiltins::evaluateIssortedrows(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("OrderTestBuiltins", "issortedrows函数需要1或2个参数"));
    const Result& a = args.value(0);
    // A number is a 1 x 1 matrix.
    NVRMatrixDouble held;
    Result failure;
    if (!MatrixArguments::toMatrix(a, QCoreApplication::translate("OrderTestBuiltins", "issortedrows需要矩阵参数"), &held, &failure))
        return failure;
    const NVRMatrixDouble* m = &held;
    bool descending = false;
    if (args.size() == 2) {
        const QString word = orderOptionWord(args.value(1));
        if (word == QLatin1String("descend") || word == QLatin1String("descending"))
            descending = true;
        else if (word != QLatin1String("ascend") && word != QLatin1String("ascending") && word != QLatin1String("rows"))
            return makeResult(ArgumentError, QCoreApplication::translate("OrderTestBuiltins", "排序方向必须是'ascend'或'descend'"));
    }
    for (int i = 1; i < m->rows(); ++i) {
        for (int j = 0; j < m->cols(); ++j) {
            const double prev = (*m)(i - 1, j);
            const double next = (*m)(i, j);
            if (prev == next || (std::isnan(prev) && std::isnan(next)))
                continue;
            if (!inOrder(prev, next, descending))
                return TextValues::boolResult(false);
            break;
        }
    }
    return TextValues::boolResult(true);
}

void OrderTestBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("issorted"), &evaluateIssorted);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("issortedrows"), &evaluateIssortedrows);
}
