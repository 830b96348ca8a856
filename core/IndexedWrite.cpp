#include "core/IndexedWrite.h"

#include "base/LargeBlockCache.h"
#include "core/ElementCapacity.h"
#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"
#include "core/ZeroFill.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <numeric>
#include <utility>

namespace {

// Loops of at least this many elements run over the cores.
constexpr long long kParallelFrom = 1 << 18;
constexpr long long kBlock = 1 << 16;
// Elements written between two looks at Ctrl+C by a loop on one thread.
constexpr long long kPollStride = 1 << 16;
// Columns are shared out whole only when each is short enough to write
// between two polls.
constexpr long long kColumnUnit = 1 << 16;
// Elements a deletion counts and copies as one unit.
constexpr long long kKeepUnit = 1 << 15;

using Body = std::function<void(long long, long long)>;
using Targets = IndexedWrite::Targets;

// body over [0, n) over the cores; a stoppable loop answers false when
// Ctrl+C stopped it, any other runs to its end.
bool overCores(long long n, long long parallelFrom, long long block, bool stoppable, const Body& body)
{
    if (n <= 0)
        return true;
    if (!stoppable) {
        ParallelElements::runWhole(n, parallelFrom, block, body);
        return true;
    }
    try {
        ParallelElements::run(n, parallelFrom, block, body);
    } catch (const InterruptPoll::Stopped&) {
        return false;
    }
    return true;
}

// How a write may be shared among the cores without changing which value
// a position ends with: by elements when no position comes twice, by
// whole columns when no column does, or not at all.
enum class Split { Elements, Columns, None };

// Whether p strictly rises or strictly falls, so no position comes twice;
// *stopped when Ctrl+C came first.
bool strictlyMonotone(const std::vector<int>& p, bool* stopped)
{
    const long long n = static_cast<long long>(p.size());
    if (n < 2)
        return true;
    const int* d = p.data();
    const bool rising = d[1] > d[0];
    std::atomic<bool> ok{true};
    *stopped = !overCores(n - 1, kParallelFrom, kBlock, true, [&](long long b, long long e) {
        if (!ok.load(std::memory_order_relaxed))
            return;
        bool good = true;
        if (rising) {
            for (long long k = b; k < e; ++k)
                good &= d[k + 1] > d[k];
        } else {
            for (long long k = b; k < e; ++k)
                good &= d[k + 1] < d[k];
        }
        if (!good)
            ok.store(false, std::memory_order_relaxed);
    });
    return !*stopped && ok.load();
}

// Whether no position of p (from 1 to extent) comes twice: strictly
// monotone, or else (*scattered) each marked in a bit per position over
// the cores. *stopped when Ctrl+C came first.
bool distinct(const std::vector<int>& p, long long extent, bool* stopped, bool* scattered)
{
    if (strictlyMonotone(p, stopped))
        return true;
    if (*stopped)
        return false;
    *scattered = true;
    const long long n = static_cast<long long>(p.size());
    const int* d = p.data();
    std::unique_ptr<std::atomic<std::uint64_t>[]> seen(new std::atomic<std::uint64_t>[std::size_t(extent / 64 + 1)]());
    std::atomic<bool> ok{true};
    *stopped = !overCores(n, kParallelFrom, kBlock, true, [&](long long b, long long e) {
        if (!ok.load(std::memory_order_relaxed))
            return;
        bool good = true;
        for (long long k = b; k < e; ++k) {
            const auto at = static_cast<std::uint64_t>(d[k] - 1);
            const std::uint64_t bit = std::uint64_t(1) << (at & 63);
            good &= (seen[at >> 6].fetch_or(bit, std::memory_order_relaxed) & bit) == 0;
        }
        if (!good)
            ok.store(false, std::memory_order_relaxed);
    });
    return !*stopped && ok.load();
}

// *scattered when the positions are spread at random over more than a
// short column: each write then likely misses the caches.
Split splitOf(const Targets& t, long long R, long long C, bool* stopped, bool* scattered)
{
    bool spread = false;
    if (!t.cols) {
        const bool free = distinct(*t.rows, R * C, stopped, &spread);
        *scattered = spread && R * C > kColumnUnit;
        return free ? Split::Elements : Split::None;
    }
    bool columnsSpread = false;
    if (!distinct(*t.cols, C, stopped, &columnsSpread))
        return Split::None;
    if (distinct(*t.rows, R, stopped, &spread)) {
        *scattered = spread && R > kColumnUnit;
        return Split::Elements;
    }
    return static_cast<long long>(t.rows->size()) <= kColumnUnit ? Split::Columns : Split::None;
}

// Writes at random positions one core is given in place with no poll:
// about a tenth of a second of cache misses.
constexpr long long kScatteredPerCore = 1 << 23;

long long cores()
{
    return std::max(1, QThread::idealThreadCount());
}

// Targets [b, e) in order into dst, a matrix of R rows.
void writeRange(double* dst, long long R, const Targets& t, long long b, long long e)
{
    const int* rows = t.rows->data();
    const double one = t.one ? *t.src : 0.0;
    if (!t.cols) {
        if (t.one) {
            for (long long k = b; k < e; ++k)
                dst[rows[k] - 1] = one;
        } else {
            for (long long k = b; k < e; ++k)
                dst[rows[k] - 1] = t.src[k];
        }
        return;
    }
    const long long nr = static_cast<long long>(t.rows->size());
    const int* cols = t.cols->data();
    for (long long k = b; k < e;) {
        const long long j = k / nr;
        const long long i = k % nr;
        const long long len = std::min(e - k, nr - i);
        double* column = dst + (cols[j] - 1) * R;
        const int* p = rows + i;
        if (t.one) {
            for (long long s = 0; s < len; ++s)
                column[p[s] - 1] = one;
        } else {
            const double* from = t.src + k;
            for (long long s = 0; s < len; ++s)
                column[p[s] - 1] = from[s];
        }
        k += len;
    }
}

// The write on this thread in order, polled; false when stopped.
bool writeInOrder(double* dst, long long R, const Targets& t, long long n)
{
    for (long long b = 0; b < n; b += kPollStride) {
        if (b > 0 && InterruptPoll::requested())
            return false;
        writeRange(dst, R, t, b, std::min(n, b + kPollStride));
    }
    return true;
}

bool writeSplit(double* dst, long long R, const Targets& t, Split split, bool stoppable)
{
    const long long n = t.count();
    switch (split) {
    case Split::Elements:
        return overCores(n, kParallelFrom, kBlock, stoppable,
                         [&](long long b, long long e) { writeRange(dst, R, t, b, e); });
    case Split::Columns: {
        const long long nr = static_cast<long long>(t.rows->size());
        const long long nc = static_cast<long long>(t.cols->size());
        return overCores(nc, std::max(2LL, kParallelFrom / nr), std::max(1LL, kBlock / nr), stoppable,
                         [&](long long b, long long e) { writeRange(dst, R, t, b * nr, e * nr); });
    }
    case Split::None:
        break;
    }
    if (stoppable)
        return writeInOrder(dst, R, t, n);
    writeRange(dst, R, t, 0, n);
    return true;
}

// *out = a copy of m's elements (its N-d shape kept) made over the cores;
// false when a stoppable copy was stopped. `out` may be `m`.
bool copyOf(const NVRMatrixDouble& m, bool stoppable, NVRMatrixDouble* out)
{
    const Eigen::MatrixXd& from = m.eigen();
    Eigen::MatrixXd to(from.rows(), from.cols());
    ZeroFill::preferLargePages(to.data(), to.size());
    const double* src = from.data();
    double* dst = to.data();
    if (!overCores(to.size(), kParallelFrom, kBlock, stoppable,
                   [&](long long b, long long e) { std::copy(src + b, src + e, dst + b); }))
        return false;
    NVRMatrixDouble copy(std::move(to));
    if (m.isNDArray())
        copy.setShape(m.shape());
    *out = std::move(copy);
    return true;
}

// True when the growth keeps every element at its linear position: by one
// index, or with the rows kept, or from a single column.
bool appends(const NVRMatrixDouble& target, int rows, bool linear)
{
    return linear || rows == target.rows() || target.cols() <= 1;
}

// target grown to rows x cols in a new block, zeros past its elements; an
// appending growth leaves spare room (ElementCapacity) for the next steps.
// False when a stoppable copy was stopped (target then unchanged).
bool copyGrown(NVRMatrixDouble& target, int rows, int cols, bool linear, bool stoppable)
{
    const Eigen::MatrixXd& from = std::as_const(target).eigen();
    const long long R = from.rows();
    const long long had = from.size();
    const bool inPlace = appends(target, rows, linear);
    // An unshared block grows where it is: no copy, no fresh pages for the
    // elements it has. Ctrl+C already pressed stops a stoppable growth as
    // the copy's polls would.
    if (stoppable && had >= kParallelFrom && InterruptPoll::requested())
        return false;
    if (inPlace && had > 0 && target.ownsElements()
        && target.regrowInPlace(rows, cols, ElementCapacity::toGrow(had, static_cast<long long>(rows) * cols)))
        return true;
    Eigen::MatrixXd grown;
    {
        const LargeBlockCache::FreshBlocks fresh;
        const long long room = inPlace ? ElementCapacity::toGrow(had, static_cast<long long>(rows) * cols) : 0;
        grown = ElementCapacity::reserved(rows, cols, room);
    }
    if (inPlace)
        ZeroFill::zero(grown.data() + had, grown.size() - had);
    else
        ZeroFill::zero(grown.data(), grown.size());
    const double* src = from.data();
    double* dst = grown.data();
    if (!overCores(had, kParallelFrom, kBlock, stoppable, [&](long long b, long long e) {
            if (inPlace) {
                std::copy(src + b, src + e, dst + b);
                return;
            }
            for (long long k = b; k < e;) {
                const long long i = k % R;
                const long long len = std::min(e - k, R - i);
                std::copy(src + k, src + k + len, dst + (k / R) * rows + i);
                k += len;
            }
        }))
        return false;
    target = NVRMatrixDouble(std::move(grown));
    return true;
}

}  // namespace

