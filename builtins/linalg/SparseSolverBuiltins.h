#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <Eigen/SparseCore>
#include <QList>
#include <QString>

class CallArguments;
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
    using Args = CallArguments;

    static Result evaluateSpbicg(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSpcg(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSpchol(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSpsolve(NVRExpressionEvaluator& ev, const Args& args);

    // The non-zero elements of a dense matrix.
    static Eigen::SparseMatrix<double> toSparseMatrix(const NVRMatrixDouble& a);

    // The solvers themselves, shared with the commands of the same names.
    enum class Iterative { ConjugateGradient, BiCgStab };
    struct IterativeSolve {
        Eigen::MatrixXd x;       // the best solution found, one column per right-hand side
        int iterations = 0;      // the most any column took
        double error = 0.0;      // the largest estimated relative residual
        bool converged = true;   // every column reached tol within maxit
        bool brokeDown = false;  // a column ended without a finite solution
    };
    static IterativeSolve solveIterative(Iterative method, const Eigen::SparseMatrix<double>& a,
                                         const Eigen::MatrixXd& b, double tol, int maxit);
    // The same iterations on a matrix held dense, its products by BLAS.
    static IterativeSolve solveIterative(Iterative method, const Eigen::MatrixXd& a, const Eigen::MatrixXd& b,
                                         double tol, int maxit);
    // Sparse LU (COLAMD ordering) and simplicial Cholesky of the lower
    // triangle; false when the factorisation or the solve fails.
    static bool solveLu(const Eigen::SparseMatrix<double>& a, const Eigen::MatrixXd& b, Eigen::MatrixXd* x);
    static bool solveCholesky(const Eigen::SparseMatrix<double>& a, const Eigen::MatrixXd& b, Eigen::MatrixXd* x);
    enum class Direct { Lu, Cholesky };
    // A is taken over: a long call left to Ctrl+C keeps it without a copy.
    static bool solveDirect(Direct method, Eigen::SparseMatrix<double> a, const Eigen::MatrixXd& b,
                            Eigen::MatrixXd* x);

    static void registerAll();
};
