/*
 * Evaluates binary arithmetic operators through three entry points, for two scalars, a matrix with
 * a scalar, and two matrices. Each one reads its operands, compares the operator text in turn and
 * returns a Result with either a value or an error status and message. Simple element-wise work
 * goes to elementwise, which may spread it over the cores, and negative bases under fractional
 * powers go to complex arithmetic. Matrix powers and solves end in matrixPower, scalarMatrixPower
 * and leftDivide; A / B is solved there as a transposed system.
 */
#include "core/OperatorKernels.h"

#include "core/NVRMatrixDoubleLapack.h"
#include "core/NVRComplexMatrix.h"

#include "core/ComplexArithmetic.h"

#include "core/EvaluatorResults.h"
#include "core/OperandNumbers.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"
#include "core/SizeMismatch.h"

#include <cmath>
#include <complex>
#include <QCoreApplication>

using Result = EvaluationResult;

namespace {

// Elements from which an element-wise operator runs over the cores: the
// loops are bound by memory, which one core alone does not saturate.
constexpr long long kCheapInParallelFrom = 1 << 18;

// A result of the given shape whose elements `fill(begin, end, out)` writes;
// every element is computed by the same code on whichever core, so the
// result is the one the plain loop gives.
template <typename Fill>
Result elementwise(Eigen::Index rows, Eigen::Index cols, Fill fill)
{
    // Eigen leaves these elements uninitialised, so fill must write the whole of the range it is
    // given.
    Eigen::MatrixXd out(rows, cols);
    double* o = out.data();
    ParallelElements::run(out.size(), kCheapInParallelFrom, [&](long long begin, long long end) {
        // Maps just this call's range of the output, so calls on different cores write to separate
        // elements and need no lock.
        Eigen::Map<Eigen::ArrayXd> part(o + begin, end - begin);
        fill(begin, end, part);
    });
    return matrixResult(NVRMatrixDouble(std::move(out)));
}

// The elements [begin, end) of a matrix as an array.
Eigen::Map<const Eigen::ArrayXd> span(const NVRMatrixDouble& m, long long begin, long long end)
{
    // A view without a copy, so the matrix must outlive it. The index runs down the columns,
    // Eigen's default order, as it does in elementwise's output.
    return Eigen::Map<const Eigen::ArrayXd>(m.eigen().data() + begin, end - begin);
}

// The value stays complex even when its imaginary part is zero: i * i gives -1 + 0i, not the
// double -1.
Result complexResult(std::complex<double> z)
{
    Result out;
    out.status = Success;
    out.setValue(QVariant::fromValue(NVRComplex{z.real(), z.imag()}));
    out.valueType = ComplexType;
    return out;
}

// A plain number becomes a 1 x 1 matrix, so the matrix kernels can take either kind of operand.
// The matrix is returned by value, which lets views refer to the caller's own object.
NVRMatrixDouble readMatrix(const Result& r)
{
    if (const NVRMatrixDouble* m = heldMatrix(r))
        return *m;
    return NVRMatrixDouble(1, 1, heldNumber(r));
}

// Largest imaginary part relative to the size of the result.
bool essentiallyReal(const Eigen::MatrixXcd& c)
{
    // Eigen's maxCoeff must not be called on an empty matrix.
    if (c.size() == 0)
        return true;
    // With a largest modulus of 500, imaginary parts up to 5e-8 pass as rounding. The floor of 1
    // keeps the limit at 1e-10 for small results instead of shrinking it with them.
    const double scale = std::max(1.0, c.cwiseAbs().maxCoeff());
    return c.imag().cwiseAbs().maxCoeff() <= 1e-10 * scale;
}

Result complexMatrixResult(const Eigen::MatrixXcd& m)
{
    Result out;
    out.status = Success;
    out.setValue(complexValue(m, false));
    out.valueType = valueTypeOf(out.value);
    return out;
}

bool isComplexOperand(const Result& r)
{
    // Asks both places, since either the typed value or the QVariant is enough to make the operand
    // complex.
    return r.nvrValue.isComplex() || r.value.metaType().id() == nvrComplexTypeId();
}

bool fractionalPower(double base, double power)
{
    // True for (-8)^(1/3), false for (-8)^3 and 8^(1/3). An infinite or NaN power is left to the
    // real pow.
    return base < 0.0 && std::isfinite(power) && power != std::round(power);
}

// Whether some element pair (a 1 x 1 side pairs with every element) has a
// negative base and a fractional power. An empty side pairs with nothing.
bool anyComplexPower(const NVRMatrixDouble& base, const NVRMatrixDouble& power)
{
    const Eigen::MatrixXd& b = base.eigen();
    const Eigen::MatrixXd& p = power.eigen();
    if (b.size() == 0 || p.size() == 0)
        return false;
    const bool oneBase = b.size() == 1;
    const bool onePower = p.size() == 1;
    // Both sides must have the same number of elements unless one of them has exactly one;
    // otherwise the index would run past the shorter side. The callers see to this before they
    // ask.
    for (Eigen::Index k = 0, n = std::max(b.size(), p.size()); k < n; ++k) {
        if (fractionalPower(b.data()[oneBase ? 0 : k], p.data()[onePower ? 0 : k]))
            return true;
    }
    return false;
}

// Such powers are complex: the complex kernel answers for the whole operation.
Result complexPowers(const NVRMatrixDouble& base, const NVRMatrixDouble& power)
{
    QVariant value;
    QString error;
    // The kernel's own message is passed on as an argument error.
    if (!ComplexArithmetic::binary(QVariant::fromValue(base), QStringLiteral(".^"), QVariant::fromValue(power), false,
                                   &value, &error))
        return makeResult(ArgumentError, error);
    return valueResult(value);
}

Result nonFinitePower()
{
    return makeResult(ComputationError, QCoreApplication::translate(
                                            "OperatorKernels", "Matrix power needs a finite power and finite elements"));
}

}  // namespace

