/*
 * Evaluates a function call for the tree evaluator in two ways. call() takes values already
 * computed and offers them in turn to the elementwise functions, atan2d, the constructors and
 * matrix functions, and the reductions, with `handled` telling a call that was taken from one left
 * for the next. callBuiltin() and callHandle() take the arguments as typed text and run them
 * through NVRExpressionEvaluator on a workspace that holds the run's variables for the moment.
 * Errors go to m_status and the call returns an invalid QVariant.
 */
#include "language/FunctionCallEvaluator.h"

#include "language/EvalStatus.h"
#include "language/LanguageLog.h"
#include "language/NVRExpressionVisitor.h"
#include "language/VariableSlots.h"
#include "language/VisitorValues.h"

#include "builtins/elementary/ElementwiseKernel.h"
#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

using namespace VisitorValues;

namespace {

using Complex = std::complex<double>;

constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reciprocal that treats a tiny divisor as zero, because the trigonometric functions rarely hit
// zero exactly: cos(pi/2) comes out near 6e-17, and sec(pi/2) should be Inf rather than about
// 1.6e16. The sign of the divisor survives, so tan(pi), near -1.2e-16, gives -Inf for cot(pi). A
// NaN divisor fails the comparison and stays NaN.
double recip(double b)
{
    if (std::abs(b) < 1e-12)
        return std::signbit(b) ? -kInf : kInf;
    return 1.0 / b;
}

double signOf(double x)
{
    // NaN compares false both ways and would otherwise come out as 0.
    if (std::isnan(x))
        return kNaN;
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

// A real function, with its complex form where the real one leaves its
// domain (sqrt(-1) is i, not NaN) or where complex arguments make sense.
struct MathFunction {
    double (*real)(double);
    // Null when the function takes no complex argument. It must be set wherever leavesDomain is,
    // since the scalar path calls it without a check once leavesDomain says yes.
    Complex (*complex)(const Complex&);
    // Null when the real form is used for every real input.
    bool (*leavesDomain)(double);
};

// False for NaN and for -0.0, which therefore stay with the real function.
bool negative(double x) { return x < 0; }
bool outsideUnit(double x) { return std::abs(x) > 1; }

// Built once, on first use; the lambdas capture nothing, so they convert to plain function
// pointers. Names that ElementwiseKernel also knows are answered there and never reach this table.
// The inverse functions without a complex form test their own range and return NaN outside it, so
// asind(2) is NaN while the asin row would go complex.
const QHash<QString, MathFunction>& mathFunctions()
{
    static const QHash<QString, MathFunction> table = {
        {QStringLiteral("sin"), {[](double x) { return std::sin(x); }, [](const Complex& z) { return std::sin(z); }, nullptr}},
        {QStringLiteral("cos"), {[](double x) { return std::cos(x); }, [](const Complex& z) { return std::cos(z); }, nullptr}},
        {QStringLiteral("tan"), {[](double x) { return std::tan(x); }, [](const Complex& z) { return std::tan(z); }, nullptr}},
        {QStringLiteral("sqrt"), {[](double x) { return std::sqrt(x); }, [](const Complex& z) { return std::sqrt(z); }, negative}},
        {QStringLiteral("abs"), {[](double x) { return std::abs(x); }, [](const Complex& z) { return Complex(std::abs(z), 0.0); }, nullptr}},
        {QStringLiteral("exp"), {[](double x) { return std::exp(x); }, [](const Complex& z) { return std::exp(z); }, nullptr}},
        {QStringLiteral("log"), {[](double x) { return std::log(x); }, [](const Complex& z) { return std::log(z); }, negative}},
        {QStringLiteral("log10"), {[](double x) { return std::log10(x); }, [](const Complex& z) { return std::log10(z); }, negative}},
        {QStringLiteral("log2"), {[](double x) { return std::log2(x); }, [](const Complex& z) { return std::log(z) / std::log(2.0); }, negative}},
        {QStringLiteral("asin"), {[](double x) { return std::asin(x); }, [](const Complex& z) { return std::asin(z); }, outsideUnit}},
        {QStringLiteral("acos"), {[](double x) { return std::acos(x); }, [](const Complex& z) { return std::acos(z); }, outsideUnit}},
        {QStringLiteral("atan"), {[](double x) { return std::atan(x); }, [](const Complex& z) { return std::atan(z); }, nullptr}},
        {QStringLiteral("atand"), {[](double x) { return std::atan(x) * kRadToDeg; }, nullptr, nullptr}},
        {QStringLiteral("cot"), {[](double x) { return recip(std::tan(x)); }, nullptr, nullptr}},
        {QStringLiteral("cotd"), {[](double x) { return recip(std::tan(x * kDegToRad)); }, nullptr, nullptr}},
        {QStringLiteral("sec"), {[](double x) { return recip(std::cos(x)); }, nullptr, nullptr}},
        {QStringLiteral("csc"), {[](double x) { return recip(std::sin(x)); }, nullptr, nullptr}},
        {QStringLiteral("secd"), {[](double x) { return recip(std::cos(x * kDegToRad)); }, nullptr, nullptr}},
        {QStringLiteral("cscd"), {[](double x) { return recip(std::sin(x * kDegToRad)); }, nullptr, nullptr}},
        {QStringLiteral("asind"), {[](double x) { return std::abs(x) > 1 ? kNaN : std::asin(x) * kRadToDeg; }, nullptr, nullptr}},
        {QStringLiteral("acosd"), {[](double x) { return std::abs(x) > 1 ? kNaN : std::acos(x) * kRadToDeg; }, nullptr, nullptr}},
        {QStringLiteral("acot"), {[](double x) { return std::abs(x) < 1e-12 ? kHalfPi : std::atan(1.0 / x); }, nullptr, nullptr}},
        {QStringLiteral("acotd"), {[](double x) { return std::abs(x) < 1e-12 ? 90.0 : std::atan(1.0 / x) * kRadToDeg; }, nullptr, nullptr}},
        {QStringLiteral("acsc"), {[](double x) { return std::abs(x) < 1 ? kNaN : std::asin(1.0 / x); }, nullptr, nullptr}},
        {QStringLiteral("acscd"), {[](double x) { return std::abs(x) < 1 ? kNaN : std::asin(1.0 / x) * kRadToDeg; }, nullptr, nullptr}},
        {QStringLiteral("asec"), {[](double x) { return std::abs(x) < 1 ? kNaN : std::acos(1.0 / x); }, nullptr, nullptr}},
        {QStringLiteral("asecd"), {[](double x) { return std::abs(x) < 1 ? kNaN : std::acos(1.0 / x) * kRadToDeg; }, nullptr, nullptr}},
        {QStringLiteral("sinh"), {[](double x) { return std::sinh(x); }, [](const Complex& z) { return std::sinh(z); }, nullptr}},
        {QStringLiteral("cosh"), {[](double x) { return std::cosh(x); }, [](const Complex& z) { return std::cosh(z); }, nullptr}},
        {QStringLiteral("tanh"), {[](double x) { return std::tanh(x); }, [](const Complex& z) { return std::tanh(z); }, nullptr}},
        {QStringLiteral("coth"), {[](double x) { return recip(std::tanh(x)); }, nullptr, nullptr}},
        {QStringLiteral("csch"), {[](double x) { return recip(std::sinh(x)); }, nullptr, nullptr}},
        {QStringLiteral("acsch"), {[](double x) { return std::abs(x) < 1e-12 ? kNaN : std::asinh(1.0 / x); }, nullptr, nullptr}},
        {QStringLiteral("acoth"), {[](double x) { return std::abs(x) <= 1 ? kNaN : 0.5 * std::log((x + 1) / (x - 1)); }, nullptr, nullptr}},
        {QStringLiteral("asech"), {[](double x) { return (x <= 0 || x > 1) ? kNaN : std::acosh(1.0 / x); }, nullptr, nullptr}},
        {QStringLiteral("ceil"), {[](double x) { return std::ceil(x); }, nullptr, nullptr}},
        {QStringLiteral("floor"), {[](double x) { return std::floor(x); }, nullptr, nullptr}},
        {QStringLiteral("round"), {[](double x) { return std::round(x); }, nullptr, nullptr}},
        {QStringLiteral("fix"), {[](double x) { return std::trunc(x); }, nullptr, nullptr}},
        {QStringLiteral("sign"), {signOf, nullptr, nullptr}},
    };
    return table;
}

QString complexMatrixText()
{
    return QCoreApplication::translate("FunctionCallEvaluator", "Result is complex; complex matrices are not supported");
}

} // namespace

// Looks at the name alone, so true does not promise that call() accepts the number or kind of
// arguments. The list repeats by hand the names that call(), callConstructor() and callReduction()
// compare against, and a new one has to be added in both places.
bool FunctionCallEvaluator::knows(const QString& name)
{
    static const QStringList others = {
        QStringLiteral("atan2d"), QStringLiteral("ones"), QStringLiteral("zeros"), QStringLiteral("rand"),
        QStringLiteral("eye"), QStringLiteral("inv"), QStringLiteral("det"), QStringLiteral("mean"),
        QStringLiteral("median"), QStringLiteral("std"), QStringLiteral("var"), QStringLiteral("sum"),
        QStringLiteral("prod")};
    return ElementwiseKernel::find(name) || mathFunctions().contains(name) || others.contains(name);
}

QVariant FunctionCallEvaluator::call(const QString& name, const QVariantList& arguments)
{
    qCDebug(lcLanguage) << "[callFunction] Called:" << name << "with" << arguments.size() << "arguments";
    for (const QVariant& arg : arguments) {
        if (!arg.isValid())
            return QVariant(); // an argument failed and said so
    }
    // Needed because an invalid result is ambiguous: it can mean that the name belongs to another
    // helper or that this helper failed and recorded an error. Only the first case may go on to
    // the next helper.
    bool handled = false;
    QVariant result;
    if (arguments.size() == 1) {
        result = callElementwise(name, arguments.front(), handled);
        if (handled)
            return result;
    }
    if (name == QLatin1String("atan2d") && arguments.size() == 2)
        return callAtan2d(arguments);
    result = callConstructor(name, arguments, handled);
    if (handled)
        return result;
    if (arguments.size() == 1) {
        result = callReduction(name, arguments.front(), handled);
        if (handled)
            return result;
    }
    // A known name also ends here when no helper takes its arguments, for example atan2d with one
    // argument or sum of a text.
    m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "Unknown function: %1").arg(name));
    return QVariant();
}

