#pragma once

// Writes one number over a block of doubles (ones, true, a matrix made of
// one value). A result larger than the caches hold is written past them:
// each line is then written once, not first read in and later written
// back, which halves the memory traffic of a fill (true(2000): 1.6 to
// 0.7 ms), and the caches keep what the next statement reads.
class ValueFill {
public:
    // Results of at least this many elements (16 MB, half a large shared
    // cache) are written past the caches; a smaller one stays there for
    // the statement that reads it next.
    static constexpr long long kStreamFrom = 1 << 21;

    // data[begin, end) = value; `stream` writes past the caches. The
    // writes are complete when it returns, whichever thread runs it.
    static void write(double* data, long long begin, long long end, double value, bool stream);
};
