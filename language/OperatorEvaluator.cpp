/*
 * Applies one operator to one or two values and returns the result, or reports an error to the
 * run's status and returns the invalid QVariant. The overloads that take a token text translate it
 * and pass on to the EvalOp overloads, which sort the operands by type and pick the matching
 * helper. Quotients that need a linear system meet in leftDivide, and real element-wise powers
 * that leave the real numbers are handed to the shared complex kernel. The helpers rely on this
 * sorting and do not repeat its type tests.
 */
#include "language/OperatorEvaluator.h"

#include "core/SizeMismatch.h"
#include "language/EvalStatus.h"
#include "core/ComplexArithmetic.h"
#include "core/Int32Values.h"
#include "core/NVRComplexMatrix.h"
#include "language/ValueIndexer.h"
#include "language/VisitorValues.h"

#include <QCoreApplication>

#include <cmath>
#include <utility>
#include <complex>

using namespace VisitorValues;

namespace {

// An imaginary part that is more than rounding; an empty matrix has none.
bool hasImaginaryPart(const Eigen::MatrixXcd& r)
{
    // maxCoeff needs at least one coefficient, so the empty case has to leave first.
    if (r.size() == 0)
        return false;
    // The limit grows with the largest real part and does not fall below 1e-10. With a largest
    // real part of 1000 it is 1e-7, so an imaginary part of 5e-8 still counts as rounding.
    return r.imag().cwiseAbs().maxCoeff() > 1e-10 * std::max(1.0, r.real().cwiseAbs().maxCoeff());
}

using Complex = std::complex<double>;

// Used for the truth of complex scalars; real scalars are compared with 0.0 exactly.
constexpr double kZeroTolerance = 1e-12;

bool isZero(const Complex& z)
{
    return std::hypot(z.real(), z.imag()) < kZeroTolerance;
}

bool isInteger(double x)
{
    // floor(Inf) equals Inf, so without the finite test an infinite number would pass as an
    // integer.
    return std::isfinite(x) && std::floor(x) == x;
}

// The operator as typed, for size messages.
QString opSymbol(EvalOp op)
{
    // The table is indexed by the numeric value of the enumerator, so its order has to match
    // EvalOp. A new operator needs an entry at the same position, or messages show the wrong sign.
    static const char* const kSymbols[] = {"+", "-", "*", "/", ".*", "./", "\\", ".\\", "^", ".^",
                                           "==", "~=", "<", "<=", ">", ">=", "&", "|", "~", "?"};
    return QString::fromLatin1(kSymbols[static_cast<int>(op)]);
}

QString sizeMismatch(EvalOp op, const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    return SizeMismatch::operation(opSymbol(op), a.rows(), a.cols(), b.rows(), b.cols());
}

QString sizeText(const NVRMatrixDouble& m)
{
    return QStringLiteral("[%1x%2]").arg(m.rows()).arg(m.cols());
}

bool isComparison(EvalOp op)
{
    return op == EvalOp::Eq || op == EvalOp::Ne || op == EvalOp::Lt || op == EvalOp::Le
        || op == EvalOp::Gt || op == EvalOp::Ge;
}

bool compare(EvalOp op, double a, double b)
{
    switch (op) {
    case EvalOp::Eq: return a == b;
    // As the negation of ==, this is true when either side is NaN, while the other five
    // comparisons are false then.
    case EvalOp::Ne: return !(a == b);
    case EvalOp::Lt: return a < b;
    case EvalOp::Le: return a <= b;
    case EvalOp::Gt: return a > b;
    case EvalOp::Ge: return a >= b;
    default: return false;
    }
}

// Element-wise arithmetic shared by matrix-scalar and matrix-matrix forms.
bool elementwise(EvalOp op, double a, double b, double& out)
{
    // False means the operator has no numeric form here, as with & and |, and `out` is left
    // unwritten.
    switch (op) {
    case EvalOp::Add: out = a + b; return true;
    case EvalOp::Sub: out = a - b; return true;
    case EvalOp::Mul:
    case EvalOp::ElemMul: out = a * b; return true;
    case EvalOp::Div:
    case EvalOp::ElemDiv: out = a / b; return true;
    case EvalOp::LeftDiv:
    case EvalOp::ElemLeftDiv: out = b / a; return true;
    case EvalOp::Pow:
    case EvalOp::ElemPow: out = std::pow(a, b); return true;
    default:
        if (isComparison(op)) {
            // The target is an element of a double matrix, so truth is stored as 1.0 or 0.0 and
            // the caller marks the finished matrix as logical.
            out = compare(op, a, b) ? 1.0 : 0.0;
            return true;
        }
        return false;
    }
}

// Tells whether a real power has to be worked in complex numbers. (-8) ^ 0.5 does, because
// std::pow would give NaN; (-8) ^ 3 and 8 ^ 0.5 do not. A negative base with an infinite or NaN
// exponent also answers true, since isInteger accepts finite numbers only.
bool complexPower(EvalOp op, double a, double b)
{
    return (op == EvalOp::Pow || op == EvalOp::ElemPow) && a < 0 && !isInteger(b);
}

QString complexMatrixText()
{
    return QCoreApplication::translate("OperatorEvaluator", "Result is complex; complex matrices are not supported");
}

// a op b through the kernel every evaluator shares for complex values and
// paired sizes.
QVariant sharedKernel(EvalStatus& status, const QVariant& a, EvalOp op, const QVariant& b)
{
    QVariant out;
    QString error;
    // The kernel's reason is moved to the run's status here, so callers can simply return what
    // they get.
    if (!ComplexArithmetic::binary(a, evalOpText(op), b, true, &out, &error)) {
        status.fail(error);
        return QVariant();
    }
    return out;
}

} // namespace

