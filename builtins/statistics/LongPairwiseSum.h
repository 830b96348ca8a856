#pragma once

// PairwiseSum::of of a long row, with the same bits: the top of the tree is
// split where PairwiseSum splits it, the subtrees below are summed over the
// cores, and their sums are joined in the tree's order. On the window's
// thread Ctrl+C is polled between subtrees (throws InterruptPoll::Stopped);
// elsewhere the row is summed on the calling thread, unpolled.
class LongPairwiseSum {
public:
    static double of(const double* a, long long n);
};
