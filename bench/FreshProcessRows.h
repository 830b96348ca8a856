#pragma once

// Rows that must each run in a fresh process (a "first" call is only first
// once per process): the bench starts itself again per row with --row=N and
// the child times that one row. Also the event-loop wait the window benches
// share.
#include <functional>

class FreshProcessRows
{
public:
    // In a child started with --row=N: runs row N and returns its exit code
    // (0 when the row is within its budget). In the parent: prints nothing
    // itself, runs every row in its own child, each given `timeoutMs`, and
    // returns how many rows failed or did not finish. `rowCount` rows;
    // `runRow(k)` prints its own line and returns whether it passed.
    static int run(int rowCount, const std::function<bool(int)>& runRow, int timeoutMs);
    // Whether this process is the child of one row.
    static bool isChild();

    // Turns the event loop for `ms` milliseconds, as a window standing
    // while the user reads it.
    static void runEvents(int ms);
};
