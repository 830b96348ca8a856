/*
 * Supplies the one-argument math built-ins of the interpreter, along with round and pow2 in their
 * two-argument forms and the constants pi, e, inf and nan. A static table gives each function its
 * real form, an optional domain test, an optional complex form and its messages. A call goes
 * through the table row to a plain-number shortcut, to the shared element-wise kernel, or to a
 * real-only path that borrows the kernel's loops for matrices. Kernel functions without a row are
 * registered directly on the kernel. registerAll ties this together and also hands compiled loops
 * the scalar functions, so that both ways of running compute with the same code.
 */
#include "builtins/elementary/ElementaryBuiltins.h"

#include "builtins/elementary/ElementwiseKernel.h"
#include "builtins/elementary/NumericOperand.h"
#include "builtins/matrices/MatrixBuiltins.h"
#include "core/EvaluatorResults.h"
#include "core/ClassRules.h"
#include "core/Int32Values.h"
#include "core/InterruptPoll.h"
#include "core/LoopFunctions.h"
#include "core/NVRComplex.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"
#include "core/TextOperators.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

using Result = ElementaryBuiltins::Result;
using Complex = ElementaryBuiltins::Complex;
using Row = ElementaryBuiltins::Row;

namespace {

double signOf(double x)
{
    // NaN fails both comparisons below and would come out as 0; it is passed on instead. Both
    // zeros give 0.
    if (std::isnan(x))
        return x;
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

bool negative(double x) { return x < 0; }

// negative() of any of n values, without a branch per element.
bool anyNegative(const double* x, long long n)
{
    // Must give the same answer as negative(), because computeElementwise puts this scan in its
    // place for whole blocks. With n of 0 the answer is false.
    bool any = false;
    for (long long k = 0; k < n; ++k)
        any |= x[k] < 0;
    return any;
}
// -1 itself stays in the real domain: log1p(-1) is -inf, not a complex value.
bool belowMinusOne(double x) { return x < -1; }
// Both ends belong to the domain, so acos(1) is 0. NaN passes as inside and the real function
// returns NaN for it.
bool outsideUnit(double x) { return x < -1 || x > 1; }


// The value and its type tag are both set here: evaluateElementwise looks at valueType as well as
// at the held value when it picks its shortcut.
Result complexResult(const Complex& z)
{
    Result out;
    out.status = Success;
    out.setValue(QVariant::fromValue(NVRComplex{z.real(), z.imag()}));
    out.valueType = ComplexType;
    return out;
}

// A complex value with no imaginary part stays real.
Result scalarResult(const Complex& z)
{
    // The comparison also holds for an imaginary part of -0.0. sqrt(-4) has imaginary part 2 and
    // stays complex.
    return z.imag() == 0.0 ? doubleResult(z.real()) : complexResult(z);
}

// The real way, used when the shared kernel was not asked or did not answer. A single number
// outside the domain takes the row's complex form if there is one, else the domain message; a
// matrix with such an element is refused as a whole. shared may be null, and then the elements are
// computed with row.f.
Result computeElementwise(const Row& row, const ElementwiseKernel::Function* shared, const NumericOperand& x)
{
    // The test is on the form, not the size: a 1 x 1 matrix goes the matrix way and comes back as
    // a matrix.
    if (!x.isMatrixForm()) {
        const double v = x.values()(0, 0);
        if (row.refused && row.refused(v)) {
            if (!row.complexForm)
                return makeResult(ComputationError, ElementaryBuiltins::worded(row.domainText));
            return scalarResult(row.complexForm(Complex(v, 0.0)));
        }
        return doubleResult(row.f(v));
    }
    // The value model has no complex matrix: an element outside the real
    // domain refuses the whole call. Every element is written, so the result
    // starts unfilled and is walked in storage order.
    const Eigen::MatrixXd& m = x.values().eigen();
    // Has to run before the allocation below: it throws for a size that cannot be held, and the
    // exception is worded by the text given at registration.
    NVRMatrixDouble::ensureAllocatable(m.rows(), m.cols());
    Eigen::MatrixXd z(m.rows(), m.cols());
    // A function of real values only takes the loops of its twin of the
    // same real form (realsqrt those of sqrt), which also checks the
    // domain block by block over the cores.
    const ElementwiseKernel::Function* loops = shared;
    // Only the block loops are borrowed. The scalar function, the domain test and the message
    // still come from the realsqrt row, so a negative element is refused with realsqrt's own text.
    if (!loops && qstrcmp(row.name, "realsqrt") == 0)
        loops = ElementwiseKernel::find(QStringLiteral("sqrt"));
    // A kernel entry put together for this one call: row.f and row.refused decide values and
    // domain, while the loops, if found, only supply the fast way through a block. With loops
    // null, many stays null and manyComputes false.
    ElementwiseKernel::Function f;
    f.real = row.f;
    f.many = loops ? loops->many : nullptr;
    f.manyComputes = loops && loops->manyComputes;
    f.leavesDomain = row.refused;
    f.refusesOutside = true;
    // Chosen by the address of the test, so a row that spells x < 0 as its own lambda would not
    // get the block scan. Rows with belowMinusOne or outsideUnit have none and are tested through
    // leavesDomain.
    f.anyLeaves = row.refused == negative ? anyNegative : nullptr;
    // False means that an element lay outside the domain. z may then be partly filled and is
    // dropped, so no partial result gets out.
    if (!ElementwiseKernel::applyReal(f, m.data(), z.data(), m.size()))
        return makeResult(ComputationError, ElementaryBuiltins::worded(row.domainText));
    return matrixResult(NVRMatrixDouble(std::move(z)));
}

// Table rows; the texts are the users' messages.
const QList<Row>& buildRows()
{
    using C = const Complex&;
    // Column order: name, real function, domain test, complex form, then the texts for a wrong
    // argument count, a wrong type, a value outside the domain and an exception. A row with a
    // domain test needs a domain text, and a complex form is of use only beside a domain test. The
    // list is built once and must not change afterwards, since registerAll keeps pointers to its
    // rows.
    static const QList<Row> table = {
        {"abs", [](double x) { return std::fabs(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "abs函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "abs函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Abs计算错误: %1")},
        {"ceil", [](double x) { return std::ceil(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "ceil函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "ceil函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Ceil计算错误: %1")},
        {"cos", [](double x) { return std::cos(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "cos函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "cos函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Cos计算错误: %1")},
        {"exp", [](double x) { return std::exp(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "exp函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "exp函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Exp计算错误: %1")},
        {"fix", [](double x) { return std::trunc(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "fix函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "fix函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Fix计算错误: %1")},
        {"floor", [](double x) { return std::floor(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "floor函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "floor函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Floor计算错误: %1")},
        {"round", [](double x) { return std::round(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "round函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "round函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Round计算错误: %1")},
        {"sign", signOf, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "sign函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "sign函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Sign计算错误: %1")},
        {"sin", [](double x) { return std::sin(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "sin函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "sin函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Sin计算错误: %1")},
        {"tan", [](double x) { return std::tan(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "tan函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "tan函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Tan计算错误: %1")},
        {"log", [](double x) { return std::log(x); }, negative, [](C z) { return std::log(z); }, QT_TRANSLATE_NOOP("ElementaryBuiltins", "log函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "log函数需要数值参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "log函数参数必须为正数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "Log计算错误: %1")},
        {"log10", [](double x) { return std::log10(x); }, negative, [](C z) { return std::log10(z); }, QT_TRANSLATE_NOOP("ElementaryBuiltins", "log10函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "log10函数需要数值参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "log10函数参数必须为正数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "Log10计算错误: %1")},
        {"log2", [](double x) { return std::log2(x); }, negative, [](C z) { return std::log(z) / std::log(2.0); }, QT_TRANSLATE_NOOP("ElementaryBuiltins", "log2函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "log2函数需要数值参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "log2函数参数必须为正数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "Log2计算错误: %1")},
        {"sqrt", [](double x) { return std::sqrt(x); }, negative, [](C z) { return std::sqrt(z); }, QT_TRANSLATE_NOOP("ElementaryBuiltins", "sqrt函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "sqrt函数需要数值参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "sqrt函数参数不能为负数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "Sqrt计算错误: %1")},
        {"log1p", [](double x) { return std::log1p(x); }, belowMinusOne, [](C z) { return std::log(1.0 + z); }, QT_TRANSLATE_NOOP("ElementaryBuiltins", "log1p函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "log1p函数需要数值参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "log1p函数输入必须大于-1"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "Log1p计算错误: %1")},
        {"reallog", [](double x) { return std::log(x); }, negative, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "reallog函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "reallog函数需要数值参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "reallog函数输入必须为正数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "Reallog计算错误: %1")},
        {"realsqrt", [](double x) { return std::sqrt(x); }, negative, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "realsqrt函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "realsqrt函数需要数值参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "realsqrt不支持负数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "realsqrt计算错误: %1")},
        {"expm1", [](double x) { return std::expm1(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "expm1函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "expm1函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "expm1计算错误: %1")},
        {"pow2", [](double x) { return std::exp2(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "pow2函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "pow2函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "pow2计算错误: %1")},
        {"acos", [](double x) { return std::acos(x); }, outsideUnit, [](C z) { return std::acos(z); }, QT_TRANSLATE_NOOP("ElementaryBuiltins", "acos函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "acos参数必须是数值"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "acos参数必须在[-1, 1]范围内"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "acos计算错误: %1")},
        {"asin", [](double x) { return std::asin(x); }, outsideUnit, [](C z) { return std::asin(z); }, QT_TRANSLATE_NOOP("ElementaryBuiltins", "asin函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "asin参数必须是数值"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "asin参数必须在[-1, 1]范围内"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "asin计算错误: %1")},
        {"atan", [](double x) { return std::atan(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "atan函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "atan参数必须是数值"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "atan计算错误: %1")},
        {"cosh", [](double x) { return std::cosh(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "cosh函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "cosh参数必须是数值"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "cosh计算错误: %1")},
        {"sinh", [](double x) { return std::sinh(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "sinh函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "sinh参数必须是数值"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "sinh计算错误: %1")},
        // The parts of a complex value; a real value is its own real part.
        {"real", [](double x) { return x; }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "real函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "real函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Real计算错误: %1")},
        {"imag", [](double) { return 0.0; }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "imag函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "imag函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Imag计算错误: %1")},
        {"conj", [](double x) { return x; }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "conj函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "conj函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Conj计算错误: %1")},
        {"angle", [](double x) { return std::atan2(0.0, x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "angle函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "angle函数需要数值参数"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "Angle计算错误: %1")},
        {"tanh", [](double x) { return std::tanh(x); }, nullptr, nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "tanh函数需要1个参数"), QT_TRANSLATE_NOOP("ElementaryBuiltins", "tanh参数必须是数值"), nullptr, QT_TRANSLATE_NOOP("ElementaryBuiltins", "tanh计算错误: %1")},
    };
    return table;
}

// pi(n), nan(m, n) …: a matrix of m's size (and shape) holding only
// `value`, filled over the cores; Ctrl+C stops the fill between blocks.
Result constantFill(const NVRMatrixDouble& m, double value)
{
    // Eigen leaves the new matrix unfilled; the blocks together write every element, each block
    // its own range.
    Eigen::MatrixXd filled(m.rows(), m.cols());
    double* data = filled.data();
    ParallelElements::run(filled.size(), 1 << 16, [data, value](long long first, long long last) {
        std::fill(data + first, data + last, value);
    });
    NVRMatrixDouble out(std::move(filled));
    // The Eigen matrix carries only rows and columns, so the shape of an N-d array has to be put
    // back or the result would come out flat.
    if (m.isNDArray())
        out.setShape(m.shape());
    return matrixResult(std::move(out));
}

// One argument of another class is enough to say no, so a single int32 size or a class name sends
// the whole call to ones. An empty list gives true, but the caller has dealt with that case
// before.
bool allDouble(const CallArguments& args)
{
    for (int k = 0; k < args.size(); ++k)
        if (ClassRules::of(args.value(k).value) != ClassRules::Class::Double)
            return false;
    return true;
}

}  // namespace

// The same static list on every call, so references and pointers to its rows stay valid after the
// call.
const QList<Row>& ElementaryBuiltins::rows()
{
    return buildRows();
}

// Translates at the time of the message, not when the table is built: the table holds the marked
// source text and the wording follows the translators installed at that moment.
QString ElementaryBuiltins::worded(const char* marked)
{
    return QCoreApplication::translate("ElementaryBuiltins", marked);
}

// A 1 x 1 result of a number stays a number; of a matrix, a matrix.
static bool isMatrixForm(const QVariant& value)
{
    // Whatever is not one of the listed number types counts as a matrix, text included. Callers
    // pass the negation to the kernel to say that the operand is a single value.
    const int id = value.metaType().id();
    return id != QMetaType::Double && id != QMetaType::Bool && id != QMetaType::Int && id != QMetaType::LongLong
        && id != nvrComplexTypeId();
}

// Tries its ways from cheapest to most general. cos(0.5) ends in the shortcut, and realsqrt(-4) is
// refused there; sqrt(-4) skips it because its row has a complex form, and goes to the kernel.
// What the kernel does not finish falls through to the real way, which also words the type error.
Result ElementaryBuiltins::evaluateElementwise(const Row& row, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, ElementaryBuiltins::worded(row.arityText));
    const Result& r = args.value(0);
    // A plain real number where no complex form is taken: the scalar case
    // of the way below, without its look-ups.
    if (!row.complexForm && r.value.typeId() == QMetaType::Double && !r.nvrValue.isMatrix()
        && r.valueType != ComplexType && r.valueType != StructType) {
        // The type id was just checked to be Double, so the stored value can be read in place
        // without a conversion.
        const double v = *static_cast<const double*>(r.value.constData());
        if (row.refused && row.refused(v))
            return makeResult(ComputationError, ElementaryBuiltins::worded(row.domainText));
        return doubleResult(row.f(v));
    }
    // A function of floating-point values only refuses an int32 operand.
    ClassRules::Class kept = ClassRules::Class::Double;
    QString refused;
    // For an int32 operand ofBuiltin also fills kept, which is needed again after the calculation.
    // For other operands it is not called, kept stays Double and the answer is not converted.
    if (Int32Values::isInt32(r.value)
        && ClassRules::ofBuiltin(QString::fromLatin1(row.name), {ClassRules::Class::Int32}, &kept, &refused)
        && !refused.isEmpty())
        return makeResult(ArgumentError, refused);
    // Complex operands and values that leave the real domain take the
    // one complex-aware kernel of every element-wise function.
    const ElementwiseKernel::Function* shared = ElementwiseKernel::find(QString::fromLatin1(row.name));
    // A row with a complex form goes here even with a real operand, since any element may leave
    // the real domain. A row without one, such as cos, comes here only for complex values; for a
    // real matrix it merely lends its loops further down.
    if (shared && (ElementwiseKernel::isComplexValue(r.value) || row.complexForm)) {
        QVariant value;
        if (ElementwiseKernel::apply(*shared, r.value, !isMatrixForm(r.value), &value) == ElementwiseKernel::Done)
            return valueResult(value);
    }
    NumericOperand x;
    if (!NumericOperand::read(r, &x))
        return makeResult(ArgumentError, ElementaryBuiltins::worded(row.typeText));
    Result out = computeElementwise(row, shared, x);
    // The class rules decide the answer's class (abs of an int32 is int32).
    if (out.status == Success && kept == ClassRules::Class::Int32
        && !ClassRules::convert(kept, &out.value, &refused))
        return makeResult(ArgumentError, refused);
    // convert changes out.value alone, so the result is built anew from it instead of keeping
    // fields set for a double. For abs of int32 -5: 5 is computed as a double, converted to int32
    // and wrapped again.
    return out.status == Success && kept == ClassRules::Class::Int32 ? valueResult(out.value) : out;
}

// round(x, n): to n digits after the point (before it when n < 0), halves
// away from zero as round does.
Result ElementaryBuiltins::evaluateRoundDigits(const Args& args)
{
    // Needs two arguments; registerAll calls it only then.
    const Result& digits = args.value(1);
    double n = 0;
    // The two tests also catch the special values: NaN differs from its own trunc, and an infinity
    // equals its trunc but fails the bound.
    if (!digits.toDouble(&n) || n != std::trunc(n) || std::abs(n) > 400)
        return makeResult(ArgumentError, QCoreApplication::translate("ElementaryBuiltins", "round的位数参数必须是整数"));
    NumericOperand x;
    if (!NumericOperand::read(args.value(0), &x))
        return makeResult(ArgumentError, QCoreApplication::translate("ElementaryBuiltins", "round函数需要数值参数"));
    // The power is taken of |n| and then multiplied or divided by, because 10^2 is exact in binary
    // and 10^-2 is not. round(1234.567, 2): 123456.7 rounds to 123457, giving 1234.57. round(1250,
    // -2): 12.5 rounds to 13, giving 1300.
    const double scale = std::pow(10.0, std::abs(n));
    const auto rounded = [n, scale](double v) {
        if (!std::isfinite(v))
            return v;
        return n >= 0 ? std::round(v * scale) / scale : std::round(v / scale) * scale;
    };
    if (!x.isMatrixForm())
        return doubleResult(rounded(x.values()(0, 0)));
    // Into a fresh matrix over the cores, polling Ctrl+C between blocks:
    // the operand is never copied first.
    const Eigen::MatrixXd& in = x.values().eigen();
    Eigen::MatrixXd out(in.rows(), in.cols());
    ParallelElements::run(in.size(), ParallelElements::kExpensiveFrom, [&](long long first, long long last) {
        for (long long k = first; k < last; ++k)
            out.data()[k] = rounded(in.data()[k]);
    });
    NVRMatrixDouble m(std::move(out));
    // As in constantFill, the N-d shape is not part of the Eigen matrix and is set again.
    if (x.values().isNDArray())
        m.setShape(x.values().shape());
    return matrixResult(std::move(m));
}

// pow2(F, E) is F .* 2 .^ E: the operators give it their sizes, scalar
// expansion and messages.
Result ElementaryBuiltins::evaluateScaledPow2(const Args& args)
{
    // pow2(3, 4): 2 .^ 4 is 16, then 3 .* 16 is 48. An error in the power is returned as it
    // stands, before F is looked at.
    const Result scale = TextOperators::applyBinary(QStringLiteral(".^"), doubleResult(2.0), args.value(1));
    if (scale.status != Success)
        return scale;
    return TextOperators::applyBinary(QStringLiteral(".*"), args.value(0), scale);
}

// The functions the kernel alone computes (asinh, sec, acoth …): every
// value, real or complex and of any size, goes through it.
Result ElementaryBuiltins::evaluateKernelOnly(const QString& name, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("ElementaryBuiltins", "%1函数需要1个参数").arg(name));
    const Result& r = args.value(0);
    const ElementwiseKernel::Function* f = ElementwiseKernel::find(name);
    QVariant value;
    // An unknown name and an operand the kernel does not finish both end in the type message
    // below; there is no real-only way to fall back on, as there is for table rows.
    if (f && ElementwiseKernel::apply(*f, r.value, !isMatrixForm(r.value), &value) == ElementwiseKernel::Done)
        return valueResult(value);
    return makeResult(ArgumentError, QCoreApplication::translate("ElementaryBuiltins", "%1函数需要数值参数").arg(name));
}

Result ElementaryBuiltins::evaluateConstant(const char* name, double value, const Args& args)
{
    // registerAll comes here only with an empty list; the check holds the rule for other callers.
    if (!args.isEmpty())
        return makeResult(ArgumentError, QCoreApplication::translate("ElementaryBuiltins", "%1函数不需要参数").arg(QLatin1String(name)));
    return doubleResult(value);
}

// A compiled loop calls what the built-in computes a real scalar with: the
// shared kernel where the built-in hands real values to it (rows with a
// complex form), else the row's own function.
static void enterLoopFunction(const Row& row)
{
    const QString name = QString::fromLatin1(row.name);
    const ElementwiseKernel::Function* shared = ElementwiseKernel::find(name);
    // The choice has to match evaluateElementwise: with a different function here, the same
    // expression could give different last digits inside a compiled loop and outside it. The third
    // argument is the domain test, null where every real number has a real result.
    if (shared && row.complexForm)
        LoopFunctions::addOne(name, shared->real, shared->leavesDomain);
    else
        LoopFunctions::addOne(name, row.f, row.refused);
}

void ElementaryBuiltins::registerAll()
{
    for (const Row& row : rows()) {
        enterLoopFunction(row);
        // The closure outlives this loop, which is fine for a pointer into the static table. The
        // two flags are worked out once here, so a call compares no names.
        const Row* r = &row;
        const bool round = QLatin1String(row.name) == QLatin1String("round");
        const bool pow2 = QLatin1String(row.name) == QLatin1String("pow2");
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(row.name),
                                                [r, round, pow2](NVRExpressionEvaluator&, const Args& args) {
                                                    // Only exactly two arguments take the special forms;
                                                    // any other count goes on to evaluateElementwise,
                                                    // which accepts one and words the error for the
                                                    // rest.
                                                    if (round && args.size() == 2)
                                                        return evaluateRoundDigits(args);
                                                    if (pow2 && args.size() == 2)
                                                        return evaluateScaledPow2(args);
                                                    return evaluateElementwise(*r, args);
                                                },
                                                {"ElementaryBuiltins", row.catchText});
    }
    for (const QString& name : ElementwiseKernel::names()) {
        // A name with a row is already registered above with its own texts and, for round and
        // pow2, its two-argument form; the kernel-only way is for the remaining names.
        const bool hasRow = std::any_of(rows().begin(), rows().end(),
                                        [&name](const Row& row) { return name == QLatin1String(row.name); });
        if (hasRow)
            continue;
        // The name is captured by value, as the closure outlives the loop variable. The failure
        // text is shared by all these functions and has a place for the name, so the name is
        // handed over with it; the row texts have it written in.
        NVRExpressionEvaluator::registerBuiltin(
            name, [name](NVRExpressionEvaluator&, const Args& args) { return evaluateKernelOnly(name, args); },
            {"ElementaryBuiltins", QT_TRANSLATE_NOOP("ElementaryBuiltins", "%1计算错误: %2"), name});
        // Relies on find() knowing every name that names() lists, as the result is used without a
        // null test.
        const ElementwiseKernel::Function* f = ElementwiseKernel::find(name);
        LoopFunctions::addOne(name, f->real, f->leavesDomain);
    }
    struct Constant {
        const char* name;
        double value;
    };
    static const Constant constants[] = {
        {"pi", 3.141592653589793},
        {"e", 2.718281828459045},
        {"inf", std::numeric_limits<double>::infinity()},
        {"nan", std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Constant& c : constants) {
        // The closure holds its own copy of the entry; the name inside points to a string literal
        // and stays valid.
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(c.name),
                                                [c](NVRExpressionEvaluator& ev, const Args& args) {
                                                    // Plain pi gives a number, not a 1 x 1 matrix, and
                                                    // skips the size handling.
                                                    if (args.isEmpty())
                                                        return evaluateConstant(c.name, c.value, args);
                                                    // pi(n), pi(m, n): the constant sized as ones(...) is.
                                                    // Sizes of class double are read as ones reads them
                                                    // and the array written once; others (a class name,
                                                    // int32 sizes) take ones' class rules, then the fill.
                                                    if (allDouble(args))
                                                        return MatrixBuiltins::constantArray(args, c.value);
                                                    Result r = ev.callWithValues(QStringLiteral("ones"), args);
                                                    NVRMatrixDouble m;
                                                    // When ones refuses the sizes, its error is passed
                                                    // on with its own wording. Otherwise only the size
                                                    // and shape of its matrix are used and the ones
                                                    // themselves are dropped.
                                                    if (r.status != Success || !r.toMatrix(&m, true))
                                                        return r;
                                                    return constantFill(m, c.value);
                                                });
    }
}