// Applies a one-argument function to a matrix, a complex number or a real number. The shared
// kernel is asked first and the local table second; once either knows the name, the call is
// handled even if the argument is then refused.
QVariant FunctionCallEvaluator::callElementwise(const QString& name, const QVariant& arg, bool& handled)
{
    if (const ElementwiseKernel::Function* shared = ElementwiseKernel::find(name)) {
        // Set before the kernel runs, so a refused argument keeps its specific message and is not
        // reported as an unknown function.
        handled = true;
        QVariant out;
        switch (ElementwiseKernel::apply(*shared, arg, true, &out)) {
        case ElementwiseKernel::Done:
            return out;
        case ElementwiseKernel::RealOnly:
            m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "%1: argument must be real").arg(name));
            return QVariant();
        default:
            m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "%1: argument must be numeric").arg(name));
            return QVariant();
        }
    }
    const auto it = mathFunctions().constFind(name);
    if (it == mathFunctions().constEnd())
        return QVariant();
    handled = true;
    const MathFunction& f = it.value();

    if (const NVRMatrixDouble* m = matrixOf(arg)) {
        Eigen::MatrixXd out(m->rows(), m->cols());
        // One index walks all elements in storage order; `out` has the same shape as the input, so
        // k means the same place in both. An empty matrix skips the loop and gives an empty
        // result.
        for (Eigen::Index k = 0; k < out.size(); ++k) {
            const double x = m->eigen()(k);
            // A single element outside the real domain fails the whole matrix, since the result
            // type holds doubles only. With the log2 row, [4 -1] passes at 4 and stops at -1,
            // although -1 as a scalar would give a complex number.
            if (f.leavesDomain && f.leavesDomain(x)) {
                m_status.fail(complexMatrixText());
                return QVariant();
            }
            out(k) = f.real(x);
        }
        return QVariant::fromValue(NVRMatrixDouble(std::move(out)));
    }
    if (isComplex(arg)) {
        if (!f.complex) {
            m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "%1: argument must be real").arg(name));
            return QVariant();
        }
        const NVRComplex z = arg.value<NVRComplex>();
        const Complex r = f.complex(Complex(z.real, z.imag));
        return fromComplex(r.real(), r.imag());
    }
    double x = 0;
    if (!asNumber(arg, x)) {
        m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "%1: argument must be numeric").arg(name));
        return QVariant();
    }
    if (f.leavesDomain && f.leavesDomain(x)) {
        // The imaginary part is +0, which selects the upper side of the branch cut: the log row
        // turns -1 into 0 + pi*i, not 0 - pi*i.
        const Complex r = f.complex(Complex(x, 0.0));
        return fromComplex(r.real(), r.imag());
    }
    return f.real(x);
}

