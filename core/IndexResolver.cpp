#include "core/IndexResolver.h"

#include "core/ColonRange.h"
#include "core/CompactText.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"
#include "core/TextCodes.h"
#include "core/WorkspaceStore.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <QCoreApplication>

using Result = EvaluationResult;

namespace {

QString invalidIndexMessage(double x)
{
    return QCoreApplication::translate("IndexingEngine", "索引 %1 无效：数组索引必须是正整数或逻辑值")
        .arg(QString::number(x, 'g', 15));
}

// Converts one block two elements a step; false when an element is not a
// whole number from 1 to the int range. Each value is clamped before its
// conversion and compared with the converted value, NaN failing.
bool convertBlock(const double* values, long long count, int* out)
{
    constexpr double kLargest = double(std::numeric_limits<int>::max());
    long long k = 0;
    bool whole = true;
#if defined(__SSE2__)
    const __m128d low = _mm_set1_pd(1.0);
    const __m128d high = _mm_set1_pd(kLargest);
    __m128d all = _mm_castsi128_pd(_mm_set1_epi32(-1));
    for (; k + 2 <= count; k += 2) {
        const __m128d x = _mm_loadu_pd(values + k);
        const __m128i n = _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(x, low), high));
        all = _mm_and_pd(all, _mm_cmpeq_pd(_mm_cvtepi32_pd(n), x));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k), n);
    }
    whole = _mm_movemask_pd(all) == 3;
#endif
    for (; k < count; ++k) {
        const double x = values[k];
        const double kept = x > 1.0 ? (x < kLargest ? x : kLargest) : 1.0;
        out[k] = int(kept);
        whole = whole && double(out[k]) == x;
    }
    return whole;
}

// Elements between two looks at Ctrl+C in the loops below.
constexpr long long kPollStride = 1 << 16;

Result interrupted()
{
    return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
}

// Index lists and masks from this many elements on are read over the cores.
constexpr long long kParallelFrom = 1 << 18;

// *first = min(*first, k).
void keepFirst(std::atomic<long long>* first, long long k)
{
    long long seen = first->load();
    while (k < seen && !first->compare_exchange_weak(seen, k)) {
    }
}

// convertBlock over [begin, end) in blocks; the first element that is not
// a whole number from 1 to the int range goes to *firstBad.
void convertRange(const double* values, long long begin, long long end, int* out, std::atomic<long long>* firstBad)
{
    constexpr long long kBlock = 4096;
    for (long long b = begin; b < end; b += kBlock) {
        const long long n = std::min(kBlock, end - b);
        if (convertBlock(values + b, n, out + b))
            continue;
        for (long long k = b; k < b + n; ++k)
            if (double(out[k]) != values[k]) {
                keepFirst(firstBad, k);
                return;
            }
    }
}

// The positions an index matrix names, in element order; false with the
// first element that is not a whole number from 1 to the int range, or
// with *stopped when Ctrl+C came first. A long list is read over the cores.
bool wholePositions(const NVRMatrixDouble& idx, std::vector<int>* positions, double* bad, bool* stopped)
{
    const double* values = idx.eigen().data();
    const long long count = idx.numel();
    positions->resize(std::size_t(count));
    int* out = positions->data();
    std::atomic<long long> firstBad{count};
    if (count < kParallelFrom) {
        constexpr long long kBlock = 4096;
        for (long long begin = 0; begin < count && firstBad.load() == count; begin += kBlock) {
            if (InterruptPoll::requestedEvery(begin + kBlock, kPollStride)) {
                *stopped = true;
                positions->clear();
                return false;
            }
            convertRange(values, begin, std::min(count, begin + kBlock), out, &firstBad);
        }
    } else {
        try {
            ParallelElements::run(count, kParallelFrom, kPollStride, [&](long long begin, long long end) {
                if (begin < firstBad.load(std::memory_order_relaxed))
                    convertRange(values, begin, end, out, &firstBad);
            });
        } catch (const InterruptPoll::Stopped&) {
            *stopped = true;
            positions->clear();
            return false;
        }
    }
    if (firstBad.load() < count) {
        *bad = values[firstBad.load()];
        positions->clear();
        return false;
    }
    return true;
}

// The positions of a long mask's nonzero elements over the cores: counted
// a unit at a time, then each unit's written from where the ones before it
// end. Throws InterruptPoll::Stopped.
void maskPositionsOverCores(const double* flags, long long count, std::vector<int>* positions)
{
    constexpr long long kUnit = 1 << 15;
    const long long units = (count + kUnit - 1) / kUnit;
    std::vector<long long> start(std::size_t(units + 1), 0);
    ParallelElements::run(units, kParallelFrom / kUnit, 4, [&](long long b, long long e) {
        for (long long u = b; u < e; ++u) {
            const double* from = flags + u * kUnit;
            start[std::size_t(u + 1)] = std::count_if(from, from + std::min(kUnit, count - u * kUnit),
                                                      [](double f) { return f != 0.0; });
        }
    });
    for (long long u = 0; u < units; ++u)
        start[std::size_t(u + 1)] += start[std::size_t(u)];
    positions->resize(std::size_t(start.back()));
    int* out = positions->data();
    ParallelElements::run(units, kParallelFrom / kUnit, 4, [&](long long b, long long e) {
        for (long long u = b; u < e; ++u) {
            long long n = start[std::size_t(u)];
            const long long last = start[std::size_t(u + 1)];
            const long long end = std::min(count, (u + 1) * kUnit);
            for (long long k = u * kUnit; k < end && n < last; ++k) {
                out[n] = int(k + 1);
                n += flags[k] != 0.0;
            }
        }
    });
}

