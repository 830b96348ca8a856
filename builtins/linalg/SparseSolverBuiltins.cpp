/*
 * Solves A*x = b for a square A, by iteration (spbicg, spcg) or by sparse factorisation (spchol,
 * spsolve). Each entry point hands its message texts and a method to solveIteratively or
 * solveDirectly, and both begin with readSystem's checks. The iterative path keeps a mostly
 * non-zero A dense and compresses it otherwise, solves column by column, then measures the
 * residual and reports x, flag, residual and iteration count. The direct path always compresses A
 * and factors it inside a call that Ctrl+C can leave. No state is kept between calls.
 */
#include "builtins/linalg/SparseSolverBuiltins.h"

#include "builtins/linalg/LinalgArguments.h"
#include "builtins/statistics/StatisticsData.h"
#include "builtins/strings/BuiltinConsole.h"
#include "core/AbandonableCall.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/OutputCount.h"
#include "core/ParallelElements.h"
#include "core/NVRExpressionEvaluator.h"

#include <Eigen/IterativeLinearSolvers>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseLU>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>
#include <QCoreApplication>

using Result = SparseSolverBuiltins::Result;

namespace {

using Sparse = Eigen::SparseMatrix<double>;

// The messages in which one builtin differs from the next, so that the shared solve functions need
// no branch per name. The texts are stored untranslated and translated when used.
struct SolverTexts {
    // Put into the non-convergence warning through fromLatin1, so it has to stay plain Latin-1.
    const char* name;
    // Reported when fewer than two arguments are given.
    const char* count;
    // Reported when the solver breaks down or the factorisation fails.
    const char* failed;
};

// The checked operands: once readSystem returns true, a is square and b has as many rows, so x has
// the shape of b.
struct System {
    NVRMatrixDouble a;
    NVRMatrixDouble b;
};

// A and b, square A and matching rows; false with *failure set.
bool readSystem(const CallArguments& args, const SolverTexts& texts, System* s,
                Result* failure)
{
    if (args.size() < 2) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("SparseSolverBuiltins", texts.count));
        return false;
    }
    // Reading stops at the first bad operand, so *failure describes A when both are wrong.
    if (!LinalgArguments::readMatrix(args.value(0), QCoreApplication::translate("SparseSolverBuiltins", "A必须是矩阵"), &s->a, failure)
        || !LinalgArguments::readMatrix(args.value(1), QCoreApplication::translate("SparseSolverBuiltins", "b必须是数值矩阵"), &s->b, failure))
        return false;
    if (!s->a.isSquare()) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("SparseSolverBuiltins", "A必须是方阵"));
        return false;
    }
    if (s->a.rows() != s->b.rows()) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("SparseSolverBuiltins", "A和b的行数必须相同"));
        return false;
    }
    return true;
}

// tol (third argument) and maxit (fourth); [] keeps the default.
bool readIterationLimits(const CallArguments& args, double* tol, int* maxit, Result* failure)
{
    // The caller puts the defaults in *tol and *maxit beforehand; an absent or [] argument leaves
    // them untouched.
    if (args.size() >= 3 && !args.isPlaceholder(2)) {
        if (!LinalgArguments::readScalar(args.value(2), QCoreApplication::translate("SparseSolverBuiltins", "tol必须是正数"), tol, failure))
            return false;
        // The negated > refuses NaN along with zero and negative values.
        if (!(*tol > 0.0)) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("SparseSolverBuiltins", "tol必须是正数"));
            return false;
        }
    }
    if (args.size() >= 4 && !args.isPlaceholder(3)) {
        double m = 0.0;
        int n = 0;
        if (!LinalgArguments::readScalar(args.value(3), QCoreApplication::translate("SparseSolverBuiltins", "maxit必须是正整数"), &m, failure))
            return false;
        // With a slack of 0.0 just exact integers pass: 10 is taken, 10.5 and 0 are refused. n is
        // filled by the first test, so the order of the two matters.
        if (!isNearInteger(m, &n, 0.0) || n < 1) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("SparseSolverBuiltins", "maxit必须是正整数"));
            return false;
        }
        *maxit = n;
    }
    return true;
}

