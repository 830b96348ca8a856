/*
 * Solves the polynomial eigenvalue problem by rewriting it as a linear one of order n p. The
 * arguments are read as square matrices of one size, lowest power first, and the last must be
 * invertible. When at most one output is wanted and that matrix is well conditioned, the
 * eigenvalues come from an ordinary eigenproblem; otherwise the generalized problem is solved with
 * vectors. Either way complex eigenvalues are reported as an error and the answer is sorted in
 * ascending order.
 */
#include "builtins/polynomials/PolyeigBuiltins.h"

#include "builtins/linalg/LinalgArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRMatrixDoubleLapack.h"
#include "core/OutputCount.h"
#include "core/NVRExpressionEvaluator.h"

#include <Eigen/Eigenvalues>
#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>
#include <QCoreApplication>

using Result = PolyeigBuiltins::Result;

namespace {

// One absolute tolerance for three tests: the imaginary part of an eigenvalue, that of an
// eigenvector entry, and a beta small enough to count as zero.
constexpr double kRealTol = 1e-8;

QString tr(const char* text) { return QCoreApplication::translate("PolyeigBuiltins", text); }

// C v = λ B v with v = (x, λx, ..., λ^(p-1) x).
void linearise(const std::vector<NVRMatrixDouble>& coefficients, Eigen::MatrixXd* c, Eigen::MatrixXd* b)
{
    // With p = 2 the blocks are C = [0 I; -A0 -A1] and B = [I 0; 0 A2]. For the scalars 6, -5, 1,
    // that is λ^2 - 5λ + 6, C is [0 1; -6 5] and B the identity, with eigenvalues 2 and 3.
    const Eigen::Index n = coefficients.front().rows();
    const Eigen::Index p = static_cast<Eigen::Index>(coefficients.size()) - 1;
    const Eigen::Index size = n * p;
    *c = Eigen::MatrixXd::Zero(size, size);
    *b = Eigen::MatrixXd::Zero(size, size);
    // These rows only state that each block of v is λ times the one before; with p = 1 there are
    // none.
    for (Eigen::Index i = 0; i + 1 < p; ++i) {
        c->block(i * n, (i + 1) * n, n, n).setIdentity();
        b->block(i * n, i * n, n, n).setIdentity();
    }
    for (Eigen::Index j = 0; j < p; ++j)
        c->block((p - 1) * n, j * n, n, n) = -coefficients[static_cast<std::size_t>(j)].eigen();
    b->block((p - 1) * n, (p - 1) * n, n, n) = coefficients.back().eigen();
}

// Below this reciprocal condition of the leading coefficient its inverse
// would spoil the values: the QZ iteration keeps them.
constexpr double kInverseRcond = 1e-8;

// The eigenvalues of the companion matrix B^-1 C, false when the leading
// coefficient is too ill-conditioned to invert.
bool valuesOnly(const std::vector<NVRMatrixDouble>& coefficients, Eigen::VectorXcd* values)
{
    const Eigen::Index n = coefficients.front().rows();
    const Eigen::Index p = static_cast<Eigen::Index>(coefficients.size()) - 1;
    const Eigen::PartialPivLU<Eigen::MatrixXd> lead(std::as_const(coefficients.back()).eigen());
    // Written as a negated comparison so that a NaN condition estimate is refused too.
    if (!(lead.rcond() > kInverseRcond))
        return false;
    const Eigen::Index size = n * p;
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(size, size);
    for (Eigen::Index i = 0; i + 1 < p; ++i)
        m.block(i * n, (i + 1) * n, n, n).setIdentity();
    // B differs from the identity only in its last diagonal block, so only the last block row
    // needs solving.
    for (Eigen::Index j = 0; j < p; ++j)
        m.block((p - 1) * n, j * n, n, n) = -lead.solve(std::as_const(coefficients[static_cast<std::size_t>(j)]).eigen());
    // A failure here also returns false, and the caller goes on to the generalized solver.
    return NVRMatrixDoubleLapack::generalEigen(m, values, nullptr);
}

// Eigenvalues ascending (infinite ones last), each vector kept with its value.
void sortByValue(NVRMatrixDouble* e, Eigen::MatrixXd* x)
{
    const Eigen::Index size = e->rows();
    std::vector<Eigen::Index> order(static_cast<std::size_t>(size));
    std::iota(order.begin(), order.end(), Eigen::Index(0));
    // Values and vectors are copied first because the loop below overwrites both in permuted
    // order.
    const Eigen::MatrixXd values = std::as_const(*e).eigen();
    // Infinity compares greater than any finite value, which puts it last; equal values keep the
    // solver's order.
    std::stable_sort(order.begin(), order.end(), [&values](Eigen::Index i, Eigen::Index j) { return values(i, 0) < values(j, 0); });
    const Eigen::MatrixXd vectors = *x;
    for (Eigen::Index k = 0; k < size; ++k) {
        (*e)(static_cast<int>(k), 0) = values(order[static_cast<std::size_t>(k)], 0);
        x->col(k) = vectors.col(order[static_cast<std::size_t>(k)]);
    }
}

}  // namespace

