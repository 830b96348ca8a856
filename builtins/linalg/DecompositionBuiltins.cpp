#include "builtins/linalg/DecompositionBuiltins.h"

#include "builtins/linalg/LinalgArguments.h"
#include "builtins/linalg/MatrixNorms.h"
#include "builtins/linalg/SpectralKernels.h"
#include "core/AbandonableCall.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRMatrixDoubleLapack.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"

#include <Eigen/Eigenvalues>
#include <lapacke.h>

#include <algorithm>
#include <memory>
#include <vector>
#include <QCoreApplication>

using Result = DecompositionBuiltins::Result;

namespace {

QString tr(const char* text) { return QCoreApplication::translate("DecompositionBuiltins", text); }

// The economy-size option of qr and svd: "0" for the number 0, else the
// option word of a text.
QString economyOption(const Result& value)
{
    double x = 1.0;
    if (NVRExpressionEvaluator::scalarOf(value, &x, nullptr))
        return x == 0.0 ? QStringLiteral("0") : QString();
    return LinalgArguments::optionWord(value);
}

// The one matrix argument of a factorisation; false with *failure set.
bool readOne(const CallArguments& args, const char* countText, const char* matrixText,
             NVRMatrixDouble* a, Result* failure)
{
    if (args.size() != 1) {
        *failure = makeResult(ArgumentError, tr(countText));
        return false;
    }
    return LinalgArguments::readMatrix(args.value(0), tr(matrixText), a, failure);
}

// Row vector p with A(p, :) = L * U, from the permutation matrix P * A = L * U.
NVRMatrixDouble permutationVector(const NVRMatrixDouble& p)
{
    NVRMatrixDouble v(1, p.rows());
    for (int i = 0; i < p.rows(); ++i)
        for (int j = 0; j < p.cols(); ++j)
            if (p(i, j) != 0.0)
                v(0, i) = j + 1;
    return v;
}

// P' * L: row i of L goes to the row P sends it to (moved, not multiplied).
NVRMatrixDouble rowsPermuted(const NVRMatrixDouble& l, const NVRMatrixDouble& p)
{
    const NVRMatrixDouble order = permutationVector(p);
    const Eigen::MatrixXd& from = l.eigen();
    Eigen::MatrixXd moved(from.rows(), from.cols());
    for (Eigen::Index j = 0; j < from.cols(); ++j)
        for (Eigen::Index i = 0; i < from.rows(); ++i)
            moved(Eigen::Index(order.eigen()(0, i)) - 1, j) = from(i, j);
    return NVRMatrixDouble(std::move(moved));
}

// R upper triangular with R' R = A from A's upper triangle; false when A is
// not positive definite, or the factor could not be formed at all.
bool upperFactor(const NVRMatrixDouble& a, Eigen::MatrixXd* r)
{
    if (a.isEmpty()) {
        r->resize(0, 0);
        return true;
    }
    try {
        return NVRMatrixDoubleLapack::upperCholesky(a.eigen(), r);
    } catch (const InterruptPoll::Stopped&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// The factors of an m x n matrix with no elements: L is m x min(m, n), U is
// min(m, n) x n and P the m x m identity, as for any shape.
MatrixTripleResult emptyFactors(int m, int n)
{
    const int k = std::min(m, n);
    MatrixTripleResult f;
    f.first = NVRMatrixDouble(Eigen::MatrixXd(Eigen::MatrixXd::Identity(m, k)));
    f.second = NVRMatrixDouble(k, n);
    f.third = NVRMatrixDouble(Eigen::MatrixXd(Eigen::MatrixXd::Identity(m, m)));
    f.ok = true;
    return f;
}

// The strict lower part of the unit lower factor over the upper factor
// (for an empty matrix, its m x n zeros).
Eigen::MatrixXd packedFactors(const Eigen::MatrixXd& l, const Eigen::MatrixXd& u)
{
    if (l.size() == 0 || u.size() == 0)
        return Eigen::MatrixXd::Zero(l.rows(), u.cols());
    Eigen::MatrixXd y = u.triangularView<Eigen::Upper>();
    y.triangularView<Eigen::StrictlyLower>() = l.triangularView<Eigen::StrictlyLower>();
    return y;
}

}  // namespace

// R upper triangular with R' * R = A, read from the upper triangle of A;
// chol(A, 'lower') gives L = R' with L * L' = A.
Result DecompositionBuiltins::evaluateChol(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("chol函数需要1个参数"));
    bool lower = false;
    if (args.size() == 2) {
        const QString option = LinalgArguments::optionWord(args.value(1));
        if (option != QLatin1String("lower") && option != QLatin1String("upper"))
            return makeResult(ArgumentError, tr("chol的第二个参数应为 'lower' 或 'upper'"));
        lower = option == QLatin1String("lower");
    }
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("chol函数需要矩阵参数"), &a, &failure))
        return failure;
    if (!a.isSquare())
        return makeResult(ArgumentError, tr("Cholesky分解需要方阵"));
    Eigen::MatrixXd r;
    if (!upperFactor(a, &r))
        return makeResult(ComputationError, tr("Cholesky分解失败，矩阵不是正定的"));
    if (lower)
        r.transposeInPlace();
    return matrixResult(NVRMatrixDouble(std::move(r)));
}

