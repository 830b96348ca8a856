/*
 * Solves A x = b by handing the sparse form of a dense A to the sparse solver built-ins, then
 * prints the structure of A, the time taken and x. runIterative and runDirect each pass a lambda
 * to runSystem, which checks the arguments, starts the clock, reads A and b, and calls the lambda
 * only for a square A with at least one row. Everything from reading the variables to printing x
 * runs inside guarded, under the caller's failure wording. A false result follows an error line
 * that has already been printed.
 */
#include "commands/linalg/SparseSolverCommand.h"

#include "builtins/linalg/SparseSolverBuiltins.h"
#include "commands/ConsoleAccess.h"
#include "core/NVRMatrixDouble.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <QCoreApplication>

SparseSolverCommand::SparseSolverCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

SparseSolverCommand::Sparse SparseSolverCommand::toSparseMatrix(const NVRMatrixDouble& dense)
{
    return SparseSolverBuiltins::toSparseMatrix(dense);
}

bool SparseSolverCommand::readSystem(const QStringList& args, ConsoleOutput* console, NVRMatrixDouble* a,
                                     NVRMatrixDouble* b) const
{
    *a = resolveMatrixVariable(args.at(0), console);
    *b = resolveMatrixVariable(args.at(1), console);
    // The row counts are compared before the shape of A, so a 2×3 A with a 3×1 b gets the
    // dimension message. With a 2×1 b it passes here and is refused as not square.
    if (a->rows() != b->rows()) {
        fail(QCoreApplication::translate("SparseSolverCommand", "维度不匹配: A为%1×%2，b为%3×%4").arg(a->rows()).arg(a->cols()).arg(b->rows()).arg(b->cols()),
             console);
        return false;
    }
    if (!a->isSquare()) {
        fail(QCoreApplication::translate("SparseSolverCommand", "A必须是方阵"), console);
        return false;
    }
    return true;
}

void SparseSolverCommand::printMatrixStats(ConsoleOutput* console, int rows, int cols, long long nonZeros) const
{
    // The product is taken in double because two int sizes can overflow: 50000 × 50000 is 2.5e9,
    // beyond a 32-bit int.
    const double total = double(rows) * double(cols);
    // A matrix without entries counts as sparsity 0, which avoids 0/0. A 3×3 matrix with 3
    // non-zeros gives 1 - 3/9, printed as 66.67.
    const double sparsity = total > 0 ? 1.0 - double(nonZeros) / total : 0.0;
    outputText(QCoreApplication::translate("SparseSolverCommand", "矩阵大小: %1×%2").arg(rows).arg(cols), console);
    outputText(QCoreApplication::translate("SparseSolverCommand", "非零元素: %1 (稀疏度: %2%)").arg(nonZeros).arg(sparsity * 100.0, 0, 'f', 2), console);
    // The saving is derived from the entry count alone, so it is the same percentage as the
    // sparsity.
    outputText(QCoreApplication::translate("SparseSolverCommand", "内存节省: %1%").arg(sparsity * 100.0, 0, 'f', 2), console);
}

void SparseSolverCommand::printElapsed(ConsoleOutput* console, Clock::time_point start) const
{
    // The cast drops the fraction, so a solve of 0.9 ms reads 0 ms.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    outputText(QCoreApplication::translate("SparseSolverCommand", "求解时间: %1 ms").arg(ms), console);
}

void SparseSolverCommand::fail(const QString& message, ConsoleOutput* console) const
{
    ConsoleAccess::appendError(console, message);
}

bool SparseSolverCommand::guarded(const QString& failureFormat, const std::function<bool()>& body) const
{
    // The scope object carries the wording for as long as it lives, so body has to run before this
    // function returns. Nothing is caught here; an exception passes on to the caller.
    const FailureScope wording(this, failureFormat, Line::Bare);
    return body();
}

bool SparseSolverCommand::runSystem(const QString& line, ConsoleOutput* console, const QString& failureFormat,
                                    const Solve& solve) const
{
    // The count check has to come first, because readSystem takes args.at(0) and args.at(1)
    // without a check of its own.
    const QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        fail(getUsage(), console);
        return false;
    }
    // The clock starts before A and b are resolved, so the reported time includes reading them and
    // building the sparse form.
    const Clock::time_point start = Clock::now();
    return guarded(failureFormat, [&] {
        NVRMatrixDouble a, b;
        if (!readSystem(args, console, &a, &b))
            return false;
        // A 0×0 A with a b of no rows passes both checks in readSystem. The answer keeps the
        // columns of b (a 0×3 b gives a 0×3 x) and the solver is not called.
        if (a.rows() == 0) {
            outputMatrix(NVRMatrixDouble(0, b.cols()), console);
            return true;
        }
        return solve(args, a, b, start);
    });
}