Result OperatorKernels::scalarOperation(const Result& left, const QString& op, const Result& right)
{
    double x = 0.0;
    double y = 0.0;
    // A complex operand leaves the real route even if its imaginary part is zero, so (2+0i) + 1
    // gives a complex 3. Logicals and integers are widened first: true + true is 2.
    const bool real = !isComplexOperand(left) && !isComplexOperand(right) && OperandNumbers::toDouble(left, x)
        && OperandNumbers::toDouble(right, y);
    if (real) {
        if (op == QLatin1String("+"))
            return doubleResult(x + y);
        if (op == QLatin1String("-"))
            return doubleResult(x - y);
        if (op == QLatin1String("*") || op == QLatin1String(".*"))
            return doubleResult(x * y);
        // IEEE quotients: a zero divisor gives a signed Inf, or NaN for 0/0.
        if (op == QLatin1String("/") || op == QLatin1String("./"))
            return doubleResult(x / y);
        if (op == QLatin1String("\\") || op == QLatin1String(".\\"))
            return doubleResult(y / x);
        if (op == QLatin1String("^") || op == QLatin1String(".^")) {
            // (-8)^(1/3) gives about 1 + 1.7321i here, where pow on doubles would give NaN.
            if (x < 0.0 && std::isfinite(y) && y != std::round(y))
                return complexResult(std::pow(std::complex<double>(x, 0.0), y));
            return doubleResult(std::pow(x, y));
        }
        return makeResult(GeneralError, NVRExpressionEvaluator::tr("Unknown operator: %1").arg(op));
    }
    // Reached when an operand is complex or is no number at all. A real partner is widened with a
    // zero imaginary part; a text or a matrix fails the read and ends in the error.
    NVRComplex a;
    NVRComplex b;
    if (!OperandNumbers::toComplex(left, a) || !OperandNumbers::toComplex(right, b))
        return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Operands must be numeric types"));
    const std::complex<double> z(a.real, a.imag);
    const std::complex<double> w(b.real, b.imag);
    if (op == QLatin1String("+"))
        return complexResult(z + w);
    if (op == QLatin1String("-"))
        return complexResult(z - w);
    if (op == QLatin1String("*") || op == QLatin1String(".*"))
        return complexResult(z * w);
    if (op == QLatin1String("/") || op == QLatin1String("./") || op == QLatin1String("\\")
        || op == QLatin1String(".\\")) {
        const bool leftDiv = op.endsWith(u'\\');
        const std::complex<double> num = leftDiv ? w : z;
        const std::complex<double> den = leftDiv ? z : w;
        return complexResult(ComplexArithmetic::quotient(num, den));
    }
    if (op == QLatin1String("^") || op == QLatin1String(".^"))
        return complexResult(std::pow(z, w));
    return makeResult(GeneralError, NVRExpressionEvaluator::tr("Unknown operator: %1").arg(op));
}

