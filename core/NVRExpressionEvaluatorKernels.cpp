#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"

#include <cmath>
#include <complex>

using Result = NVRExpressionEvaluator::Result;

namespace {



// The answer stays ComplexType even when the imaginary part cancels: (1+2i) + (1-2i) is held as
// 2+0i, not as a double.
Result complexResult(std::complex<double> z)
{
    Result out;
    out.status = Success;
    out.setValue(QVariant::fromValue(NVRComplex{z.real(), z.imag()}));
    out.valueType = ComplexType;
    return out;
}

// The pointer borrows the matrix held inside r, so it is valid only while r lives unchanged; null
// means r holds no matrix. The type id is tested first because the cast from constData() checks
// nothing.
const NVRMatrixDouble* matrixOf(const Result& r)
{
    if (r.value.metaType().id() == nvrMatrixDoubleTypeId())
        return static_cast<const NVRMatrixDouble*>(r.value.constData());
    if (r.nvrValue.isMatrix())
        return &r.nvrValue.toMatrix();
    return nullptr;
}

// Gives a copy the caller owns. When no matrix is held, the value's text is parsed instead, which
// lets the arithmetic methods accept a matrix that is still text.
NVRMatrixDouble readMatrix(const NVRExpressionEvaluator& ev, const Result& r)
{
    if (const NVRMatrixDouble* m = matrixOf(r))
        return *m;
    return ev.matrixFromText(r.value.toString());
}

// A value that does not convert counts as 0.0 with no error, so callers must have settled that the
// operand is a number beforehand.
double scalarOf(const Result& r)
{
    bool ok = false;
    const double x = r.value.toDouble(&ok);
    return ok ? x : 0.0;
}

// Any operator not matched above the last line is taken as >=, so the caller has to pass a valid
// comparison. By the IEEE rules a NaN operand makes every test false except the unequal one.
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

// The truth of one operand for && , || and negation: a number is true unless it is zero, and NaN
// is true as well.
bool truthOf(const Result& r)
{
    if (r.valueType == DoubleType) {
        const double x = scalarOf(r);
        return x != 0.0 || std::isnan(x);
    }
    // A text is judged by its length, not its content: "0" is true and only the empty text is
    // false.
    if (r.valueType == StringType)
        return !r.value.toString().isEmpty();
    // Either part is enough, so 0+2i is true although its real part is zero.
    if (r.value.metaType().id() == nvrComplexTypeId()) {
        const NVRComplex z = r.value.value<NVRComplex>();
        return z.real != 0.0 || z.imag != 0.0;
    }
    return r.value.toBool();
}

// The same rule for a single matrix element, so that scalars and elements agree on zero and NaN.
bool truthOf(double x) { return x != 0.0 || std::isnan(x); }

// Both truths are already computed, so nothing is short-circuited here. Whatever is not && is
// treated as ||.
bool combine(bool a, const QString& op, bool b)
{
    return op == QLatin1String("&&") ? (a && b) : (a || b);
}

// Largest imaginary part relative to the size of the result.
bool essentiallyReal(const Eigen::MatrixXcd& c)
{
    // maxCoeff needs at least one coefficient, so an empty matrix has to be answered before it is
    // called.
    if (c.size() == 0)
        return true;
    // The floor of 1.0 keeps the tolerance from shrinking with tiny results. With a largest
    // magnitude of 1000 imaginary parts up to 1e-7 pass as rounding; with 0.01 the limit is still
    // 1e-10.
    const double scale = std::max(1.0, c.cwiseAbs().maxCoeff());
    return c.imag().cwiseAbs().maxCoeff() <= 1e-10 * scale;
}

// Both holders are asked, since a Result may carry its complex number in nvrValue or in value.
bool isComplexOperand(const Result& r)
{
    return r.nvrValue.isComplex() || r.value.metaType().id() == nvrComplexTypeId();
}

}  // namespace