// [L, U, P] with P * A = L * U; [L, U] with A = L * U (L row-permuted);
// lu(A, 'vector') gives P as a row of indices. One output is both factors
// packed in one matrix, L - I + U, as the row-exchanging factorisation
// leaves them.
Result DecompositionBuiltins::evaluateLU(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("lu函数需要1个参数"));
    bool vectorForm = false;
    if (args.size() == 2) {
        const QString option = LinalgArguments::optionWord(args.value(1));
        if (option != QLatin1String("vector") && option != QLatin1String("matrix"))
            return makeResult(ArgumentError, tr("lu的第二个参数应为 'vector' 或 'matrix'"));
        vectorForm = option == QLatin1String("vector");
    }
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("lu函数需要矩阵参数"), &a, &failure))
        return failure;
    if (!a.isSquare() && !a.isEmpty())
        return makeResult(ArgumentError, tr("LU分解需要方阵"));
    MatrixTripleResult f = a.isEmpty() ? emptyFactors(a.rows(), a.cols()) : a.lu();
    if (!f.ok)
        return makeResult(ComputationError, tr("LU分解失败"));
    // Two outputs give the row-permuted factor, so that A = L * U.
    NVRMatrixDouble first = OutputCount::current() == 2 ? rowsPermuted(f.first, f.third) : f.first;
    NVRMatrixDouble p = vectorForm ? permutationVector(f.third) : std::move(f.third);
    // The packed form is the one output's value only.
    NVRMatrixDouble packed = OutputCount::current() >= 2
        ? NVRMatrixDouble()
        : NVRMatrixDouble(packedFactors(std::as_const(f.first).eigen(), std::as_const(f.second).eigen()));
    return LinalgArguments::multiOutput(std::move(packed), {std::move(first), std::move(f.second), std::move(p)});
}