Result OperatorKernels::matrixScalarOperation(const Result& left, const QString& op,
                                                     const Result& right)
{
    // The other operand is taken as the scalar. Which side the matrix stood on must be remembered,
    // because -, the divisions and the powers depend on the order.
    const bool matrixLeft = heldMatrix(left) != nullptr || left.valueType == MatrixType;
    const Result& matrixSide = matrixLeft ? left : right;
    const Result& scalarSide = matrixLeft ? right : left;
    // A complex scalar with a zero imaginary part goes on as a real number; any other is refused.
    if (isComplexOperand(scalarSide)) {
        const NVRComplex z = scalarSide.value.value<NVRComplex>();
        if (z.imag != 0.0)
            return makeResult(ArgumentError, QCoreApplication::translate("OperatorKernels", "不支持复数与矩阵的混合运算（没有复数矩阵类型）"));
    }
    const NVRMatrixDouble M = readMatrix(matrixSide);
    const double s = scalarSide.nvrValue.isComplex() ? scalarSide.nvrValue.toComplex().real
                                                     : heldNumber(scalarSide);
    // A lazy view of M, with nothing computed yet. The branches that use it build a MatrixXd
    // before returning, while M is still alive.
    const auto a = M.eigen().array();
    const Eigen::Index rows = M.rows();
    const Eigen::Index cols = M.cols();
    if (op == QLatin1String("+"))
        return elementwise(rows, cols, [&](long long b, long long e, auto& out) { out = span(M, b, e) + s; });
    if (op == QLatin1String("-")) {
        if (matrixLeft)
            return elementwise(rows, cols, [&](long long b, long long e, auto& out) { out = span(M, b, e) - s; });
        return elementwise(rows, cols, [&](long long b, long long e, auto& out) { out = s - span(M, b, e); });
    }
    if (op == QLatin1String("*") || op == QLatin1String(".*"))
        return elementwise(rows, cols, [&](long long b, long long e, auto& out) { out = span(M, b, e) * s; });
    const bool divide = op == QLatin1String("/") || op == QLatin1String("./");
    const bool leftDivide = op == QLatin1String("\\") || op == QLatin1String(".\\");
    if (divide || leftDivide) {
        // s \ M is M / s; M \ s solves with a one-element right-hand side.
        const bool matrixIsNumerator = (divide && matrixLeft) || (leftDivide && !matrixLeft);
        if (op == QLatin1String("\\") && matrixLeft)
            return OperatorKernels::leftDivide(M, NVRMatrixDouble(1, 1, s));
        if (matrixIsNumerator)
            return elementwise(rows, cols, [&](long long b, long long e, auto& out) { out = span(M, b, e) / s; });
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(s / a)));
    }
    if (op == QLatin1String("^")) {
        if (matrixLeft)
            return matrixPower(M, s);
        return scalarMatrixPower(s, M);
    }
    if (op == QLatin1String(".^")) {
        // x.^2 and x.^-1 as x*x and 1/x: correctly rounded (pow is off by an
        // ulp now and then) and a fraction of pow's cost.
        if (matrixLeft && s == 2.0)
            return elementwise(rows, cols, [&](long long b, long long e, auto& out) { out = span(M, b, e).square(); });
        if (matrixLeft && s == -1.0)
            return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(a.inverse())));
        const NVRMatrixDouble single(1, 1, s);
        // Scans the elements only if a complex result is possible: M.^s needs a fractional s and
        // s.^M a negative one, so M.^3 goes straight to the real pow.
        if ((matrixLeft ? s != std::round(s) : s < 0.0)
            && anyComplexPower(matrixLeft ? M : single, matrixLeft ? single : M))
            return matrixLeft ? complexPowers(M, single) : complexPowers(single, M);
        if (matrixLeft)
            return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(a.pow(s))));
        // Repeats s over the shape of M, so that base and exponent pair up element by element.
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(Eigen::ArrayXXd::Constant(a.rows(), a.cols(), s).pow(a))));
    }
    return makeResult(GeneralError, QCoreApplication::translate("OperatorKernels", "矩阵-标量运算不支持运算符: ") + op);
}

