/*
 * Implements the matrix functions expm, logm, sqrtm and funm, and the angle between two column
 * spaces. The evaluators check their arguments and pass the matrix to MatrixFunctionKernels; funm
 * does so for five names and sends other names and handles through an eigenvector decomposition
 * that demands real eigenvalues and eigenvectors. Square roots share one path, whether asked for
 * by sqrtm or by funm. A result that is usable but doubtful carries its warning in errorMessage,
 * whereas a refused one is built by makeResult with an error status.
 */
#include "builtins/linalg/MatrixFunctionBuiltins.h"

#include "builtins/linalg/HandleArgument.h"
#include "builtins/linalg/LinalgArguments.h"
#include "builtins/linalg/MatrixFunctionKernels.h"
#include "builtins/linalg/MatrixNorms.h"
#include "core/AbandonableCall.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/ExceptionText.h"
#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"

#include <Eigen/Eigenvalues>
#include <Eigen/LU>

#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <QCoreApplication>

using Result = MatrixFunctionBuiltins::Result;

namespace {

using Complex = std::complex<double>;

constexpr double kHalfPi = 1.5707963267948966;
// Imaginary parts below this share of the result's scale are rounding.
constexpr double kRealShare = 1e-10;

QString tr(const char* text) { return QCoreApplication::translate("MatrixFunctionBuiltins", text); }

// Message texts for readSquare, still untranslated; tr looks up just the one that is needed.
// Callers fill them by position: wrong argument count, not a matrix, not square.
struct SquareTexts {
    const char* count;
    const char* matrix;
    const char* square;
};

// Checks the count before touching args.value(0), then the type, then the shape, so the user sees
// the most basic mistake first. On false, *failure is ready to return.
bool readSquare(const CallArguments& args, const SquareTexts& texts, NVRMatrixDouble* a,
                Result* failure)
{
    if (args.size() != 1) {
        *failure = makeResult(ArgumentError, tr(texts.count));
        return false;
    }
    if (!LinalgArguments::readMatrix(args.value(0), tr(texts.matrix), a, failure))
        return false;
    if (!a->isSquare()) {
        *failure = makeResult(ArgumentError, tr(texts.square));
        return false;
    }
    return true;
}

// Stores the real part alone, as the result type is a real matrix. An imaginary share of 1e-14 is
// dropped silently, while one of 1e-3 attaches the warning, because what is stored is then not the
// whole answer.
Result realPartOf(const Eigen::MatrixXcd& m, const QString& warning)
{
    Result out = matrixResult(NVRMatrixDouble(Eigen::MatrixXd(m.real())));
    if (MatrixFunctionKernels::relativeImaginary(m) > kRealShare)
        out.errorMessage = warning;
    return out;
}

Result sqrtmOf(const NVRMatrixDouble& a)
{
    // The symmetric route is tried first: it maps real eigenvalues and yields a real root, so
    // neither warning can apply. A matrix it declines goes to the general complex root.
    Eigen::MatrixXd positive;
    if (MatrixFunctionKernels::ofSymmetricPositive(std::as_const(a).eigen(), [](double v) { return std::sqrt(v); }, &positive))
        return matrixResult(NVRMatrixDouble(std::move(positive)));
    bool singular = false;
    const Eigen::MatrixXcd root = MatrixFunctionKernels::sqrt(a.eigen(), &singular);
    Result out = realPartOf(root, QCoreApplication::translate("MatrixFunctionBuiltins", "警告: sqrtm结果含复数，存储值只保留实部"));
    // There is one message slot, and the warning about a lost imaginary part takes precedence over
    // the one about singularity.
    if (singular && out.errorMessage.isEmpty())
        out.errorMessage = QCoreApplication::translate("MatrixFunctionBuiltins", "警告: 矩阵奇异，可能不存在平方根");
    return out;
}

// Maps one eigenvalue through a function name of the table; false for a
// name outside it.
bool applyNamedScalarFunction(const QString& name, double x, double* out)
{
    static const QHash<QString, std::function<double(double)>> table = {
        {QStringLiteral("exp"), [](double v) { return std::exp(v); }},
        {QStringLiteral("log"), [](double v) { return std::log(v); }},
        {QStringLiteral("log10"), [](double v) { return std::log10(v); }},
        {QStringLiteral("log2"), [](double v) { return std::log2(v); }},
        {QStringLiteral("sqrt"), [](double v) { return std::sqrt(v); }},
        {QStringLiteral("sin"), [](double v) { return std::sin(v); }},
        {QStringLiteral("cos"), [](double v) { return std::cos(v); }},
        {QStringLiteral("tan"), [](double v) { return std::tan(v); }},
        {QStringLiteral("abs"), [](double v) { return std::abs(v); }},
        {QStringLiteral("square"), [](double v) { return v * v; }},
        {QStringLiteral("cube"), [](double v) { return v * v * v; }},
        {QStringLiteral("identity"), [](double v) { return v; }},
        {QStringLiteral("linear"), [](double v) { return v; }},
    };
    // Reciprocals stay outside the table because they can fail. An eigenvalue of 4 maps to 0.25,
    // but one within 1e-12 of zero throws, and the caller turns that into a computation error.
    if (name == QLatin1String("inv") || name == QLatin1String("reciprocal")) {
        if (std::abs(x) < 1e-12)
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "funm: 被映射的特征值接近零，无法求倒数"));
        *out = 1.0 / x;
        return true;
    }
    const auto it = table.constFind(name);
    if (it == table.constEnd())
        return false;
    *out = it.value()(x);
    return true;
}