bool SparseSolverCommand::runIterative(const QString& line, ConsoleOutput* console, bool conjugateGradient,
                                       const QString& header, const QString& failureFormat) const
{
    return runSystem(line, console, failureFormat, [&](const QStringList& args, const NVRMatrixDouble& a,
                                                       const NVRMatrixDouble& b, Clock::time_point start) {
        const double tol = args.size() >= 3 ? resolveScalarVariable(args.at(2), console) : 1e-6;
        // The limit stays a double until its range is checked, since converting NaN or a huge
        // value to int is undefined. A given 50.9 becomes 50. The default is 6 for 3 rows, and
        // 10000 for 8000 rows, where 2 × 8000 passes the cap.
        const double maxiter =
            args.size() >= 4 ? std::trunc(resolveScalarVariable(args.at(3), console)) : std::min(2.0 * a.rows(), 10000.0);
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // values.
        if (!(tol > 0.0)) {
            fail(QCoreApplication::translate("SparseSolverCommand", "收敛容差必须是正数"), console);
            return false;
        }
        // NaN fails the first test, and so does 0.5, which was truncated to 0. The upper bound of
        // 1e9 keeps int(maxiter) within a 32-bit int.
        if (!(maxiter >= 1.0) || maxiter > 1e9) {
            fail(QCoreApplication::translate("SparseSolverCommand", "最大迭代次数必须是正整数"), console);
            return false;
        }
        outputText(header, console);
        outputText(QCoreApplication::translate("SparseSolverCommand", "收敛容差: %1").arg(tol, 0, 'e', 1), console);
        outputText(QCoreApplication::translate("SparseSolverCommand", "最大迭代: %1").arg(qint64(maxiter)), console);
        const Sparse sparse = toSparseMatrix(a);
        printMatrixStats(console, a.rows(), a.cols(), sparse.nonZeros());
        const auto method = conjugateGradient ? SparseSolverBuiltins::Iterative::ConjugateGradient
                                              : SparseSolverBuiltins::Iterative::BiCgStab;
        SparseSolverBuiltins::IterativeSolve r =
            SparseSolverBuiltins::solveIterative(method, sparse, b.eigen(), tol, int(maxiter));
        outputText(QCoreApplication::translate("SparseSolverCommand", "迭代次数: %1").arg(r.iterations), console);
        outputText(QCoreApplication::translate("SparseSolverCommand", "估计误差: %1").arg(r.error, 0, 'e', 3), console);
        printElapsed(console, start);
        // Missing convergence is a warning and not a failure: x is still printed and the command
        // returns true.
        if (!r.converged || r.brokeDown)
            outputText(QCoreApplication::translate("SparseSolverCommand", "警告: 未完全收敛"), console);
        outputMatrix(NVRMatrixDouble(std::move(r.x)), console);
        return true;
    });
}

bool SparseSolverCommand::runDirect(const QString& line, ConsoleOutput* console, const DirectFlow& flow) const
{
    return runSystem(line, console, flow.failureFormat, [&](const QStringList&, const NVRMatrixDouble& a,
                                                            const NVRMatrixDouble& b, Clock::time_point start) {
        outputText(flow.header, console);
        Sparse sparse = toSparseMatrix(a);
        // The non-zeros are counted here because solveDirect is given the sparse matrix by move,
        // after which it must not be read.
        printMatrixStats(console, a.rows(), a.cols(), sparse.nonZeros());
        Eigen::MatrixXd x;
        if (!SparseSolverBuiltins::solveDirect(flow.method, std::move(sparse), b.eigen(), &x)) {
            fail(flow.factorFailure, console);
            return false;
        }
        printElapsed(console, start);
        if (flow.printResidual) {
            // The residual uses the dense A and comes after the time is printed, so its cost is
            // not in the reported time. For a b with several columns it is one Frobenius norm over
            // all of them.
            const double residual = (a.eigen() * x - b.eigen()).norm();
            outputText(QCoreApplication::translate("SparseSolverCommand", "残差范数: %1").arg(residual, 0, 'e', 3), console);
        }
        outputMatrix(NVRMatrixDouble(std::move(x)), console);
        return true;
    });
}
