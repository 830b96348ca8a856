#pragma once

#include "builtins/statistics/StatisticsData.h"

#include <functional>
#include <vector>

// Values of given ranks among the numbers of a slice (NaN left out), as a
// sort would place them, for median and quantile. A long slice is not
// copied whole: a sample of it brackets the ranks, one read counts NaN and
// the values below the bracket and gathers those within it, and only those
// are selected from (about a twentieth of the slice); a bracket that misses
// falls back to selecting from all the numbers. Polls Ctrl+C (throws
// InterruptPoll::Stopped).
class RankSelection {
public:
    using View = StatisticsData::View;
    // The 0-based ranks wanted among `numbers` numbers (each below it).
    using Ranks = std::function<std::vector<long long>(long long numbers)>;

    // The values at ranksOf(count of numbers), in the order of those ranks;
    // *numbers is set to that count.
    static std::vector<double> at(const View& v, const Ranks& ranksOf, long long* numbers);
    // The middle number, or the mean of the two middle ones; NaN for none,
    // and for any NaN unless it is left out.
    static double median(const View& v, bool omitNaN);
};
