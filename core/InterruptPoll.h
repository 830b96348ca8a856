#pragma once

#include <exception>

// Lets a long loop inside a built-in notice Ctrl+C. The key press reaches
// the interrupt flag only through the event loop, so on the GUI thread a
// poll lets events run about every 100 ms. Cheap enough to call every few
// thousand elements; a built-in that sees it stops and returns
// NVRExpressionEvaluator::interruptedMessage().
class InterruptPoll {
public:
    // Thrown by a kernel that has no result to return it through (a matrix
    // product, a convolution deep in a helper); every catcher shows it as
    // the interrupted message (ExceptionText).
    class Stopped : public std::exception {
    public:
        const char* what() const noexcept override { return "Execution interrupted by user"; }
    };

    static bool requested();
    // On the GUI thread, about every 100 ms: lets queued events run, so a
    // key press can reach the interrupt flag.
    static void letEventsRun();
    // Every `stride` passes (a power of two): requested() on those passes.
    static bool requestedEvery(long long pass, long long stride = 1 << 14)
    {
        return (pass & (stride - 1)) == 0 && requested();
    }
    // For loops whose passes differ in cost: `work` counts the elements (or
    // multiply-adds) done so far; the poll runs once per ~10^7 of them.
    static bool requestedAfter(long long* work, long long done)
    {
        *work += done;
        if (*work < kWorkPerPoll)
            return false;
        *work = 0;
        return requested();
    }
    // requestedAfter that throws Stopped.
    static void stopAfter(long long* work, long long done)
    {
        if (requestedAfter(work, done))
            throw Stopped();
    }

private:
    static constexpr long long kWorkPerPoll = 10000000;
};