// The token ~ has a code of its own but takes one operand, so it is refused here together with
// unknown tokens. The message quotes the token as passed in.
QVariant OperatorEvaluator::binary(const QVariant& left, const QString& op, const QVariant& right)
{
    const EvalOp code = evalOpFromText(op);
    if (code == EvalOp::Unknown || code == EvalOp::Not) {
        m_status.fail(QCoreApplication::translate("OperatorEvaluator", "Unsupported operation: %1 %2 %3").arg(textForm(left), op, textForm(right)));
        return QVariant();
    }
    return binary(code, left, right);
}

// Minus and plus reuse the codes of the binary operators; the single operand is what makes them
// signs.
QVariant OperatorEvaluator::unary(const QString& op, const QVariant& operand)
{
    const EvalOp code = op == QLatin1String("-") ? EvalOp::Sub
                      : op == QLatin1String("+") ? EvalOp::Add
                      : op == QLatin1String("~") ? EvalOp::Not
                                                 : EvalOp::Unknown;
    return unary(code, operand);
}

// Returns the invalid value after reporting, so a caller can end with this call in its return
// statement.
QVariant OperatorEvaluator::unsupported(const QVariant& left, EvalOp op, const QVariant& right)
{
    m_status.fail(QCoreApplication::translate("OperatorEvaluator", "Unsupported operation: %1 %2 %3")
                 .arg(textForm(left), evalOpText(op), textForm(right)));
    return QVariant();
}

// The order of the tests matters, because later branches count on earlier ones having taken their
// types out. When neither the int32 nor the complex code claims 2 * [1 2], leftScalar and mb are
// set and it goes to matrixScalar with matrixOnLeft false.
QVariant OperatorEvaluator::binary(EvalOp op, const QVariant& left, const QVariant& right)
{
    if (isDouble(left) && isDouble(right))
        return scalarBinary(op, left.toDouble(), right.toDouble());
    // An operand that failed has reported its error already.
    if (!left.isValid() || !right.isValid())
        return QVariant();
    // Int32 operands have to leave before the real paths, whose arithmetic gives doubles and would
    // lose the integer type.
    if (Int32Values::takes(left, evalOpText(op), right))
        return int32Binary(op, left, right);
    if (ComplexArithmetic::handles(left, evalOpText(op), right))
        return sharedKernel(m_status, left, op, right);

    double a = 0, b = 0;
    const bool leftScalar = realScalar(left, a);
    const bool rightScalar = realScalar(right, b);
    if (leftScalar && rightScalar)
        return scalarBinary(op, a, b);

    const NVRMatrixDouble* ma = matrixOf(left);
    const NVRMatrixDouble* mb = matrixOf(right);
    if (ma && rightScalar)
        return matrixScalar(op, *ma, b, true);
    if (leftScalar && mb)
        return matrixScalar(op, *mb, a, false);
    if (ma && mb)
        return matrixMatrix(op, *ma, *mb);
    // Here z1 and z2 merely test that both sides convert, since complexBinary converts them again
    // without looking at the return value.
    if (!ma && !mb) {
        NVRComplex z1, z2;
        if (asComplex(left, z1) && asComplex(right, z2))
            return complexBinary(op, left, right);
    }
    return unsupported(left, op, right);
}

