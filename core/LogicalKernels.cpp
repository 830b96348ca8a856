/*
 * Computes comparisons and the logical and, or and not on evaluated operands, giving a bool for
 * scalars and a matrix of 1.0 and 0.0 otherwise. compareValues routes by which sides hold a
 * matrix; the matrix comparisons then let compareWith choose the test once and fillWith write the
 * elements. markComparison shares that choice but writes byte marks through markWith. The logical
 * operators first refuse NaN, then reduce operands to truths with truthOf and join them with
 * combine. Results leave through LogicalValues, which marks them logical.
 */
#include "core/LogicalKernels.h"

#include "core/ComparisonMask.h"
#include "core/ElementPairing.h"

#include "core/EvaluatorResults.h"
#include "core/OperandNumbers.h"
#include "core/LogicalValues.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"
#include "core/ScalarTruth.h"
#include "core/SizeMismatch.h"

#include <cmath>
#include <QCoreApplication>

using Result = EvaluationResult;

namespace {

using CompareOp = ComparisonMask::Op;

// Elements from which a comparison or logical operation runs over the
// cores: the loops are bound by memory, which one core alone does not
// saturate.
constexpr long long kInParallelFrom = 1 << 18;

// out[k] = test(k) as 1 or 0 over n elements.
template <class Test>
void fillWith(double* out, long long n, Test test)
{
    // Ranges may run on several threads at once, so test must only read what it shares; each k
    // writes its own out[k], which keeps the ranges apart.
    ParallelElements::run(n, kInParallelFrom, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k)
            out[k] = test(k) ? 1.0 : 0.0;
    });
}

// The same on this thread into marks, counting those set.
template <class Test>
long long markWith(unsigned char* marks, long long n, Test test)
{
    // Adding the mark itself counts without a second branch: marks 1, 0, 1 return 2.
    long long set = 0;
    for (long long k = 0; k < n; ++k) {
        const unsigned char mark = test(k) ? 1 : 0;
        marks[k] = mark;
        set += mark;
    }
    return set;
}

// The operator is read once per call and each comparison runs as its own
// loop; a(k) and b(k) give the operands of element k, write(test) runs it.
template <class A, class B, class Write>
auto compareWith(CompareOp op, A a, B b, Write write)
{
    // The return type is deduced, so write must return the same type for each test: nothing from
    // compareInto, a count from markComparison. With a NaN operand every test is false except
    // NotEqual.
    switch (op) {
    case CompareOp::Equal: return write([&](long long k) { return a(k) == b(k); });
    case CompareOp::NotEqual: return write([&](long long k) { return a(k) != b(k); });
    case CompareOp::Less: return write([&](long long k) { return a(k) < b(k); });
    case CompareOp::LessEqual: return write([&](long long k) { return a(k) <= b(k); });
    case CompareOp::Greater: return write([&](long long k) { return a(k) > b(k); });
    // Covers greater-or-equal and whatever value the cases above do not name.
    default: return write([&](long long k) { return a(k) >= b(k); });
    }
}

template <class A, class B>
void compareInto(CompareOp op, A a, B b, double* out, long long n)
{
    compareWith(op, a, b, [&](auto test) { fillWith(out, n, test); });
}

// A result every element of which is written: left unfilled.
Eigen::MatrixXd unfilled(int rows, int cols)
{
    NVRMatrixDouble::ensureAllocatable(rows, cols);
    return Eigen::MatrixXd(rows, cols);
}

// Reads the truth of a scalar by its type. NaN would count as true, which is why the logical
// operators call refusesNaN before they come here.
bool truthOf(const Result& r)
{
    if (r.valueType == DoubleType) {
        const double x = heldNumber(r);
        return x != 0.0 || std::isnan(x);
    }
    // Text is true when it has any characters, so "0" is true.
    if (r.valueType == StringType)
        return !r.value.toString().isEmpty();
    // One nonzero part is enough: 0 + 2i is true.
    if (r.value.metaType().id() == nvrComplexTypeId()) {
        const NVRComplex z = r.value.value<NVRComplex>();
        return z.real != 0.0 || z.imag != 0.0;
    }
    return r.value.toBool();
}

bool truthOf(double x) { return x != 0.0 || std::isnan(x); }

// Both truths are already worked out when this runs, so it does not spare the evaluation of the
// right operand.
bool combine(bool a, bool both, bool b)
{
    return both ? (a && b) : (a || b);
}

// Any other spelling is taken as or, a single "&" included, so callers must pass the doubled form.
bool isBoth(const QString& op)
{
    return op == QLatin1String("&&");
}

