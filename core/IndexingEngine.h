#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class NVRExpressionEvaluator;

// Indexing of workspace variables (reads and indexed assignment, linear,
// two-dimensional and logical), the value of `end` inside an index, and
// matrix literals built from evaluated elements.
class IndexingEngine {
public:
    using Result = EvaluationResult;

    explicit IndexingEngine(NVRExpressionEvaluator& evaluator);

    // name(index…) as a whole text.
    Result evaluateIndexing(const QString& text);
    Result indexVariable(const QString& name, const QString& indexText);
    // A value indexed by index… (matrix, text or complex value).
    Result indexResult(const Result& value, const QString& indexText);
    // name(index…) = right side; stores the grown or changed variable.
    Result runIndexedAssignment(const QString& name, const QString& indexText, const QString& rightSide);
    // The value `current` (null when there is none yet) becomes after
    // current(index…) = right side or current(index…) = []; nothing is
    // stored. `name` names the value in messages. `release` runs when the
    // elements are about to be written into the value taken from `current`,
    // for a caller that can then let go of its own holds on it.
    Result assignedValue(const Result* current, const QString& name, const QString& indexText,
                         const QString& rightSide, const std::function<void()>& release = {});
    // "[…]" whose elements are expressions.
    Result buildMatrixLiteral(const QString& text);

    // Whether an index text is being evaluated, and the value `end` has there.
    bool insideIndex() const { return !m_endValues.empty(); }
    double endValue() const { return m_endValues.back(); }

private:
    Result deleteElements(const Result* current, const QString& name, const QString& indexText);
    Result assignComplex(const Result* current, const QString& indexText, const Result& rhs);
    // target(index) = values in place, growing target as the index asks.
    // `beforeWrite` runs once the index and the values are found good, just
    // before the first element is written.
    bool assignElements(NVRMatrixDouble& target, const NVRMatrixDouble& values, const QString& indexText,
                        Result* failure, const std::function<void()>& beforeWrite = {});
    Result indexValue(const NVRMatrixDouble& m, const QStringList& indexTexts);
    // A range of whole numbers (a:b, a:s:b) as positions without building
    // it; false leaves the text to the evaluator.
    bool wholeRange(const QString& text, int extent, std::vector<int>* positions, std::vector<int>* shape);
    // The same range as its first position, step and length.
    bool plainRange(const QString& text, int extent, long long* first, long long* step, long long* count);
    bool plainRangeText(const QString& text) const;
    bool wholeScalar(const QString& text, double* value);
    // text(a:b) or text(a:s:b) of two characters or more within the text,
    // taken from the text itself; false leaves it to the general route.
    bool textRange(const QString& text, const QString& indexText, QString* picked);
    // text(index) for a non-empty text and one index, as a 1-by-n matrix of
    // its codes would pick them.
    Result pickFromText(const QString& text, const QString& indexText);
    bool resolveIndex(const QString& text, int extent, bool* isColon, std::vector<int>* positions,
                      std::vector<int>* shape, Result* error);

    NVRExpressionEvaluator& m_ev;
    std::vector<double> m_endValues;  // innermost value of `end` inside index texts
};