// Worked as doubles, then brought back to int32.
QVariant OperatorEvaluator::int32Binary(EvalOp op, const QVariant& left, const QVariant& right)
{
    // A non-empty text means the two operands may not be combined; it ends the operation before
    // any arithmetic.
    const QString refused = Int32Values::refusal(left, right);
    if (!refused.isEmpty()) {
        m_status.fail(refused);
        return QVariant();
    }
    QVariant out;
    if (Int32Values::elementwise(left, evalOpText(op), right, &out))
        return out;
    // The recursion relies on plain() taking the int32 type away. If it stayed, takes() would
    // claim the pair again and the call would not end.
    QVariant worked = binary(op, Int32Values::plain(left), Int32Values::plain(right));
    // The inner call has put its error into the status already.
    if (!worked.isValid())
        return QVariant();
    QString error;
    if (!Int32Values::fromResult(std::move(worked), &out, &error)) {
        m_status.fail(error);
        return QVariant();
    }
    return out;
}

// Arithmetic gives a double, comparisons and logic give a bool. Division by zero is no error: 1 /
// 0 is Inf and 0 / 0 is NaN.
QVariant OperatorEvaluator::scalarBinary(EvalOp op, double a, double b)
{
    switch (op) {
    case EvalOp::Add: return a + b;
    case EvalOp::Sub: return a - b;
    case EvalOp::Mul:
    case EvalOp::ElemMul: return a * b;
    case EvalOp::Div:
    case EvalOp::ElemDiv: return a / b;
    case EvalOp::LeftDiv:
    case EvalOp::ElemLeftDiv: return b / a;
    case EvalOp::Pow:
    case EvalOp::ElemPow:
        // (-8) ^ (1/3) yields the principal root, about 1 + 1.732i, and not the real root -2.
        if (complexPower(op, a, b)) {
            const Complex z = std::pow(Complex(a, 0.0), Complex(b, 0.0));
            return fromComplex(z.real(), z.imag());
        }
        return std::pow(a, b);
    // NaN differs from 0.0 and so counts as true here. In an operator chain the tree evaluator
    // works & and | itself, without coming through this function.
    case EvalOp::And: return a != 0.0 && b != 0.0;
    case EvalOp::Or: return a != 0.0 || b != 0.0;
    default:
        if (isComparison(op))
            return compare(op, a, b);
        return unsupported(a, op, b);
    }
}

// Expects two operands that asComplex accepts, which the caller has to test. Comparisons by order,
// such as <, have no case here and end in the error of the default branch.
QVariant OperatorEvaluator::complexBinary(EvalOp op, const QVariant& left, const QVariant& right)
{
    NVRComplex c1, c2;
    asComplex(left, c1);
    asComplex(right, c2);
    const Complex z1(c1.real, c1.imag);
    const Complex z2(c2.real, c2.imag);
    Complex r;
    switch (op) {
    case EvalOp::Add: r = z1 + z2; break;
    case EvalOp::Sub: r = z1 - z2; break;
    case EvalOp::Mul:
    case EvalOp::ElemMul: r = z1 * z2; break;
    case EvalOp::Pow:
    case EvalOp::ElemPow:
        // The complex std::pow works through the logarithm, which is not finite at 0, so a zero
        // base is settled by hand: 0 ^ 0 is 1 and 0 ^ (1+2i) is 0.
        if (z1 == Complex(0, 0))
            r = z2 == Complex(0, 0) ? Complex(1, 0) : Complex(0, 0);
        else
            r = std::pow(z1, z2);
        break;
    case EvalOp::Div:
    case EvalOp::ElemDiv:
        r = ComplexArithmetic::quotient(z1, z2);
        break;
    case EvalOp::LeftDiv:
    case EvalOp::ElemLeftDiv:
        r = ComplexArithmetic::quotient(z2, z1);
        break;
    // Equality is exact, whereas & and | treat a magnitude below kZeroTolerance as zero. For z =
    // 1e-13i, z == 0 is false and z | 0 is false too.
    case EvalOp::Eq: return z1 == z2;
    case EvalOp::Ne: return !(z1 == z2);
    case EvalOp::Or: return !(isZero(z1) && isZero(z2));
    case EvalOp::And: return !(isZero(z1) || isZero(z2));
    default:
        m_status.fail(QCoreApplication::translate("OperatorEvaluator", "Unsupported complex operation: %1").arg(evalOpText(op)));
        return QVariant();
    }
    return fromComplex(r.real(), r.imag());
}

