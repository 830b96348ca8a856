#include "builtins/statistics/RadixSort.h"

#include "core/InterruptPoll.h"
#include "core/ZeroFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int kBits = 8;
constexpr int kDigits = 64 / kBits;
constexpr std::size_t kRadix = std::size_t(1) << kBits;
constexpr long long kElementsPerPoll = 1 << 16;
// Elements per bucket of the first pass: a bucket's keys and positions
// stay in the core's own cache while its digits are sorted.
constexpr long long kPerBucket = 2048;
constexpr long long kMostBuckets = 1024;
// Buckets this short are put in order by insertion.
constexpr long long kInsertionUpTo = 32;

using Counts = std::array<std::array<std::uint32_t, kRadix>, kDigits>;

// Unsigned keys in the order wanted: every NaN one key past all numbers
// (before them descending), -0 the key of +0.
std::uint64_t keyOf(double x, bool descending)
{
    if (std::isnan(x))
        return descending ? 0 : ~std::uint64_t(0);
    x += 0.0;
    std::uint64_t u = 0;
    std::memcpy(&u, &x, sizeof u);
    const std::uint64_t key = (u >> 63) ? ~u : u | (std::uint64_t(1) << 63);
    return descending ? ~key : key;
}

// The value a key stands for; -0 and NaN (whose keys stand for +0 and
// one NaN) are read back from the data.
double valueOf(std::uint64_t key, bool descending)
{
    if (descending)
        key = ~key;
    const std::uint64_t u = (key >> 63) ? key & ~(std::uint64_t(1) << 63) : ~key;
    double v = 0.0;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// The work since the last poll is kept per thread across calls, so the
// sorts of many slices just short of a poll each still poll.
class Poll {
public:
    void after(long long more)
    {
        long long& done = count();
        done += more;
        if (done < kElementsPerPoll)
            return;
        done = 0;
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
    }

private:
    static long long& count()
    {
        static thread_local long long done = 0;
        return done;
    }
};

// Buckets by value: the span of the finite values cut in equal parts, so
// a bucket holds values of one stretch whatever their exponents; the
// infinities go to the end buckets and NaN to one of its own. A larger
// value never lands in an earlier bucket.
class Buckets {
public:
    Buckets(const double* x, std::ptrdiff_t stride, long long n, bool descending, Poll& poll)
        : m_descending(descending)
    {
        m_count = std::clamp(n / kPerBucket, 1LL, kMostBuckets);
        double lo = std::numeric_limits<double>::infinity();
        double hi = -lo;
        for (long long first = 0; first < n; first += kElementsPerPoll) {
            const long long last = std::min(n, first + kElementsPerPoll);
            poll.after(last - first);
            for (long long i = first; i < last; ++i) {
                const double v = x[i * stride];
                if (std::isfinite(v)) {
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
            }
        }
        m_low = lo;
        const double span = hi - lo;
        // A span past the largest double leaves one bucket (no value's
        // distance from the lowest may overflow).
        m_scale = hi > lo && std::isfinite(span) ? double(m_count) / span : 0.0;
    }

    // NaN's bucket comes last ascending and first descending.
    long long size() const { return m_count + 1; }

    long long of(double v) const
    {
        if (std::isnan(v))
            return m_descending ? 0 : m_count;
        long long b = 0;
        if (v == std::numeric_limits<double>::infinity())
            b = m_count - 1;
        else if (v > -std::numeric_limits<double>::infinity() && m_scale > 0.0)
            b = std::min(m_count - 1, static_cast<long long>((v - m_low) * m_scale));
        return m_descending ? m_count - b : b;
    }

private:
    bool m_descending;
    long long m_count = 1;
    double m_low = 0.0;
    double m_scale = 0.0;
};

// Stable insertion by key: the bucket is in order of position already.
void insertionSort(std::uint64_t* keys, std::uint32_t* at, long long n)
{
    for (long long i = 1; i < n; ++i) {
        const std::uint64_t k = keys[i];
        const std::uint32_t a = at[i];
        long long j = i;
        for (; j > 0 && keys[j - 1] > k; --j) {
            keys[j] = keys[j - 1];
            at[j] = at[j - 1];
        }
        keys[j] = k;
        at[j] = a;
    }
}

// Stable least-significant-digit passes over one bucket, using the scratch
// (at least n long); the digits all its keys share are skipped.
void digitSort(std::uint64_t* keys, std::uint32_t* at, long long n, std::uint64_t* scratchKeys,
               std::uint32_t* scratchAt, Counts& counts)
{
    for (auto& c : counts)
        c.fill(0);
    for (long long i = 0; i < n; ++i)
        for (int d = 0; d < kDigits; ++d)
            ++counts[std::size_t(d)][(keys[i] >> (d * kBits)) & (kRadix - 1)];
    std::uint64_t* from = keys;
    std::uint32_t* fromAt = at;
    std::uint64_t* to = scratchKeys;
    std::uint32_t* toAt = scratchAt;
    for (int d = 0; d < kDigits; ++d) {
        const int shift = d * kBits;
        auto& c = counts[std::size_t(d)];
        if (c[(from[0] >> shift) & (kRadix - 1)] == std::uint32_t(n))
            continue;
        std::uint32_t sum = 0;
        for (std::uint32_t& k : c) {
            const std::uint32_t here = k;
            k = sum;
            sum += here;
        }
        for (long long i = 0; i < n; ++i) {
            const std::uint32_t p = c[(from[i] >> shift) & (kRadix - 1)]++;
            to[p] = from[i];
            toAt[p] = fromAt[i];
        }
        std::swap(from, to);
        std::swap(fromAt, toAt);
    }
    if (from != keys) {
        std::copy(from, from + n, keys);
        std::copy(fromAt, fromAt + n, at);
    }
}

}  // namespace

void RadixSort::withPositions(const double* x, std::ptrdiff_t inStride, long long n, bool descending,
                              double* values, double* positions, std::ptrdiff_t outStride)
{
    Poll poll;
    const Buckets buckets(x, inStride, n, descending, poll);
    const std::unique_ptr<std::uint32_t[]> bucketOf(new std::uint32_t[std::size_t(n)]);
    std::vector<long long> start(std::size_t(buckets.size() + 1), 0);
    for (long long first = 0; first < n; first += kElementsPerPoll) {
        const long long last = std::min(n, first + kElementsPerPoll);
        poll.after(last - first);
        for (long long i = first; i < last; ++i) {
            const long long b = buckets.of(x[i * inStride]);
            bucketOf[std::size_t(i)] = std::uint32_t(b);
            ++start[std::size_t(b + 1)];
        }
    }
    for (std::size_t b = 1; b < start.size(); ++b)
        start[b] += start[b - 1];
    // One stable pass into the buckets, positions in order within each.
    // Left unfilled: every place is written before it is read.
    const std::unique_ptr<std::uint64_t[]> keys(new std::uint64_t[std::size_t(n)]);
    const std::unique_ptr<std::uint32_t[]> at(new std::uint32_t[std::size_t(n)]);
    // Their pages faulted in first, polled: the pass into the buckets writes
    // all over them at once and met every page in its first few thousand
    // elements, one stretch of faults without a poll (seconds where the
    // host hands pages over slowly).
    ZeroFill::faultIn(keys.get(), n);
    ZeroFill::faultIn(at.get(), n);
    {
        std::vector<long long> next(start.begin(), start.end() - 1);
        for (long long first = 0; first < n; first += kElementsPerPoll) {
            const long long last = std::min(n, first + kElementsPerPoll);
            poll.after(last - first);
            for (long long i = first; i < last; ++i) {
                const long long p = next[bucketOf[std::size_t(i)]]++;
                keys[std::size_t(p)] = keyOf(x[i * inStride], descending);
                at[std::size_t(p)] = std::uint32_t(i);
            }
        }
    }
    long long widest = 0;
    for (std::size_t b = 0; b + 1 < start.size(); ++b)
        widest = std::max(widest, start[b + 1] - start[b]);
    const std::unique_ptr<std::uint64_t[]> scratchKeys(new std::uint64_t[std::size_t(widest)]);
    const std::unique_ptr<std::uint32_t[]> scratchAt(new std::uint32_t[std::size_t(widest)]);
    const auto counts = std::make_unique<Counts>();
    for (std::size_t b = 0; b + 1 < start.size(); ++b) {
        const long long from = start[b];
        const long long size = start[b + 1] - from;
        poll.after(4 * size + 64);
        if (size <= kInsertionUpTo)
            insertionSort(keys.get() + from, at.get() + from, size);
        else
            digitSort(keys.get() + from, at.get() + from, size, scratchKeys.get(), scratchAt.get(), *counts);
    }
    for (long long first = 0; first < n; first += kElementsPerPoll) {
        const long long last = std::min(n, first + kElementsPerPoll);
        poll.after(last - first);
        for (long long k = first; k < last; ++k) {
            const std::uint32_t i = at[std::size_t(k)];
            // Decoded, not fetched: a fetch from all over the data misses the cache.
            const double v = valueOf(keys[std::size_t(k)], descending);
            values[k * outStride] = v == 0.0 || std::isnan(v) ? x[std::ptrdiff_t(i) * inStride] : v;
            positions[k * outStride] = double(i) + 1.0;
        }
    }
}
