#include "builtins/elementary/ElementaryBinaryBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "core/ClassRules.h"
#include "core/ComplexArithmetic.h"
#include "core/ElementPairing.h"
#include "core/NVRComplexMatrix.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/LoopFunctions.h"
#include "core/NVRComplex.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <atomic>
#include <cmath>
#include <complex>
#include <functional>
#include <QCoreApplication>

using Result = ElementaryBinaryBuiltins::Result;

namespace {

// An element value, or a refusal of the whole call (no partial result).
using ElementFunction = std::function<bool(double a, double b, double* out)>;

struct BinaryTexts {
    const char* arity;
    const char* type;
    const char* refused;  // status 5 when the element function refuses
};

QString sizeMismatchText()
{
    return QCoreApplication::translate("ElementaryBinaryBuiltins", "矩阵维度不匹配");
}

// The texts are marked for this context and worded when shown.
QString text(const char* marked)
{
    return QCoreApplication::translate("ElementaryBinaryBuiltins", marked);
}

bool isOddInteger(double n)
{
    return std::isfinite(n) && n == std::trunc(n) && std::fmod(n, 2.0) != 0.0;
}

// Both operands read as numbers.
bool readOperands(const CallArguments& args, const BinaryTexts& texts, NumericOperand* a, NumericOperand* b,
                  Result* failure)
{
    if (args.size() != 2) {
        *failure = makeResult(ArgumentError, text(texts.arity));
        return false;
    }
    if (!NumericOperand::read(args.value(0), a) || !NumericOperand::read(args.value(1), b)) {
        *failure = makeResult(ArgumentError, text(texts.type));
        return false;
    }
    return true;
}

Result combine(const NumericOperand& a, const NumericOperand& b, const BinaryTexts& texts,
               const ElementFunction& f)
{
    int rows = 0;
    int cols = 0;
    if (!NumericOperand::pairSize(a, b, &rows, &cols))
        return makeResult(ArgumentError, sizeMismatchText());
    // Every element is written: the result starts unfilled. Elements do not
    // depend on each other, so a large pairing runs over the cores.
    NVRMatrixDouble::ensureAllocatable(rows, cols);
    Eigen::MatrixXd z(rows, cols);
    double* out = z.data();
    std::atomic<bool> refused{false};
    ParallelElements::run(z.size(), ParallelElements::kExpensiveFrom, [&](long long begin, long long end) {
        int i = static_cast<int>(begin % rows);
        int j = static_cast<int>(begin / rows);
        for (long long k = begin; k < end; ++k) {
            if (!f(a.at(i, j), b.at(i, j), out + k)) {
                refused.store(true);
                return;
            }
            if (++i == rows) {
                i = 0;
                ++j;
            }
        }
    });
    if (refused.load())
        return makeResult(ComputationError, text(texts.refused));
    if (!a.isMatrixForm() && !b.isMatrixForm())
        return doubleResult(z(0, 0));
    return matrixResult(NVRMatrixDouble(std::move(z)));
}

// name: a built-in of the class rules, whose answer takes the class they
// give it (mod of int32 values is int32); empty for none.
Result binaryFamily(const CallArguments& args, const BinaryTexts& texts, const ElementFunction& f,
                    const QString& name = QString())
{
    NumericOperand a;
    NumericOperand b;
    Result failure;
    if (!readOperands(args, texts, &a, &b, &failure))
        return failure;
    Result out = combine(a, b, texts, f);
    if (name.isEmpty() || out.status != Success || !(a.values().isInt32() || b.values().isInt32()))
        return out;
    const auto classOf = [](const NumericOperand& x) {
        return x.values().isInt32() ? ClassRules::Class::Int32 : ClassRules::Class::Double;
    };
    QString refused;
    if (!ClassRules::keepBuiltin(name, {classOf(a), classOf(b)}, &out.value, &refused))
        return makeResult(ArgumentError, refused);
    return valueResult(out.value);
}

double powerOf(double x, double p)
{
    return std::pow(x, p);
}

// A negative base to a fractional power has a complex value.
bool complexPower(double x, double p)
{
    return x < 0 && std::isfinite(p) && p != std::trunc(p);
}

// nthroot has a real root of a negative number only for odd integer N.
bool noRealRoot(double x, double n)
{
    return x < 0 && !isOddInteger(n);
}

bool anyComplexPower(const NumericOperand& a, const NumericOperand& b)
{
    int rows = 0;
    int cols = 0;
    if (!NumericOperand::pairSize(a, b, &rows, &cols))
        return false;
    // A pairing too large to hold is refused by the real kernel's size
    // check; scanning its 10^12 pairs first took hours.
    try {
        NVRMatrixDouble::ensureAllocatable(rows, cols);
    } catch (const std::exception&) {
        return false;
    }
    for (int j = 0; j < cols; ++j) {
        for (int i = 0; i < rows; ++i) {
            if (complexPower(a.at(i, j), b.at(i, j)))
                return true;
        }
    }
    return false;
}

// A number (real or complex), as opposed to a matrix of any size.
bool isSingleValue(const QVariant& v)
{
    const int id = v.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Bool || id == QMetaType::Int || id == QMetaType::LongLong
        || id == nvrComplexTypeId();
}

double atan2Of(double y, double x)
{
    return std::atan2(y, x);
}

// Of two magnitudes; the abs of a real element is its magnitude exactly.
double hypotOf(double x, double y)
{
    return std::hypot(std::abs(x), std::abs(y));
}

// The real elements of a matrix, or a plain number as one element
// (stride 0); false for any other value.
bool realElements(const Result& r, const double** data, long long* n, int* rows, int* cols, const double* number)
{
    if (const NVRMatrixDouble* m = heldMatrix(r)) {
        *data = std::as_const(*m).eigen().data();
        *n = m->numel();
        *rows = m->rows();
        *cols = m->cols();
        return !m->isNDArray();
    }
    if (r.value.typeId() != QMetaType::Double || r.valueType == ComplexType)
        return false;
    *data = number;
    *n = 1;
    *rows = *cols = 1;
    return true;
}

// hypot of a real matrix and a real matrix of its size or a number, read
// in place over the cores: |x| of a real x is exact, so these are the same
// numbers as the complex way's. False for any other pairing.
bool realHypot(const Result& ra, const Result& rb, Result* out)
{
    const double x = ra.value.typeId() == QMetaType::Double ? *static_cast<const double*>(ra.value.constData()) : 0.0;
    const double y = rb.value.typeId() == QMetaType::Double ? *static_cast<const double*>(rb.value.constData()) : 0.0;
    const double* a = nullptr;
    const double* b = nullptr;
    long long na = 0, nb = 0;
    int ar = 0, ac = 0, br = 0, bc = 0;
    if (!realElements(ra, &a, &na, &ar, &ac, &x) || !realElements(rb, &b, &nb, &br, &bc, &y))
        return false;
    if (!heldMatrix(ra) && !heldMatrix(rb))
        return false;
    const bool sameSize = ar == br && ac == bc;
    if (!sameSize && na != 1 && nb != 1)
        return false;
    const int rows = na == 1 && !sameSize ? br : ar;
    const int cols = na == 1 && !sameSize ? bc : ac;
    const long long strideA = na == 1 ? 0 : 1;
    const long long strideB = nb == 1 ? 0 : 1;
    NVRMatrixDouble::ensureAllocatable(rows, cols);
    Eigen::MatrixXd z(rows, cols);
    double* to = z.data();
    ParallelElements::run(z.size(), ParallelElements::kExpensiveFrom, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k)
            to[k] = std::hypot(a[k * strideA], b[k * strideB]);
    });
    *out = matrixResult(NVRMatrixDouble(std::move(z)));
    return true;
}

