#pragma once

// Lets a long loop inside a built-in notice Ctrl+C. The key press reaches
// the interrupt flag only through the event loop, so on the GUI thread a
// poll lets events run about every 100 ms. Cheap enough to call every few
// thousand elements; a built-in that sees it stops and returns
// NVRExpressionEvaluator::interruptedMessage().
class InterruptPoll {
public:
    static bool requested();
    // Every `stride` passes (a power of two): requested() on those passes.
    static bool requestedEvery(long long pass, long long stride = 1 << 14)
    {
        return (pass & (stride - 1)) == 0 && requested();
    }
};
