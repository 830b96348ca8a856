#include "builtins/elementary/ConversionBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/ExceptionText.h"
#include "core/InterruptPoll.h"
#include "core/LogicalValues.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/TextCodes.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

using Result = ConversionBuiltins::Result;
using Args = ConversionBuiltins::Args;

namespace {

QString text(const char* marked)
{
    return QCoreApplication::translate("ConversionBuiltins", marked);
}

const char* const kUnsupported = QT_TRANSLATE_NOOP("ConversionBuiltins", "不支持的类型转换");
QString nanToLogicalText()
{
    return QCoreApplication::translate("ConversionBuiltins", "NaN不能转换为逻辑值");
}

struct ConversionRow {
    const char* arity;
    const char* type;
    const char* catchText;
    bool acceptsText;
    // Element value; false refuses the whole call with the NaN message.
    bool (*f)(double x, double* out);
    // The test of a complex element from its two parts; null refuses
    // complex values.
    bool (*parts)(double re, double im) = nullptr;
    bool logical = true; // the result is a logical value
};

bool isNan(double x, double* out) { *out = std::isnan(x) ? 1.0 : 0.0; return true; }
bool isInf(double x, double* out) { *out = std::isinf(x) ? 1.0 : 0.0; return true; }
bool isFinite(double x, double* out) { *out = std::isfinite(x) ? 1.0 : 0.0; return true; }
bool nanParts(double re, double im) { return std::isnan(re) || std::isnan(im); }
bool infParts(double re, double im) { return std::isinf(re) || std::isinf(im); }
bool finiteParts(double re, double im) { return std::isfinite(re) && std::isfinite(im); }

Result complexTest(const QVariant& value, bool (*parts)(double, double))
{
    NVRComplexMatrix m;
    toComplexMatrix(value, &m);
    NVRMatrixDouble z(m.rows(), m.cols());
    long long work = 0;
    for (int j = 0; j < m.cols(); ++j) {
        InterruptPoll::stopAfter(&work, m.rows() + 16);
        for (int i = 0; i < m.rows(); ++i) {
            const std::complex<double> c = m.at(i, j);
            z(i, j) = parts(c.real(), c.imag()) ? 1.0 : 0.0;
        }
    }
    if (value.metaType().id() == nvrComplexTypeId())
        return LogicalValues::scalar(z(0, 0) != 0.0);
    return LogicalValues::matrix(std::move(z));
}

bool logicalOf(double x, double* out)
{
    if (std::isnan(x))
        return false;
    *out = x != 0.0 ? 1.0 : 0.0;
    return true;
}
bool int32Of(double x, double* out) { *out = ConversionBuiltins::toInt32(x); return true; }

Result convert(NVRExpressionEvaluator& ev, const Args& args, const ConversionRow& row)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, text(row.arity));
    Result r = ev.evaluate(args.at(0));
    if (r.status != Success)
        return r;
    try {
        const int id = r.value.metaType().id();
        if (row.parts && (id == nvrComplexTypeId() || id == nvrComplexMatrixTypeId()))
            return complexTest(r.value, row.parts);
        NumericOperand x;
        const bool isText = r.value.metaType().id() == QMetaType::QString;
        if ((isText && !row.acceptsText) || !NumericOperand::read(r, &x))
            return makeResult(ArgumentError, text(row.type));
        const NVRMatrixDouble& m = x.values();
        NVRMatrixDouble z(m.rows(), m.cols());
        // Straight through the storage (the element accessors look at the
        // sharing every call), Ctrl+C polled every few thousand elements.
        const double* in = m.eigen().data();
        double* out = z.eigen().data();
        const long long n = z.numel();
        constexpr long long kBlock = 1 << 14;
        for (long long begin = 0; begin < n; begin += kBlock) {
            if (begin > 0 && InterruptPoll::requested())
                throw InterruptPoll::Stopped();
            const long long end = std::min(n, begin + kBlock);
            for (long long k = begin; k < end; ++k)
                if (!row.f(in[k], &out[k]))
                    return makeResult(ArgumentError, nanToLogicalText());
        }
        if (!row.logical)
            return x.isMatrixForm() ? matrixResult(std::move(z)) : doubleResult(z(0, 0));
        return x.isMatrixForm() ? LogicalValues::matrix(std::move(z)) : LogicalValues::scalar(z(0, 0) != 0.0);
    } catch (const std::exception& e) {
        return ExceptionText::failure(text(row.catchText), e);
    }
}

}  // namespace

double ConversionBuiltins::toInt32(double x)
{
    if (std::isnan(x))
        return 0.0;
    const double r = std::round(x);
    if (r > 2147483647.0)
        return 2147483647.0;
    if (r < -2147483648.0)
        return -2147483648.0;
    return r;
}

Result ConversionBuiltins::evaluateIsnan(NVRExpressionEvaluator& ev, const Args& args)
{
    static const ConversionRow row{QT_TRANSLATE_NOOP("ConversionBuiltins", "isnan函数需要1个参数"), QT_TRANSLATE_NOOP("ConversionBuiltins", "isnan函数需要数值参数"), QT_TRANSLATE_NOOP("ConversionBuiltins", "Isnan计算错误: %1"), true, isNan, nanParts};
    return convert(ev, args, row);
}