// matrixOnLeft preserves the order of the operands, which matters for differences, quotients,
// powers and comparisons. 10 - [1 2] runs with x = 10 and y = 1, then 2, and gives [9 8].
QVariant OperatorEvaluator::matrixScalar(EvalOp op, const NVRMatrixDouble& m, double s, bool matrixOnLeft)
{
    if (op == EvalOp::And || op == EvalOp::Or)
        return matrixOnLeft ? unsupported(QVariant::fromValue(m), op, s)
                            : unsupported(s, op, QVariant::fromValue(m));
    if (op == EvalOp::Pow)
        return matrixOnLeft ? matrixPower(m, s) : scalarToMatrixPower(s, m);
    if (matrixOnLeft && op == EvalOp::LeftDiv)
        return leftDivide(m, NVRMatrixDouble(1, 1, s));
    // A scalar over a matrix is not worked element by element; the ./ operator does that in the
    // loop below.
    if (!matrixOnLeft && op == EvalOp::Div) {
        m_status.fail(sizeMismatch(op, NVRMatrixDouble(1, 1, s), m));
        return QVariant();
    }
    const Eigen::MatrixXd& a = m.eigen();
    Eigen::MatrixXd out(a.rows(), a.cols());
    for (Eigen::Index j = 0; j < a.cols(); ++j) {
        for (Eigen::Index i = 0; i < a.rows(); ++i) {
            const double x = matrixOnLeft ? a(i, j) : s;
            const double y = matrixOnLeft ? s : a(i, j);
            // One pair that leaves the real numbers is enough to drop the partly filled matrix and
            // start the whole operation again in the shared kernel. [4 -4] .^ 0.5 stores 2, meets
            // -4 and switches.
            if (complexPower(op, x, y))
                return matrixOnLeft ? sharedKernel(m_status, QVariant::fromValue(m), op, s)
                                    : sharedKernel(m_status, s, op, QVariant::fromValue(m));
            elementwise(op, x, y, out(i, j));
        }
    }
    NVRMatrixDouble result(std::move(out));
    result.setLogical(isComparison(op));
    return QVariant::fromValue(std::move(result));
}

