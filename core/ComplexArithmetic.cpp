/*
 * Evaluates binary operators, negation and transpose on numeric QVariant values when an operand is
 * complex, or when two real operands of different sizes can be paired element by element. A caller
 * asks whether a pair of operands belongs here, then has the operator run. That turns both
 * operands into complex matrices, settles whether the operator is a matrix or an element-wise one,
 * and picks the narrowest route that fits: products, solves and powers of whole matrices, the two
 * parts taken separately, real numbers alone, or full complex elements. Operators that cannot be
 * carried out return false with an error text. No state is kept between calls.
 */
#include "core/ComplexArithmetic.h"

#include "core/ElementPairing.h"
#include "core/NVRComplexMatrix.h"

#include <QCoreApplication>

#include <unsupported/Eigen/MatrixFunctions>

#include <cmath>
#include <complex>

namespace {

using Complex = std::complex<double>;

bool isComparison(const QString& op)
{
    return op == QLatin1String("==") || op == QLatin1String("~=") || op == QLatin1String("!=")
        || op == QLatin1String("<") || op == QLatin1String("<=") || op == QLatin1String(">")
        || op == QLatin1String(">=");
}

bool isElementwise(const QString& op)
{
    return op == QLatin1String("+") || op == QLatin1String("-") || op == QLatin1String(".*")
        || op == QLatin1String("./") || op == QLatin1String(".\\") || op == QLatin1String(".^") || isComparison(op);
}

// Judged by type, not by content: a complex value whose imaginary part is zero still counts as
// complex.
bool isComplexValue(const QVariant& v)
{
    const int id = v.metaType().id();
    return id == nvrComplexMatrixTypeId() || id == nvrComplexTypeId();
}

// The size of a value toComplexMatrix takes, read without building the
// complex matrix (that would allocate a zero imaginary part for every real
// operand of every operator); false for any other value.
bool numericSize(const QVariant& v, int* rows, int* cols)
{
    const int id = v.metaType().id();
    *rows = 1;
    *cols = 1;
    if (id == nvrComplexMatrixTypeId()) {
        const NVRComplexMatrix* m = static_cast<const NVRComplexMatrix*>(v.constData());
        *rows = m->rows();
        *cols = m->cols();
        return true;
    }
    if (id == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble* m = static_cast<const NVRMatrixDouble*>(v.constData());
        *rows = m->rows();
        *cols = m->cols();
        return true;
    }
    return id == nvrComplexTypeId() || id == QMetaType::Double || id == QMetaType::Bool || id == QMetaType::Int
        || id == QMetaType::LongLong;
}

// Gives true for whatever is not one of the two matrix types, so it means something only after
// numericSize has accepted the value. An empty matrix is not a scalar.
bool isScalar(const QVariant& v)
{
    const int id = v.metaType().id();
    if (id == nvrComplexMatrixTypeId())
        return static_cast<const NVRComplexMatrix*>(v.constData())->numel() == 1;
    if (id == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble* m = static_cast<const NVRMatrixDouble*>(v.constData());
        return m->rows() == 1 && m->cols() == 1;
    }
    return true;
}

QString sizeText(const NVRComplexMatrix& m)
{
    return QStringLiteral("[%1x%2]").arg(m.rows()).arg(m.cols());
}

Complex divide(const Complex& x, const Complex& y)
{
    return ComplexArithmetic::quotient(x, y);
}

Complex power(const Complex& x, const Complex& y)
{
    if (y == Complex(0.0, 0.0))
        return Complex(1.0, 0.0);
    // A zero base with a real exponent is settled here, so 0^2 gives 0 and 0^-1 gives Inf. The
    // exponent 0 has been answered with 1 above.
    if (x == Complex(0.0, 0.0) && y.imag() == 0.0)
        return y.real() > 0 ? Complex(0.0, 0.0) : Complex(INFINITY, 0.0);
    // Whole real powers by repeated products keep (1i)^2 exactly -1.
    if (y.imag() == 0.0 && std::abs(y.real()) <= 64 && y.real() == std::round(y.real())) {
        // At most 64 products are made. A negative power takes the reciprocal at the end: for
        // (1i)^-2 the product is -1, and 1 / -1 gives -1.
        Complex r(1.0, 0.0);
        for (int k = 0; k < int(std::abs(y.real())); ++k)
            r *= x;
        return y.real() < 0 ? divide(Complex(1.0, 0.0), r) : r;
    }
    // A real base of zero or more stays in real arithmetic, which keeps the imaginary part exactly
    // 0. A negative base with a fractional power goes on to the complex power below: (-8)^(1/3)
    // gives about 1 + 1.732i.
    if (x.imag() == 0.0 && y.imag() == 0.0 && x.real() >= 0)
        return Complex(std::pow(x.real(), y.real()), 0.0);
    return std::pow(x, y);
}

// Equality compares both parts, but the ordering operators compare real parts only: 1+5i < 2 holds
// because 1 < 2. An operator that matches none of the tests is taken as >=, so callers must check
// with isComparison first.
bool compare(const QString& op, const Complex& x, const Complex& y)
{
    if (op == QLatin1String("=="))
        return x == y;
    // Written as the negation of ==, so a NaN in either operand makes the two unequal.
    if (op == QLatin1String("~=") || op == QLatin1String("!="))
        return !(x == y);
    if (op == QLatin1String("<"))
        return x.real() < y.real();
    if (op == QLatin1String("<="))
        return x.real() <= y.real();
    if (op == QLatin1String(">"))
        return x.real() > y.real();
    return x.real() >= y.real();
}

Complex elementwise(const QString& op, const Complex& x, const Complex& y)
{
    // Picks the arithmetic sign: the character itself in + and -, the second one in dotted
    // operators, so .* is chosen by its *. The operator must not be empty.
    switch (op.size() == 1 ? op.at(0).unicode() : op.at(1).unicode()) {
    case '+': return x + y;
    case '-': return x - y;
    case '*': return x * y;
    case '/': return divide(x, y);
    case '\\': return divide(y, x);
    case '^': return power(x, y);
    default: return Complex(NAN, NAN);
    }
}

// Solves a * x = b. A square system goes through LU with full pivoting, any other shape through a
// column-pivoted QR, which gives a least-squares solution. On false the error is set and x is left
// as it was.
bool solve(const Eigen::MatrixXcd& a, const Eigen::MatrixXcd& b, Eigen::MatrixXcd* x, QString* error)
{
    if (a.rows() != b.rows()) {
        *error = QCoreApplication::translate("ComplexArithmetic", "Matrix dimensions must agree for left division: [%1x%2] \\ [%3x%4]")
                     .arg(a.rows()).arg(a.cols()).arg(b.rows()).arg(b.cols());
        return false;
    }
    // An empty system has a zero solution of the fitting size: a 0x3 matrix against a 0x2 one
    // gives 3x2 zeros.
    if (a.size() == 0 || b.size() == 0) {
        *x = Eigen::MatrixXcd::Zero(a.cols(), b.cols());
        return true;
    }
    if (a.rows() == a.cols()) {
        Eigen::FullPivLU<Eigen::MatrixXcd> lu(a);
        if (!lu.isInvertible()) {
            *error = QCoreApplication::translate("ComplexArithmetic", "Matrix is singular to working precision");
            return false;
        }
        *x = lu.solve(b);
        return true;
    }
    *x = a.colPivHouseholderQr().solve(b);
    return true;
}

// Raises a square matrix to a whole power by repeated squaring, so the number of products grows
// with the bits of the power, not with its size.
bool matrixPower(const Eigen::MatrixXcd& a, const Complex& p, Eigen::MatrixXcd* out, QString* error)
{
    if (a.rows() != a.cols()) {
        *error = QCoreApplication::translate("ComplexArithmetic", "Matrix must be square for matrix power: [%1x%2]").arg(a.rows()).arg(a.cols());
        return false;
    }
    if (a.size() == 0) {
        *out = Eigen::MatrixXcd(0, 0);
        return true;
    }
    // NaN fails the comparison with its rounded value, and infinity fails the limit, so neither
    // reaches the integer conversion below, which needs a value in range.
    if (p.imag() != 0.0 || p.real() != std::round(p.real()) || std::abs(p.real()) > 1e15) {
        *error = QCoreApplication::translate("ComplexArithmetic", "A complex matrix takes whole powers only; use .^ for powers of the elements");
        return false;
    }
    Eigen::MatrixXcd base = a;
    // A negative power inverts the matrix once and then raises the inverse to the absolute power.
    // Power 0 skips this and the loop, so even a singular matrix gives the identity.
    if (p.real() < 0) {
        Eigen::FullPivLU<Eigen::MatrixXcd> lu(a);
        if (!lu.isInvertible()) {
            *error = QCoreApplication::translate("ComplexArithmetic", "Matrix is singular to working precision");
            return false;
        }
        base = lu.inverse();
    }
    auto k = static_cast<unsigned long long>(std::abs(p.real()));
    Eigen::MatrixXcd result = Eigen::MatrixXcd::Identity(a.rows(), a.cols());
    // Each set bit of k multiplies in the current square. For power 5, binary 101, the result
    // takes A, skips A^2, then takes A^4, which makes A^5.
    while (k > 0) {
        if (k & 1ULL)
            result = result * base;
        k >>= 1;
        // After the last bit another square would go unused, so that product is spared.
        if (k > 0)
            base = base * base;
    }
    *out = std::move(result);
    return true;
}

// s ^ A = expm(log(s) A) of a square A.
bool scalarMatrixPower(const Complex& s, const Eigen::MatrixXcd& a, Eigen::MatrixXcd* out, QString* error)
{
    if (a.rows() != a.cols()) {
        *error = QCoreApplication::translate("ComplexArithmetic", "Matrix must be square for matrix power: [%1x%2]").arg(a.rows()).arg(a.cols());
        return false;
    }
    if (a.size() == 0) {
        *out = Eigen::MatrixXcd(0, 0);
        return true;
    }
    // The exponential's scaling never ends on an infinite or NaN exponent.
    if (!std::isfinite(s.real()) || !std::isfinite(s.imag()) || s == Complex(0.0, 0.0) || !a.allFinite()) {
        *error = QCoreApplication::translate("OperatorKernels", "Matrix power needs a finite power and finite elements");
        // A zero base is refused along with the non-finite values, as its logarithm is minus
        // infinity.
        return false;
    }
    *out = (a * std::log(s)).exp();
    return true;
}

// Real operands paired by the rule; comparisons give logical 0/1 values.
bool realElementwise(const QString& op, const NVRMatrixDouble& a, const NVRMatrixDouble& b, int rows, int cols,
                     Eigen::MatrixXd* out)
{
    const Eigen::MatrixXd& x = a.eigen();
    const Eigen::MatrixXd& y = b.eigen();
    if (isComparison(op)) {
        ElementPairing::apply(x, y, rows, cols, out,
                              [&op](double p, double q) { return compare(op, Complex(p), Complex(q)) ? 1.0 : 0.0; });
        return true;
    }
    if (op == QLatin1String(".^")) {
        // Set when a negative base meets a finite fractional power, whose true result is complex.
        // One such pair makes the whole call return false, and the caller must drop the output and
        // redo every pair in complex numbers: [4 -4] .^ 0.5 fails here because of -4.
        bool complexResult = false;
        ElementPairing::apply(x, y, rows, cols, out, [&complexResult](double p, double q) {
            complexResult = complexResult || (p < 0 && std::isfinite(q) && q != std::round(q));
            return std::pow(p, q);
        });
        return !complexResult;
    }
    const char c = op.size() == 1 ? char(op.at(0).unicode()) : char(op.at(1).unicode());
    switch (c) {
    case '+': ElementPairing::apply(x, y, rows, cols, out, [](double p, double q) { return p + q; }); break;
    case '-': ElementPairing::apply(x, y, rows, cols, out, [](double p, double q) { return p - q; }); break;
    case '*': ElementPairing::apply(x, y, rows, cols, out, [](double p, double q) { return p * q; }); break;
    case '/': ElementPairing::apply(x, y, rows, cols, out, [](double p, double q) { return p / q; }); break;
    default: ElementPairing::apply(x, y, rows, cols, out, [](double p, double q) { return q / p; }); break;
    }
    return true;
}

// Whether a value is real by its type: a real operand has no imaginary part
// to read, however large it is.
bool realByType(const QVariant& v)
{
    const int id = v.metaType().id();
    return id != nvrComplexMatrixTypeId() && id != nvrComplexTypeId();
}

// + and - part by part through the real kernel, with no interleaved copies
// of the operands: the same sums as element by element, as complex addition
// adds the parts. A real operand's imaginary part is a single +0.
NVRComplexMatrix addParts(const QString& op, const NVRComplexMatrix& x, bool xReal, const NVRComplexMatrix& y,
                          bool yReal, int rows, int cols)
{
    Eigen::MatrixXd re;
    Eigen::MatrixXd im;
    realElementwise(op, x.real(), y.real(), rows, cols, &re);
    // One zero is paired with all elements of the other imaginary part, so no zero matrix of the
    // operand's size is needed. In 5 - (2+3i) the parts are 5 - 2 = 3 and 0 - 3 = -3.
    const NVRMatrixDouble noImaginaryPart(1, 1, 0.0);
    realElementwise(op, xReal ? noImaginaryPart : x.imag(), yReal ? noImaginaryPart : y.imag(), rows, cols, &im);
    return NVRComplexMatrix(NVRMatrixDouble(std::move(re)), NVRMatrixDouble(std::move(im)));
}

// Element-wise products with a real operand, and quotients by one, scale
// each part: (a + bi) * c = ac + bci, with no cross terms through which an
// infinite part would turn the other into NaN. False when the real operand
// is not the factor or the divisor.
bool scaleParts(const QString& op, const NVRComplexMatrix& x, bool xReal, const NVRComplexMatrix& y, bool yReal,
                int rows, int cols, NVRComplexMatrix* out)
{
    const bool product = op == QLatin1String(".*");
    const bool byX = xReal && (product || op == QLatin1String(".\\"));
    const bool byY = yReal && (product || op == QLatin1String("./"));
    if (!byX && !byY)
        return false;
    Eigen::MatrixXd re;
    Eigen::MatrixXd im;
    realElementwise(op, x.real(), y.real(), rows, cols, &re);
    // The real operand is used a second time, now against the other's imaginary part, in the same
    // left and right places. For (4+6i) ./ 2 the parts are 4 / 2 = 2 and 6 / 2 = 3.
    realElementwise(op, byX ? x.real() : x.imag(), byX ? y.imag() : y.real(), rows, cols, &im);
    *out = NVRComplexMatrix(NVRMatrixDouble(std::move(re)), NVRMatrixDouble(std::move(im)));
    return true;
}

// Comparison results are logical: a bool in scalar form, else a marked matrix.
QVariant logicalValue(Eigen::MatrixXd&& result, bool scalarForm)
{
    if (scalarForm && result.rows() == 1 && result.cols() == 1)
        return result(0, 0) != 0.0;
    NVRMatrixDouble m(std::move(result));
    m.setLogical(true);
    return QVariant::fromValue(std::move(m));
}

}  // namespace