// A NaN has no truth: the logical operators refuse it, as conditions do.
bool refusesNaN(const Result& a, const Result* b, Result* refused)
{
    // b is null for the unary operator. refused is written just when the answer is true, and the
    // caller then returns it in place of a result.
    if (!ScalarTruth::holdsNaN(a) && !(b && ScalarTruth::holdsNaN(*b)))
        return false;
    *refused = makeResult(ArgumentError, ScalarTruth::nanMessage());
    return true;
}

}  // namespace

Result LogicalKernels::compareValues(const Result& left, const QString& op, const Result& right)
{
    const bool lm = heldMatrix(left) != nullptr;
    const bool rm = heldMatrix(right) != nullptr;
    // Two matrices need equal sizes, one matrix is compared with the scalar element by element,
    // and what remains is a pair of scalars.
    if (lm && rm)
        return compareMatrices(left, op, right);
    if (lm || rm)
        return compareMatrixScalar(left, op, right);
    double x = 0.0;
    double y = 0.0;
    NVRComplex a;
    NVRComplex b;
    // These two operators look at both parts of a complex number: 1+2i == 1+3i is false although
    // the real parts agree.
    if ((op == QLatin1String("==") || op == QLatin1String("~=")) && OperandNumbers::toComplex(left, a)
        && OperandNumbers::toComplex(right, b)) {
        const bool equal = a.real == b.real && a.imag == b.imag;
        // For ~= the left side is false, so the answer is true exactly when the operands differ: 1
        // ~= 2 gives false == false, which is true.
        return LogicalValues::scalar((op == QLatin1String("==")) == equal);
    }
    // The test above stops at the operator for an ordering such as <, so its operands are first
    // converted here. An operand that could not be converted for == fails again and gets the
    // error.
    if (!OperandNumbers::toComplex(left, a) || !OperandNumbers::toComplex(right, b))
        return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Operands must be numeric types"));
    // An ordering uses the real parts alone: 3+1i < 4 tests 3 < 4 and holds.
    x = a.real;
    y = b.real;
    return LogicalValues::scalar(ComparisonMask::compares(ComparisonMask::opOf(op), x, y));
}

Result LogicalKernels::compareMatrices(const Result& left, const QString& op, const Result& right)
{
    const NVRMatrixDouble* A = heldMatrix(left);
    const NVRMatrixDouble* B = heldMatrix(right);
    // Stands in for an operand that holds no matrix, and has to live as long as A and B may point
    // at it. compareValues sends only operands that both hold one.
    const NVRMatrixDouble empty;
    if (!A) A = &empty;
    if (!B) B = &empty;
    // Sizes must be equal here, so a row with a column is refused, though logicalMatrixMatrix can
    // pair them.
    if (A->rows() != B->rows() || A->cols() != B->cols())
        return makeResult(ArgumentError, QCoreApplication::translate("LogicalKernels", "比较运算的矩阵维度必须相同"));
    Eigen::MatrixXd out = unfilled(A->rows(), A->cols());
    const double* a = A->eigen().data();
    const double* b = B->eigen().data();
    // Equal sizes let one running index k reach the same element in both operands and in out,
    // whatever its row and column.
    compareInto(ComparisonMask::opOf(op), [a](long long k) { return a[k]; }, [b](long long k) { return b[k]; }, out.data(),
                out.size());
    return LogicalValues::matrix(NVRMatrixDouble(std::move(out)));
}

Result LogicalKernels::compareMatrixScalar(const Result& left, const QString& op, const Result& right)
{
    // At least one operand must hold a matrix: when the left does not, the right one is
    // dereferenced unchecked. compareValues ensures this.
    const bool matrixLeft = heldMatrix(left) != nullptr;
    const NVRMatrixDouble& M = *heldMatrix(matrixLeft ? left : right);
    const Result& other = matrixLeft ? right : left;
    // A complex scalar takes part with its real part alone.
    const double s = other.nvrValue.isComplex() ? other.nvrValue.toComplex().real : heldNumber(other);
    Eigen::MatrixXd out = unfilled(M.rows(), M.cols());
    const double* m = M.eigen().data();
    const auto element = [m](long long k) { return m[k]; };
    const auto scalar = [s](long long) { return s; };
    // The operands keep their sides instead of the operator being turned round: 2 < M tests 2 <
    // m[k].
    if (matrixLeft)
        compareInto(ComparisonMask::opOf(op), element, scalar, out.data(), out.size());
    else
        compareInto(ComparisonMask::opOf(op), scalar, element, out.data(), out.size());
    return LogicalValues::matrix(NVRMatrixDouble(std::move(out)));
}

bool LogicalKernels::isComparison(const QString& op)
{
    return op == QLatin1String("==") || op == QLatin1String("~=") || op == QLatin1String("!=")
        || op == QLatin1String("<") || op == QLatin1String("<=") || op == QLatin1String(">")
        || op == QLatin1String(">=");
}

