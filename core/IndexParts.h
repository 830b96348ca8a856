#pragma once

#include "core/EvaluationResult.h"

#include <vector>

// The parts of one index (`x(a, b)` has two) as the indexing engine reads
// them: a lone colon, a range of whole numbers kept as its first position,
// step and length, or the positions a value names. The engine sets the
// value of `end` for each part (the extent it is read against) before it
// asks.
class IndexParts {
public:
    virtual ~IndexParts() = default;
    virtual int size() const = 0;
    virtual bool isColon(int k) const = 0;
    // Part k as a range of whole numbers within reach of `extent`, without
    // building it; false leaves it to resolve().
    virtual bool plainRange(int k, int extent, long long* first, long long* step, long long* count) = 0;
    // The positions (from 1) part k names within `extent` and the shape it
    // has; false with *error when it is no valid index.
    virtual bool resolve(int k, int extent, std::vector<int>* positions, std::vector<int>* shape,
                         EvaluationResult* error) = 0;
};