ElementFunction total(double (*f)(double, double))
{
    return [f](double a, double b, double* out) {
        *out = f(a, b);
        return true;
    };
}

// The one part of complex(a, b): a full-size operand is shared as it is,
// a single value spread over the other operand's size.
NVRMatrixDouble complexPart(const NumericOperand& x, int rows, int cols)
{
    if (x.rows() == rows && x.cols() == cols)
        return x.values();
    return NVRMatrixDouble(rows, cols, x.at(0, 0));
}

}  // namespace

double ElementaryBinaryBuiltins::mod(double a, double b)
{
    if (b == 0.0)
        return a;
    const double r = std::fmod(a, b);
    // The result takes the sign of the divisor.
    if (r != 0.0 && (r < 0.0) != (b < 0.0))
        return r + b;
    return r == 0.0 ? 0.0 : r;
}

double ElementaryBinaryBuiltins::rem(double a, double b)
{
    return std::fmod(a, b);
}

double ElementaryBinaryBuiltins::nthroot(double x, double n)
{
    double y = x < 0 ? -std::pow(-x, 1.0 / n) : std::pow(x, 1.0 / n);
    // One Newton step makes exact roots exact (nthroot(27, 3) is 3).
    if (y != 0.0 && std::isfinite(y) && std::isfinite(n) && n != 0.0) {
        const double correction = (std::pow(y, n) - x) / (n * std::pow(y, n - 1.0));
        if (std::isfinite(correction))
            y -= correction;
    }
    return y;
}