// The positions of a mask's nonzero elements; false when Ctrl+C came
// first. Every position is written and the count moves on only past a kept
// one: a branch per element would be mispredicted half the time on a
// random mask.
bool maskPositions(const NVRMatrixDouble& mask, std::vector<int>* positions)
{
    const double* flags = mask.eigen().data();
    const long long count = mask.numel();
    if (count >= kParallelFrom) {
        try {
            maskPositionsOverCores(flags, count, positions);
        } catch (const InterruptPoll::Stopped&) {
            positions->clear();
            return false;
        }
        return true;
    }
    long long kept = 0;
    for (long long begin = 0; begin < count; begin += kPollStride) {
        if (begin > 0 && InterruptPoll::requested())
            return false;
        const long long end = std::min(count, begin + kPollStride);
        kept += std::count_if(flags + begin, flags + end, [](double f) { return f != 0.0; });
    }
    positions->resize(std::size_t(kept) + 1);
    int* out = positions->data();
    long long n = 0;
    for (long long k = 0; k < count && n < kept; ++k) {
        if (InterruptPoll::requestedEvery(k + 1, kPollStride)) {
            positions->clear();
            return false;
        }
        out[n] = int(k + 1);
        n += flags[k] != 0.0;
    }
    positions->resize(std::size_t(kept));
    return true;
}

// 1..extent; false when Ctrl+C came first.
bool allPositions(int extent, std::vector<int>* positions)
{
    positions->resize(std::size_t(extent));
    int* out = positions->data();
    for (long long k = 0; k < extent; ++k) {
        if (InterruptPoll::requestedEvery(k + 1, kPollStride)) {
            positions->clear();
            return false;
        }
        out[k] = int(k + 1);
    }
    return true;
}

// Keeps the value of `end` for the index text being evaluated.
class EndScope {
public:
    EndScope(std::vector<double>& stack, double value) : m_stack(stack) { m_stack.push_back(value); }
    ~EndScope() { m_stack.pop_back(); }

private:
    std::vector<double>& m_stack;
};

}  // namespace

IndexResolver::IndexResolver(NVRExpressionEvaluator& evaluator) : m_ev(evaluator) {}

QString IndexResolver::rangeMessage(int rows, int cols, long long k)
{
    return QCoreApplication::translate("IndexingEngine", "索引超出矩阵范围 - 矩阵大小: %1x%2, 线性索引: %3").arg(rows).arg(cols).arg(k);
}

bool IndexResolver::colonPositions(int extent, std::vector<int>* positions, std::vector<int>* shape, Result* error)
{
    if (!allPositions(extent, positions)) {
        *error = interrupted();
        return false;
    }
    *shape = {extent, 1};
    return true;
}

Result IndexResolver::withEnd(int extent, const std::function<Result()>& read)
{
    EndScope scope(m_endValues, extent);
    return read();
}

bool IndexResolver::resolveValue(const Result& r, int extent, std::vector<int>* positions, std::vector<int>* shape,
                                 Result* error)
{
    positions->clear();
    bool stopped = false;
    NVRMatrixDouble idx;
    // A text index ('a':'c') names the positions of its character codes.
    if (CompactText::isText(r.value))
        idx = TextCodes::of(r.value.toString());
    else if (!r.toMatrix(&idx, true) && !(r.value.metaType().id() == QMetaType::Bool
                                     && (idx = NVRMatrixDouble(1, 1, r.value.toBool() ? 1.0 : 0.0), true))) {
        *error = makeResult(ArgumentError, QCoreApplication::translate("IndexingEngine", "索引表达式解析失败"));
        return false;
    }
    // Only a logical value is a mask; a double 0/1 index is a list of positions.
    const bool mask = r.value.metaType().id() == QMetaType::Bool || idx.isLogical();
    if (mask) {
        if (idx.rows() * idx.cols() > extent) {
            *error = makeResult(ArgumentError, rangeMessage(extent, 1, idx.rows() * idx.cols()));
            return false;
        }
        if (!maskPositions(idx, positions)) {
            *error = interrupted();
            return false;
        }
        const int n = static_cast<int>(positions->size());
        *shape = idx.rows() == 1 ? std::vector<int>{1, n} : std::vector<int>{n, 1};
        return true;
    }
    double bad = 0.0;
    if (!wholePositions(idx, positions, &bad, &stopped)) {
        *error = stopped ? interrupted() : makeResult(ArgumentError, invalidIndexMessage(bad));
        return false;
    }
    *shape = {idx.rows(), idx.cols()};
    return true;
}

bool IndexResolver::wholeBound(const Result& r, double* value)
{
    NVRMatrixDouble m;
    if (r.status != Success || !r.toMatrix(&m, true) || m.numel() != 1)
        return false;
    *value = m(0, 0);
    return std::isfinite(*value) && *value == std::trunc(*value) && std::abs(*value) < 1e15;
}

bool IndexResolver::positionRange(double from, double by, double to, long long* first, long long* step,
                                  long long* count)
{
    if (by == 0.0)
        return false;
    const double n = std::max(0.0, std::floor((to - from) / by) + 1.0);
    // Past the longest range the evaluator builds, or reaching below 1, the
    // evaluator gives its own answer.
    if (n > ColonRange::kMaxCount || (n > 0 && std::min(from, from + (n - 1) * by) < 1.0)
        || (n > 0 && std::max(from, from + (n - 1) * by) > double(std::numeric_limits<int>::max())))
        return false;
    *first = static_cast<long long>(from);
    *step = static_cast<long long>(by);
    *count = static_cast<long long>(n);
    return true;
}

