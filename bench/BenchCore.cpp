#include "BenchCore.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

// Seconds of a dependent chain of integer steps, the kind of work a typed
// loop's interpreter does; the best of a few tries.
double scalarLoopSeconds()
{
    double best = 1e9;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto t0 = std::chrono::steady_clock::now();
        volatile std::uint64_t sink = 0;
        std::uint64_t x = 88172645463325252ull;
        for (int k = 0; k < (1 << 21); ++k) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
        }
        sink = x;
        (void)sink;
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

} // namespace

BenchCore::Spread BenchCore::measure()
{
    Spread spread;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return spread;
    spread.fastest = 1e9;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &allowed))
            continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0)
            continue;
        const double seconds = scalarLoopSeconds();
        spread.fastest = std::min(spread.fastest, seconds);
        spread.slowest = std::max(spread.slowest, seconds);
        ++spread.cores;
    }
    // Everything started later inherits this thread's cores.
    sched_setaffinity(0, sizeof allowed, &allowed);
    return spread;
}