Result PolyeigBuiltins::evaluatePolyeig(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, tr("polyeig函数需要至少2个矩阵参数"));
    std::vector<NVRMatrixDouble> coefficients;
    for (int k = 0; k < args.size(); ++k) {
        NVRMatrixDouble m;
        Result failure;
        if (!LinalgArguments::readMatrix(args.value(k), tr("polyeig的所有参数都必须是矩阵"), &m, &failure))
            return failure;
        if (!m.isSquare())
            return makeResult(ArgumentError, tr("polyeig仅支持方阵"));
        // The block layout needs one common n, so each matrix is checked against the first.
        if (!coefficients.empty() && m.rows() != coefficients.front().rows())
            return makeResult(ArgumentError, tr("polyeig的所有矩阵尺寸必须一致"));
        coefficients.push_back(std::move(m));
    }
    const Eigen::Index n = coefficients.front().rows();
    // Checked before either path is chosen, so a singular leading matrix is an error however many
    // outputs are wanted.
    if (!Eigen::FullPivLU<Eigen::MatrixXd>(coefficients.back().eigen()).isInvertible())
        return makeResult(ComputationError, tr("polyeig的最高阶系数矩阵必须可逆"));
    // The values alone of a polynomial whose leading coefficient is well
    // conditioned: the standard problem of B^-1 C by dgeev, a fraction of
    // the QZ iteration with vectors.
    if (OutputCount::current() <= 1) {
        Eigen::VectorXcd lambda;
        if (valuesOnly(coefficients, &lambda)) {
            NVRMatrixDouble e(static_cast<int>(lambda.size()), 1);
            for (Eigen::Index k = 0; k < lambda.size(); ++k) {
                // Ends the call instead of trying the other path: the coefficients 1, 0, 1 have
                // eigenvalues i and -i, which this function does not support.
                if (std::abs(lambda(k).imag()) > kRealTol)
                    return makeResult(ComputationError, tr("polyeig暂仅支持具有实特征值的情况"));
                e(static_cast<int>(k), 0) = lambda(k).real();
            }
            // Sorts directly in the matrix's storage, which is a single column and therefore
            // contiguous.
            std::stable_sort(e.eigen().data(), e.eigen().data() + e.eigen().size());
            return matrixResult(std::move(e));
        }
    }
    Eigen::MatrixXd c;
    Eigen::MatrixXd b;
    linearise(coefficients, &c, &b);
    // The last argument asks for eigenvectors, which the code below reads.
    const Eigen::GeneralizedEigenSolver<Eigen::MatrixXd> solver(c, b, true);
    if (solver.info() != Eigen::Success)
        return makeResult(ComputationError, tr("polyeig广义特征值分解失败"));
    const Eigen::Index size = c.rows();
    NVRMatrixDouble e(static_cast<int>(size), 1);
    for (Eigen::Index k = 0; k < size; ++k) {
        const std::complex<double> alpha = solver.alphas()(k);
        const double beta = solver.betas()(k);
        // An eigenvalue is alpha / beta, so a vanishing beta stands for an infinite one and must
        // be caught before the division.
        if (std::abs(beta) < kRealTol) {
            e(static_cast<int>(k), 0) = std::numeric_limits<double>::infinity();
            continue;
        }
        const std::complex<double> lambda = alpha / beta;
        if (std::abs(lambda.imag()) > kRealTol)
            return makeResult(ComputationError, tr("polyeig暂仅支持具有实特征值的情况"));
        e(static_cast<int>(k), 0) = lambda.real();
    }
    // Each vector stacks x, λx and so on, so its first n rows are the x that is wanted.
    const Eigen::MatrixXcd leading = solver.eigenvectors().topRows(n);
    // The size test comes first because maxCoeff needs at least one element.
    if (leading.size() > 0 && leading.imag().cwiseAbs().maxCoeff() > kRealTol)
        return makeResult(ComputationError, tr("polyeig暂不支持需要复特征向量的情况"));
    Eigen::MatrixXd x = leading.real();
    // Taking the top rows changes the length, so each column is scaled to norm 1 again; a zero
    // column is left alone to avoid dividing by zero.
    for (Eigen::Index k = 0; k < x.cols(); ++k) {
        const double length = x.col(k).norm();
        if (length > 0.0)
            x.col(k) /= length;
    }
    sortByValue(&e, &x);
    // This copy must be made before e is moved into the output list. It is the column shown for a
    // single output, while the list holds X and then the eigenvalues.
    NVRMatrixDouble shown = e;
    return LinalgArguments::multiOutput(std::move(shown), {NVRMatrixDouble(std::move(x)), std::move(e)});
}

void PolyeigBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("polyeig"), &evaluatePolyeig,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "polyeig计算错误: %1")});
}