// Tells the caller whether binary should take this pair. It does not check the operator of complex
// operands; binary reports an unsupported one itself.
bool ComplexArithmetic::handles(const QVariant& a, const QString& op, const QVariant& b)
{
    int xRows = 0;
    int xCols = 0;
    int yRows = 0;
    int yCols = 0;
    if (!numericSize(a, &xRows, &xCols) || !numericSize(b, &yRows, &yCols))
        return false;
    const bool complex = isComplexValue(a) || isComplexValue(b);
    // Two single values are declined unless one of them has the complex matrix type: a complex
    // scalar plus a double gives false, the same sum with a 1x1 complex matrix gives true.
    if (complex)
        return !(isScalar(a) && isScalar(b)) || a.metaType().id() == nvrComplexMatrixTypeId()
            || b.metaType().id() == nvrComplexMatrixTypeId();
    // Real operands come here only to pair sizes element by element.
    if (!isElementwise(op))
        return false;
    const bool xScalar = xRows == 1 && xCols == 1;
    const bool yScalar = yRows == 1 && yCols == 1;
    // Real operands of equal size, or with a single value on one side, need no pairing of sizes
    // and are declined.
    if (xScalar || yScalar || (xRows == yRows && xCols == yCols))
        return false;
    int rows = 0;
    int cols = 0;
    return ElementPairing::pairSize(xRows, xCols, yRows, yCols, &rows, &cols);
}

