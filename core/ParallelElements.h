#pragma once

#include <functional>

// Runs an element-wise loop of a large operand over the cores. Each element
// is computed by the same code whichever thread takes it, so results are
// bit-for-bit those of the plain loop. The calling thread works too and
// polls Ctrl+C between its blocks; once the user interrupts, no new block
// starts and run() throws InterruptPoll::Stopped after the running ones end.
// Each thread sizes its blocks by the time the last one took (a few
// milliseconds each), so the poll comes within moments whatever one element
// costs: a sine, or a polynomial of a million terms.
// The elements are cut into one share per core; each thread starts on the
// share of the core it runs on and then helps with the others', so a loop
// run again over the same operands finds each part in that core's cache.
class ParallelElements {
public:
    // body(begin, end) over [0, n) in blocks; blocks run in parallel only
    // when n reaches `parallelFrom`, otherwise all on the calling thread.
    // A loop of at most 16 elements is one call.
    static void run(long long n, long long parallelFrom, const std::function<void(long long, long long)>& body);
    // The same in blocks of at most `block` elements (the default is 8192),
    // which also sets how many blocks are worth helpers.
    static void run(long long n, long long parallelFrom, long long block,
                    const std::function<void(long long, long long)>& body);

    // run() for a body that may throw (a transform Ctrl+C stops inside):
    // the pool's threads must not, so the first exception a block throws
    // is kept, no block starts after it, and it is thrown again here once
    // the running blocks end.
    static void runCarrying(long long n, long long parallelFrom, long long block,
                            const std::function<void(long long, long long)>& body);

    // The same loop run to its end whatever Ctrl+C asks: for a fill as
    // quick as writing the memory, which a matrix must not be left without
    // (the statement still stops once it returns).
    static void runWhole(long long n, long long parallelFrom, long long block,
                         const std::function<void(long long, long long)>& body);

    // Elements below which a loop of an expensive function (sin, exp …)
    // stays on one thread: starting the helpers costs tens of microseconds.
    static constexpr long long kExpensiveFrom = 1 << 14;

private:
    static void runBlocks(long long n, long long parallelFrom, long long block,
                          const std::function<void(long long, long long)>& body, bool interruptible);
};