// f(A) = V * f(D) * inv(V) for a diagonalisable A with real eigenvalues.
Result funmByEigenvectors(NVRExpressionEvaluator& ev, const NVRMatrixDouble& a,
                          const HandleArgument::Reading& fun, const QString& written)
{
    Eigen::VectorXcd values;
    Eigen::MatrixXcd vectors;
    // A failed decomposition becomes funm's own message here instead of leaving the function as an
    // exception.
    try {
        a.complexEigen(&values, &vectors);
    } catch (const std::runtime_error&) {
        return makeResult(ComputationError, QCoreApplication::translate("MatrixFunctionBuiltins", "funm特征分解失败"));
    }
    std::unique_ptr<FunctionHandle> handle;
    // The handle is built and its parameter count checked once, before the loop that calls it for
    // each eigenvalue. It stays null for a named function, and that null selects the table below.
    if (fun.kind == HandleArgument::Handle) {
        handle = std::make_unique<FunctionHandle>(HandleArgument::callable(&ev, fun));
        if (handle->parsed().parameters.size() != 1)
            return makeResult(ArgumentError, QCoreApplication::translate("MatrixFunctionBuiltins", "funm函数句柄必须接受一个输入变量"));
    }
    const Eigen::Index n = values.size();
    Eigen::VectorXcd mapped(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        // The mapping takes a real number, so a truly complex eigenvalue ends the call. The
        // rotation [0 -1; 1 0], with eigenvalues i and -i, is refused here; an imaginary part up
        // to 1e-9 counts as rounding and is dropped.
        if (std::abs(values(i).imag()) > 1e-9)
            return makeResult(ComputationError, QCoreApplication::translate("MatrixFunctionBuiltins", "funm暂仅支持具有实特征值的矩阵"));
        double y = 0.0;
        if (handle) {
            QString error;
            if (!handle->evaluateScalar({values(i).real()}, &y, &error))
                return makeResult(ComputationError, error);
        } else {
            try {
                if (!applyNamedScalarFunction(fun.text, values(i).real(), &y))
                    return makeResult(ComputationError, QCoreApplication::translate("MatrixFunctionBuiltins", "funm暂不支持的函数映射: %1").arg(written));
            } catch (const std::runtime_error& e) {
                return makeResult(ComputationError, ExceptionText::of(e));
            }
        }
        mapped(i) = y;
    }
    // This must come before the next test, since maxCoeff needs at least one element.
    if (vectors.size() == 0)
        return makeResult(ComputationError, QCoreApplication::translate("MatrixFunctionBuiltins", "funm特征向量计算失败"));
    if (vectors.imag().cwiseAbs().maxCoeff() > 1e-9)
        return makeResult(ComputationError, QCoreApplication::translate("MatrixFunctionBuiltins", "funm暂不支持需要复特征向量的情况"));
    // A defective matrix such as [1 1; 0 1] has too few independent eigenvectors, so inv(V) does
    // not exist. Full pivoting reveals the rank, and inverse() may be used only after
    // isInvertible() has said yes.
    const Eigen::FullPivLU<Eigen::MatrixXcd> lu(vectors);
    if (!lu.isInvertible())
        return makeResult(ComputationError, QCoreApplication::translate("MatrixFunctionBuiltins", "funm计算失败：特征向量矩阵不可逆"));
    // The diagonal factor scales column i of V by f of eigenvalue i, so mapped must keep the order
    // of the eigenvectors. For A = [2 1; 1 2] and square, the eigenvalues 1 and 3 map to 1 and 9,
    // and the product is [5 4; 4 5], which is A * A.
    const Eigen::MatrixXcd r = vectors * mapped.asDiagonal() * lu.inverse();
    // The limit is looser than the 1e-9 above because multiplying by inv(V) can magnify rounding.
    // What remains below it is discarded with the imaginary part.
    if (r.imag().cwiseAbs().maxCoeff() > 1e-7)
        return makeResult(ComputationError, QCoreApplication::translate("MatrixFunctionBuiltins", "funm计算结果包含显著的复数部分"));
    return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(r.real())));
}

}  // namespace