// The branches run from the matrix operators to the element-wise ones, and within the latter from
// the cheapest route to the most general. With scalarForm a 1x1 comparison or real element-wise
// result comes back as a plain bool or double instead of a matrix.
bool ComplexArithmetic::binary(const QVariant& a, const QString& op, const QVariant& b, bool scalarForm,
                               QVariant* out, QString* error)
{
    NVRComplexMatrix x;
    NVRComplexMatrix y;
    if (!toComplexMatrix(a, &x) || !toComplexMatrix(b, &y)) {
        *error = QCoreApplication::translate("ComplexArithmetic", "Operands must be numeric types");
        return false;
    }
    const bool xScalar = x.numel() == 1;
    const bool yScalar = y.numel() == 1;
    // Only this copy is rewritten below; op keeps the caller's spelling for the error text. A / 2
    // becomes A ./ 2, but 2 / A stays a matrix division, which needs A to have a single column.
    QString elementOp = op == QLatin1String("!=") ? QStringLiteral("~=") : op;
    // With a single value on either side the matrix operators act element by element.
    if ((xScalar || yScalar) && (op == QLatin1String("*") || (op == QLatin1String("/") && yScalar)
                                 || (op == QLatin1String("\\") && xScalar) || (op == QLatin1String("^") && xScalar && yScalar)))
        elementOp = QLatin1Char('.') + op;
    if (elementOp == QLatin1String("*")) {
        if (x.cols() != y.rows()) {
            *error = QCoreApplication::translate("ComplexArithmetic", "Inner matrix dimensions must agree for matrix multiplication: %1 * %2").arg(sizeText(x), sizeText(y));
            return false;
        }
        NVRMatrixDouble::ensureAllocatable(x.rows(), y.cols());
        *out = complexValue(Eigen::MatrixXcd(x.toEigen() * y.toEigen()), scalarForm);
        return true;
    }
    if (elementOp == QLatin1String("\\") || elementOp == QLatin1String("/")) {
        // Sizes for a right division: a 2x3 A over a 4x3 B solves a 3x4 system with a 3x2 right
        // side, and the 4x2 solution is transposed back to 2x4.
        Eigen::MatrixXcd result;
        const bool left = elementOp == QLatin1String("\\");
        // A / B solves X * B = A, that is (B.' \ A.').'.
        if (!solve(left ? x.toEigen() : y.toEigen().transpose(), left ? y.toEigen() : x.toEigen().transpose(), &result,
                   error))
            return false;
        *out = complexValue(left ? result : Eigen::MatrixXcd(result.transpose()), scalarForm);
        return true;
    }
    if (elementOp == QLatin1String("^")) {
        Eigen::MatrixXcd result;
        if (xScalar && !yScalar) {
            if (!scalarMatrixPower(x.at(0, 0), y.toEigen(), &result, error))
                return false;
            *out = complexValue(result, scalarForm);
            return true;
        }
        // The power of two single values was turned into .^ above, so x or y has other than one
        // element here. matrixPower sets its own error, but it is not called when the power is no
        // single value, and then the text is set here.
        if (!yScalar || !matrixPower(x.toEigen(), y.at(0, 0), &result, error)) {
            if (!yScalar)
                *error = QCoreApplication::translate("ComplexArithmetic", "Matrix power needs a square matrix and a single power; use .^ for powers of the elements");
            return false;
        }
        *out = complexValue(result, scalarForm);
        return true;
    }
    if (!isElementwise(elementOp)) {
        *error = QCoreApplication::translate("ComplexArithmetic", "Unsupported operator for numeric values: %1").arg(op);
        return false;
    }
    int rows = 0;
    int cols = 0;
    if (!ElementPairing::pairSize(x.rows(), x.cols(), y.rows(), y.cols(), &rows, &cols)) {
        *error = QCoreApplication::translate("ComplexArithmetic", "Matrix dimensions must agree for element-wise operations: %1 vs %2").arg(sizeText(x), sizeText(y));
        return false;
    }
    NVRMatrixDouble::ensureAllocatable(rows, cols);
    // Read from the original operands, as x and y are both held as complex matrices by now.
    const bool aReal = realByType(a);
    const bool bReal = realByType(b);
    if ((elementOp == QLatin1String("+") || elementOp == QLatin1String("-")) && !(aReal && bReal)) {
        *out = complexValue(addParts(elementOp, x, aReal, y, bReal, rows, cols), scalarForm);
        return true;
    }
    NVRComplexMatrix scaled;
    if (!(aReal && bReal) && scaleParts(elementOp, x, aReal, y, bReal, rows, cols, &scaled)) {
        *out = complexValue(scaled, scalarForm);
        return true;
    }
    // Decided by content this time, so complex operands without an imaginary part also use the
    // real kernel. It comes after the part-by-part routes, which go by type.
    const bool real = !x.hasImaginaryPart() && !y.hasImaginaryPart();
    if (real) {
        Eigen::MatrixXd result;
        // False comes only from .^ with a complex result; control then falls through to the
        // complex elements below, which work the powers out again.
        if (realElementwise(elementOp, x.real(), y.real(), rows, cols, &result)) {
            if (isComparison(elementOp))
                *out = logicalValue(std::move(result), scalarForm);
            else if (scalarForm && rows == 1 && cols == 1)
                *out = result(0, 0);
            else
                *out = QVariant::fromValue(NVRMatrixDouble(std::move(result)));
            return true;
        }
    }
    // The interleaved copies are made only here, once no cheaper route has applied.
    const Eigen::MatrixXcd p = x.toEigen();
    const Eigen::MatrixXcd q = y.toEigen();
    if (isComparison(elementOp)) {
        Eigen::MatrixXd result;
        ElementPairing::apply(p, q, rows, cols, &result, [&elementOp](const Complex& u, const Complex& v) {
            return compare(elementOp, u, v) ? 1.0 : 0.0;
        });
        *out = logicalValue(std::move(result), scalarForm);
        return true;
    }
    // Left for this point are products and quotients of two complex operands, real values divided
    // by complex ones, and powers.
    Eigen::MatrixXcd result;
    ElementPairing::apply(p, q, rows, cols, &result,
                          [&elementOp](const Complex& u, const Complex& v) { return elementwise(elementOp, u, v); });
    *out = complexValue(result, scalarForm);
    return true;
}

