#pragma once

#include "core/EvaluationResult.h"
#include "core/LiteralElements.h"
#include "core/NVRMatrixDouble.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// A matrix literal "[…]" whose elements are expressions: the evaluated
// elements joined side by side and the rows one below the other (real,
// complex or logical), or a single row of texts joined as one text.
class MatrixLiteral {
public:
    using Result = EvaluationResult;

    // The elements joined, each computed as the join reaches it.
    static Result joinElements(LiteralElements& elements);

    // Non-empty blocks that agree in size joined side by side (vertical: one
    // below the other) into rows x cols, as a literal joins its elements: a
    // lone block is shared, not copied; a large copy goes over the cores and
    // Ctrl+C stops it (InterruptPoll::Stopped).
    static NVRMatrixDouble joinBlocks(const std::vector<NVRMatrixDouble>& blocks, bool vertical, int rows, int cols);
};