Result MatrixFunctionBuiltins::evaluateExpm(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    NVRMatrixDouble a;
    Result failure;
    if (!readSquare(args, {QT_TRANSLATE_NOOP("MatrixFunctionBuiltins", "expm函数需要1个参数"), QT_TRANSLATE_NOOP("MatrixFunctionBuiltins", "expm函数需要矩阵参数"), QT_TRANSLATE_NOOP("MatrixFunctionBuiltins", "expm函数需要方阵")}, &a, &failure))
        return failure;
    return matrixResult(NVRMatrixDouble(MatrixFunctionKernels::exp(std::as_const(a).eigen())));
}

Result MatrixFunctionBuiltins::evaluateLogm(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    NVRMatrixDouble a;
    Result failure;
    if (!readSquare(args, {QT_TRANSLATE_NOOP("MatrixFunctionBuiltins", "logm函数需要1个参数"), QT_TRANSLATE_NOOP("MatrixFunctionBuiltins", "logm函数需要矩阵参数"), QT_TRANSLATE_NOOP("MatrixFunctionBuiltins", "logm函数需要方阵")}, &a, &failure))
        return failure;
    // The logarithm of an empty matrix is empty; returning here keeps it away from the kernel.
    if (a.isEmpty())
        return matrixResult(NVRMatrixDouble());
    // The eigenvalue check and the Schur-Parlett logarithm run seconds
    // in single calls: apart, so that Ctrl+C ends the line at once.
    const double n = a.rows();
    // The first argument is a work estimate that grows with the cube of n, as dense decompositions
    // do; n is a double so that the product cannot overflow an integer. The lambda captures
    // nothing: it gets the matrix as a parameter and returns its result by value, with nullopt
    // when the kernel finds no logarithm. Keep it free of references to locals of this function,
    // since the call may be given up before the work ends.
    std::optional<Eigen::MatrixXd> out = AbandonableCall::value(
        40.0 * n * n * n,
        [](const Eigen::MatrixXd& m) -> std::optional<Eigen::MatrixXd> {
            Eigen::MatrixXd log;
            if (!MatrixFunctionKernels::log(m, &log))
                return std::nullopt;
            return log;
        },
        std::as_const(a).eigen());
    if (!out)
        return makeResult(ComputationError, tr("logm函数需要正定矩阵"));
    return matrixResult(NVRMatrixDouble(std::move(*out)));
}

Result MatrixFunctionBuiltins::evaluateSqrtm(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    NVRMatrixDouble a;
    Result failure;
    if (!readSquare(args, {QT_TRANSLATE_NOOP("MatrixFunctionBuiltins", "sqrtm函数需要1个参数"), QT_TRANSLATE_NOOP("MatrixFunctionBuiltins", "sqrtm函数需要矩阵参数"), QT_TRANSLATE_NOOP("MatrixFunctionBuiltins", "sqrtm函数需要方阵")}, &a, &failure))
        return failure;
    return sqrtmOf(a);
}

