#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QList>
#include <QString>

#include <vector>

class CallArguments;
class NVRExpressionEvaluator;

// spdiags over dense storage: builds a matrix from diagonals
// (spdiags(B, d, m, n)), replaces diagonals (spdiags(B, d, A)) and takes
// them out ([B, d] = spdiags(A), B = spdiags(A, d)). Column k of B holds
// diagonal d(k), aligned by column when m >= n (S(j - d, j) = B(j, k)) and
// by row otherwise (S(i, i + d) = B(i, k)). Two numbers keep the command's
// reading, spdiags(k, n): the n x n matrix with ones on diagonal k.
class SpdiagsBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateSpdiags(NVRExpressionEvaluator& ev, const Args& args);

    // The diagonals d of a (min(m, n) x d.size(), zeros where a diagonal is short).
    static NVRMatrixDouble diagonalsOf(const NVRMatrixDouble& a, const std::vector<int>& d);
    // Writes the columns of b onto the diagonals d of a (b has at least min(m, n) rows).
    static void placeDiagonals(const NVRMatrixDouble& b, const std::vector<int>& d, NVRMatrixDouble* a);

    static void registerAll();
};
