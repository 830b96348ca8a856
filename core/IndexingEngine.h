#pragma once

#include "core/EvaluationResult.h"
#include "core/IndexParts.h"
#include "core/IndexResolver.h"
#include "core/NVRMatrixDouble.h"
#include "core/TextIndexing.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class NVRExpressionEvaluator;

// Indexing of workspace variables (reads and indexed assignment, linear,
// two-dimensional and logical). The positions an index names and the value
// of `end` come from IndexResolver, characters picked from a text from
// TextIndexing. The index parts and the right side come as values from
// the caller (IndexParts), each evaluated once.
class IndexingEngine {
public:
    using Result = EvaluationResult;

    explicit IndexingEngine(NVRExpressionEvaluator& evaluator);

    // A value indexed by index… (matrix, text or complex value).
    Result indexResult(const Result& value, IndexParts& parts);
    IndexResolver& resolver() { return m_resolver; }
    // name(index…) = right side, storing the grown or changed variable; a
    // null right side deletes (x(k) = []).
    Result runIndexedAssignment(const QString& name, IndexParts& parts, const Result* rightSide);

    // Whether an index text is being evaluated, and the value `end` has there.
    bool insideIndex() const { return m_resolver.insideIndex(); }
    double endValue() const { return m_resolver.endValue(); }

    // The value `current` (null when there is none yet) becomes after
    // current(parts…) = right side, or current(parts…) = [] for a null right
    // side; nothing is stored. `name` names the value in messages. `release`
    // runs when the elements are about to be written into the value taken
    // from `current`, for a caller that can then let go of its own holds on it.
    Result assignedValue(const Result* current, const QString& name, IndexParts& parts, const Result* rightSide,
                         const std::function<void()>& release = {});

private:
    Result deleteElements(const Result* current, const QString& name, IndexParts& parts);
    // A changed variable stored under its name; a failure handed back.
    Result stored(const QString& name, Result out);
    Result deleteComplex(const Result& current, const QString& name, IndexParts& parts);
    Result assignComplex(const Result* current, IndexParts& parts, const Result& rhs);
    // target(index) = values in place, growing target as the index asks.
    // `beforeWrite` runs once the index and the values are found good, just
    // before the first element is written.
    bool assignElements(NVRMatrixDouble& target, const NVRMatrixDouble& values, IndexParts& parts,
                        Result* failure, const std::function<void()>& beforeWrite = {});
    Result indexValue(const NVRMatrixDouble& m, IndexParts& parts);
    // A bare colon `part` over a side of length 0: the positions 1..n that
    // hold `given` values beside `other` positions of the other side.
    static void colonFromValues(bool colon, int extent, std::size_t other, long long given,
                                std::vector<int>* positions);

    NVRExpressionEvaluator& m_ev;
    IndexResolver m_resolver;
    TextIndexing m_text;
};