// [Q, R] = qr(A) with Q m x m; qr(A, 0) and qr(A, 'econ') the economy size.
// One output shows R.
Result DecompositionBuiltins::evaluateQr(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("qr函数需要1个参数"));
    bool economy = false;
    if (args.size() == 2) {
        const QString option = economyOption(args.value(1));
        if (option != QLatin1String("0") && option != QLatin1String("econ"))
            return makeResult(ArgumentError, tr("qr的第二个参数应为 0 或 'econ'"));
        economy = true;
    }
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("qr函数需要矩阵参数"), &a, &failure))
        return failure;
    if (a.isEmpty()) {
        // Q spans the rows (its first min(m, n) = 0 columns in economy size); R has A's columns.
        const int k = economy ? std::min(a.rows(), a.cols()) : a.rows();
        NVRMatrixDouble q(Eigen::MatrixXd(Eigen::MatrixXd::Identity(a.rows(), k)));
        NVRMatrixDouble r(k, a.cols());
        NVRMatrixDouble shown = r;
        return LinalgArguments::multiOutput(std::move(shown), {std::move(q), std::move(r)});
    }
    if (economy || a.rows() <= a.cols()) {
        MatrixPairResult f = a.qr();
        if (!f.ok)
            return makeResult(ComputationError, tr("QR分解失败"));
        NVRMatrixDouble r = f.second;
        return LinalgArguments::multiOutput(std::move(r), {std::move(f.first), std::move(f.second)});
    }
    const Eigen::HouseholderQR<Eigen::MatrixXd> qr(std::as_const(a).eigen());
    NVRMatrixDouble q(Eigen::MatrixXd(qr.householderQ()));
    NVRMatrixDouble r(Eigen::MatrixXd(qr.matrixQR().triangularView<Eigen::Upper>()));
    NVRMatrixDouble shown = r;
    return LinalgArguments::multiOutput(std::move(shown), {std::move(q), std::move(r)});
}

// One output: the singular values as a column; three: [U, S, V].
// svd(A, 'econ') keeps min(m, n) columns of U and V; svd(A, 0) does so
// only for a tall A, where it drops U's columns.
Result DecompositionBuiltins::evaluateSvd(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("svd函数需要1个参数"));
    QString option;
    if (args.size() == 2) {
        option = economyOption(args.value(1));
        if (option != QLatin1String("0") && option != QLatin1String("econ"))
            return makeResult(ArgumentError, tr("svd的第二个参数应为 0 或 'econ'"));
    }
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("svd函数需要矩阵参数"), &a, &failure))
        return failure;
    // The values alone skip forming U and V, most of the work.
    if (OutputCount::current() <= 1) {
        const Eigen::VectorXd s = MatrixNorms::singularValues(std::as_const(a).eigen());
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(s)));
    }
    MatrixTripleResult f = a.svd();
    if (!f.ok)
        return makeResult(ComputationError, tr("SVD分解失败"));
    const int k = std::min(a.rows(), a.cols());
    NVRMatrixDouble sigma(k, 1);
    for (int i = 0; i < k; ++i)
        sigma(i, 0) = f.second(i, i);
    const bool economy = option == QLatin1String("econ") || (option == QLatin1String("0") && a.rows() > a.cols());
    if (economy) {
        f.first = NVRMatrixDouble(Eigen::MatrixXd(std::as_const(f.first).eigen().leftCols(k)));
        f.second = NVRMatrixDouble(Eigen::MatrixXd(std::as_const(f.second).eigen().topLeftCorner(k, k)));
        f.third = NVRMatrixDouble(Eigen::MatrixXd(std::as_const(f.third).eigen().leftCols(k)));
    }
    return LinalgArguments::multiOutput(std::move(sigma),
                                        {std::move(f.first), std::move(f.second), std::move(f.third)});
}