// The largest relative residual norm(b - A*x) / norm(b) over the columns
// (0 for a zero column, whose solution is zero).
template <typename Matrix>
double relativeResidual(const Matrix& a, const Eigen::MatrixXd& b, const Eigen::MatrixXd& x)
{
    double worst = 0.0;
    for (Eigen::Index j = 0; j < b.cols(); ++j) {
        const double scale = b.col(j).norm();
        // Skipping a zero column avoids 0/0. For b = (3, 4) and a residual of (0, 0.5) the ratio
        // is 0.5 / 5 = 0.1.
        if (scale > 0.0)
            worst = std::max(worst, (b.col(j) - a * x.col(j)).norm() / scale);
    }
    return worst;
}

// At least half the elements non-zero, counted over the cores.
bool mostlyNonZero(const Eigen::MatrixXd& d)
{
    const long long n = d.size();
    // Without this, 0 <= 0 below would count an empty matrix as mostly non-zero; it takes the
    // compressed path instead.
    if (n == 0)
        return false;
    // Blocks may run at the same time and add to one total, hence the atomic. Each adds its count
    // once, not per element, which keeps contention low.
    std::atomic<long long> zeros{0};
    ParallelElements::run(n, 1 << 20, 1 << 16, [&](long long begin, long long end) {
        zeros += std::count(d.data() + begin, d.data() + end, 0.0);
    });
    // For 9 elements, 4 zeros give 8 <= 9 and the matrix stays dense; 5 zeros give 10 and it is
    // compressed.
    return 2 * zeros.load() <= n;
}

// Reaching maxit is no failure: the last iterate is the answer, flagged 1
// and warned of unless the flag is asked for.
Result iterativeAnswer(const char* name, SparseSolverBuiltins::IterativeSolve r, double relres, double tol)
{
    const double flag = r.converged ? 0.0 : 1.0;
    const int iterations = r.iterations;
    // The order here is the order of the user's outputs: x, flag, relres, iter. r.x is moved away,
    // so the residual has to be computed before this function is called.
    Result out = StatisticsData::multiResult({NVRMatrixDouble(std::move(r.x)), NVRMatrixDouble(1, 1, flag),
                                              NVRMatrixDouble(1, 1, relres), NVRMatrixDouble(1, 1, double(iterations))});
    // A caller who takes two or more outputs receives the flag and can test it, so no warning is
    // given.
    if (r.converged || OutputCount::current() >= 2)
        return out;
    const QString warning = QCoreApplication::translate("SparseSolverBuiltins", "警告: %1在%2次迭代内未收敛到容差%3（相对残差%4），返回最后一次迭代的结果")
                                .arg(QString::fromLatin1(name))
                                .arg(iterations)
                                .arg(tol, 0, 'g', 6)
                                .arg(relres, 0, 'g', 6);
    // The warning takes one route: when warn reports true the result goes back plain, otherwise
    // the text travels with the result.
    return BuiltinConsole::warn(warning) ? out : LinalgArguments::withWarning(std::move(out), warning);
}

// Solves every column of b with one iterative solver; [x, flag, relres,
// iter] as the outputs.
Result solveIteratively(const CallArguments& args, const SolverTexts& texts,
                        SparseSolverBuiltins::Iterative method)
{
    System s;
    Result failure;
    // The defaults when tol and maxit are absent or []: a relative tolerance of 1e-6 and at most
    // 1000 iterations per column.
    double tol = 1e-6;
    int maxit = 1000;
    if (!readSystem(args, texts, &s, &failure) || !readIterationLimits(args, &tol, &maxit, &failure))
        return failure;
    const Eigen::MatrixXd& b = std::as_const(s.b).eigen();
    // A matrix mostly of non-zeros is multiplied as it is stored (BLAS),
    // where its compressed copy would take longer to make and to multiply.
    const Eigen::MatrixXd& dense = std::as_const(s.a).eigen();
    // The two branches differ in the matrix type alone, and that type selects the overload of
    // solveIterative and the product used in relativeResidual.
    if (mostlyNonZero(dense)) {
        SparseSolverBuiltins::IterativeSolve r = SparseSolverBuiltins::solveIterative(method, dense, b, tol, maxit);
        // Tested before x is used: a breakdown ends the column loop early, and the columns after
        // it were never filled.
        if (r.brokeDown)
            return makeResult(ComputationError, QCoreApplication::translate("SparseSolverBuiltins", texts.failed));
        // Measured afresh from b - A*x, not taken from the solver's own running estimate in
        // r.error.
        const double relres = relativeResidual(dense, b, r.x);
        return iterativeAnswer(texts.name, std::move(r), relres, tol);
    }
    // Solver and residual share this one compressed copy, so the conversion is paid for once.
    const Sparse a = SparseSolverBuiltins::toSparseMatrix(s.a);
    SparseSolverBuiltins::IterativeSolve r = SparseSolverBuiltins::solveIterative(method, a, b, tol, maxit);
    if (r.brokeDown)
        return makeResult(ComputationError, QCoreApplication::translate("SparseSolverBuiltins", texts.failed));
    const double relres = relativeResidual(a, b, r.x);
    return iterativeAnswer(texts.name, std::move(r), relres, tol);
}

