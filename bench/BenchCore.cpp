#include "BenchCore.h"

#include <QDir>

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <cstdint>

namespace {

// The cores the process started with, read before the caller is pinned.
const cpu_set_t& startingCores()
{
    static const cpu_set_t cores = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) != 0)
            CPU_SET(0, &set);
        return set;
    }();
    return cores;
}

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

}  // namespace

int BenchCore::quickest()
{
    const cpu_set_t& cores = startingCores();
    if (CPU_COUNT(&cores) < 2)
        return -1;
    int best = -1;
    double bestSeconds = 1e9;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &cores) || !pinCaller(core))
            continue;
        const double seconds = scalarLoopSeconds();
        if (seconds < bestSeconds) {
            bestSeconds = seconds;
            best = core;
        }
    }
    sched_setaffinity(0, sizeof cores, &cores);
    return best;
}

bool BenchCore::pinCaller(int core)
{
    startingCores();
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0;
}

void BenchCore::freeOthers()
{
    const pid_t self = pid_t(syscall(SYS_gettid));
    const cpu_set_t& cores = startingCores();
    for (const QString& entry : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const pid_t tid = pid_t(entry.toInt());
        if (tid > 0 && tid != self)
            sched_setaffinity(tid, sizeof cores, &cores);
    }
}