long long IndexedWrite::Targets::count() const
{
    const auto n = static_cast<long long>(rows->size());
    return cols ? n * static_cast<long long>(cols->size()) : n;
}

bool IndexedWrite::grow(NVRMatrixDouble& target, int rows, int cols, bool linear)
{
    return copyGrown(target, rows, cols, linear, true);
}

bool IndexedWrite::growInPlace(NVRMatrixDouble& target, int rows, int cols, bool linear,
                               const std::function<void()>& release, bool* released)
{
    *released = false;
    const long long need = static_cast<long long>(rows) * cols;
    if (!appends(target, rows, linear) || need - target.numel() >= kLongWrite || target.capacity() < need)
        return false;
    if (!target.ownsElements()) {
        if (!release)
            return false;
        release();
        *released = true;
    }
    if (!target.extendInPlace(rows, cols))
        copyGrown(target, rows, cols, linear, false);
    return true;
}

bool IndexedWrite::write(NVRMatrixDouble& target, const Targets& t, bool own, const std::function<void()>& beforeWrite)
{
    const long long n = t.count();
    const long long R = target.rows();
    if (n < kLongWrite && !own) {
        // As quick as a poll would be: in place.
        if (beforeWrite)
            beforeWrite();
        if (!target.ownsElements() && target.numel() >= kParallelFrom)
            copyOf(target, false, &target);
        // Two empty subscripts leave the target untouched, a logical one
        // logical.
        if (n > 0 || !t.cols)
            writeRange(target.eigen().data(), R, t, 0, n);
        return true;
    }
    bool stopped = false;
    bool scattered = false;
    const Split split = n < kLongWrite ? Split::None : splitOf(t, R, target.cols(), &stopped, &scattered);
    if (stopped)
        return false;
    if (own) {
        if (!target.ownsElements() && !copyOf(target, true, &target))
            return false;
        return writeSplit(target.eigen().data(), R, t, split, true);
    }
    if (split == Split::None || (scattered && n > kScatteredPerCore * cores())) {
        // The order counts, or the write is too long to make without a
        // poll: into a copy a stop drops.
        NVRMatrixDouble copy;
        if (!copyOf(target, true, &copy) || !writeSplit(copy.eigen().data(), R, t, split, true))
            return false;
        target = std::move(copy);
        return true;
    }
    // Over the cores in place, as quick as a copy: the key is looked at
    // once, before the variable's elements are touched.
    if (InterruptPoll::requested())
        return false;
    if (beforeWrite)
        beforeWrite();
    if (!target.ownsElements())
        copyOf(target, false, &target);
    writeSplit(target.eigen().data(), R, t, split, false);
    return true;
}