// Angle in degrees of the point (x, y), with y as the first argument. Both signs count, so y = 1
// and x = -1 give 135, where atan(y/x) would give -45. Two matrices are paired element by element,
// and a number next to a matrix is paired with each of its elements.
QVariant FunctionCallEvaluator::callAtan2d(const QVariantList& args)
{
    const NVRMatrixDouble* my = matrixOf(args.at(0));
    const NVRMatrixDouble* mx = matrixOf(args.at(1));
    double y = 0, x = 0;
    if (my && mx) {
        // Equal element counts are not enough: a 1x3 and a 3x1 matrix are refused. The loop below
        // relies on this, as it uses one index for both.
        if (my->rows() != mx->rows() || my->cols() != mx->cols()) {
            m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "atan2d: matrices must have the same dimensions"));
            return QVariant();
        }
        Eigen::MatrixXd out(my->rows(), my->cols());
        for (Eigen::Index k = 0; k < out.size(); ++k)
            out(k) = std::atan2(my->eigen()(k), mx->eigen()(k)) * kRadToDeg;
        return QVariant::fromValue(NVRMatrixDouble(std::move(out)));
    }
    if (my) {
        if (!asNumber(args.at(1), x)) {
            m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "atan2d: second argument must be numeric"));
            return QVariant();
        }
        // unaryExpr only describes the computation; naming the type MatrixXd instead of auto makes
        // it run here, into storage that can then be moved.
        Eigen::MatrixXd out = my->eigen().unaryExpr([x](double v) { return std::atan2(v, x) * kRadToDeg; });
        return QVariant::fromValue(NVRMatrixDouble(std::move(out)));
    }
    if (mx) {
        if (!asNumber(args.at(0), y)) {
            m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "atan2d: first argument must be numeric"));
            return QVariant();
        }
        Eigen::MatrixXd out = mx->eigen().unaryExpr([y](double v) { return std::atan2(y, v) * kRadToDeg; });
        return QVariant::fromValue(NVRMatrixDouble(std::move(out)));
    }
    if (!asNumber(args.at(0), y) || !asNumber(args.at(1), x)) {
        m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "atan2d: arguments must be numeric"));
        return QVariant();
    }
    return std::atan2(y, x) * kRadToDeg;
}