// exp, log, sqrt, sin and cos use the matrix functions themselves; other
// names and handles map the eigenvalues of a diagonalisable matrix.
Result MatrixFunctionBuiltins::evaluateFunm(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, tr("funm函数需要2个参数: funm(A, fun)"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("funm的第一个参数必须是矩阵"), &a, &failure))
        return failure;
    if (!a.isSquare())
        return makeResult(ArgumentError, tr("funm函数仅支持方阵输入"));
    const HandleArgument::Reading fun = HandleArgument::of(args.value(1));
    // The argument as the user wrote it, kept for the messages about an unsupported function.
    const QString written = args.isText(1) ? args.textOf(1).trimmed() : args.text(1);
    // Tested before emptiness, so an argument that cannot be read as a function is reported even
    // when the matrix is empty.
    if (fun.kind == HandleArgument::Invalid)
        return makeResult(ComputationError, tr("funm暂不支持的函数映射: %1").arg(written));
    if (a.isEmpty())
        return matrixResult(NVRMatrixDouble());
    // These names leave before the eigenvector route and so escape its limits. The exponential of
    // the defective [1 1; 0 1] is [e e; 0 e], which funmByEigenvectors could not compute for want
    // of an invertible V.
    if (fun.kind == HandleArgument::Name) {
        if (fun.text == QLatin1String("exp"))
            return matrixResult(NVRMatrixDouble(MatrixFunctionKernels::exp(std::as_const(a).eigen())));
        if (fun.text == QLatin1String("sin"))
            return matrixResult(NVRMatrixDouble(MatrixFunctionKernels::sin(std::as_const(a).eigen())));
        if (fun.text == QLatin1String("cos"))
            return matrixResult(NVRMatrixDouble(MatrixFunctionKernels::cos(std::as_const(a).eigen())));
        if (fun.text == QLatin1String("sqrt"))
            return sqrtmOf(a);
        Eigen::MatrixXd out;
        if (fun.text == QLatin1String("log")) {
            if (!MatrixFunctionKernels::log(std::as_const(a).eigen(), &out))
                return makeResult(ComputationError, tr("logm函数需要正定矩阵"));
            return matrixResult(NVRMatrixDouble(std::move(out)));
        }
    }
    return funmByEigenvectors(ev, a, fun, written);
}

// Largest principal angle between the column spaces, from orthonormal bases:
// asin(min(1, ||Qb - Qa Qa' Qb||)), accurate for small angles too.
Result MatrixFunctionBuiltins::evaluateSubspace(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, tr("subspace函数需要2个矩阵参数"));
    NVRMatrixDouble a;
    NVRMatrixDouble b;
    Result failure;
    const QString message = tr("subspace函数的参数必须为矩阵");
    if (!LinalgArguments::readMatrix(args.value(0), message, &a, &failure)
        || !LinalgArguments::readMatrix(args.value(1), message, &b, &failure))
        return failure;
    // Both column spaces must lie in the same space for an angle to exist; the column counts may
    // differ.
    if (a.rows() != b.rows())
        return makeResult(ArgumentError, tr("subspace函数的两个矩阵行数必须相同"));
    Eigen::MatrixXd qa = MatrixNorms::orthonormalBasis(std::as_const(a).eigen());
    Eigen::MatrixXd qb = MatrixNorms::orthonormalBasis(std::as_const(b).eigen());
    // A basis without columns spans only the zero vector. Two such spaces coincide and give 0; one
    // against a larger space gives a right angle. Both cases end here, before products and a norm
    // of empty matrices.
    if (qa.cols() == 0 && qb.cols() == 0)
        return doubleResult(0.0);
    if (qa.cols() == 0 || qb.cols() == 0)
        return doubleResult(kHalfPi);
    // The smaller space has to be projected onto the larger. A line lying in a plane then leaves
    // no remainder and gives 0; the other way round, the plane's second direction would survive
    // whole and give pi/2.
    if (qa.cols() < qb.cols())
        std::swap(qa, qb);
    // The part of qb outside the span of qa. The brackets form the small product qa' * qb first
    // and avoid an n x n matrix. With qa = (1, 0) and qb = (0.8, 0.6) the rest is (0, 0.6), and
    // the angle is asin(0.6), about 0.6435.
    const Eigen::MatrixXd rest = qb - qa * (qa.transpose() * qb);
    // Rounding can lift the norm slightly above 1, where asin would return NaN; min holds it at 1,
    // a right angle.
    return doubleResult(std::asin(std::min(1.0, MatrixNorms::norm2(rest))));
}

void MatrixFunctionBuiltins::registerAll()
{
    // Each entry pairs a name with its evaluator and a failure text. The context string beside the
    // text must equal the one inside QT_TRANSLATE_NOOP, or the translation is not found.
    const auto add = [](const char* name, BuiltinTable::Function fn,
                        BuiltinTable::Failure failure = BuiltinTable::Failure()) {
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(name), std::move(fn), std::move(failure));
    };
    add("expm", &evaluateExpm,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Expm计算错误: %1")});
    add("logm", &evaluateLogm,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Logm计算错误: %1")});
    add("sqrtm", &evaluateSqrtm,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Sqrtm计算错误: %1")});
    add("funm", &evaluateFunm,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "funm计算错误: %1")});
    add("subspace", &evaluateSubspace,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "subspace计算错误: %1")});
}
