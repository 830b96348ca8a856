#include "core/LogicalKernels.h"

#include "core/EvaluatorResults.h"
#include "core/LiteralReader.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/SizeMismatch.h"

#include <cmath>
#include <QCoreApplication>

using Result = EvaluationResult;

namespace {

bool compare(double a, const QString& op, double b)
{
    if (op == QLatin1String("=="))
        return a == b;
    if (op == QLatin1String("~=") || op == QLatin1String("!="))
        return a != b;
    if (op == QLatin1String("<"))
        return a < b;
    if (op == QLatin1String("<="))
        return a <= b;
    if (op == QLatin1String(">"))
        return a > b;
    return a >= b;
}

bool truthOf(const Result& r)
{
    if (r.valueType == DoubleType) {
        const double x = heldNumber(r);
        return x != 0.0 || std::isnan(x);
    }
    if (r.valueType == StringType)
        return !r.value.toString().isEmpty();
    if (r.value.metaType().id() == nvrComplexTypeId()) {
        const NVRComplex z = r.value.value<NVRComplex>();
        return z.real != 0.0 || z.imag != 0.0;
    }
    return r.value.toBool();
}

bool truthOf(double x) { return x != 0.0 || std::isnan(x); }

bool combine(bool a, const QString& op, bool b)
{
    return op == QLatin1String("&&") ? (a && b) : (a || b);
}

}  // namespace

Result LogicalKernels::compareValues(const Result& left, const QString& op, const Result& right)
{
    const bool lm = heldMatrix(left) != nullptr;
    const bool rm = heldMatrix(right) != nullptr;
    if (lm && rm)
        return compareMatrices(left, op, right);
    if (lm || rm)
        return compareMatrixScalar(left, op, right);
    double x = 0.0;
    double y = 0.0;
    NVRComplex a;
    NVRComplex b;
    if ((op == QLatin1String("==") || op == QLatin1String("~=")) && LiteralReader::resultToComplex(left, a)
        && LiteralReader::resultToComplex(right, b)) {
        const bool equal = a.real == b.real && a.imag == b.imag;
        return doubleResult((op == QLatin1String("==")) == equal ? 1.0 : 0.0, false);
    }
    if (!LiteralReader::resultToComplex(left, a) || !LiteralReader::resultToComplex(right, b))
        return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Operands must be numeric types"));
    x = a.real;
    y = b.real;
    return doubleResult(compare(x, op, y) ? 1.0 : 0.0, false);
}

Result LogicalKernels::compareMatrices(const Result& left, const QString& op, const Result& right)
{
    const NVRMatrixDouble* A = heldMatrix(left);
    const NVRMatrixDouble* B = heldMatrix(right);
    const NVRMatrixDouble empty;
    if (!A) A = &empty;
    if (!B) B = &empty;
    if (A->rows() != B->rows() || A->cols() != B->cols())
        return makeResult(ArgumentError, QCoreApplication::translate("LogicalKernels", "比较运算的矩阵维度必须相同"));
    NVRMatrixDouble out(A->rows(), A->cols());
    for (int j = 0; j < A->cols(); ++j)
        for (int i = 0; i < A->rows(); ++i)
            out(i, j) = compare((*A)(i, j), op, (*B)(i, j)) ? 1.0 : 0.0;
    return matrixResult(std::move(out));
}

Result LogicalKernels::compareMatrixScalar(const Result& left, const QString& op, const Result& right)
{
    const bool matrixLeft = heldMatrix(left) != nullptr;
    const NVRMatrixDouble& M = *heldMatrix(matrixLeft ? left : right);
    const Result& other = matrixLeft ? right : left;
    const double s = other.nvrValue.isComplex() ? other.nvrValue.toComplex().real : heldNumber(other);
    NVRMatrixDouble out(M.rows(), M.cols());
    for (int j = 0; j < M.cols(); ++j)
        for (int i = 0; i < M.rows(); ++i)
            out(i, j) = (matrixLeft ? compare(M(i, j), op, s) : compare(s, op, M(i, j))) ? 1.0 : 0.0;
    return matrixResult(std::move(out));
}

Result LogicalKernels::logicalScalarScalar(const Result& left, const QString& op, const Result& right)
{
    return doubleResult(combine(truthOf(left), op, truthOf(right)) ? 1.0 : 0.0, false);
}

Result LogicalKernels::logicalMatrixScalar(const Result& left, const QString& op, const Result& right)
{
    const bool matrixLeft = heldMatrix(left) != nullptr;
    const NVRMatrixDouble* M = heldMatrix(matrixLeft ? left : right);
    if (!M)
        return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot convert matrix operand"));
    const bool t = truthOf(matrixLeft ? right : left);
    NVRMatrixDouble out(M->rows(), M->cols());
    for (int j = 0; j < M->cols(); ++j)
        for (int i = 0; i < M->rows(); ++i)
            out(i, j) = combine(truthOf((*M)(i, j)), op, t) ? 1.0 : 0.0;
    return matrixResult(std::move(out));
}

Result LogicalKernels::logicalMatrixMatrix(const Result& left, const QString& op, const Result& right)
{
    const NVRMatrixDouble* A = heldMatrix(left);
    if (!A)
        return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot convert left operand to matrix"));
    const NVRMatrixDouble* B = heldMatrix(right);
    if (!B)
        return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot convert right operand to matrix"));
    if (A->rows() != B->rows() || A->cols() != B->cols())
        return makeResult(ArgumentError, SizeMismatch::operation(op, A->rows(), A->cols(), B->rows(), B->cols()));
    NVRMatrixDouble out(A->rows(), A->cols());
    for (int j = 0; j < A->cols(); ++j)
        for (int i = 0; i < A->rows(); ++i)
            out(i, j) = combine(truthOf((*A)(i, j)), op, truthOf((*B)(i, j))) ? 1.0 : 0.0;
    return matrixResult(std::move(out));
}

Result LogicalKernels::unaryLogicalOperation(const QString& op, const Result& operand)
{
    Q_UNUSED(op);
    if (operand.valueType == MatrixType || heldMatrix(operand)) {
        const NVRMatrixDouble* M = heldMatrix(operand);
        if (!M)
            return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot convert operand to matrix"));
        NVRMatrixDouble out(M->rows(), M->cols());
        for (int j = 0; j < M->cols(); ++j)
            for (int i = 0; i < M->rows(); ++i)
                out(i, j) = (*M)(i, j) == 0.0 ? 1.0 : 0.0;
        Result r;
        r.status = Success;
        r.value = QVariant::fromValue(std::move(out));
        r.valueType = MatrixType;
        return r;
    }
    return doubleResult(truthOf(operand) ? 0.0 : 1.0, false);
}
