#include "builtins/elementary/ElementaryBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplex.h"
#include "core/NVRExpressionEvaluator.h"

#include <cmath>
#include <limits>

using Result = ElementaryBuiltins::Result;
using Args = ElementaryBuiltins::Args;
using Complex = ElementaryBuiltins::Complex;
using Row = ElementaryBuiltins::Row;

namespace {

double signOf(double x)
{
    if (std::isnan(x))
        return x;
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

bool negative(double x) { return x < 0; }
bool belowMinusOne(double x) { return x < -1; }
bool outsideUnit(double x) { return x < -1 || x > 1; }

QString text(const char* utf8, bool translated)
{
    return translated ? NVRExpressionEvaluator::tr(utf8) : QString::fromUtf8(utf8);
}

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
    return z.imag() == 0.0 ? doubleResult(z.real()) : complexResult(z);
}

Result computeElementwise(const Row& row, const NumericOperand& x)
{
    const QString domain = QString::fromUtf8(row.domainText ? row.domainText : "");
    if (!x.isMatrixForm()) {
        const double v = x.values()(0, 0);
        if (row.refused && row.refused(v)) {
            if (!row.complexForm)
                return makeResult(ComputationError, text(row.domainText, row.translated));
            return scalarResult(row.complexForm(Complex(v, 0.0)));
        }
        return doubleResult(row.f(v));
    }
    // The value model has no complex matrix: an element outside the real
    // domain refuses the whole call.
    const NVRMatrixDouble& m = x.values();
    NVRMatrixDouble z(m.rows(), m.cols());
    for (int i = 0; i < m.rows(); ++i) {
        for (int j = 0; j < m.cols(); ++j) {
            const double v = m(i, j);
            if (row.refused && row.refused(v))
                return makeResult(ComputationError, text(row.domainText, row.translated));
            z(i, j) = row.f(v);
        }
    }
    return matrixResult(std::move(z));
}

// Table rows; the texts are the users' messages.
const QList<Row>& buildRows()
{
    using C = const Complex&;
    static const QList<Row> table = {
        {"abs", [](double x) { return std::fabs(x); }, nullptr, nullptr, "abs函数需要1个参数", "abs函数需要数值参数", nullptr, "Abs计算错误: %1", true},
        {"ceil", [](double x) { return std::ceil(x); }, nullptr, nullptr, "ceil函数需要1个参数", "ceil函数需要数值参数", nullptr, "Ceil计算错误: %1", true},
        {"cos", [](double x) { return std::cos(x); }, nullptr, nullptr, "cos函数需要1个参数", "cos函数需要数值参数", nullptr, "Cos计算错误: %1", true},
        {"exp", [](double x) { return std::exp(x); }, nullptr, nullptr, "exp函数需要1个参数", "exp函数需要数值参数", nullptr, "Exp计算错误: %1", true},
        {"fix", [](double x) { return std::trunc(x); }, nullptr, nullptr, "fix函数需要1个参数", "fix函数需要数值参数", nullptr, "Fix计算错误: %1", true},
        {"floor", [](double x) { return std::floor(x); }, nullptr, nullptr, "floor函数需要1个参数", "floor函数需要数值参数", nullptr, "Floor计算错误: %1", true},
        {"round", [](double x) { return std::round(x); }, nullptr, nullptr, "round函数需要1个参数", "round函数需要数值参数", nullptr, "Round计算错误: %1", true},
        {"sign", signOf, nullptr, nullptr, "sign函数需要1个参数", "sign函数需要数值参数", nullptr, "Sign计算错误: %1", true},
        {"sin", [](double x) { return std::sin(x); }, nullptr, nullptr, "sin函数需要1个参数", "sin函数需要数值参数", nullptr, "Sin计算错误: %1", true},
        {"tan", [](double x) { return std::tan(x); }, nullptr, nullptr, "tan函数需要1个参数", "tan函数需要数值参数", nullptr, "Tan计算错误: %1", true},
        {"log", [](double x) { return std::log(x); }, negative, [](C z) { return std::log(z); }, "log函数需要1个参数", "log函数需要数值参数", "log函数参数必须为正数", "Log计算错误: %1", true},
        {"log10", [](double x) { return std::log10(x); }, negative, [](C z) { return std::log10(z); }, "log10函数需要1个参数", "log10函数需要数值参数", "log10函数参数必须为正数", "Log10计算错误: %1", true},
        {"log2", [](double x) { return std::log2(x); }, negative, [](C z) { return std::log(z) / std::log(2.0); }, "log2函数需要1个参数", "log2函数需要数值参数", "log2函数参数必须为正数", "Log2计算错误: %1", true},
        {"sqrt", [](double x) { return std::sqrt(x); }, negative, [](C z) { return std::sqrt(z); }, "sqrt函数需要1个参数", "sqrt函数需要数值参数", "sqrt函数参数不能为负数", "Sqrt计算错误: %1", true},
        {"log1p", [](double x) { return std::log1p(x); }, belowMinusOne, [](C z) { return std::log(1.0 + z); }, "log1p函数需要1个参数", "log1p函数需要数值参数", "log1p函数输入必须大于-1", "Log1p计算错误: %1", false},
        {"reallog", [](double x) { return std::log(x); }, negative, nullptr, "reallog函数需要1个参数", "reallog函数需要数值参数", "reallog函数输入必须为正数", "Reallog计算错误: %1", false},
        {"realsqrt", [](double x) { return std::sqrt(x); }, negative, nullptr, "realsqrt函数需要1个参数", "realsqrt函数需要数值参数", "realsqrt不支持负数", "realsqrt计算错误: %1", false},
        {"expm1", [](double x) { return std::expm1(x); }, nullptr, nullptr, "expm1函数需要1个参数", "expm1函数需要数值参数", nullptr, "expm1计算错误: %1", false},
        {"pow2", [](double x) { return std::exp2(x); }, nullptr, nullptr, "pow2函数需要1个参数", "pow2函数需要数值参数", nullptr, "pow2计算错误: %1", false},
        {"acos", [](double x) { return std::acos(x); }, outsideUnit, [](C z) { return std::acos(z); }, "acos函数需要1个参数", "acos参数必须是数值", "acos参数必须在[-1, 1]范围内", "acos计算错误: %1", false},
        {"asin", [](double x) { return std::asin(x); }, outsideUnit, [](C z) { return std::asin(z); }, "asin函数需要1个参数", "asin参数必须是数值", "asin参数必须在[-1, 1]范围内", "asin计算错误: %1", false},
        {"atan", [](double x) { return std::atan(x); }, nullptr, nullptr, "atan函数需要1个参数", "atan参数必须是数值", nullptr, "atan计算错误: %1", false},
        {"cosh", [](double x) { return std::cosh(x); }, nullptr, nullptr, "cosh函数需要1个参数", "cosh参数必须是数值", nullptr, "cosh计算错误: %1", false},
        {"sinh", [](double x) { return std::sinh(x); }, nullptr, nullptr, "sinh函数需要1个参数", "sinh参数必须是数值", nullptr, "sinh计算错误: %1", false},
        {"tanh", [](double x) { return std::tanh(x); }, nullptr, nullptr, "tanh函数需要1个参数", "tanh参数必须是数值", nullptr, "tanh计算错误: %1", false},
    };
    return table;
}

}  // namespace

