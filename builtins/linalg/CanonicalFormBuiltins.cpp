/*
 * Puts three matrix functions before the evaluator: each checks the count and shape of its
 * arguments, hands them as Eigen matrices to CanonicalForms, and wraps the results for
 * LinalgArguments::multiOutput. The first check that fails ends the call with its error result, an
 * ArgumentError for unsuitable input and a ComputationError where a decomposition or reordering
 * reports failure. The evaluators keep no state between calls, and registerAll ties them to their
 * names.
 */
#include "builtins/linalg/CanonicalFormBuiltins.h"

#include "builtins/linalg/CanonicalForms.h"
#include "builtins/linalg/LinalgArguments.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"

#include <algorithm>
#include <utility>
#include <vector>
#include <QCoreApplication>

using Result = CanonicalFormBuiltins::Result;

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CanonicalFormBuiltins", text); }

// Square matrices of one order, the first `count` arguments.
bool readSquares(const CallArguments& args, int count, std::vector<NVRMatrixDouble>* out,
                 Result* failure)
{
    // Sized once before the loop, so the references taken into the vector stay valid while it is
    // filled.
    out->resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        NVRMatrixDouble& m = (*out)[std::size_t(i)];
        if (!LinalgArguments::readMatrix(args.value(i), tr("参数必须是数值矩阵"), &m, failure))
            return false;
        // The first matrix is compared with itself and sets the order for the rest: a 3 x 3
        // followed by a 2 x 2 is refused at the second.
        if (!m.isSquare() || m.rows() != out->front().rows()) {
            *failure = makeResult(ArgumentError, tr("参数必须是同阶方阵"));
            return false;
        }
    }
    return true;
}

NVRMatrixDouble fromEigen(Eigen::MatrixXd m)
{
    return NVRMatrixDouble(std::move(m));
}

}  // namespace

// dgges gives A = Q * AA * Z'; the language's Q is that Q transposed.
Result CanonicalFormBuiltins::evaluateQz(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 2 && args.size() != 3)
        return makeResult(ArgumentError, tr("qz函数需要2个参数: qz(A, B)"));
    // The word is only checked: the real form is computed with or without it.
    if (args.size() == 3 && LinalgArguments::optionWord(args.value(2)) != QLatin1String("real"))
        return makeResult(ArgumentError, tr("qz的第三个参数应为 'real'"));
    std::vector<NVRMatrixDouble> m;
    Result failure;
    if (!readSquares(args, 2, &m, &failure))
        return failure;
    CanonicalForms::Qz f;
    if (!CanonicalForms::qz(std::as_const(m[0]).eigen(), std::as_const(m[1]).eigen(), &f))
        return makeResult(ComputationError, tr("QZ 分解未收敛"));
    // Copied rather than moved, and then used twice: as the leading value and as the first of the
    // four outputs.
    NVRMatrixDouble aa = fromEigen(f.s);
    // From A = Q * AA * Z' follows Q' * A * Z = AA, so only Q is transposed and Z goes out as it
    // is.
    return LinalgArguments::multiOutput(aa, {aa, fromEigen(std::move(f.t)), fromEigen(f.q.transpose()),
                                             fromEigen(std::move(f.z))});
}

// Scaling by powers of two only, so the permutation is the identity.
Result CanonicalFormBuiltins::evaluateBalance(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, tr("balance函数需要1个参数"));
    std::vector<NVRMatrixDouble> m;
    Result failure;
    if (!readSquares(args, 1, &m, &failure))
        return failure;
    Eigen::MatrixXd b;
    Eigen::VectorXd d;
    CanonicalForms::balance(std::as_const(m[0]).eigen(), &b, &d);
    const NVRMatrixDouble balanced = fromEigen(b);
    // With three outputs the scaling is a plain column and the permutation a column of 1-based
    // indices, 1, 2, 3 for order 3. With fewer, the same factors form the diagonal of a matrix T.
    if (OutputCount::current() >= 3) {
        Eigen::MatrixXd p(d.size(), 1);
        for (Eigen::Index i = 0; i < d.size(); ++i)
            p(i, 0) = double(i + 1);
        return LinalgArguments::multiOutput(balanced, {fromEigen(d), fromEigen(std::move(p)), balanced});
    }
    // The balanced matrix is passed as the leading value although it stands last in the list.
    return LinalgArguments::multiOutput(balanced, {fromEigen(Eigen::MatrixXd(d.asDiagonal())), balanced});
}

// A selected member of a complex pair moves the pair.
Result CanonicalFormBuiltins::evaluateOrdschur(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 3)
        return makeResult(ArgumentError, tr("ordschur函数需要3个参数: ordschur(U, T, select)"));
    std::vector<NVRMatrixDouble> m;
    Result failure;
    NVRMatrixDouble select;
    if (!readSquares(args, 2, &m, &failure)
        || !LinalgArguments::readMatrix(args.value(2), tr("参数必须是数值矩阵"), &select, &failure))
        return failure;
    const Eigen::MatrixXd& t = std::as_const(m[1]).eigen();
    // The same tolerance serves the test and the cleaning below, so an entry the test passed over
    // as zero is also set to zero.
    const double tol = CanonicalForms::formTolerance(t);
    if (!CanonicalForms::isQuasiTriangular(t, tol))
        return makeResult(ArgumentError, tr("T 必须是实 Schur 形式（上三角或带 2×2 块的准上三角）"));
    const std::vector<bool> picked = CanonicalForms::selection(std::as_const(select).eigen());
    // select holds one flag per diagonal position, not a list of positions: for order 3, [1 0 1]
    // picks the first and the third.
    if (Eigen::Index(picked.size()) != t.rows())
        return makeResult(ArgumentError, tr("select 的长度必须与矩阵阶数一致"));
    Eigen::MatrixXd u = std::as_const(m[0]).eigen();
    Eigen::MatrixXd ts = t;
    const auto count = std::count(picked.begin(), picked.end(), true);
    // With nothing or everything picked there is no order to change, so U and T go back exactly as
    // given, without the cleaning.
    if (count > 0 && count < long(picked.size())) {
        // LAPACK takes any nonzero subdiagonal entry for part of a 2 x 2 block, so remnants within
        // the tolerance must go first.
        ts = CanonicalForms::cleanedSchur(t, tol);
        if (!CanonicalForms::reorderSchur(picked, &u, &ts))
            return makeResult(ComputationError, tr("重排失败: 特征值过于接近，交换不稳定"));
    }
    NVRMatrixDouble us = fromEigen(std::move(u));
    return LinalgArguments::multiOutput(us, {us, fromEigen(std::move(ts))});
}

void CanonicalFormBuiltins::registerAll()
{
    // QT_TRANSLATE_NOOP only marks the text for extraction; it is stored untranslated beside its
    // context.
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("qz"), &evaluateQz,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "qz 计算失败: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("balance"), &evaluateBalance,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "balance 失败: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("ordschur"), &evaluateOrdschur,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "ordschur 失败: %1")});
}
