#pragma once

// The core a bench row's two sides run their timed thread on. The cores of
// a virtual machine need not be alike: on the one this table was built on,
// a scalar loop ran 1.6 times as long on some cores as on others, the
// same for Python as for us, and a row's ratio then said which cores the
// two processes happened to get. Both sides' calling threads run on one
// core, the quickest found at start; their helper threads keep every core.
class BenchCore
{
public:
    // The core of those this process may use that runs a fixed scalar loop
    // fastest; -1 when there is only one.
    static int quickest();
    // Runs the calling thread on `core` alone; false when that is refused.
    static bool pinCaller(int core);
    // Gives every other thread of this process back the cores it started
    // with: a thread started by the pinned one inherits its single core.
    static void freeOthers();
};