// Factors A once and solves every column of b; an empty A gives an empty x.
Result solveDirectly(const CallArguments& args, const SolverTexts& texts,
                     SparseSolverBuiltins::Direct method)
{
    System s;
    Result failure;
    if (!readSystem(args, texts, &s, &failure))
        return failure;
    // An empty square A is 0x0 and b then has no rows, so x is 0 by the columns of b and there is
    // nothing to factor.
    if (s.a.isEmpty())
        return matrixResult(NVRMatrixDouble(0, s.b.cols()));
    Eigen::MatrixXd x;
    if (!SparseSolverBuiltins::solveDirect(method, SparseSolverBuiltins::toSparseMatrix(s.a), std::as_const(s.b).eigen(), &x))
        return makeResult(ComputationError, QCoreApplication::translate("SparseSolverBuiltins", texts.failed));
    return matrixResult(NVRMatrixDouble(std::move(x)));
}

// Runs one of Eigen's iterative solvers over the columns of b and merges their outcomes: the
// largest iteration count and error, converged only if each solved column converged, and brokeDown
// as soon as one fails.
template <typename Solver>
SparseSolverBuiltins::IterativeSolve runSolver(const Sparse& a, const Eigen::MatrixXd& b, double tol, int maxit)
{
    SparseSolverBuiltins::IterativeSolve out;
    Solver solver;
    solver.setTolerance(tol);
    solver.setMaxIterations(maxit);
    // Prepares the preconditioner once; the columns below all reuse it.
    solver.compute(a);
    out.x.resize(a.cols(), b.cols());
    long long work = 0;
    for (Eigen::Index j = 0; j < b.cols(); ++j) {
        const Eigen::VectorXd column = b.col(j);
        // The test is exact, with a tolerance of 0.0, so tiny right-hand sides are still solved. A
        // zero column has the solution zero and needs no iterations.
        if (column.isZero(0.0)) {
            out.x.col(j).setZero();
            continue;
        }
        // Starting from zero makes each column independent of the one before it.
        out.x.col(j) = solver.solveWithGuess(column, Eigen::VectorXd::Zero(column.size()));
        // Columns taking 12, 40 and 7 iterations report 40.
        out.iterations = std::max(out.iterations, int(solver.iterations()));
        out.error = std::max(out.error, solver.error());
        // NoConvergence is tested first because it also differs from Success; in the second branch
        // it would turn a usable last iterate into a failure.
        if (solver.info() == Eigen::NoConvergence)
            out.converged = false;
        else if (solver.info() != Eigen::Success || !out.x.col(j).allFinite())
            out.brokeDown = true;
        // A column without a finite solution fails the call: the rest need not run.
        if (out.brokeDown)
            break;
        // Adds this column's estimated cost to a total carried across the columns: 9 iterations on
        // 5000 non-zeros and 1000 rows count as 10 * 6000 = 60000. The extra one stands for the
        // work outside the iterations.
        InterruptPoll::stopAfter(&work, (solver.iterations() + 1) * (a.nonZeros() + a.rows()));
    }
    return out;
}