QVariant OperatorEvaluator::matrixMatrix(EvalOp op, const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    // The switch takes the operators that have a size rule of their own or are refused. Those that
    // break out of it need equal sizes and are worked element by element.
    switch (op) {
    case EvalOp::Mul:
        if (a.cols() != b.rows()) {
            m_status.fail(sizeMismatch(op, a, b));
            return QVariant();
        }
        // Small operands can have a huge product: a column of 100000 times a row of 100000 needs
        // 10^10 elements, so the size is tested before Eigen allocates.
        NVRMatrixDouble::ensureAllocatable(a.rows(), b.cols());
        return fromMatrix(NVRMatrixDouble(Eigen::MatrixXd(a.eigen() * b.eigen())));
    case EvalOp::LeftDiv:
        return leftDivide(a, b);
    case EvalOp::Div: {
        // A / B solves X * B = A, i.e. (B' \ A')'.
        if (a.cols() != b.cols()) {
            m_status.fail(sizeMismatch(op, a, b));
            return QVariant();
        }
        // Both transposes have a.cols() rows, so the size test in leftDivide passes. With A 2x3
        // and B 4x3 it solves a 3x4 system for a 3x2 right side; the 4x2 solution is transposed to
        // the 2x4 result.
        const QVariant t = leftDivide(b.transpose(), a.transpose());
        return t.isValid() ? m_indexer.transpose(t) : QVariant();
    }
    case EvalOp::Pow:
    case EvalOp::And:
    case EvalOp::Or:
        return unsupported(QVariant::fromValue(a), op, QVariant::fromValue(b));
    default:
        break;
    }
    if (a.rows() != b.rows() || a.cols() != b.cols()) {
        m_status.fail(sizeMismatch(op, a, b));
        return QVariant();
    }
    Eigen::MatrixXd out(a.rows(), a.cols());
    for (Eigen::Index j = 0; j < out.cols(); ++j) {
        for (Eigen::Index i = 0; i < out.rows(); ++i) {
            // The first such pair sends both whole matrices to the kernel, and the elements
            // computed so far are dropped.
            if (complexPower(op, a.eigen()(i, j), b.eigen()(i, j)))
                return sharedKernel(m_status, QVariant::fromValue(a), op, QVariant::fromValue(b));
            if (!elementwise(op, a.eigen()(i, j), b.eigen()(i, j), out(i, j)))
                return unsupported(QVariant::fromValue(a), op, QVariant::fromValue(b));
        }
    }
    NVRMatrixDouble result(std::move(out));
    result.setLogical(isComparison(op));
    return QVariant::fromValue(std::move(result));
}

QVariant OperatorEvaluator::matrixPower(const NVRMatrixDouble& m, double p)
{
    if (!m.isSquare()) {
        m_status.fail(QCoreApplication::translate("OperatorEvaluator", "Matrix must be square for matrix power: %1").arg(sizeText(m)));
        return QVariant();
    }
    const Eigen::Index n = m.rows();
    // The bound keeps the exponent in the range where a double holds integers exactly and the cast
    // below fits. Larger and fractional exponents go to complexPower.
    if (isInteger(p) && std::abs(p) <= 1e15) {
        Eigen::MatrixXd base = m.eigen();
        // A negative power is the positive power of the inverse: m ^ -2 becomes inv(m) * inv(m). A
        // singular matrix has no inverse and must be turned away first.
        if (p < 0) {
            Eigen::FullPivLU<Eigen::MatrixXd> lu(base);
            if (!lu.isInvertible()) {
                m_status.fail(QCoreApplication::translate("OperatorEvaluator", "Matrix is singular to working precision"));
                return QVariant();
            }
            base = lu.inverse();
        }
        // Exponentiation by squaring.
        auto k = static_cast<unsigned long long>(std::abs(p));
        // Starting from the identity makes m ^ 0 the identity without a case of its own.
        Eigen::MatrixXd result = Eigen::MatrixXd::Identity(n, n);
        // For k = 13, binary 1101, the result takes in base^1, base^4 and base^8, as 1 + 4 + 8 =
        // 13, with three squarings. The inner test leaves out a squaring after the last bit, which
        // nothing would use.
        while (k > 0) {
            if (k & 1ULL)
                result = result * base;
            k >>= 1;
            if (k > 0)
                base = base * base;
        }
        return QVariant::fromValue(NVRMatrixDouble(std::move(result)));
    }
    // A fractional power can be complex even for a real matrix, so it is worked in complex numbers
    // and returned as real when the imaginary part is mere rounding.
    const Eigen::MatrixXcd r = m.complexPower(p);
    if (hasImaginaryPart(r))
        return complexValue(r, true);
    return QVariant::fromValue(NVRMatrixDouble(Eigen::MatrixXd(r.real())));
}

QVariant OperatorEvaluator::scalarToMatrixPower(double s, const NVRMatrixDouble& m)
{
    if (!m.isSquare()) {
        m_status.fail(QCoreApplication::translate("OperatorEvaluator", "Matrix must be square for matrix power: %1").arg(sizeText(m)));
        return QVariant();
    }
    // s ^ A = expm(log(s) * A).
    const Eigen::MatrixXcd r = m.complexScalarPower(s);
    // This has to precede hasImaginaryPart: comparisons with NaN are false, so a matrix of NaN
    // would be returned as a real result.
    if (!r.allFinite()) {
        m_status.fail(complexMatrixText());
        return QVariant();
    }
    if (hasImaginaryPart(r))
        return complexValue(r, true);
    return QVariant::fromValue(NVRMatrixDouble(Eigen::MatrixXd(r.real())));
}