// Flips the sign of each part on its own. A value that is not numeric gives an invalid QVariant,
// which the caller has to check for.
QVariant ComplexArithmetic::negate(const QVariant& a)
{
    NVRComplexMatrix m;
    if (!toComplexMatrix(a, &m))
        return QVariant();
    m.real().eigen() = -std::as_const(m.real()).eigen();
    m.imag().eigen() = -std::as_const(m.imag()).eigen();
    // Scalar form is asked for unless the operand was a complex matrix by type, so that a 1x1
    // complex matrix is not asked to become a scalar.
    return complexValue(m, a.metaType().id() != nvrComplexMatrixTypeId());
}

// With conjugate set the imaginary parts change sign as well. Scalar form is never asked for here,
// and a value that is not numeric gives an invalid QVariant.
QVariant ComplexArithmetic::transpose(const QVariant& a, bool conjugate)
{
    NVRComplexMatrix m;
    if (!toComplexMatrix(a, &m))
        return QVariant();
    return complexValue(m.transpose(conjugate), false);
}

std::complex<double> ComplexArithmetic::quotient(const std::complex<double>& x, const std::complex<double>& y)
{
    // A zero divisor divides each part by its real zero, so (1+2i) / 0 gives Inf in both parts,
    // and a negative zero there turns both signs.
    if (y == std::complex<double>(0.0, 0.0))
        return {x.real() / y.real(), x.imag() / y.real()};
    return x / y;
}