// Eigen's own iterations on a dense matrix, with the Jacobi preconditioner
// its solvers build (from the diagonal alone) and their verdicts: the same
// steps as the sparse solvers take, the products by BLAS.
SparseSolverBuiltins::IterativeSolve runDense(SparseSolverBuiltins::Iterative method, const Eigen::MatrixXd& a,
                                              const Eigen::MatrixXd& b, double tol, int maxit)
{
    SparseSolverBuiltins::IterativeSolve out;
    Eigen::DiagonalPreconditioner<double> jacobi;
    // Eigen's diagonal preconditioner walks a sparse matrix, so it is given one holding just the
    // diagonal. A zero on the diagonal gets the factor 1, not a division by zero.
    jacobi.compute(Sparse(a.diagonal().asDiagonal()));
    out.x.resize(a.cols(), b.cols());
    long long work = 0;
    for (Eigen::Index j = 0; j < b.cols(); ++j) {
        const Eigen::VectorXd column = b.col(j);
        if (column.isZero(0.0)) {
            out.x.col(j).setZero();
            continue;
        }
        Eigen::VectorXd x = Eigen::VectorXd::Zero(column.size());
        // Both variables go in as limits and come out as the iterations used and the error
        // reached, so they have to be set anew for each column.
        Eigen::Index iterations = maxit;
        double error = tol;
        bool finished = true;
        // bicgstab returns false when it breaks down. conjugate_gradient returns nothing, so
        // finished stays true for it and its failures show in error or x.
        if (method == SparseSolverBuiltins::Iterative::BiCgStab)
            finished = Eigen::internal::bicgstab(a, column, x, jacobi, iterations, error);
        else
            // ConjugateGradient with both triangles multiplies by A'.
            Eigen::internal::conjugate_gradient(a.transpose(), column, x, jacobi, iterations, error);
        out.x.col(j) = x;
        out.iterations = std::max(out.iterations, int(iterations));
        out.error = std::max(out.error, error);
        // This rebuilds the verdict the solver classes give through info(). With tol 1e-6, a final
        // error of 3e-5 is non-convergence, and so is a NaN error, for which <= is false.
        if (finished && !(error <= tol))
            out.converged = false;
        else if (!finished || !x.allFinite())
            out.brokeDown = true;
        if (out.brokeDown)
            break;
        // A dense product touches every element, so the cost uses a.size() where the sparse
        // version uses the non-zeros.
        InterruptPoll::stopAfter(&work, (iterations + 1) * (a.size() + a.rows()));
    }
    return out;
}

}  // namespace

// Written in compressed storage directly, a column per pass over the
// cores (counts first, then elements): the triplets a dense 3000 x 3000
// matrix made took seconds to gather and sort, and Ctrl+C could not stop
// them. Rows stay ascending in each column, as the triplets gave them.
Sparse SparseSolverBuiltins::toSparseMatrix(const NVRMatrixDouble& a)
{
    const Eigen::MatrixXd& d = std::as_const(a).eigen();
    const Eigen::Index rows = d.rows();
    const Eigen::Index cols = d.cols();
    // Blocks of about 65536 elements and a parallel start at about a million, both turned into
    // columns: 3000 rows give 21 columns a block and 349 columns to start. The inner max guards
    // against dividing by zero rows.
    const long long block = std::max<long long>(1, (1 << 16) / std::max<Eigen::Index>(rows, 1));
    const long long parallelFrom = std::max<long long>(2, (1 << 20) / std::max<Eigen::Index>(rows, 1));
    // The count for column j goes into slot j + 1, so a running sum turns counts into start
    // offsets: 2, 0, 3 becomes 0, 2, 2, 5. The int type matches Sparse's index type, which bounds
    // the number of non-zeros.
    std::vector<int> starts(static_cast<std::size_t>(cols) + 1, 0);
    ParallelElements::run(cols, parallelFrom, block, [&](long long begin, long long end) {
        for (long long j = begin; j < end; ++j) {
            const double* column = d.data() + j * rows;
            starts[static_cast<std::size_t>(j) + 1] = static_cast<int>(rows - std::count(column, column + rows, 0.0));
        }
    });
    // Each offset needs the finished one before it, so this pass runs in order, after all the
    // counts are in.
    for (Eigen::Index j = 0; j < cols; ++j)
        starts[static_cast<std::size_t>(j) + 1] += starts[static_cast<std::size_t>(j)];
    Sparse s(rows, cols);
    // Makes room for the total count. It has to come before the index and value pointers are
    // taken, as resizing can move the storage.
    s.resizeNonZeros(starts.back());
    std::copy(starts.begin(), starts.end(), s.outerIndexPtr());
    int* inner = s.innerIndexPtr();
    double* values = s.valuePtr();
    ParallelElements::run(cols, parallelFrom, block, [&](long long begin, long long end) {
        for (long long j = begin; j < end; ++j) {
            const double* column = d.data() + j * rows;
            // Column j writes only from starts[j] up to starts[j + 1], so the blocks never touch
            // the same slot and need no lock.
            int k = starts[static_cast<std::size_t>(j)];
            for (Eigen::Index i = 0; i < rows; ++i) {
                // The test has to agree with the count above, or a column would overrun its slice.
                // Both drop -0.0 and keep NaN. A column (0, 7, 0, -2) starting at 5 stores row 1
                // in slot 5 and row 3 in slot 6.
                if (column[i] != 0.0) {
                    inner[k] = static_cast<int>(i);
                    values[k++] = column[i];
                }
            }
        }
    });
    return s;
}