bool IndexedWrite::pick(const double* src, long long R, const int* rows, long long nr, const int* cols, long long nc,
                        double* dst)
{
    return overCores(nr * nc, kParallelFrom, kBlock, true, [&](long long b, long long e) {
        for (long long k = b; k < e;) {
            const long long j = k / nr;
            const long long i = k % nr;
            const long long len = std::min(e - k, nr - i);
            const double* column = src + (cols ? cols[j] : j) * R;
            double* to = dst + k;
            if (rows) {
                const int* p = rows + i;
                for (long long s = 0; s < len; ++s)
                    to[s] = column[p[s]];
            } else {
                std::copy(column + i, column + i + len, to);
            }
            k += len;
        }
    });
}

bool IndexedWrite::keep(const double* src, long long n, const std::vector<char>& drop, double* dst)
{
    const long long units = (n + kKeepUnit - 1) / kKeepUnit;
    const long long parallelFrom = kParallelFrom / kKeepUnit;
    std::vector<long long> start(std::size_t(units + 1), 0);
    const char* flags = drop.data();
    if (!overCores(units, parallelFrom, 4, true, [&](long long b, long long e) {
            for (long long u = b; u < e; ++u) {
                const char* from = flags + u * kKeepUnit;
                start[std::size_t(u + 1)] = std::count(from, from + std::min(kKeepUnit, n - u * kKeepUnit), 0);
            }
        }))
        return false;
    std::partial_sum(start.begin(), start.end(), start.begin());
    // Each element is written and the place moves on only past a kept one
    // (a branch would be mispredicted half the time on a random mask),
    // stopping at the unit's last kept element so as not to reach the next.
    return overCores(units, parallelFrom, 4, true, [&](long long b, long long e) {
        for (long long u = b; u < e; ++u) {
            long long w = start[std::size_t(u)];
            const long long last = start[std::size_t(u + 1)];
            const long long end = std::min(n, (u + 1) * kKeepUnit);
            for (long long k = u * kKeepUnit; k < end && w < last; ++k) {
                dst[w] = src[k];
                w += flags[k] == 0;
            }
        }
    });
}
