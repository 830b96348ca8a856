#pragma once

#include "builtins/statistics/StatisticsData.h"

// The bins of hist and histcounts: their edges and the count in each.
class HistogramBins {
public:
    using Slice = StatisticsData::Slice;
    using View = StatisticsData::View;

    // n equal bins between the smallest and the largest finite value (0 to 1
    // when there is none, a width of 1 around a single one). The extremes
    // are those one pass in order finds, a long view's pieces over the
    // cores; Ctrl+C stops it with InterruptPoll::Stopped.
    static Slice equalEdges(const View& values, int n);
    // Counts of values in [e(k), e(k+1)), the last bin closed; NaN and
    // values outside the edges are not counted. Each value's bin is first
    // guessed as if the bins were equal parts of [guessFrom, guessTo] and
    // then moved to the one a search of the edges finds, so the guess
    // changes only the time: hist's outer edges are infinite, and its
    // guess comes from the finite ones. Over the cores, polled.
    static Slice count(const View& values, const Slice& edges, double guessFrom, double guessTo);
    // The same, guessed from the outer edges.
    static Slice count(const View& values, const Slice& edges)
    {
        return count(values, edges, edges.front(), edges.back());
    }
};
