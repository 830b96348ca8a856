#include "builtins/elementary/ConversionBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/elementary/PackedMath.h"
#include "core/CallArguments.h"
#include "core/ComparisonMask.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/Int32Kernels.h"
#include "core/Int32Values.h"
#include "core/InterruptPoll.h"
#include "core/LogicalValues.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"
#include "core/TextCodes.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <QCoreApplication>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using Result = ConversionBuiltins::Result;

namespace {

QString text(const char* marked)
{
    return QCoreApplication::translate("ConversionBuiltins", marked);
}

// Elements from which a conversion, as quick as reading and writing them,
// gains from more cores.
constexpr long long kInParallelFrom = 1 << 18;

const char* const kUnsupported = QT_TRANSLATE_NOOP("ConversionBuiltins", "不支持的类型转换");
QString nanToLogicalText()
{
    return QCoreApplication::translate("ConversionBuiltins", "NaN不能转换为逻辑值");
}

struct ConversionRow {
    const char* arity;
    const char* type;
    bool acceptsText;
    // The values of a block of elements; false refuses the whole call with
    // the NaN message.
    bool (*many)(const double* in, double* out, long long n);
    // The test of a complex element from its two parts; null refuses
    // complex values.
    bool (*parts)(double re, double im) = nullptr;
    bool logical = true; // the result is a logical value
    bool int32 = false;  // the result is an int32 value
};

// Loops without branches or calls, so the compiler vectorises them.
bool nanMany(const double* in, double* out, long long n)
{
    for (long long k = 0; k < n; ++k)
        out[k] = in[k] != in[k] ? 1.0 : 0.0;
    return true;
}
bool infMany(const double* in, double* out, long long n)
{
    for (long long k = 0; k < n; ++k)
        out[k] = std::fabs(in[k]) == HUGE_VAL ? 1.0 : 0.0;
    return true;
}
bool finiteMany(const double* in, double* out, long long n)
{
    for (long long k = 0; k < n; ++k)
        out[k] = std::fabs(in[k]) < HUGE_VAL ? 1.0 : 0.0;
    return true;
}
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

// A NaN anywhere refuses the call, wherever it stands: the block is
// written whole and the verdict taken once. Written with SSE2 (part of
// every x86-64): the compiler does not vectorise a verdict gathered from
// comparisons of doubles.
bool logicalMany(const double* in, double* out, long long n)
{
    long long k = 0;
    bool nan = false;
#if defined(__SSE2__)
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d zero = _mm_setzero_pd();
    __m128d seen = zero;
    for (; k + 2 <= n; k += 2) {
        const __m128d x = _mm_loadu_pd(in + k);
        seen = _mm_or_pd(seen, _mm_cmpunord_pd(x, x));
        _mm_storeu_pd(out + k, _mm_and_pd(_mm_cmpneq_pd(x, zero), one));
    }
    nan = _mm_movemask_pd(seen) != 0;
#endif
    for (; k < n; ++k) {
        const double x = in[k];
        nan = nan || std::isnan(x);
        out[k] = x != 0.0 ? 1.0 : 0.0;
    }
    return !nan;
}
// The operators' int32 lanes: rounded, held to the range and without a
// negative zero in one pass.
bool int32Many(const double* in, double* out, long long n)
{
    Int32Kernels::convert(in, out, n);
    return true;
}

// An N-d operand's result keeps its shape.
void keepShape(const NVRMatrixDouble& from, NVRMatrixDouble* to)
{
    if (from.ndims() > 2)
        to->setShape(from.shape());
}

// A scalar too keeps the matrix form that carries the int32 mark.
Result int32Result(Eigen::MatrixXd&& z, const NVRMatrixDouble& from)
{
    NVRMatrixDouble values(std::move(z));
    keepShape(from, &values);
    values.setInt32(true);
    return matrixResult(std::move(values));
}

Result convert(const CallArguments& args, const ConversionRow& row)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, text(row.arity));
    const Result& r = args.value(0);
    const int id = r.value.metaType().id();
    if (row.parts && (id == nvrComplexTypeId() || id == nvrComplexMatrixTypeId()))
        return complexTest(r.value, row.parts);
    NumericOperand x;
    const bool isText = CompactText::isText(r.value);
    if ((isText && !row.acceptsText) || !NumericOperand::read(r, &x))
        return makeResult(ArgumentError, text(row.type));
    const NVRMatrixDouble& m = x.values();
    // Every element is written: the result starts unfilled.
    Eigen::MatrixXd z(m.rows(), m.cols());
    // Straight through the storage (the element accessors look at the
    // sharing every call), a large operand over the cores, which polls
    // Ctrl+C between blocks.
    const double* in = m.eigen().data();
    double* out = z.data();
    std::atomic<bool> refused{false};
    ParallelElements::run(z.size(), kInParallelFrom, [&](long long begin, long long end) {
        if (!row.many(in + begin, out + begin, end - begin))
            refused.store(true, std::memory_order_relaxed);
    });
    if (refused.load())
        return makeResult(ArgumentError, nanToLogicalText());
    if (row.int32)
        return int32Result(std::move(z), m);
    if (!x.isMatrixForm())
        return row.logical ? LogicalValues::scalar(z(0, 0) != 0.0) : doubleResult(z(0, 0));
    NVRMatrixDouble values(std::move(z));
    keepShape(m, &values);
    return row.logical ? LogicalValues::matrix(std::move(values)) : matrixResult(std::move(values));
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