Result NVRExpressionEvaluator::scalarOperation(const Result& left, const QString& op, const Result& right)
{
    double x = 0.0;
    double y = 0.0;
    // Complex operands are ruled out before resultToDouble is tried. One complex operand sends
    // both to the complex path: 2 + (1+3i) gives 3+3i.
    const bool real = !isComplexOperand(left) && !isComplexOperand(right) && resultToDouble(left, x)
        && resultToDouble(right, y);
    if (real) {
        if (op == QLatin1String("+"))
            return doubleResult(x + y);
        if (op == QLatin1String("-"))
            return doubleResult(x - y);
        if (op == QLatin1String("*") || op == QLatin1String(".*"))
            return doubleResult(x * y);
        if (op == QLatin1String("/") || op == QLatin1String("./")) {
            // An exact zero divisor fails, 0/0 included, instead of giving Inf or NaN.
            if (y == 0.0)
                return makeResult(ComputationError, tr("Division by zero"));
            return doubleResult(x / y);
        }
        if (op == QLatin1String("\\") || op == QLatin1String(".\\")) {
            if (x == 0.0)
                return makeResult(ComputationError, tr("Division by zero"));
            return doubleResult(y / x);
        }
        if (op == QLatin1String("^") || op == QLatin1String(".^")) {
            // A negative base with a fractional exponent has no real value, and the real std::pow
            // would give NaN: (-4)^0.5 goes through the complex power and gives about 0+2i. An
            // infinite exponent stays on the real path.
            if (x < 0.0 && std::isfinite(y) && y != std::round(y))
                return complexResult(std::pow(std::complex<double>(x, 0.0), y));
            return doubleResult(std::pow(x, y));
        }
        return makeResult(GeneralError, tr("Unknown operator: %1").arg(op));
    }
    NVRComplex a;
    NVRComplex b;
    if (!resultToComplex(left, a) || !resultToComplex(right, b))
        return makeResult(ArgumentError, tr("Operands must be numeric types"));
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
        // The last character tells both forms of left division, plain and dotted, from right
        // division.
        const bool leftDiv = op.endsWith(u'\\');
        const std::complex<double> num = leftDiv ? w : z;
        const std::complex<double> den = leftDiv ? z : w;
        // The complex path refuses by magnitude, so a divisor that is merely very small fails too,
        // unlike the exact zero test for reals.
        if (std::abs(den) < 1e-12)
            return makeResult(ComputationError, tr("Division by zero"));
        return complexResult(num / den);
    }
    if (op == QLatin1String("^") || op == QLatin1String(".^"))
        return complexResult(std::pow(z, w));
    return makeResult(GeneralError, tr("Unknown operator: %1").arg(op));
}

Result NVRExpressionEvaluator::matrixScalarOperation(const Result& left, const QString& op,
                                                     const Result& right)
{
    // An operand marked MatrixType counts as the matrix side even when it holds no matrix object;
    // readMatrix then parses its text.
    const bool matrixLeft = matrixOf(left) != nullptr || left.valueType == MatrixType;
    const Result& matrixSide = matrixLeft ? left : right;
    const Result& scalarSide = matrixLeft ? right : left;
    if (isComplexOperand(scalarSide)) {
        const NVRComplex z = scalarSide.value.value<NVRComplex>();
        if (z.imag != 0.0)
            return makeResult(ArgumentError, QStringLiteral("不支持复数与矩阵的混合运算（没有复数矩阵类型）"));
    }
    const NVRMatrixDouble M = readMatrix(*this, matrixSide);
    // A complex scalar that passed the test above is read by its real part, so 2+0i acts as 2.
    const double s = scalarSide.nvrValue.isComplex() ? scalarSide.nvrValue.toComplex().real
                                                     : scalarOf(scalarSide);
    // This is an Eigen view of M and not a copy, so M must outlive each expression built from it.
    const auto a = M.eigen().array();
    if (op == QLatin1String("+"))
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(a + s)));
    // The two differences are different Eigen expression types; eval() turns both into plain
    // arrays so that the conditional has one type.
    if (op == QLatin1String("-"))
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(matrixLeft ? (a - s).eval() : (s - a).eval())));
    if (op == QLatin1String("*") || op == QLatin1String(".*"))
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(a * s)));
    const bool divide = op == QLatin1String("/") || op == QLatin1String("./");
    const bool leftDivide = op == QLatin1String("\\") || op == QLatin1String(".\\");
    if (divide || leftDivide) {
        // s \ M is M / s; M \ s solves with a one-element right-hand side.
        const bool matrixIsNumerator = (divide && matrixLeft) || (leftDivide && !matrixLeft);
        // The right-hand side has one row, so leftDivide accepts only an M with one row: a 1 x 3 M
        // gives a 3 x 1 answer.
        if (op == QLatin1String("\\") && matrixLeft)
            return this->leftDivide(M, NVRMatrixDouble(1, 1, s));
        if (matrixIsNumerator) {
            // An empty matrix has no element to divide, so dividing it by zero gives an empty
            // matrix and no error.
            if (s == 0.0 && M.rows() * M.cols() > 0)
                return makeResult(ComputationError, QStringLiteral("矩阵除以零"));
            return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(a / s)));
        }
        // One zero element refuses the whole result, even when s is zero too.
        if ((a == 0.0).any())
            return makeResult(ComputationError, QStringLiteral("标量除以零矩阵元素"));
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(s / a)));
    }
    if (op == QLatin1String("^")) {
        if (matrixLeft)
            return matrixPower(M, s);
        return scalarMatrixPower(s, M);
    }
    if (op == QLatin1String(".^")) {
        if (matrixLeft)
            return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(a.pow(s))));
        // The base is spread to the size of the exponents so that pow works element by element: 2
        // .^ [1 3] gives [2 8].
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(Eigen::ArrayXXd::Constant(a.rows(), a.cols(), s).pow(a))));
    }
    return makeResult(GeneralError, QStringLiteral("矩阵-标量运算不支持运算符: ") + op);
}

