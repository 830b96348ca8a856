#pragma once

// Large matrices are backed by transparent huge pages: a fresh 32 MB matrix
// then costs 16 page faults instead of 8192 (zeros(2000) goes from ~350 ms
// to ~2 ms on a machine where faults are dear). glibc reads the setting only
// from the environment at start-up, so the process starts itself once more
// with it before anything else runs. The same start keeps freed blocks of
// large results in the process, so a repeated z = x + y reuses the pages
// it already has instead of faulting fresh ones in.
class HugePageMemory
{
public:
    // Returns only when the process already runs with the setting, when the
    // user chose a malloc setting of their own, or when starting again
    // failed (the process then goes on as it is).
    static void restartWithHugePages(char** argv);
};
