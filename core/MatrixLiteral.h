#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class NVRExpressionEvaluator;

// A matrix literal "[…]" whose elements are expressions: the evaluated
// elements joined side by side and the rows one below the other (real,
// complex or logical), or a single row of texts joined as one text.
class MatrixLiteral {
public:
    using Result = EvaluationResult;

    explicit MatrixLiteral(NVRExpressionEvaluator& evaluator);

    Result build(const QString& text);

private:
    NVRExpressionEvaluator& m_ev;
};