Result ElementaryBinaryBuiltins::evaluateMod(NVRExpressionEvaluator&, const Args& args)
{
    static const BinaryTexts texts{QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "mod函数需要2个参数"), QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "mod函数需要数值参数"), ""};
    return binaryFamily(args, texts, total(&ElementaryBinaryBuiltins::mod), QStringLiteral("mod"));
}

Result ElementaryBinaryBuiltins::evaluateRem(NVRExpressionEvaluator&, const Args& args)
{
    static const BinaryTexts texts{QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "rem函数需要2个参数"), QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "rem函数需要数值参数"), ""};
    return binaryFamily(args, texts, total(&ElementaryBinaryBuiltins::rem), QStringLiteral("rem"));
}

Result ElementaryBinaryBuiltins::evaluateAtan2(NVRExpressionEvaluator&, const Args& args)
{
    static const BinaryTexts texts{QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "atan2函数需要2个参数"), QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "atan2参数必须是数值"), ""};
    return binaryFamily(args, texts, total(atan2Of));
}

Result ElementaryBinaryBuiltins::evaluatePower(NVRExpressionEvaluator&, const Args& args)
{
    static const BinaryTexts texts{QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "power函数需要2个参数: power(base, exponent)"), QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "power函数需要数值参数"),
                                   QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "幂运算计算错误: 结果为复数矩阵")};
    if (args.size() != 2)
        return makeResult(ArgumentError, text(texts.arity));
    const Result& ra = args.value(0);
    const Result& rb = args.value(1);
    NumericOperand a;
    NumericOperand b;
    const bool real = NumericOperand::read(ra, &a) && NumericOperand::read(rb, &b);
    if (real && !anyComplexPower(a, b))
        return combine(a, b, texts, total(powerOf));
    // Complex operands, and negative bases with fractional powers, take
    // the complex kernel of the .^ operator.
    QVariant value;
    QString error;
    if (!ComplexArithmetic::binary(ra.value, QStringLiteral(".^"), rb.value,
                                   isSingleValue(ra.value) && isSingleValue(rb.value), &value, &error))
        return makeResult(ArgumentError, real ? error : text(texts.type));
    return valueResult(value);
}