SparseSolverBuiltins::IterativeSolve SparseSolverBuiltins::solveIterative(Iterative method, const Sparse& a,
                                                                         const Eigen::MatrixXd& b, double tol,
                                                                         int maxit)
{
    if (method == Iterative::BiCgStab)
        return runSolver<Eigen::BiCGSTAB<Sparse>>(a, b, tol, maxit);
    // Lower | Upper makes the solver multiply by the whole matrix instead of mirroring one
    // triangle. The method itself presumes a symmetric positive definite A; BiCGSTAB above does
    // not.
    return runSolver<Eigen::ConjugateGradient<Sparse, Eigen::Lower | Eigen::Upper>>(a, b, tol, maxit);
}

SparseSolverBuiltins::IterativeSolve SparseSolverBuiltins::solveIterative(Iterative method, const Eigen::MatrixXd& a,
                                                                         const Eigen::MatrixXd& b, double tol,
                                                                         int maxit)
{
    // Eigen's solver classes are set up here for sparse matrices, so the dense overload runs their
    // iterations through runDense.
    return runDense(method, a, b, tol, maxit);
}

bool SparseSolverBuiltins::solveLu(const Sparse& a, const Eigen::MatrixXd& b, Eigen::MatrixXd* x)
{
    Sparse m = a;
    // SparseLU works on compressed storage; a is const, hence the copy.
    m.makeCompressed();
    Eigen::SparseLU<Sparse> lu;
    // The column ordering found from the pattern is needed by factorize, so the two calls keep
    // this order.
    lu.analyzePattern(m);
    lu.factorize(m);
    // A singular matrix ends here, with *x left as it was.
    if (lu.info() != Eigen::Success)
        return false;
    *x = lu.solve(b);
    return lu.info() == Eigen::Success;
}

bool SparseSolverBuiltins::solveCholesky(const Sparse& a, const Eigen::MatrixXd& b, Eigen::MatrixXd* x)
{
    // The factorisation reads one triangle only: a matrix that is not
    // symmetric would silently be solved as another one.
    const Sparse asymmetry = a - Sparse(a.transpose());
    // The bound is relative to the size of A, so rounding differences pass. For [4 1; 1.1 3] the
    // asymmetry norm is about 0.14 against a bound near 5e-12, and the matrix is refused.
    if (a.rows() != a.cols() || asymmetry.norm() > 1e-12 * a.norm())
        return false;
    const Eigen::SimplicialLLT<Sparse> llt(a);
    // Symmetry is not enough: [1 2; 2 1] passes the test above, but its second pivot is 1 - 4 =
    // -3, so the factorisation fails.
    if (llt.info() != Eigen::Success)
        return false;
    *x = llt.solve(b);
    return llt.info() == Eigen::Success;
}

