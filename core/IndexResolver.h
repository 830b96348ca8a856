#pragma once

#include "core/EvaluationResult.h"

#include <QString>

#include <functional>
#include <vector>

class NVRExpressionEvaluator;

// The positions an index text names within an extent (a colon, a range, a
// list of whole numbers or a logical mask), and the value `end` has while
// that text is evaluated.
class IndexResolver {
public:
    using Result = EvaluationResult;

    explicit IndexResolver(NVRExpressionEvaluator& evaluator);

    // The positions (from 1) of `text` within `extent` and the shape the
    // index has; false with *error when the text is no valid index.
    bool resolveIndex(const QString& text, int extent, bool* isColon, std::vector<int>* positions,
                      std::vector<int>* shape, Result* error);
    // A range of whole numbers (a:b, a:s:b) as its first position, step and
    // length, without building it; false leaves the text to the evaluator.
    bool plainRange(const QString& text, int extent, long long* first, long long* step, long long* count);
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

    // Whether an index text is being evaluated, and the value `end` has there.
    bool insideIndex() const { return !m_endValues.empty(); }
    double endValue() const { return m_endValues.back(); }

    // The message for linear index k past a rows-by-cols matrix.
    static QString rangeMessage(int rows, int cols, long long k);

private:
    // The same range as positions; *stopped when Ctrl+C came first.
    bool wholeRange(const QString& text, int extent, std::vector<int>* positions, std::vector<int>* shape,
                    bool* stopped);
    bool plainRangeText(const QString& text) const;
    bool wholeScalar(const QString& text, double* value);

    NVRExpressionEvaluator& m_ev;
    std::vector<double> m_endValues;  // innermost value of `end` inside index texts
};