// Integer exponents use repeated squaring in real arithmetic; the rest go through complexPower and
// must come back essentially real.
Result NVRExpressionEvaluator::matrixPower(const NVRMatrixDouble& M, double p)
{
    if (!M.isSquare())
        return makeResult(ArgumentError, QStringLiteral("矩阵幂要求方阵"));
    const double k = std::round(p);
    // Exponents within 1e-12 of an integer are treated as that integer. The bound keeps the count
    // within int range, and a NaN or infinite p fails the first test and leaves for the complex
    // route.
    if (std::abs(p - k) <= 1e-12 && std::abs(k) < 2147483647.0) {
        long long n = static_cast<long long>(std::abs(k));
        Eigen::MatrixXd P = Eigen::MatrixXd::Identity(M.rows(), M.cols());
        Eigen::MatrixXd B = M.eigen();
        // B holds M to a power that doubles each round, and P collects those matching the set bits
        // of n. For n = 5, P takes M, skips M^2, then takes M^4, which makes M^5. With n = 0 the
        // loop is skipped and P stays the identity.
        while (n > 0) {
            if (n & 1)
                P = P * B;
            // Leaving after the last bit avoids a squaring nobody would use.
            if (n < 2)
                break;
            B = B * B;
            n /= 2;
        }
        if (k < 0) {
            // A negative power is the inverse of the positive one, so a zero determinant of P ends
            // it. An empty P has no inverse to take and fails as well.
            if (P.size() == 0 || P.determinant() == 0.0)
                return makeResult(ComputationError, QStringLiteral("矩阵奇异，无法计算负整数幂"));
            // eval() finishes the inverse in a temporary before P, which it reads, is overwritten.
            P = P.inverse().eval();
        }
        return matrixResult(NVRMatrixDouble(std::move(P)));
    }
    const Eigen::MatrixXcd result = M.complexPower(p);
    if (!essentiallyReal(result))
        return makeResult(ComputationError, tr("Matrix power has a complex result; complex matrices are not supported"));
    return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(result.real())));
}

// The exponent is the matrix, so M must be square while s may be any real number. A result with a
// real imaginary part is refused rather than cut to its real part.
Result NVRExpressionEvaluator::scalarMatrixPower(double s, const NVRMatrixDouble& M)
{
    if (!M.isSquare())
        return makeResult(ArgumentError, QStringLiteral("矩阵幂要求方阵"));
    const Eigen::MatrixXcd result = M.complexScalarPower(s);
    if (!essentiallyReal(result))
        return makeResult(ComputationError, tr("Matrix power has a complex result; complex matrices are not supported"));
    return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(result.real())));
}