// std::round per element costs a library call: vector lanes, where the
// processor has them, give exactly its values limited, the sign of -0.3's
// -0 included, in one pass.
void ConversionBuiltins::toInt32(const double* in, double* out, long long n)
{
    if (PackedMath::roundToInt32(in, out, n))
        return;
    for (long long k = 0; k < n; ++k)
        out[k] = toInt32(in[k]);
}

Result ConversionBuiltins::evaluateIsnan(NVRExpressionEvaluator&, const Args& args)
{
    static const ConversionRow row{QT_TRANSLATE_NOOP("ConversionBuiltins", "isnan函数需要1个参数"), QT_TRANSLATE_NOOP("ConversionBuiltins", "isnan函数需要数值参数"), true, nanMany, nanParts};
    return convert(args, row);
}

Result ConversionBuiltins::evaluateIsinf(NVRExpressionEvaluator&, const Args& args)
{
    static const ConversionRow row{QT_TRANSLATE_NOOP("ConversionBuiltins", "isinf函数需要1个参数"), QT_TRANSLATE_NOOP("ConversionBuiltins", "isinf函数需要数值参数"), true, infMany, infParts};
    return convert(args, row);
}

Result ConversionBuiltins::evaluateIsfinite(NVRExpressionEvaluator&, const Args& args)
{
    static const ConversionRow row{QT_TRANSLATE_NOOP("ConversionBuiltins", "isfinite函数需要1个参数"), QT_TRANSLATE_NOOP("ConversionBuiltins", "isfinite函数需要数值参数"), true,
                                   finiteMany, finiteParts};
    return convert(args, row);
}

// A text is not a truth value: logical('a') is refused as in the language.
Result ConversionBuiltins::evaluateLogical(NVRExpressionEvaluator&, const Args& args)
{
    static const ConversionRow row{QT_TRANSLATE_NOOP("ConversionBuiltins", "logical函数需要1个参数"), kUnsupported, false, logicalMany};
    return convert(args, row);
}

Result ConversionBuiltins::evaluateInt32(NVRExpressionEvaluator&, const Args& args)
{
    static const ConversionRow row{QT_TRANSLATE_NOOP("ConversionBuiltins", "int32函数需要1个参数"), kUnsupported, true, int32Many, nullptr, false, true};
    return convert(args, row);
}

Result ConversionBuiltins::evaluateDouble(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("ConversionBuiltins", "double函数需要1个参数"));
    const Result& r = args.value(0);
    if (Int32Values::isInt32(r.value))
        return valueResult(Int32Values::plain(r.value));
    const bool isText = CompactText::isText(r.value);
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

