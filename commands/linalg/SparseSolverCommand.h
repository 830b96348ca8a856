#pragma once
#include "builtins/linalg/SparseSolverBuiltins.h"
#include "commands/AbstractCommand.h"

#include <Eigen/SparseCore>

#include <chrono>
#include <functional>

class NVRMatrixDouble;

// Family of spsolve, spcg, spbicg and spchol: A x = b solved by a sparse
// solver on the sparse form of A, with the structure of A, the time taken
// and, for the iterative solvers, the iterations reported. A must be square
// and b must have as many rows as A. Errors are red lines of their own (no
// "Error in" frame); a wrong count shows the usage in red.
class SparseSolverCommand : public AbstractCommand
{
public:
    using Sparse = Eigen::SparseMatrix<double>;

    SparseSolverCommand(const QString& name, const QString& description);

    // The sparse form: every non-zero entry of the dense matrix.
    static Sparse toSparseMatrix(const NVRMatrixDouble& dense);

protected:
    using Clock = std::chrono::steady_clock;

    // Count check, A and b resolved and checked; false after the error line.
    bool readSystem(const QStringList& args, ConsoleOutput* console, NVRMatrixDouble* a, NVRMatrixDouble* b) const;

    // "矩阵大小", "非零元素 (稀疏度)" and "内存节省" lines.
    void printMatrixStats(ConsoleOutput* console, int rows, int cols, long long nonZeros) const;
    void printElapsed(ConsoleOutput* console, Clock::time_point start) const;
    void fail(const QString& message, ConsoleOutput* console) const;

    // The shared flow of spcg and spbicg: tol (default 1e-6) and maxiter
    // (default min(2 * rows, 10000)); a solve that does not converge still
    // gives its best x, with a warning.
    bool runIterative(const QString& line, ConsoleOutput* console, bool conjugateGradient, const QString& header,
                      const QString& failureFormat) const;

    // The shared flow of spsolve and spchol: one factorisation of the sparse
    // A; spsolve also prints the residual norm.
    struct DirectFlow {
        SparseSolverBuiltins::Direct method;
        QString header;
        QString failureFormat;   // an exception's text goes in %1
        QString factorFailure;   // the factorisation or the solve failed
        bool printResidual;
    };
    bool runDirect(const QString& line, ConsoleOutput* console, const DirectFlow& flow) const;

    // Runs `body`; an exception becomes `failureFormat` with its text, bare.
    bool guarded(const QString& failureFormat, const std::function<bool()>& body) const;

private:
    // What every solver shares: the count (the usage when wrong), A and b,
    // an empty x for an empty A; then `solve`, guarded by `failureFormat`.
    using Solve = std::function<bool(const QStringList& args, const NVRMatrixDouble& a, const NVRMatrixDouble& b,
                                     Clock::time_point start)>;
    bool runSystem(const QString& line, ConsoleOutput* console, const QString& failureFormat,
                   const Solve& solve) const;
};
