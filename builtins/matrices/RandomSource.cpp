#include "builtins/matrices/RandomSource.h"

#include "core/BulkMersenneTwister.h"
#include "core/InterruptPoll.h"

#include <utility>
#include <vector>

namespace {

// Draws from which the engine's state is read out for bulk drawing: reading
// it and writing it back costs what a few thousand draws one at a time do.
constexpr long long kBulkFrom = 1 << 12;

// The engine's own words drawn in bulk, one a call: a distribution takes
// exactly the words from it that it takes from the engine, and with the
// engine's range the library takes the same route.
class BulkWords {
public:
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xffffffffu; }
    explicit BulkWords(BulkMersenneTwister& bulk) : m_bulk(bulk) {}
    result_type operator()() { return m_bulk.next(); }

private:
    BulkMersenneTwister& m_bulk;
};
static_assert(std::mt19937::min() == BulkWords::min() && std::mt19937::max() == BulkWords::max(), "the engine's range");

// draw(generator) with the bulk words for a long run, the engine itself
// otherwise (or when its state could not be read). Either way the engine
// goes on after the last word taken, an interrupted run too.
template <typename Draw>
void withWords(std::mt19937& engine, long long draws, Draw draw)
{
    if (draws >= kBulkFrom) {
        BulkMersenneTwister bulk(engine);
        if (bulk.valid()) {
            BulkWords words(bulk);
            draw(words);
            return;
        }
    }
    draw(engine);
}

// Flattened: the library's draw is inlined into the loop, which halves its
// cost.
template <typename Words>
__attribute__((flatten)) void fillIntegers(Words& words, long long low, long long high, double* out, long long n)
{
    std::uniform_int_distribution<long long> d(low, high);
    for (long long k = 0; k < n; ++k) {
        out[k] = static_cast<double>(d(words));
        if (InterruptPoll::requestedEvery(k + 1))
            throw InterruptPoll::Stopped();
    }
}

// Each step's swap partner is drawn a few steps ahead and its entry
// fetched meanwhile: the draws do not depend on the entries, and the
// swaps land all over the table. A poll comes at the same counts of draws
// as in the plain loop.
template <typename Words>
__attribute__((flatten)) void shuffle(Words& words, std::vector<std::uint32_t>& p, int k)
{
    constexpr int kAhead = 16;
    const long long last = static_cast<long long>(p.size()) - 1;
    long long partner[kAhead];
    int drawn = 0;
    const auto drawNext = [&] {
        std::uniform_int_distribution<long long> d(drawn, last);
        const long long j = d(words);
        partner[drawn % kAhead] = j;
        __builtin_prefetch(p.data() + j, 1);
        ++drawn;
        if (InterruptPoll::requestedEvery(drawn))
            throw InterruptPoll::Stopped();
    };
    while (drawn < k && drawn < kAhead)
        drawNext();
    for (int i = 0; i < k; ++i) {
        const long long j = partner[i % kAhead];
        std::swap(p[std::size_t(i)], p[std::size_t(j)]);
        if (drawn < k)
            drawNext();
    }
}

}  // namespace

std::mt19937& RandomSource::engine()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void RandomSource::seed(std::uint32_t value)
{
    engine().seed(value);
}

double RandomSource::uniform()
{
    return std::generate_canonical<double, 53>(engine());
}

double RandomSource::normal()
{
    std::normal_distribution<double> d(0.0, 1.0);
    return d(engine());
}

long long RandomSource::integer(long long low, long long high)
{
    std::uniform_int_distribution<long long> d(low, high);
    return d(engine());
}

void RandomSource::integers(long long low, long long high, double* out, long long n)
{
    withWords(engine(), n, [&](auto& words) { fillIntegers(words, low, high, out, n); });
}

void RandomSource::permutation(int n, int k, double* out)
{
    // Entries of 32 bits: half the table that the swaps wander over.
    std::vector<std::uint32_t> p(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        p[std::size_t(i)] = std::uint32_t(i) + 1;
    withWords(engine(), k, [&](auto& words) { shuffle(words, p, k); });
    for (int i = 0; i < k; ++i)
        out[i] = double(p[std::size_t(i)]);
}