Result ConversionBuiltins::evaluateIsinf(NVRExpressionEvaluator& ev, const Args& args)
{
    static const ConversionRow row{QT_TRANSLATE_NOOP("ConversionBuiltins", "isinf函数需要1个参数"), QT_TRANSLATE_NOOP("ConversionBuiltins", "isinf函数需要数值参数"), QT_TRANSLATE_NOOP("ConversionBuiltins", "Isinf计算错误: %1"), true, isInf, infParts};
    return convert(ev, args, row);
}

Result ConversionBuiltins::evaluateIsfinite(NVRExpressionEvaluator& ev, const Args& args)
{
    static const ConversionRow row{QT_TRANSLATE_NOOP("ConversionBuiltins", "isfinite函数需要1个参数"), QT_TRANSLATE_NOOP("ConversionBuiltins", "isfinite函数需要数值参数"), QT_TRANSLATE_NOOP("ConversionBuiltins", "Isfinite计算错误: %1"), true,
                                   isFinite, finiteParts};
    return convert(ev, args, row);
}

// A text is not a truth value: logical('a') is refused as in the language.
Result ConversionBuiltins::evaluateLogical(NVRExpressionEvaluator& ev, const Args& args)
{
    static const ConversionRow row{QT_TRANSLATE_NOOP("ConversionBuiltins", "logical函数需要1个参数"), kUnsupported, QT_TRANSLATE_NOOP("ConversionBuiltins", "Logical转换错误: %1"), false, logicalOf};
    return convert(ev, args, row);
}

Result ConversionBuiltins::evaluateInt32(NVRExpressionEvaluator& ev, const Args& args)
{
    static const ConversionRow row{QT_TRANSLATE_NOOP("ConversionBuiltins", "int32函数需要1个参数"), kUnsupported, QT_TRANSLATE_NOOP("ConversionBuiltins", "Int32转换错误: %1"), true, int32Of, nullptr, false};
    return convert(ev, args, row);
}

Result ConversionBuiltins::evaluateDouble(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("ConversionBuiltins", "double函数需要1个参数"));
    Result r = ev.evaluate(args.at(0));
    if (r.status != Success)
        return r;
    const bool isText = r.value.metaType().id() == QMetaType::QString;
    if (!isText && (r.valueType == DoubleType || r.valueType == MatrixType) && !LogicalValues::isLogical(r.value))
        return r;
    // A text gives its character codes.
    if (isText && r.value.toString().size() != 1)
        return matrixResult(TextCodes::of(r.value.toString()));
    // A complex value is already double: both parts pass through.
    if (isComplexMatrix(r.value) || r.value.metaType().id() == nvrComplexTypeId())
        return r;
    NumericOperand x;
    if (!NumericOperand::read(r, &x))
        return makeResult(ArgumentError, text(kUnsupported));
    // A logical or an integer gives its number.
    if (!x.isMatrixForm())
        return doubleResult(x.values()(0, 0));
    return matrixResult(NVRMatrixDouble(x.values().eigen()));
}

Result ConversionBuiltins::evaluateXor(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ConversionBuiltins", "xor函数需要2个参数"));
    Result ra = ev.evaluate(args.at(0));
    if (ra.status != Success)
        return ra;
    Result rb = ev.evaluate(args.at(1));
    if (rb.status != Success)
        return rb;
    NumericOperand a;
    NumericOperand b;
    if (!NumericOperand::read(ra, &a) || !NumericOperand::read(rb, &b))
        return makeResult(ArgumentError, text(kUnsupported));
    int rows = 0;
    int cols = 0;
    if (!NumericOperand::pairSize(a, b, &rows, &cols))
        return makeResult(ArgumentError, QCoreApplication::translate("ConversionBuiltins", "矩阵维度不匹配"));
    try {
        NVRMatrixDouble z(rows, cols);
        long long work = 0;
        for (int j = 0; j < cols; ++j) {
            InterruptPoll::stopAfter(&work, rows + 16);
            for (int i = 0; i < rows; ++i) {
                const double x = a.at(i, j);
                const double y = b.at(i, j);
                if (std::isnan(x) || std::isnan(y))
                    return makeResult(ArgumentError, nanToLogicalText());
                z(i, j) = (x != 0.0) != (y != 0.0) ? 1.0 : 0.0;
            }
        }
        if (a.isMatrixForm() || b.isMatrixForm())
            return LogicalValues::matrix(std::move(z));
        return LogicalValues::scalar(z(0, 0) != 0.0);
    } catch (const std::exception& e) {
        return makeResult(ComputationError, QCoreApplication::translate("ConversionBuiltins", "逻辑异或运算错误: %1").arg(ExceptionText::of(e)));
    }
}

void ConversionBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("isnan"), &evaluateIsnan);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("isinf"), &evaluateIsinf);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("isfinite"), &evaluateIsfinite);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("logical"), &evaluateLogical);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("int32"), &evaluateInt32);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("double"), &evaluateDouble);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("xor"), &evaluateXor);
}