long long LogicalKernels::markComparison(const double* m, long long n, const QString& op, double s, bool matrixLeft,
                                         unsigned char* marks)
{
    const auto element = [m](long long k) { return m[k]; };
    const auto scalar = [s](long long) { return s; };
    // Runs on the calling thread, and marks needs room for n bytes. For elements 1, 5, 3 with >
    // and s = 2, the matrix on the left gives marks 0, 1, 1 and returns 2; on the right it gives
    // 1, 0, 0 and returns 1.
    const auto mark = [&](auto test) { return markWith(marks, n, test); };
    return matrixLeft ? compareWith(ComparisonMask::opOf(op), element, scalar, mark)
                      : compareWith(ComparisonMask::opOf(op), scalar, element, mark);
}

Result LogicalKernels::logicalScalarScalar(const Result& left, const QString& op, const Result& right)
{
    Result refused;
    if (refusesNaN(left, &right, &refused))
        return refused;
    return LogicalValues::scalar(combine(truthOf(left), isBoth(op), truthOf(right)));
}

Result LogicalKernels::logicalMatrixScalar(const Result& left, const QString& op, const Result& right)
{
    Result refused;
    if (refusesNaN(left, &right, &refused))
        return refused;
    const bool matrixLeft = heldMatrix(left) != nullptr;
    const NVRMatrixDouble* M = heldMatrix(matrixLeft ? left : right);
    if (!M)
        return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot convert matrix operand"));
    // The scalar's truth is the same for all elements, so it is read once before the loop: [0 2]
    // && 3 becomes [0 1].
    const bool t = truthOf(matrixLeft ? right : left);
    const bool both = isBoth(op);
    Eigen::MatrixXd out = unfilled(M->rows(), M->cols());
    const double* m = M->eigen().data();
    fillWith(out.data(), out.size(), [&](long long k) { return combine(truthOf(m[k]), both, t); });
    return LogicalValues::matrix(NVRMatrixDouble(std::move(out)));
}

Result LogicalKernels::logicalMatrixMatrix(const Result& left, const QString& op, const Result& right)
{
    Result refused;
    if (refusesNaN(left, &right, &refused))
        return refused;
    const NVRMatrixDouble* A = heldMatrix(left);
    if (!A)
        return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot convert left operand to matrix"));
    const NVRMatrixDouble* B = heldMatrix(right);
    if (!B)
        return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot convert right operand to matrix"));
    const bool both = isBoth(op);
    // Unequal sizes leave no common running index, so they cannot use the loop at the end and go
    // through ElementPairing, which also decides whether they fit at all.
    if (A->rows() != B->rows() || A->cols() != B->cols()) {
        // A row with a column, or a single row or column with a matrix,
        // pairs as the arithmetic operators pair them.
        int rows = 0;
        int cols = 0;
        if (!ElementPairing::pairSize(A->rows(), A->cols(), B->rows(), B->cols(), &rows, &cols))
            return makeResult(ArgumentError, SizeMismatch::operation(op, A->rows(), A->cols(), B->rows(), B->cols()));
        NVRMatrixDouble::ensureAllocatable(rows, cols);
        Eigen::MatrixXd paired;
        // The lambda returns 1.0 or 0.0 because its result is stored as a matrix element.
        ElementPairing::apply(A->eigen(), B->eigen(), rows, cols, &paired, [both](double x, double y) {
            return combine(truthOf(x), both, truthOf(y)) ? 1.0 : 0.0;
        });
        return LogicalValues::matrix(NVRMatrixDouble(std::move(paired)));
    }
    Eigen::MatrixXd out = unfilled(A->rows(), A->cols());
    const double* a = A->eigen().data();
    const double* b = B->eigen().data();
    fillWith(out.data(), out.size(), [&](long long k) { return combine(truthOf(a[k]), both, truthOf(b[k])); });
    return LogicalValues::matrix(NVRMatrixDouble(std::move(out)));
}

Result LogicalKernels::unaryLogicalOperation(const QString& op, const Result& operand)
{
    Result refused;
    if (refusesNaN(operand, nullptr, &refused))
        return refused;
    Q_UNUSED(op);
    // Testing the type as well sends a matrix operand without a held matrix to the error below
    // instead of reading it as a scalar.
    if (operand.valueType == MatrixType || heldMatrix(operand)) {
        const NVRMatrixDouble* M = heldMatrix(operand);
        if (!M)
            return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Cannot convert operand to matrix"));
        Eigen::MatrixXd out = unfilled(M->rows(), M->cols());
        const double* m = M->eigen().data();
        // This is the opposite of truthOf for each element, since NaN was refused above: [0 3]
        // gives [1 0].
        fillWith(out.data(), out.size(), [m](long long k) { return m[k] == 0.0; });
        return LogicalValues::matrix(NVRMatrixDouble(std::move(out)));
    }
    return LogicalValues::scalar(!truthOf(operand));
}