const QList<Row>& ElementaryBuiltins::rows()
{
    return buildRows();
}

Result ElementaryBuiltins::evaluateElementwise(NVRExpressionEvaluator& ev, const Row& row, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, text(row.arityText, row.translated));
    Result r = ev.evaluate(args.at(0));
    if (r.status != Success)
        return r;
    try {
        NumericOperand x;
        if (!NumericOperand::read(r, &x))
            return makeResult(ArgumentError, text(row.typeText, row.translated));
        return computeElementwise(row, x);
    } catch (const std::exception& e) {
        return makeResult(ComputationError, QString::fromUtf8(row.catchText).arg(QString::fromUtf8(e.what())));
    }
}

Result ElementaryBuiltins::evaluateConstant(const char* name, double value, const Args& args)
{
    if (!args.isEmpty())
        return makeResult(ArgumentError, NVRExpressionEvaluator::tr((QByteArray(name) + "函数不需要参数").constData()));
    return doubleResult(value);
}

void ElementaryBuiltins::registerAll()
{
    for (const Row& row : rows()) {
        const Row* r = &row;
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(row.name),
                                                [r](NVRExpressionEvaluator& ev, const Args& args) {
                                                    return evaluateElementwise(ev, *r, args);
                                                });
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
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(c.name),
                                                [c](NVRExpressionEvaluator&, const Args& args) {
                                                    return evaluateConstant(c.name, c.value, args);
                                                });
    }
}