// Turns one or two size arguments into rows and columns. One number n means n by n, and a single
// two-element vector such as [2 3] means 2 by 3. On true both outputs lie between 0 and the int
// maximum; on false they are untouched and the error is recorded. The caller must pass at least
// one argument, because the first size is read unconditionally.
bool FunctionCallEvaluator::sizeArguments(const QString& name, const QVariantList& args, int& rows, int& cols)
{
    std::vector<double> sizes;
    const NVRMatrixDouble* vec = args.size() == 1 ? matrixOf(args.front()) : nullptr;
    // Row and column vectors both qualify. A matrix with another element count takes the path for
    // single values below.
    if (vec && vec->rows() * vec->cols() == 2) {
        sizes = vec->toStdVector();
    } else {
        for (const QVariant& arg : args) {
            double x = 0;
            // The complex test comes first, so a complex number is refused whatever asNumber would
            // make of it.
            if (isComplex(arg) || !asNumber(arg, x)) {
                m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "%1: size inputs must be numeric").arg(name));
                return false;
            }
            sizes.push_back(x);
        }
    }
    for (double& s : sizes) {
        // Infinity equals its own floor and passes this test; the limit below then reports it as
        // too large.
        if (std::isnan(s) || std::floor(s) != s) {
            m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "%1: size inputs must be integers").arg(name));
            return false;
        }
        // Negative sizes count as zero, so zeros(-2, 3) is a 0x3 matrix, and -Inf becomes 0 as
        // well.
        s = std::max(0.0, s);
        // Has to come before the casts, because converting a double that does not fit into an int
        // is undefined behaviour.
        if (s > std::numeric_limits<int>::max()) {
            m_status.fail(QCoreApplication::translate("FunctionCallEvaluator", "%1: requested size is too large").arg(name));
            return false;
        }
    }
    rows = static_cast<int>(sizes.at(0));
    cols = static_cast<int>(sizes.size() > 1 ? sizes.at(1) : sizes.at(0));
    // Done here once for ones, zeros, rand and eye, before any of them builds its matrix.
    NVRMatrixDouble::ensureAllocatable(rows, cols);
    return true;
}

