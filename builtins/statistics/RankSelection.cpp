#include "builtins/statistics/RankSelection.h"

#include "core/InterruptPoll.h"
#include "core/InterruptibleSort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr long long kElementsPerPoll = 1 << 16;
// Slices from this length on are bracketed by a sample of this size.
constexpr long long kBracketFrom = 1 << 15;
constexpr long long kSample = 8192;

// `done` counts the work since the last poll; a thread's count is carried
// from call to call, so many slices just short of a poll each still poll.
long long& carried()
{
    static thread_local long long done = 0;
    return done;
}

void poll(long long* done, long long more)
{
    *done += more;
    if (*done < kElementsPerPoll)
        return;
    *done = 0;
    if (InterruptPoll::requested())
        throw InterruptPoll::Stopped();
}

// The values at the ascending ranks (into `ranks`' order), each selected in
// what is left above the one before.
std::vector<double> select(std::vector<double>& v, const std::vector<long long>& ranks, long long offset)
{
    std::vector<long long> order(ranks);
    std::sort(order.begin(), order.end());
    auto from = v.begin();
    for (long long r : order) {
        const auto nth = v.begin() + std::ptrdiff_t(r - offset);
        if (nth >= from) {
            InterruptibleSort::nthElement(from, nth, v.end());
            from = nth + 1;
        }
    }
    std::vector<double> out;
    out.reserve(ranks.size());
    for (long long r : ranks)
        out.push_back(v[std::size_t(r - offset)]);
    return out;
}

std::vector<double> numbersOf(const StatisticsData::View& v)
{
    std::vector<double> out;
    out.reserve(std::size_t(v.n));
    long long& done = carried();
    for (int k = 0; k < v.n; ++k) {
        if ((k & (kElementsPerPoll - 1)) == 0)
            poll(&done, std::min<long long>(kElementsPerPoll, v.n - k));
        if (!std::isnan(v[k]))
            out.push_back(v[k]);
    }
    return out;
}

// Values from spread positions (a fixed sequence, so the same slice gives
// the same bracket): the numbers sorted, and how many were NaN.
std::vector<double> sampleOf(const StatisticsData::View& v, long long* nan)
{
    std::vector<double> s;
    s.reserve(kSample);
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    *nan = 0;
    for (long long k = 0; k < kSample; ++k) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const double x = v[int((state >> 33) % std::uint64_t(v.n))];
        if (std::isnan(x))
            ++*nan;
        else
            s.push_back(x);
    }
    InterruptibleSort::sort(s.begin(), s.end());
    return s;
}

// What one read of the slice finds: the numbers below the bracket, those
// within it, and the count of NaN.
struct Bracketed {
    long long under = 0;
    long long nan = 0;
    std::vector<double> within;
};

// The view's fields are held in locals so the loop keeps them in
// registers, and every value is written past the gathered ones, kept only
// when within: half the values fall on either side of a median, and a
// branch on them would be mispredicted every other time.
void bracket(const double* data, std::ptrdiff_t stride, long long n, double below, double above, Bracketed* b)
{
    long long under = 0;
    long long nan = 0;
    long long kept = 0;
    long long& done = carried();
    std::vector<double>& within = b->within;
    within.resize(std::max<std::size_t>(within.capacity(), 64));
    for (long long first = 0; first < n; first += kElementsPerPoll) {
        const long long last = std::min(n, first + kElementsPerPoll);
        poll(&done, last - first);
        for (long long k = first; k < last; ++k) {
            const double x = data[k * stride];
            under += x < below;
            nan += x != x;
            within[std::size_t(kept)] = x;
            kept += (x >= below) & (x <= above);
            if (kept == static_cast<long long>(within.size()))
                within.resize(within.size() * 2);
        }
    }
    within.resize(std::size_t(kept));
    b->under = under;
    b->nan = nan;
}

std::vector<double> fromAll(const StatisticsData::View& v, const RankSelection::Ranks& ranksOf, long long* numbers)
{
    std::vector<double> all = numbersOf(v);
    *numbers = static_cast<long long>(all.size());
    const std::vector<long long> ranks = ranksOf(*numbers);
    return select(all, ranks, 0);
}

}  // namespace

std::vector<double> RankSelection::at(const View& v, const Ranks& ranksOf, long long* numbers)
{
    long long sampledNaN = 0;
    const std::vector<double> sample = v.n >= kBracketFrom ? sampleOf(v, &sampledNaN) : std::vector<double>();
    if (sample.size() < kSample / 2)
        return fromAll(v, ranksOf, numbers);
    // The ranks among the numbers the sample suggests, at their places in
    // the sample widened by six standard deviations of where they fall.
    const double s = double(sample.size());
    const long long guess = std::max(1LL, static_cast<long long>(double(v.n) * s / double(kSample)));
    const std::vector<long long> guessed = ranksOf(guess);
    if (guessed.empty())
        return fromAll(v, ranksOf, numbers);
    const auto [low, high] = std::minmax_element(guessed.begin(), guessed.end());
    const double spread = 6.0 * std::sqrt(s) / 2.0 + 8.0;
    const double first = double(*low) / double(guess) * s - spread;
    const double last = double(*high) / double(guess) * s + spread;
    const double below = first < 0 ? -kInf : sample[std::size_t(first)];
    const double above = last >= s - 1 ? kInf : sample[std::size_t(last) + 1];
    Bracketed b;
    b.within.reserve(std::size_t(double(v.n) * (last - first + 2) / s) + 64);
    bracket(v.data, v.stride, v.n, below, above, &b);
    *numbers = v.n - b.nan;
    const std::vector<long long> ranks = ranksOf(*numbers);
    for (long long r : ranks)
        if (r < b.under || r >= b.under + static_cast<long long>(b.within.size()))
            return fromAll(v, ranksOf, numbers);
    return select(b.within, ranks, b.under);
}

double RankSelection::median(const View& v, bool omitNaN)
{
    // Any NaN gives NaN unless left out: then no rank is wanted.
    bool anyNaN = false;
    long long numbers = 0;
    const std::vector<double> middle = at(v, [&](long long n) {
        anyNaN = n < v.n;
        if (n == 0 || (anyNaN && !omitNaN))
            return std::vector<long long>();
        return n % 2 ? std::vector<long long>{n / 2} : std::vector<long long>{n / 2 - 1, n / 2};
    }, &numbers);
    if (middle.empty())
        return kNaN;
    return middle.size() == 1 ? middle[0] : (middle[0] + middle[1]) / 2.0;
}