// Takes a by value so that the matrix can be moved into the call rather than copied again.
bool SparseSolverBuiltins::solveDirect(Direct method, Sparse a, const Eigen::MatrixXd& b, Eigen::MatrixXd* x)
{
    // The factorisation is one call whose fill cannot be told beforehand
    // (seconds for a dense matrix): it runs where Ctrl+C can leave it,
    // reckoned at its most, every non-zero against every column.
    const double work = double(a.nonZeros()) * double(a.cols());
    // The estimate is a double because the product grows fast: a full 3000 x 3000 matrix gives 9e6
    // * 3000 = 2.7e10, beyond a 32-bit int. The lambda captures just method, by value, and
    // receives the matrices as arguments, so it holds no reference to this frame.
    std::optional<Eigen::MatrixXd> solution = AbandonableCall::value(
        work,
        [method](const Sparse& m, const Eigen::MatrixXd& rhs) -> std::optional<Eigen::MatrixXd> {
            Eigen::MatrixXd out;
            const bool solved = method == Direct::Cholesky ? solveCholesky(m, rhs, &out) : solveLu(m, rhs, &out);
            // An empty optional carries the solver's false out of the call, which has no other way
            // to report failure here.
            return solved ? std::optional<Eigen::MatrixXd>(std::move(out)) : std::nullopt;
        },
        std::move(a), b);
    // *x is written on success only, so the caller's matrix is unchanged after a failure.
    if (!solution)
        return false;
    *x = std::move(*solution);
    return true;
}

Result SparseSolverBuiltins::evaluateSpbicg(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    // For a general square A. The third and fourth arguments, tol and maxit, are read by
    // solveIteratively.
    static const SolverTexts texts{"spbicg", QT_TRANSLATE_NOOP("SparseSolverBuiltins", "spbicg函数需要至少2个参数"), QT_TRANSLATE_NOOP("SparseSolverBuiltins", "BiCGSTAB求解失败")};
    return solveIteratively(args, texts, Iterative::BiCgStab);
}

Result SparseSolverBuiltins::evaluateSpcg(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    // Takes the same arguments as spbicg, but the method relies on a symmetric positive definite
    // A.
    static const SolverTexts texts{"spcg", QT_TRANSLATE_NOOP("SparseSolverBuiltins", "spcg函数需要至少2个参数"), QT_TRANSLATE_NOOP("SparseSolverBuiltins", "CG求解失败")};
    return solveIteratively(args, texts, Iterative::ConjugateGradient);
}

Result SparseSolverBuiltins::evaluateSpchol(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    // An A that is not symmetric, or not positive definite, ends in the last of these texts, since
    // solveCholesky returns false for both.
    static const SolverTexts texts{"spchol", QT_TRANSLATE_NOOP("SparseSolverBuiltins", "spchol函数需要2个参数: spchol(A, b)"), QT_TRANSLATE_NOOP("SparseSolverBuiltins", "Cholesky分解失败（矩阵可能不是对称正定）")};
    return solveDirectly(args, texts, Direct::Cholesky);
}

Result SparseSolverBuiltins::evaluateSpsolve(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    // For a general square A; neither symmetry nor a tolerance comes into it.
    static const SolverTexts texts{"spsolve", QT_TRANSLATE_NOOP("SparseSolverBuiltins", "spsolve函数需要2个参数: spsolve(A, b)"), QT_TRANSLATE_NOOP("SparseSolverBuiltins", "SparseLU分解失败")};
    return solveDirectly(args, texts, Direct::Lu);
}

void SparseSolverBuiltins::registerAll()
{
    // Each name is registered with its own error text, whose %1 leaves room for the detail. These
    // texts belong to the LinalgArguments translation context, not to the one used for the
    // messages above.
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("spbicg"), &evaluateSpbicg,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "BiCGSTAB求解错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("spcg"), &evaluateSpcg,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "CG求解错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("spchol"), &evaluateSpchol,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Cholesky求解错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("spsolve"), &evaluateSpsolve,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "SparseLU求解错误: %1")});
}
