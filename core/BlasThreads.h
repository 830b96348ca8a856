#pragma once

#include <functional>

// OpenBLAS's worker threads spin while they wait for each other. When other
// programs keep the cores busy, a decomposition that splits its work over
// every core then runs tens of times slower than on one thread (eig of a
// 300 x 300 matrix: seconds instead of 50 ms). Before a line runs, the
// number of BLAS threads is fitted to the cores other programs leave free.
class BlasThreads {
public:
    // Once, before any BLAS call: the pool is sized to the cores this
    // process may run on (sched_getaffinity), and idle threads sleep soon
    // after a call instead of yielding in a loop for a tenth of a second.
    static void startUp();
    // The most threads a fit asks for.
    static int pool();
    // Reads the machine's load at most twice a second; cheap otherwise.
    static void fitToLoad();
    // Fits now, whenever the last fit was.
    static void fitNow();
    // Threads for `cores` cores while `othersRunning` threads of other
    // programs are runnable: the free cores, at least one.
    static int threadsFor(int cores, int othersRunning);
    // Runnable threads of other programs just now (the machine's runnable
    // count minus this process's own), or -1 when the system does not say.
    // A process kept to some of the cores counts only the threads waiting
    // on those: programs on the other cores do not slow its BLAS threads.
    static int othersRunning();
    static int current();
    // Runs f on one BLAS thread and puts the count back after, also when f
    // throws. For routines the threads do not speed up at the size given,
    // whose answer would otherwise hang on how many cores were free.
    static void runOnOne(const std::function<void()>& f);
};
