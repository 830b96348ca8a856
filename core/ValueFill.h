#pragma once

// Writes one number over a block of doubles (ones, true, a matrix made of
// one value). A result larger than the caches hold is written past them:
// each line is then written once, not first read in and later written
// back, which halves the memory traffic of a fill (true(2000): about 1.7
// to 1.0 ms median on a loaded 8-core machine), and the caches keep what
// the next statement reads.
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