// hypot(a, b) of magnitudes, so a complex element counts by its abs; sizes
// pair as every element-wise operator's do.
namespace {

// A complex matrix's elements read from its two parts where they are: a
// joined copy was a pass over gigabytes that Ctrl+C could not stop.
class PartsView {
public:
    explicit PartsView(const NVRComplexMatrix& m) : m_re(m.real().eigen()), m_im(m.imag().eigen()) {}
    Eigen::Index rows() const { return m_re.rows(); }
    Eigen::Index cols() const { return m_re.cols(); }
    std::complex<double> operator()(Eigen::Index i, Eigen::Index j) const { return {m_re(i, j), m_im(i, j)}; }

private:
    const Eigen::MatrixXd& m_re;
    const Eigen::MatrixXd& m_im;
};

}  // namespace

Result ElementaryBinaryBuiltins::evaluateHypot(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ElementaryBinaryBuiltins", "hypot函数需要2个参数"));
    const Result& ra = args.value(0);
    const Result& rb = args.value(1);
    Result direct;
    if (realHypot(ra, rb, &direct))
        return direct;
    NVRComplexMatrix a;
    NVRComplexMatrix b;
    if (!toComplexMatrix(ra.value, &a) || !toComplexMatrix(rb.value, &b))
        return makeResult(ArgumentError, QCoreApplication::translate("ElementaryBinaryBuiltins", "hypot函数需要数值参数"));
    int rows = 0;
    int cols = 0;
    if (!ElementPairing::pairSize(a.rows(), a.cols(), b.rows(), b.cols(), &rows, &cols))
        return makeResult(ArgumentError, sizeMismatchText());
    NVRMatrixDouble::ensureAllocatable(rows, cols);
    Eigen::MatrixXd out;
    ElementPairing::apply(PartsView(a), PartsView(b), rows, cols, &out,
                          [](const std::complex<double>& x, const std::complex<double>& y) {
                              return hypotOf(std::abs(x), std::abs(y));
                          });
    if (isSingleValue(ra.value) && isSingleValue(rb.value))
        return doubleResult(out(0, 0));
    return matrixResult(NVRMatrixDouble(std::move(out)));
}

Result ElementaryBinaryBuiltins::evaluateRealpow(NVRExpressionEvaluator&, const Args& args)
{
    static const BinaryTexts texts{QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "realpow函数需要两个参数"), QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "realpow函数参数类型不支持"),
                                   QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "realpow: 负数不能进行实数幂运算")};
    NumericOperand a;
    NumericOperand b;
    Result failure;
    if (!readOperands(args, texts, &a, &b, &failure))
        return failure;
    // Only a result that would be complex is refused: realpow(-2, 2) is 4.
    return combine(a, b, texts, [](double x, double p, double* out) {
        *out = powerOf(x, p);
        return !complexPower(x, p);
    });
}

Result ElementaryBinaryBuiltins::evaluateNthroot(NVRExpressionEvaluator&, const Args& args)
{
    static const BinaryTexts texts{QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "nthroot函数需要2个参数: nthroot(X, N)"), QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "nthroot函数需要数值参数"),
                                   QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "偶数根不支持负数")};
    return binaryFamily(args, texts, [](double x, double n, double* out) {
        if (noRealRoot(x, n))
            return false;
        *out = nthroot(x, n);
        return true;
    });
}