// [P, H] with A = P * H * P', H upper Hessenberg; one output shows H.
Result DecompositionBuiltins::evaluateHess(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("hess函数需要1个或2个参数"));
    if (args.size() == 2) {
        const QString option = LinalgArguments::optionWord(args.value(1));
        if (option != QLatin1String("balance") && option != QLatin1String("nobalance"))
            return makeResult(ArgumentError, tr("hess第二个参数应为 'balance' 或 'nobalance'"));
    }
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("hess函数需要矩阵参数"), &a, &failure))
        return failure;
    if (!a.isSquare())
        return makeResult(ArgumentError, tr("hess函数需要方阵"));
    if (a.isEmpty())
        return LinalgArguments::multiOutput(NVRMatrixDouble(), {NVRMatrixDouble(), NVRMatrixDouble()});
    // LAPACK's blocked reduction (dgehrd, then dorghr for P), as scipy's
    // hessenberg: Eigen's unblocked one takes four times as long at n = 300.
    // One long call with no place to poll Ctrl+C: a large one runs where
    // the key can leave it, on its own copy.
    struct Call {
        Eigen::MatrixXd h, q;
        Eigen::VectorXd tau;
        lapack_int info = 0;
    };
    const auto c = std::make_shared<Call>();
    c->h = std::as_const(a).eigen();
    const lapack_int n = static_cast<lapack_int>(c->h.rows());
    c->tau.resize(std::max(1, n - 1));
    AbandonableCall::run(4.0 * double(n) * n * n, [c, n] {
        c->info = LAPACKE_dgehrd(LAPACK_COL_MAJOR, n, 1, n, c->h.data(), n, c->tau.data());
        if (c->info != 0)
            return;
        c->q = c->h;
        c->info = LAPACKE_dorghr(LAPACK_COL_MAJOR, n, 1, n, c->q.data(), n, c->tau.data());
        for (lapack_int j = 0; j + 2 < n; ++j)
            c->h.col(j).tail(n - j - 2).setZero();
    });
    if (c->info != 0)
        return makeResult(GeneralError, tr("Hessenberg分解失败"));
    NVRMatrixDouble hm(std::move(c->h));
    NVRMatrixDouble p(std::move(c->q));
    NVRMatrixDouble shown = hm;
    return LinalgArguments::multiOutput(std::move(shown), {std::move(p), std::move(hm)});
}

namespace {

// k of eigs and svds: a positive whole number; min(limit, 6) by default.
bool readCount(const CallArguments& args, Eigen::Index limit, const char* name,
               Eigen::Index* k, Result* failure)
{
    *k = std::min<Eigen::Index>(limit, 6);
    if (args.size() < 2)
        return true;
    double x = 0.0;
    if (!LinalgArguments::readScalar(args.value(1), QCoreApplication::translate("DecompositionBuiltins", "%1的k必须是正整数").arg(QLatin1String(name)), &x, failure))
        return false;
    int q = 0;
    if (!isNearInteger(x, &q) || q <= 0) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("DecompositionBuiltins", "%1的k必须是正整数").arg(QLatin1String(name)));
        return false;
    }
    *k = std::min<Eigen::Index>(limit, q);
    return true;
}

}  // namespace