// Handles the functions that build a matrix from sizes, and inv and det. Any other name, argument
// count or argument kind leaves `handled` false, so call() goes on.
QVariant FunctionCallEvaluator::callConstructor(const QString& name, const QVariantList& args, bool& handled)
{
    const bool sized = name == QLatin1String("ones") || name == QLatin1String("zeros")
        || name == QLatin1String("rand") || name == QLatin1String("eye");
    if (sized && (args.size() == 1 || args.size() == 2)) {
        handled = true;
        int rows = 0, cols = 0;
        if (!sizeArguments(name, args, rows, cols))
            return QVariant();
        if (name == QLatin1String("ones"))
            return QVariant::fromValue(NVRMatrixDouble::ones(rows, cols));
        if (name == QLatin1String("zeros"))
            return QVariant::fromValue(NVRMatrixDouble::zeros(rows, cols));
        if (name == QLatin1String("rand"))
            return QVariant::fromValue(NVRMatrixDouble::random(rows, cols, 0.0, 1.0));
        // Only eye is left at this point. The shape may be rectangular: eye(2, 3) has ones at
        // (1,1) and (2,2) and zeros elsewhere.
        return QVariant::fromValue(NVRMatrixDouble(Eigen::MatrixXd::Identity(rows, cols)));
    }
    if ((name == QLatin1String("inv") || name == QLatin1String("det")) && args.size() == 1) {
        double x = 0;
        if (const NVRMatrixDouble* m = matrixOf(args.front())) {
            handled = true;
            if (name == QLatin1String("inv"))
                return fromMatrix(m->inverse());
            return m->determinant();
        }
        // Text is ruled out before realScalar is asked, so a string cannot pass as a number here.
        if (!isText(args.front()) && realScalar(args.front(), x)) {
            handled = true;
            // A number acts as a 1x1 matrix: inv(4) is 0.25 and det(4) is 4. inv(0) becomes Inf by
            // floating-point division, without an error.
            return name == QLatin1String("inv") ? 1.0 / x : x;
        }
    }
    return QVariant();
}

// Reduces a vector or a number to one value and a larger matrix to a row with one value per
// column. Only real data is taken; text and complex numbers are left unhandled.
QVariant FunctionCallEvaluator::callReduction(const QString& name, const QVariant& arg, bool& handled)
{
    enum class R { Sum, Prod, Mean, Median, Std, Var };
    static const QHash<QString, R> names = {
        {QStringLiteral("sum"), R::Sum},       {QStringLiteral("prod"), R::Prod},
        {QStringLiteral("mean"), R::Mean},     {QStringLiteral("median"), R::Median},
        {QStringLiteral("std"), R::Std},       {QStringLiteral("var"), R::Var}};
    const auto it = names.constFind(name);
    if (it == names.constEnd())
        return QVariant();

    NVRMatrixDouble data;
    double x = 0;
    if (const NVRMatrixDouble* m = matrixOf(arg))
        data = *m;
    else if (!isText(arg) && realScalar(arg, x))
        data = NVRMatrixDouble(1, 1, x);
    else
        return QVariant();
    // Set only after the argument has been accepted, unlike in callElementwise, so a refused
    // argument ends in call()'s general error.
    handled = true;

    const R kind = it.value();
    // Takes the values by copy because the median sorts them in place.
    auto reduce = [kind](std::vector<double> v) -> double {
        const auto n = static_cast<double>(v.size());
        switch (kind) {
        // The sum of no values is 0 and the product below is 1, which is why these two are dealt
        // with before the empty check.
        case R::Sum: {
            double s = 0;
            for (double e : v) s += e;
            return s;
        }
        case R::Prod: {
            double p = 1;
            for (double e : v) p *= e;
            return p;
        }
        default:
            break;
        }
        // The remaining kinds divide by the count or read a middle element, and neither works
        // without values.
        if (v.empty())
            return kNaN;
        double mean = 0;
        for (double e : v) mean += e;
        mean /= n;
        if (kind == R::Mean)
            return mean;
        if (kind == R::Median) {
            // Must precede the sort: NaN breaks the strict ordering std::sort requires, which
            // would make the sort undefined.
            if (std::any_of(v.begin(), v.end(), [](double e) { return std::isnan(e); }))
                return kNaN;
            std::sort(v.begin(), v.end());
            // For 3 1 2 10 the sorted order is 1 2 3 10 and mid is 2, so the result is (2 + 3) / 2
            // = 2.5. With an odd count, mid is already the middle element.
            const size_t mid = v.size() / 2;
            return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2.0;
        }
        // One value would make the divisor n - 1 zero. A finite one has no spread, so the answer
        // is 0; Inf or NaN gives NaN.
        if (v.size() == 1)
            return std::isfinite(v.front()) ? 0.0 : kNaN;
        double ss = 0;
        for (double e : v) ss += (e - mean) * (e - mean);
        // Divides by n - 1, the sample variance. For 2 4 6 the mean is 4 and the squares add up to
        // 8, so var is 8 / 2 = 4 and std is 2.
        const double variance = ss / (n - 1.0);
        return kind == R::Var ? variance : std::sqrt(variance);
    };

    // Vectors reduce to one number, matrices column by column.
    if (data.isEmpty() || data.rows() == 1 || data.cols() == 1)
        return reduce(data.toStdVector());
    Eigen::MatrixXd out(1, data.cols());
    for (int j = 0; j < data.cols(); ++j) {
        // The column is copied into a vector of its own, whose elements are contiguous, so the
        // pointer pair below is valid. as_const picks the read-only access to `data`. For sum, the
        // rows [1 2] and [3 4] give [4 6].
        const Eigen::VectorXd column = std::as_const(data).eigen().col(j);
        out(0, j) = reduce(std::vector<double>(column.data(), column.data() + column.size()));
    }
    return QVariant::fromValue(NVRMatrixDouble(std::move(out)));
}

