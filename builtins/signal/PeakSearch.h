#pragma once

#include <vector>

// The local maxima findpeaks reports, found where the samples lie.
class PeakSearch {
public:
    // Places (from 0) of the peaks of x[0, n), in order: a sample strictly
    // above the one before and, after any run of samples equal to it, above
    // the next one (a flat peak counts at its first sample), and at least
    // minHeight. Whether a sample is a peak depends on its neighbours
    // alone, so a long vector is searched in pieces over the cores, each
    // piece keeping the peaks that start in it; Ctrl+C stops the search
    // between pieces with InterruptPoll::Stopped.
    static std::vector<int> find(const double* x, long long n, double minHeight);
    // The peaks kept when taller ones go first (equal heights in order of
    // place) and a peak closer than `distance` to one kept already goes;
    // in order of place. Each is checked against its nearest kept
    // neighbours on either side: a farther kept one is farther still.
    // Ctrl+C: InterruptPoll::Stopped.
    static std::vector<int> apart(const double* x, const std::vector<int>& peaks, double distance);
};