Result NVRExpressionEvaluator::matrixMatrixOperation(const Result& left, const QString& op,
                                                     const Result& right)
{
    const NVRMatrixDouble A = readMatrix(*this, left);
    const NVRMatrixDouble B = readMatrix(*this, right);
    // Only equal sizes pair up element by element; a row is not spread over a matrix.
    const bool sameSize = A.rows() == B.rows() && A.cols() == B.cols();
    if (op == QLatin1String("+") || op == QLatin1String("-")) {
        if (!sameSize)
            return makeResult(ArgumentError, QStringLiteral("矩阵加减法要求两矩阵维度相同"));
        return matrixResult(op == QLatin1String("+") ? A + B : A - B);
    }
    if (op == QLatin1String("*")) {
        if (A.cols() != B.rows())
            return makeResult(ArgumentError, QStringLiteral("矩阵乘法要求左矩阵列数等于右矩阵行数"));
        return matrixResult(A * B);
    }
    if (op == QLatin1String(".*") || op == QLatin1String("./") || op == QLatin1String(".^")) {
        if (!sameSize)
            return makeResult(ArgumentError, QStringLiteral("点运算要求两矩阵维度相同: [%1x%2] vs [%3x%4]")
                                                 .arg(A.rows()).arg(A.cols()).arg(B.rows()).arg(B.cols()));
        if (op == QLatin1String(".*"))
            return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(A.eigen().array() * B.eigen().array())));
        if (op == QLatin1String(".^"))
            return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(A.eigen().array().pow(B.eigen().array()))));
        // All divisors are checked before anything is divided, so a zero gives an error and never
        // a partly infinite matrix.
        for (int i = 0; i < B.rows(); ++i) {
            for (int j = 0; j < B.cols(); ++j) {
                if (B(i, j) == 0.0)
                    return makeResult(ComputationError, QStringLiteral("点除运算除以零，位置[%1,%2]").arg(i).arg(j));
            }
        }
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(A.eigen().array() / B.eigen().array())));
    }
    if (op == QLatin1String(".\\")) {
        if (!sameSize)
            return makeResult(ArgumentError, QStringLiteral("点左除要求两矩阵维度相同"));
        for (int i = 0; i < A.rows(); ++i) {
            for (int j = 0; j < A.cols(); ++j) {
                if (A(i, j) == 0.0)
                    return makeResult(ComputationError, QStringLiteral("点左除运算除以零，位置[%1,%2]").arg(i).arg(j));
            }
        }
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(B.eigen().array() / A.eigen().array())));
    }
    if (op == QLatin1String("\\"))
        return leftDivide(A, B);
    if (op == QLatin1String("/")) {
        // A / B solves X * B = A, that is B' \ A' transposed.
        Result r = leftDivide(B.transpose(), A.transpose());
        if (r.status != Success)
            return r;
        return matrixResult(r.value.value<NVRMatrixDouble>().transpose());
    }
    return makeResult(GeneralError, QStringLiteral("矩阵-矩阵运算不支持运算符: ") + op);
}

// Solves a * X = b, where X has as many rows as a has columns and as many columns as b.
Result NVRExpressionEvaluator::leftDivide(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    if (a.rows() != b.rows())
        return makeResult(ArgumentError, QStringLiteral("矩阵左除要求两矩阵行数相同: [%1x%2] \\ [%3x%4]")
                                             .arg(a.rows()).arg(a.cols()).arg(b.rows()).arg(b.cols()));
    // An empty system is answered by shape alone, before the factorization: a 0 x 3 matrix with a
    // 0 x 2 right side gives 3 x 2.
    if (a.rows() * a.cols() == 0)
        return matrixResult(NVRMatrixDouble(a.cols(), b.cols()));
    if (a.isSquare()) {
        const Eigen::PartialPivLU<Eigen::MatrixXd> lu(a.eigen());
        const double rcond = lu.rcond();
        // Partial pivoting does not report a singular matrix itself, so the reciprocal condition
        // estimate decides. Only zero or a non-finite estimate is refused; a small positive one is
        // still solved.
        if (rcond == 0.0 || !std::isfinite(rcond))
            return makeResult(ComputationError, QStringLiteral("矩阵A接近奇异，无法求解"));
        return matrixResult(NVRMatrixDouble(Eigen::MatrixXd(lu.solve(b.eigen()))));
    }
    // A system that is not square has no LU solution, so it is answered by least squares: 3 x 2
    // with 3 x 1 gives 2 x 1.
    return matrixResult(a.leastSquares(b));
}

// Matrix operands are sorted out first, which guarantees that compareMatrices gets two matrices
// and compareMatrixScalar at least one.
Result NVRExpressionEvaluator::compareValues(const Result& left, const QString& op, const Result& right)
{
    const bool lm = matrixOf(left) != nullptr;
    const bool rm = matrixOf(right) != nullptr;
    if (lm && rm)
        return compareMatrices(left, op, right);
    if (lm || rm)
        return compareMatrixScalar(left, op, right);
    double x = 0.0;
    double y = 0.0;
    NVRComplex a;
    NVRComplex b;
    if ((op == QLatin1String("==") || op == QLatin1String("~=")) && resultToComplex(left, a)
        && resultToComplex(right, b)) {
        const bool equal = a.real == b.real && a.imag == b.imag;
        // The outer == flips the answer for ~=: with 1 and 2, equal is false and the operator test
        // is false, so 1 ~= 2 gives 1.
        return doubleResult((op == QLatin1String("==")) == equal ? 1.0 : 0.0, false);
    }
    if (!resultToComplex(left, a) || !resultToComplex(right, b))
        return makeResult(ArgumentError, tr("Operands must be numeric types"));
    // Complex numbers have no order, so the ordering operators look at real parts alone: (1+5i) <
    // 2 gives 1.
    x = a.real;
    y = b.real;
    return doubleResult(compare(x, op, y) ? 1.0 : 0.0, false);
}