// The text evaluator answers on the same workspace, with the run's own
// variables put there for the call and everything undone after it.
QVariant FunctionCallEvaluator::withTextEvaluator(VariableSlots& variables,
                                                  const std::function<EvaluationResult(NVRExpressionEvaluator&)>& call)
{
    WorkspaceStore* workspace = variables.workspace();
    // Stands in when the run has no workspace. It is declared before `scope`, so it is destroyed
    // after it and the scope never refers to a dead store.
    WorkspaceStore scratch;
    if (!workspace)
        workspace = &scratch;
    // Has to be opened before the variables are written, or they could not be taken back
    // afterwards.
    ParameterScope scope(workspace);
    const QMap<QString, QVariant> locals = variables.locals();
    // Slots without a valid value are skipped, so a workspace variable of the same name stays
    // visible to the call.
    for (auto it = locals.cbegin(); it != locals.cend(); ++it) {
        if (it.value().isValid())
            updateWorkspaceVariable(workspace, it.key(), NVRExpressionVisitor::typeCodeOf(it.value()), it.value(),
                                    QString());
    }
    NVRExpressionEvaluator evaluator(workspace);
    const EvaluationResult r = call(evaluator);
    // Restored before the status is looked at, so success and failure leave the workspace alike;
    // `r` already holds the result.
    scope.restore();
    if (r.status != Success) {
        m_status.fail(r.errorMessage);
        return QVariant();
    }
    if (r.value.isValid())
        return r.value;
    // With neither form of value present, the result is invalid but no error is recorded: the call
    // succeeded and returned nothing.
    return r.nvrValue.isNull() ? QVariant() : r.nvrValue.toQVariant();
}

// Passes the arguments on as typed, not as values. The text evaluator resolves them itself, which
// is why the run's variables have to be in the workspace.
QVariant FunctionCallEvaluator::callBuiltin(const QString& name, const QStringList& argTexts, VariableSlots& variables)
{
    return withTextEvaluator(variables, [&](NVRExpressionEvaluator& evaluator) {
        EvaluationResult r = evaluator.callWithPythonFallback(name, argTexts);
        // Only a name the evaluator does not know gets the "undefined" text; a known function that
        // cannot do this call keeps its own message.
        if (r.status == Unsupported && !evaluator.isKnownFunction(name))
            r.errorMessage = NVRExpressionEvaluator::undefinedMessage(name);
        return r;
    });
}

QVariant FunctionCallEvaluator::callHandle(const QVariant& handle, const QStringList& argTexts, VariableSlots& variables)
{
    // Capturing by reference is fine because withTextEvaluator runs the lambda before it returns.
    // The FunctionHandle is a temporary that lives for this one call, within the lifetime of the
    // evaluator it points to.
    return withTextEvaluator(variables, [&](NVRExpressionEvaluator& evaluator) {
        return FunctionHandle(&evaluator, handle).call(argTexts);
    });
}
