#pragma once

#include "core/EvaluationResult.h"

#include <QString>

#include <functional>
#include <vector>

class NVRExpressionEvaluator;

// The positions an index names within an extent (a colon, a range, a list
// of whole numbers or a logical mask), and the value `end` has while an
// index part is evaluated.
class IndexResolver {
public:
    using Result = EvaluationResult;

    explicit IndexResolver(NVRExpressionEvaluator& evaluator);

    // The positions a value already computed names within `extent` (a
    // mask, whole numbers, a text's codes) and the shape it has.
    bool resolveValue(const Result& value, int extent, std::vector<int>* positions, std::vector<int>* shape,
                      Result* error);
    // The positions 1..extent of a lone colon, shaped as one column.
    bool colonPositions(int extent, std::vector<int>* positions, std::vector<int>* shape, Result* error);
    // Runs `read` with `end` standing for `extent`.
    Result withEnd(int extent, const std::function<Result()>& read);
    // Whether a whole number, finite and within reach, as a range bound.
    static bool wholeBound(const Result& value, double* out);
    // from:by:to of whole bounds as its first position, step and length,
    // when every position lies from 1 to the int range and the range is no
    // longer than the longest one the evaluator builds.
    static bool positionRange(double from, double by, double to, long long* first, long long* step,
                              long long* count);

    // Whether an index part is being evaluated, and the value `end` has there.
    bool insideIndex() const { return !m_endValues.empty(); }
    double endValue() const { return m_endValues.back(); }

    // The message for linear index k past a rows-by-cols matrix.
    static QString rangeMessage(int rows, int cols, long long k);

private:
    NVRExpressionEvaluator& m_ev;
    std::vector<double> m_endValues;  // innermost value of `end` inside index parts
};