// Whole powers go by repeated squaring in real arithmetic. The others go through complexPower, and
// the result is cut back to a real matrix when its imaginary part is no more than rounding.
Result OperatorKernels::matrixPower(const NVRMatrixDouble& M, double p)
{
    if (!M.isSquare())
        return makeResult(ArgumentError, QCoreApplication::translate("OperatorKernels", "矩阵幂要求方阵"));
    // The power of an empty matrix is empty, settled before the power itself is looked at.
    if (M.rows() == 0)
        return matrixResult(NVRMatrixDouble(0, 0));
    const double k = std::round(p);
    // The fractional route's iterations never end on an infinite or NaN
    // power or element.
    if (!std::isfinite(p) || (p != k && !M.eigen().allFinite()))
        return nonFinitePower();
    // A power that missed a whole number by rounding, such as 3.0000000000000004, counts as 3. The
    // bound on k keeps the cast to long long defined; larger powers take the other route.
    if (std::abs(p - k) <= 1e-12 && std::abs(k) < 2147483647.0) {
        long long n = static_cast<long long>(std::abs(k));
        Eigen::MatrixXd P = Eigen::MatrixXd::Identity(M.rows(), M.cols());
        Eigen::MatrixXd B = M.eigen();
        // Follows the binary digits of n, with B holding M to the powers 1, 2, 4, 8. For n = 13 P
        // collects M, M^4 and M^8. The break saves a last squaring that nothing would use, and n =
        // 0 leaves the identity.
        while (n > 0) {
            if (n & 1)
                P = P * B;
            if (n < 2)
                break;
            B = B * B;
            n /= 2;
        }
        // The sign is applied last: M^-2 is computed as the inverse of M * M.
        if (k < 0) {
            if (P.size() == 0 || P.determinant() == 0.0)
                return makeResult(ComputationError, QCoreApplication::translate("OperatorKernels", "矩阵奇异，无法计算负整数幂"));
            // eval puts the inverse in a temporary first; without it P would be read and
            // overwritten at the same time.
            P = P.inverse().eval();
        }
        return matrixResult(NVRMatrixDouble(std::move(P)));
    }
    const Eigen::MatrixXcd result = M.complexPower(p);
    // [4 0; 0 9]^0.5 comes back as the real [2 0; 0 3], while [-1 0; 0 -1]^0.5 has i on its
    // diagonal and stays complex.
    if (!essentiallyReal(result))
        return complexMatrixResult(result);
    return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(result.real())));
}

// Raises a number to a matrix power, which differs from the element-wise form: 2^[1 0; 0 2] is [2
// 0; 0 4], while 2.^[1 0; 0 2] is [2 1; 1 4].
Result OperatorKernels::scalarMatrixPower(double s, const NVRMatrixDouble& M)
{
    if (!M.isSquare())
        return makeResult(ArgumentError, QCoreApplication::translate("OperatorKernels", "矩阵幂要求方阵"));
    if (M.rows() == 0)
        return matrixResult(NVRMatrixDouble(0, 0));
    // No whole-number route exists here, so both the base and every element must be finite.
    if (!std::isfinite(s) || !M.eigen().allFinite())
        return nonFinitePower();
    const Eigen::MatrixXcd result = M.complexScalarPower(s);
    if (!essentiallyReal(result))
        return complexMatrixResult(result);
    return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(result.real())));
}

