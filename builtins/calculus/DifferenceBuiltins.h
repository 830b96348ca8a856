#pragma once

#include "core/CallArguments.h"
#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QList>
#include <QString>

#include <vector>

class NVRExpressionEvaluator;

// Differences and derivatives of sampled fields (columns are x, rows y):
// diff, gradient, del2, laplacian, curl and divergence.
class DifferenceBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // diff(X[, n][, dim]).
    static Result evaluateDiff(NVRExpressionEvaluator& ev, const Args& args);
    // [FX, FY] = gradient(F[, h]), gradient(F, hx, hy); spacings are numbers
    // or coordinate vectors. A vector gives its one derivative.
    static Result evaluateGradient(NVRExpressionEvaluator& ev, const Args& args);
    // del2(U[, h][, hy]): the discrete Laplacian over 2 * ndims (4 for a
    // matrix), edges extrapolated linearly; laplacian is the Laplacian itself.
    static Result evaluateDel2(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLaplacian(NVRExpressionEvaluator& ev, const Args& args);
    // [curlz, cav] = curl(U, V[, hx][, hy]) or curl(X, Y, U, V).
    static Result evaluateCurl(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDivergence(NVRExpressionEvaluator& ev, const Args& args);

    // Central differences inside, one-sided at the ends, along dim (1 rows,
    // 2 columns) at the given coordinates (as many as the slices are long).
    static NVRMatrixDouble derivative(const NVRMatrixDouble& f, int dim, const std::vector<double>& coords);

    static void registerAll();
};
