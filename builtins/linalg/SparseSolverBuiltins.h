#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <Eigen/SparseCore>
#include <QList>
#include <QString>

class NVRExpressionEvaluator;

// Sparse solvers over dense storage: the matrix is turned into an Eigen
// sparse matrix for one solve and the solution comes back dense, one column
// per right-hand side. spbicg (BiCGSTAB) and spcg (conjugate gradient)
// iterate to a relative residual tol within maxit iterations; spchol
// (simplicial Cholesky of the lower triangle) and spsolve (sparse LU)
// factor directly.
class SparseSolverBuiltins {
public:
    using Result = EvaluationResult;
    using Args = QList<QString>;

    static Result evaluateSpbicg(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSpcg(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSpchol(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSpsolve(NVRExpressionEvaluator& ev, const Args& args);

    // The non-zero elements of a dense matrix.
    static Eigen::SparseMatrix<double> toSparseMatrix(const NVRMatrixDouble& a);

    static void registerAll();
};