Result OperatorKernels::matrixMatrixOperation(const Result& left, const QString& op,
                                                     const Result& right)
{
    const NVRMatrixDouble A = readMatrix(left);
    const NVRMatrixDouble B = readMatrix(right);
    // Nothing is stretched to fit: a 1 x 1 side has to pass the same size checks as a larger one.
    const bool sameSize = A.rows() == B.rows() && A.cols() == B.cols();
    if (op == QLatin1String("+") || op == QLatin1String("-")) {
        if (!sameSize)
            return makeResult(ArgumentError, SizeMismatch::operation(op, A.rows(), A.cols(), B.rows(), B.cols()));
        if (op == QLatin1String("+"))
            return elementwise(A.rows(), A.cols(), [&](long long b, long long e, auto& out) { out = span(A, b, e) + span(B, b, e); });
        return elementwise(A.rows(), A.cols(), [&](long long b, long long e, auto& out) { out = span(A, b, e) - span(B, b, e); });
    }
    if (op == QLatin1String("*")) {
        // Only the inner sizes must agree: 2 x 3 times 3 x 4 gives 2 x 4.
        if (A.cols() != B.rows())
            return makeResult(ArgumentError, SizeMismatch::operation(op, A.rows(), A.cols(), B.rows(), B.cols()));
        return matrixResult(A * B);
    }
    if (op == QLatin1String(".*") || op == QLatin1String("./") || op == QLatin1String(".^")) {
        if (!sameSize)
            return makeResult(ArgumentError, SizeMismatch::operation(op, A.rows(), A.cols(), B.rows(), B.cols()));
        if (op == QLatin1String(".*"))
            return elementwise(A.rows(), A.cols(), [&](long long b, long long e, auto& out) { out = span(A, b, e) * span(B, b, e); });
        // Must come before the real pow, which would put NaN where a negative base meets a
        // fractional power. Each element has its own power, so the pairs have to be scanned.
        if (op == QLatin1String(".^") && anyComplexPower(A, B))
            return complexPowers(A, B);
        if (op == QLatin1String(".^"))
            return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(A.eigen().array().pow(B.eigen().array()))));
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(A.eigen().array() / B.eigen().array())));
    }
    if (op == QLatin1String(".\\")) {
        if (!sameSize)
            return makeResult(ArgumentError, SizeMismatch::operation(op, A.rows(), A.cols(), B.rows(), B.cols()));
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(B.eigen().array() / A.eigen().array())));
    }
    if (op == QLatin1String("\\"))
        return leftDivide(A, B);
    if (op == QLatin1String("/")) {
        // A / B solves X * B = A, that is B' \ A' transposed; a mismatch is
        // worded as typed, not as the transposed system.
        if (A.cols() != B.cols())
            return makeResult(ArgumentError, SizeMismatch::operation(op, A.rows(), A.cols(), B.rows(), B.cols()));
        // For A of 2 x 3 and B of 4 x 3 this solves a 3 x 4 system with a 3 x 2 right-hand side.
        // The 4 x 2 solution, transposed, is the 2 x 4 X.
        Result r = leftDivide(B.transpose(), A.transpose());
        // An error carries no matrix to transpose, so it is returned as it is.
        if (r.status != Success)
            return r;
        return matrixResult(r.value.value<NVRMatrixDouble>().transpose());
    }
    return makeResult(GeneralError, QCoreApplication::translate("OperatorKernels", "矩阵-矩阵运算不支持运算符: ") + op);
}

// Solves a * X = b. A square a is factored and solved by LU; any other shape gets a least-squares
// solution. With a of m x n and b of m x k, the result is n x k.
Result OperatorKernels::leftDivide(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    if (a.rows() != b.rows())
        return makeResult(ArgumentError, QCoreApplication::translate("OperatorKernels", "矩阵左除要求两矩阵行数相同: [%1x%2] \\ [%3x%4]")
                                             .arg(a.rows()).arg(a.cols()).arg(b.rows()).arg(b.cols()));
    if (a.rows() * a.cols() == 0)
        return matrixResult(NVRMatrixDouble(a.cols(), b.cols()));
    if (a.isSquare()) {
        const QString singular = QCoreApplication::translate("OperatorKernels", "矩阵A接近奇异，无法求解");
        NVRMatrixDoubleLapack::Lu lu;
        // [1 2; 2 4] ends here: eliminating the first column leaves a second pivot of exactly
        // zero.
        if (!NVRMatrixDoubleLapack::luFactor(a.eigen(), &lu) || lu.zeroPivot)
            return makeResult(ComputationError, singular);
        // Starts as a copy of b, and luSolve replaces it with the solution.
        Eigen::MatrixXd x = b.eigen();
        if (!NVRMatrixDoubleLapack::luSolve(lu, &x))
            return makeResult(ComputationError, singular);
        // The condition estimate costs a third of the solve at n = 1000: only a
        // matrix or a solution that is not all finite needs it to decide.
        if (!lu.finiteInput || !x.allFinite()) {
            // The 1-norm is the largest column sum of absolute values: 6 for [1 -2; 3 4]. It is
            // taken from a itself, because the factors no longer show it.
            const double oneNorm = a.eigen().cwiseAbs().colwise().sum().maxCoeff();
            const double rcond = NVRMatrixDoubleLapack::luRcond(lu, oneNorm);
            // With a usable estimate, a solution holding Inf or NaN is still returned, as when the
            // infinity came from b and not from a singular a.
            if (rcond == 0.0 || !std::isfinite(rcond))
                return makeResult(ComputationError, singular);
        }
        return matrixResult(NVRMatrixDouble(std::move(x)));
    }
    return matrixResult(a.leastSquares(b));
}