// Solves a * x = b for x, which has a.cols() rows and b.cols() columns. A 3x2 matrix with a 3x1
// right side gives a 2x1 least-squares solution.
QVariant OperatorEvaluator::leftDivide(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    if (a.rows() != b.rows()) {
        m_status.fail(sizeMismatch(EvalOp::LeftDiv, a, b));
        return QVariant();
    }
    // Empty operands skip the solvers; a 0x3 matrix with a 0x2 right side gives 3x2 zeros.
    if (a.isEmpty() || b.isEmpty())
        return QVariant::fromValue(NVRMatrixDouble::zeros(a.cols(), b.cols()));
    Eigen::MatrixXd x;
    if (a.isSquare()) {
        // The factorisation with full pivoting serves to judge invertibility, which PartialPivLU
        // does not report. Without this test a singular matrix such as [1 2; 2 4] could yield Inf
        // or NaN in place of an error.
        Eigen::FullPivLU<Eigen::MatrixXd> lu(a.eigen());
        if (!lu.isInvertible()) {
            m_status.fail(QCoreApplication::translate("OperatorEvaluator", "Matrix is singular to working precision"));
            return QVariant();
        }
        x = Eigen::PartialPivLU<Eigen::MatrixXd>(a.eigen()).solve(b.eigen());
    } else {
        // Least-squares solution of an over- or under-determined system.
        x = a.eigen().colPivHouseholderQr().solve(b.eigen());
    }
    return fromMatrix(NVRMatrixDouble(std::move(x)));
}

// A type whose branch has no case for the operator falls through to the error at the end. An
// invalid operand returns silently, as its failure was reported where it arose.
QVariant OperatorEvaluator::unary(EvalOp op, const QVariant& x)
{
    if (!x.isValid())
        return QVariant();
    // The signs keep the int32 type; ~ is left to the branches below.
    if (Int32Values::isInt32(x) && op != EvalOp::Not)
        return op == EvalOp::Sub ? Int32Values::negate(x) : x;
    double v = 0;
    if (realScalar(x, v)) {
        if (op == EvalOp::Sub)
            return -v;
        // Returning v and not x makes the result a double whichever real scalar type came in.
        if (op == EvalOp::Add)
            return v;
        if (op == EvalOp::Not)
            return v == 0.0;
    } else if (isComplex(x)) {
        const NVRComplex z = x.value<NVRComplex>();
        if (op == EvalOp::Sub)
            return QVariant::fromValue(NVRComplex{-z.real, -z.imag});
        if (op == EvalOp::Add)
            return x;
        if (op == EvalOp::Not)
            return isZero(Complex(z.real, z.imag));
    } else if (isComplexMatrix(x)) {
        if (op == EvalOp::Sub)
            return ComplexArithmetic::negate(x);
        if (op == EvalOp::Add)
            return x;
        // ~ on a complex matrix is the comparison with 0 for its elements, which the shared kernel
        // already provides.
        if (op == EvalOp::Not)
            return sharedKernel(m_status, x, EvalOp::Eq, 0.0);
    } else if (const NVRMatrixDouble* m = matrixOf(x)) {
        if (op == EvalOp::Sub)
            return QVariant::fromValue(NVRMatrixDouble(Eigen::MatrixXd(-m->eigen())));
        if (op == EvalOp::Add)
            return x;
        if (op == EvalOp::Not) {
            // ~[0 3] becomes [1 0]. The cast leaves plain doubles, so the logical mark has to be
            // set separately.
            NVRMatrixDouble negated(Eigen::MatrixXd((m->eigen().array() == 0.0).cast<double>()));
            negated.setLogical(true);
            return QVariant::fromValue(std::move(negated));
        }
    }
    const QString text = op == EvalOp::Sub ? QStringLiteral("-")
                       : op == EvalOp::Add ? QStringLiteral("+")
                                           : QStringLiteral("~");
    m_status.fail(QCoreApplication::translate("OperatorEvaluator", "Unsupported unary operation: %1 %2").arg(text, textForm(x)));
    return QVariant();
}