namespace {

// Elements from which xor runs over the cores: bound by memory.
constexpr long long kXorInParallelFrom = 1 << 18;

// z[k] = xor of x and y's truths over [begin, end), an operand of one
// element read with step 0, without branches; true when a NaN was read.
bool xorBlock(const double* x, long long stepA, const double* y, long long stepB, double* z, long long begin,
              long long end)
{
    bool nan = false;
    long long k = begin;
#if defined(__SSE2__)
    // Two operands of the result's size, two lanes a step.
    if (stepA == 1 && stepB == 1) {
        const __m128d zero = _mm_setzero_pd();
        const __m128d one = _mm_set1_pd(1.0);
        __m128d seen = zero;
        for (; k + 2 <= end; k += 2) {
            const __m128d u = _mm_loadu_pd(x + k);
            const __m128d v = _mm_loadu_pd(y + k);
            seen = _mm_or_pd(seen, _mm_or_pd(_mm_cmpunord_pd(u, u), _mm_cmpunord_pd(v, v)));
            const __m128d differ = _mm_xor_pd(_mm_cmpneq_pd(u, zero), _mm_cmpneq_pd(v, zero));
            _mm_storeu_pd(z + k, _mm_and_pd(differ, one));
        }
        nan = _mm_movemask_pd(seen) != 0;
    }
#endif
    for (; k < end; ++k) {
        const double u = x[k * stepA];
        const double v = y[k * stepB];
        nan |= (u != u) | (v != v);
        z[k] = (u != 0.0) != (v != 0.0) ? 1.0 : 0.0;
    }
    return nan;
}

// xor of two comparisons of one size read in place: their logical arrays
// hold no NaN, so it is where exactly one holds.
bool xorOfComparisons(const ComparisonMask* masks, const CallArguments& args, Result* out)
{
    const ComparisonMask& a = masks[0];
    const ComparisonMask& b = masks[1];
    if (args.size() != 2 || a.rows() != b.rows() || a.cols() != b.cols())
        return false;
    NVRMatrixDouble::ensureAllocatable(a.rows(), a.cols());
    Eigen::MatrixXd z(a.rows(), a.cols());
    double* to = z.data();
    ParallelElements::run(z.size(), kXorInParallelFrom, 1 << 14, [&](long long begin, long long end) {
        // a's marks into a block that stays in cache, then b's against
        // them into the result, written once.
        constexpr long long kBlock = 1024;
        double marks[kBlock];
        for (long long k = begin; k < end; k += kBlock) {
            const long long stop = std::min(end, k + kBlock);
            a.marks(k, stop, marks);
            b.marksDiffering(k, stop, marks, to + k);
        }
    });
    *out = LogicalValues::matrix(NVRMatrixDouble(std::move(z)));
    return true;
}

}  // namespace

Result ConversionBuiltins::evaluateXor(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ConversionBuiltins", "xor函数需要2个参数"));
    NumericOperand a;
    NumericOperand b;
    if (!NumericOperand::read(args.value(0), &a) || !NumericOperand::read(args.value(1), &b))
        return makeResult(ArgumentError, text(kUnsupported));
    int rows = 0;
    int cols = 0;
    if (!NumericOperand::pairSize(a, b, &rows, &cols))
        return makeResult(ArgumentError, QCoreApplication::translate("ConversionBuiltins", "矩阵维度不匹配"));
    // Operands of the result's size or of one element (the common case),
    // read straight from storage in blocks, without branches.
    const bool fullA = a.rows() == rows && a.cols() == cols;
    const bool fullB = b.rows() == rows && b.cols() == cols;
    if ((fullA || a.isSingle()) && (fullB || b.isSingle())) {
        NVRMatrixDouble::ensureAllocatable(rows, cols);
        Eigen::MatrixXd out(rows, cols);
        const double* x = a.values().eigen().data();
        const double* y = b.values().eigen().data();
        const long long stepA = fullA ? 1 : 0;
        const long long stepB = fullB ? 1 : 0;
        const long long n = out.size();
        double* z = out.data();
        // Over the cores in blocks; a NaN anywhere refuses the whole call
        // with the one message, so which block sees it first does not matter.
        std::atomic<bool> nan{false};
        ParallelElements::run(n, kXorInParallelFrom, 1 << 14, [&](long long begin, long long end) {
            if (xorBlock(x, stepA, y, stepB, z, begin, end))
                nan.store(true, std::memory_order_relaxed);
        });
        if (nan.load())
            return makeResult(ArgumentError, nanToLogicalText());
        if (a.isMatrixForm() || b.isMatrixForm())
            return LogicalValues::matrix(NVRMatrixDouble(std::move(out)));
        return LogicalValues::scalar(out(0, 0) != 0.0);
    }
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
}

void ConversionBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("isnan"), &evaluateIsnan,
        {"ConversionBuiltins", QT_TRANSLATE_NOOP("ConversionBuiltins", "Isnan计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("isinf"), &evaluateIsinf,
        {"ConversionBuiltins", QT_TRANSLATE_NOOP("ConversionBuiltins", "Isinf计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("isfinite"), &evaluateIsfinite,
        {"ConversionBuiltins", QT_TRANSLATE_NOOP("ConversionBuiltins", "Isfinite计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("logical"), &evaluateLogical,
        {"ConversionBuiltins", QT_TRANSLATE_NOOP("ConversionBuiltins", "Logical转换错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("int32"), &evaluateInt32,
        {"ConversionBuiltins", QT_TRANSLATE_NOOP("ConversionBuiltins", "Int32转换错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("double"), &evaluateDouble);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("xor"), &evaluateXor,
        {"ConversionBuiltins", QT_TRANSLATE_NOOP("ConversionBuiltins", "逻辑异或运算错误: %1")});
    BuiltinTable::instance().addComparisonForm(
        QStringLiteral("xor"), 2,
        [](NVRExpressionEvaluator&, const ComparisonMask* masks, const CallArguments& args, Result* out) {
            return xorOfComparisons(masks, args, out);
        });
}