// eigs(A[, k]): the k eigenvalues of largest modulus (6 by default) as a
// column, largest first; only those k computed on a large matrix.
Result DecompositionBuiltins::evaluateEigs(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("eigs函数需要1或2个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("eigs函数需要矩阵参数"), &a, &failure))
        return failure;
    if (!a.isSquare())
        return makeResult(ArgumentError, tr("eigs函数需要方阵"));
    Eigen::Index k = 0;
    if (!readCount(args, a.rows(), "eigs", &k, &failure))
        return failure;
    const Eigen::VectorXcd values = SpectralKernels::largestEigenvalues(std::as_const(a).eigen(), k);
    Result out = matrixResult(NVRMatrixDouble(Eigen::MatrixXd(values.real())));
    if (values.size() > 0 && values.imag().cwiseAbs().maxCoeff() > 1e-10 * std::max(1.0, values.cwiseAbs().maxCoeff()))
        out.errorMessage = tr("警告: 特征值含复数，存储值只保留实部");
    return out;
}

namespace {

// P * L for a permutation matrix P whose column i holds its 1 in row
// rowOf[i], each column scattered by those rows: a dense product would take
// seconds on a large matrix with no place to hear Ctrl+C, and gives the same
// numbers.
Eigen::MatrixXd permutedRows(const std::vector<Eigen::Index>& rowOf, const Eigen::MatrixXd& l)
{
    Eigen::MatrixXd out(l.rows(), l.cols());
    long long work = 0;
    for (Eigen::Index c = 0; c < l.cols(); ++c) {
        InterruptPoll::stopAfter(&work, l.rows());
        for (Eigen::Index i = 0; i < l.rows(); ++i)
            out(rowOf[static_cast<std::size_t>(i)], c) = l(i, c);
    }
    return out;
}

// Between the steps of a large factorisation: each fills fresh matrices,
// which takes a while on its own.
void stopIfRequested()
{
    if (InterruptPoll::requested())
        throw InterruptPoll::Stopped();
}

}  // namespace

// [L, D, P] = ldl(A) with P' * A * P = L * D * L' for a symmetric A (L unit
// lower triangular, D block diagonal with 1 x 1 and 2 x 2 blocks). With one
// or two outputs L is P * L, the permuted factor with A = L * D * L'.
Result DecompositionBuiltins::evaluateLdl(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    NVRMatrixDouble a;
    Result failure;
    if (!readOne(args, QT_TRANSLATE_NOOP("DecompositionBuiltins", "ldl函数需要1个参数"), QT_TRANSLATE_NOOP("DecompositionBuiltins", "ldl函数需要矩阵参数"), &a, &failure))
        return failure;
    if (!a.isSquare())
        return makeResult(ArgumentError, tr("ldl函数需要方阵"));
    Eigen::MatrixXd l, d, p;
    std::vector<Eigen::Index> rowOf;
    if (!SpectralKernels::ldl(std::as_const(a).eigen(), &l, &d, &p, &rowOf))
        return makeResult(ComputationError, tr("LDL分解失败（矩阵必须是对称的）"));
    stopIfRequested();
    const NVRMatrixDouble permuted(permutedRows(rowOf, l));
    const NVRMatrixDouble first = OutputCount::current() >= 3 ? NVRMatrixDouble(std::move(l)) : permuted;
    stopIfRequested();
    return LinalgArguments::multiOutput(permuted, {first, NVRMatrixDouble(std::move(d)), NVRMatrixDouble(std::move(p))});
}

// [U, T] = schur(A) with A = U * T * U'; one output shows T.
Result DecompositionBuiltins::evaluateSchur(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    NVRMatrixDouble a;
    Result failure;
    if (!readOne(args, QT_TRANSLATE_NOOP("DecompositionBuiltins", "schur函数需要1个参数"), QT_TRANSLATE_NOOP("DecompositionBuiltins", "schur函数需要矩阵参数"), &a, &failure))
        return failure;
    if (!a.isSquare())
        return makeResult(ArgumentError, tr("schur函数需要方阵"));
    Eigen::MatrixXd u, t;
    if (!SpectralKernels::realSchur(std::as_const(a).eigen(), &u, &t))
        return makeResult(ComputationError, tr("Schur分解未收敛"));
    NVRMatrixDouble shown(t);
    return LinalgArguments::multiOutput(std::move(shown), {NVRMatrixDouble(u), NVRMatrixDouble(t)});
}

// svds(A[, k]): the k largest singular values (6 by default) as a column;
// only those k computed on a large matrix.
Result DecompositionBuiltins::evaluateSvds(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("svds函数需要1或2个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("svds函数需要矩阵参数"), &a, &failure))
        return failure;
    Eigen::Index k = 0;
    if (!readCount(args, std::min(a.rows(), a.cols()), "svds", &k, &failure))
        return failure;
    const Eigen::VectorXd s = SpectralKernels::largestSingularValues(std::as_const(a).eigen(), k);
    return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(s)));
}

void DecompositionBuiltins::registerAll()
{
    const auto add = [](const char* name, BuiltinTable::Function fn,
                        BuiltinTable::Failure failure = BuiltinTable::Failure()) {
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(name), std::move(fn), std::move(failure));
    };
    add("chol", &evaluateChol,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Cholesky分解计算错误: %1")});
    add("lu", &evaluateLU,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "LU分解计算错误: %1")});
    add("qr", &evaluateQr,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "QR分解计算错误: %1")});
    add("svd", &evaluateSvd,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "SVD分解计算错误: %1")});
    add("hess", &evaluateHess,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Hessenberg分解错误: %1")});
    add("eigs", &evaluateEigs,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "eigs计算错误: %1")});
    add("ldl", &evaluateLdl,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "LDL分解错误: %1")});
    add("schur", &evaluateSchur,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Schur分解错误: %1")});
    add("svds", &evaluateSvds,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "svds计算错误: %1")});
}