Result NVRExpressionEvaluator::compareMatrices(const Result& left, const QString& op, const Result& right)
{
    const NVRMatrixDouble* A = matrixOf(left);
    const NVRMatrixDouble* B = matrixOf(right);
    const NVRMatrixDouble empty;
    // A missing matrix is compared as the empty one, which then has to match the other in size.
    if (!A) A = &empty;
    if (!B) B = &empty;
    if (A->rows() != B->rows() || A->cols() != B->cols())
        return makeResult(ArgumentError, QStringLiteral("比较运算的矩阵维度必须相同"));
    NVRMatrixDouble out(A->rows(), A->cols());
    for (int j = 0; j < A->cols(); ++j)
        for (int i = 0; i < A->rows(); ++i)
            out(i, j) = compare((*A)(i, j), op, (*B)(i, j)) ? 1.0 : 0.0;
    return matrixResult(std::move(out));
}

Result NVRExpressionEvaluator::compareMatrixScalar(const Result& left, const QString& op, const Result& right)
{
    const bool matrixLeft = matrixOf(left) != nullptr;
    // The pointer is dereferenced untested: the caller must make sure that one operand holds a
    // matrix, as compareValues does.
    const NVRMatrixDouble& M = *matrixOf(matrixLeft ? left : right);
    const Result& other = matrixLeft ? right : left;
    const double s = other.nvrValue.isComplex() ? other.nvrValue.toComplex().real : scalarOf(other);
    NVRMatrixDouble out(M.rows(), M.cols());
    for (int j = 0; j < M.cols(); ++j)
        for (int i = 0; i < M.rows(); ++i)
            out(i, j) = (matrixLeft ? compare(M(i, j), op, s) : compare(s, op, M(i, j))) ? 1.0 : 0.0;
    return matrixResult(std::move(out));
}

Result NVRExpressionEvaluator::logicalScalarScalar(const Result& left, const QString& op, const Result& right)
{
    return doubleResult(combine(truthOf(left), op, truthOf(right)) ? 1.0 : 0.0, false);
}

Result NVRExpressionEvaluator::logicalMatrixScalar(const Result& left, const QString& op, const Result& right)
{
    const bool matrixLeft = matrixOf(left) != nullptr;
    const NVRMatrixDouble* M = matrixOf(matrixLeft ? left : right);
    if (!M)
        return makeResult(ArgumentError, tr("Cannot convert matrix operand"));
    // The scalar's truth is the same for each element, so it is taken once. Its side does not
    // matter because && and || on computed truths commute: [0 3] && 2 gives [0 1].
    const bool t = truthOf(matrixLeft ? right : left);
    NVRMatrixDouble out(M->rows(), M->cols());
    for (int j = 0; j < M->cols(); ++j)
        for (int i = 0; i < M->rows(); ++i)
            out(i, j) = combine(truthOf((*M)(i, j)), op, t) ? 1.0 : 0.0;
    return matrixResult(std::move(out));
}

Result NVRExpressionEvaluator::logicalMatrixMatrix(const Result& left, const QString& op, const Result& right)
{
    const NVRMatrixDouble* A = matrixOf(left);
    if (!A)
        return makeResult(ArgumentError, tr("Cannot convert left operand to matrix"));
    const NVRMatrixDouble* B = matrixOf(right);
    if (!B)
        return makeResult(ArgumentError, tr("Cannot convert right operand to matrix"));
    // Sizes must match exactly; two empty matrices of the same size give an empty result.
    if (A->rows() != B->rows() || A->cols() != B->cols())
        return makeResult(ArgumentError, tr("Matrix dimensions must agree"));
    NVRMatrixDouble out(A->rows(), A->cols());
    for (int j = 0; j < A->cols(); ++j)
        for (int i = 0; i < A->rows(); ++i)
            out(i, j) = combine(truthOf((*A)(i, j)), op, truthOf((*B)(i, j))) ? 1.0 : 0.0;
    return matrixResult(std::move(out));
}

Result NVRExpressionEvaluator::unaryLogicalOperation(const QString& op, const Result& operand)
{
    // The operand is negated whatever op holds.
    Q_UNUSED(op);
    if (operand.valueType == MatrixType || matrixOf(operand)) {
        const NVRMatrixDouble* M = matrixOf(operand);
        // An operand marked as a matrix but holding none is an error here, since its text is not
        // parsed.
        if (!M)
            return makeResult(ArgumentError, tr("Cannot convert operand to matrix"));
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