Result ElementaryBinaryBuiltins::evaluateComplex(NVRExpressionEvaluator&, const Args& args)
{
    static const BinaryTexts texts{QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "complex函数需要1或2个参数: complex(a) 或 complex(a, b)"), QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "complex函数的实部和虚部必须是实数"), ""};
    NumericOperand a;
    NumericOperand b;
    Result failure;
    // complex(a) is a with imaginary parts of 0, complex all the same.
    if (args.size() == 1) {
        if (!NumericOperand::read(args.value(0), &a))
            return makeResult(ArgumentError, text(texts.type));
        if (a.rows() == 1 && a.cols() == 1)
            return valueResult(QVariant::fromValue(NVRComplex{a.at(0, 0), 0.0}));
        const NVRMatrixDouble zeros(a.rows(), a.cols());
        return valueResult(QVariant::fromValue(NVRComplexMatrix(complexPart(a, a.rows(), a.cols()), zeros)));
    }
    if (!readOperands(args, texts, &a, &b, &failure))
        return failure;
    // Equal sizes, or a single value on either side; a row does not spread
    // over a column here.
    const bool sameSize = a.rows() == b.rows() && a.cols() == b.cols();
    if (!sameSize && !a.isSingle() && !b.isSingle())
        return makeResult(ArgumentError, QCoreApplication::translate("ElementaryBinaryBuiltins", "complex: 实部和虚部的大小必须相同，或其中一个是标量（%1x%2 与 %3x%4）")
                                             .arg(a.rows()).arg(a.cols()).arg(b.rows()).arg(b.cols()));
    const int rows = a.isSingle() ? b.rows() : a.rows();
    const int cols = a.isSingle() ? b.cols() : a.cols();
    NVRMatrixDouble::ensureAllocatable(rows, cols);
    // The answer stays complex even where every imaginary part is 0.
    if (rows == 1 && cols == 1)
        return valueResult(QVariant::fromValue(NVRComplex{a.at(0, 0), b.at(0, 0)}));
    return valueResult(QVariant::fromValue(NVRComplexMatrix(complexPart(a, rows, cols), complexPart(b, rows, cols))));
}

namespace {

struct Named {
    const char* name;
    Result (*function)(NVRExpressionEvaluator&, const CallArguments&);
    const char* failure;  // the wording of an exception the function lets through
};

const Named kFamily[] = {
    {"mod", &ElementaryBinaryBuiltins::evaluateMod, QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "Mod计算错误: %1")},
    {"rem", &ElementaryBinaryBuiltins::evaluateRem, QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "Rem计算错误: %1")},
    {"power", &ElementaryBinaryBuiltins::evaluatePower, QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "幂运算计算错误: %1")},
    {"realpow", &ElementaryBinaryBuiltins::evaluateRealpow, QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "Realpow计算错误: %1")},
    {"nthroot", &ElementaryBinaryBuiltins::evaluateNthroot, QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "nthroot计算错误: %1")},
    {"atan2", &ElementaryBinaryBuiltins::evaluateAtan2, QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "atan2计算错误: %1")},
    {"hypot", &ElementaryBinaryBuiltins::evaluateHypot, QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "hypot计算错误: %1")},
    {"complex", &ElementaryBinaryBuiltins::evaluateComplex, QT_TRANSLATE_NOOP("ElementaryBinaryBuiltins", "complex计算错误: %1")},
};

}  // namespace

const QStringList& ElementaryBinaryBuiltins::names()
{
    static const QStringList all = [] {
        QStringList out;
        for (const Named& n : kFamily)
            out << QString::fromLatin1(n.name);
        return out;
    }();
    return all;
}

void ElementaryBinaryBuiltins::registerAll()
{
    for (const Named& n : kFamily)
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(n.name), n.function,
                                                {"ElementaryBinaryBuiltins", n.failure});
    // For compiled loops: these give every pair of real numbers a real number.
    LoopFunctions::addTwo(QStringLiteral("mod"), &ElementaryBinaryBuiltins::mod, nullptr);
    LoopFunctions::addTwo(QStringLiteral("rem"), &ElementaryBinaryBuiltins::rem, nullptr);
    LoopFunctions::addTwo(QStringLiteral("atan2"), atan2Of, nullptr);
    LoopFunctions::addTwo(QStringLiteral("hypot"), hypotOf, nullptr);
    // Complex (power) or refused (realpow, nthroot) for the other pairs.
    LoopFunctions::addTwo(QStringLiteral("power"), powerOf, complexPower);
    LoopFunctions::addTwo(QStringLiteral("realpow"), powerOf, complexPower);
    LoopFunctions::addTwo(QStringLiteral("nthroot"), &ElementaryBinaryBuiltins::nthroot, noRealRoot);
}
