/*
 * Tells the class, shape and equality of values and turns numbers into text. The class questions
 * rest on className, whose order of tests decides what a value with several marks is called. The
 * one-value tests stand in a table in registerAll and run through predicate, which checks the
 * argument count and measures the shape first. isequal sorts a pair by kind and ends, for numbers,
 * in a comparison of the raw storage in blocks. Registering these functions also registers the
 * order tests and the struct functions.
 */
#include "builtins/types/TypeBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/strings/TextValues.h"
#include "builtins/types/CodeText.h"
#include "builtins/types/OrderTestBuiltins.h"
#include "builtins/types/StructBuiltins.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/BulkText.h"
#include "core/EvaluatorResults.h"
#include "core/FunctionHandle.h"
#include "core/Int32Values.h"
#include "core/InterruptPoll.h"
#include "core/LogicalValues.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <QVariantMap>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <QCoreApplication>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using Result = TypeBuiltins::Result;

namespace {

bool isText(const Result& r)
{
    return CompactText::isText(r.value);
}

// Either mark is enough: the held value itself or the type of the result.
bool isLogical(const Result& r)
{
    return LogicalValues::isLogical(r.value) || r.valueType == BoolType;
}

// Either mark is enough here too, so a function handle, which carries the struct type, passes as a
// struct; code that must tell them apart has to ask for the handle first, as className does.
bool isStruct(const Result& r)
{
    return r.value.metaType().id() == QMetaType::QVariantMap || r.valueType == StructType;
}

// The one argument of a test; false with *failure set to the arity message.
bool valueOfOne(const CallArguments& args, const char* arity, Result* value, Result* failure)
{
    if (args.size() != 1) {
        *failure = makeResult(ArgumentError, TextValues::tr(arity));
        return false;
    }
    *value = args.value(0);
    return true;
}

// A shape or kind test of one value.
using Predicate = bool (*)(const Result& r, long long rows, long long cols);

// Shared body of the table's tests: a wrong argument count returns the failure result, so test
// runs only with one value and its measured shape.
Result predicate(const CallArguments& args, const char* arity, Predicate test)
{
    Result r, failure;
    if (!valueOfOne(args, arity, &r, &failure))
        return failure;
    long long rows = 0, cols = 0;
    TextValues::shapeOf(r, &rows, &cols);
    return TextValues::boolResult(test(r, rows, cols));
}

// Shared by isnumeric and isa(x, 'numeric'), so the two agree; logical and char are not among the
// names.
bool isNumericClass(const QString& name)
{
    return name == QLatin1String("double") || name == QLatin1String("int32");
}

// A logical element is written as the word a logical scalar is.
QString elementText(const NVRMatrixDouble& m, double x)
{
    if (m.isLogical())
        return x != 0.0 ? QStringLiteral("true") : QStringLiteral("false");
    return TextValues::shortNumber(x);
}

// Elements are joined by a comma and rows by a semicolon: a logical 2 x 2 matrix that is true on
// its diagonal gives [true, false; false, true].
QString matrixText(const NVRMatrixDouble& m)
{
    QStringList rows;
    // Lives outside both loops so that the count carries over from row to row; a tall, narrow
    // matrix is then polled as a wide one is.
    long long work = 0;
    for (int i = 0; i < m.rows(); ++i) {
        QStringList row;
        for (int j = 0; j < m.cols(); ++j) {
            // Each number's digits cost a microsecond or so.
            InterruptPoll::stopAfter(&work, 2000);
            row << elementText(m, m(i, j));
        }
        rows << row.join(QStringLiteral(", "));
    }
    return QLatin1Char('[') + rows.join(QStringLiteral("; ")) + QLatin1Char(']');
}

// 4096 doubles are 32 KB of each operand, the most that is read before the verdict is looked at.
// The number is even, so a full block leaves nothing over for the scalar loop after the SSE2 one.
constexpr long long kBlock = 1 << 12;
// Elements from which they are compared over the cores.
constexpr long long kInParallelFrom = 1 << 18;

// Each a[k] == b[k] (NaN equals nothing), a block at a time tested whole
// two elements at a time in SSE2 (part of every x86-64): the compiler does
// not vectorise a verdict gathered from comparisons of doubles. The first
// block with a difference ends it.
bool sameElementsAlone(const double* a, const double* b, long long n)
{
    for (long long begin = 0; begin < n; begin += kBlock) {
        const long long end = std::min(n, begin + kBlock);
        long long k = begin;
        bool differ = false;
#if defined(__SSE2__)
        __m128d seen = _mm_setzero_pd();
        // A lane of seen, once set, stays set, so one look after the loop covers the whole block.
        // The not-equal comparison is also true for NaN, which makes NaN a difference even against
        // NaN.
        for (; k + 2 <= end; k += 2)
            seen = _mm_or_pd(seen, _mm_cmpneq_pd(_mm_loadu_pd(a + k), _mm_loadu_pd(b + k)));
        differ = _mm_movemask_pd(seen) != 0;
#endif
        // Takes the odd element at the end, or the whole block where SSE2 is not built in. With n
        // = 5 the pairs 0-1 and 2-3 go above and element 4 is compared here.
        for (; k < end; ++k)
            differ = differ || !(a[k] == b[k]);
        if (differ)
            return false;
    }
    // Also reached with n = 0, so operands without elements count as the same.
    return true;
}

// Long operands over the cores, Ctrl+C polled between blocks; once a
// difference is found no block looks further.
bool sameElements(const double* a, const double* b, long long n)
{
    if (n < kInParallelFrom)
        return sameElementsAlone(a, b, n);
    std::atomic<bool> differ{false};
    ParallelElements::run(n, kInParallelFrom, kBlock, [&](long long begin, long long end) {
        // Relaxed order is enough: the flag only goes from false to true and guards no other data.
        // A block that misses a fresh true merely compares in vain.
        if (!differ.load(std::memory_order_relaxed) && !sameElementsAlone(a + begin, b + begin, end - begin))
            differ.store(true, std::memory_order_relaxed);
    });
    return !differ.load();
}

// Equal values: same numbers at the same places (a text counts as its
// character codes, a logical as 0 or 1); NaN equals nothing.
bool equalValues(const Result& a, const Result& b)
{
    // Two texts are compared directly. A text beside another kind goes on, and may still equal a
    // matrix of its character codes.
    if (isText(a) && isText(b))
        return TextValues::sameText(a.value, b.value, Qt::CaseSensitive);
    // Settles each pair with a struct in it, so a struct beside a number or a text is unequal
    // without being read as numbers.
    if (isStruct(a) || isStruct(b))
        return isStruct(a) && isStruct(b) && a.value.toMap() == b.value.toMap();
    // Both must be of complex type: a complex value does not equal a real one, even if its
    // imaginary part is zero.
    if (a.valueType == ComplexType || b.valueType == ComplexType)
        return a.valueType == b.valueType && a.value == b.value;
    NumericOperand x, y;
    // A value that cannot be read as numbers makes the pair unequal; it is not an error.
    if (!NumericOperand::read(a, &x) || !NumericOperand::read(b, &y))
        return false;
    // Must come before the element comparison, which runs through both storages by one index and
    // takes its length from x alone. Without it a 2 x 3 and a 3 x 2 matrix with the same storage
    // would be equal, and a smaller y would be read past its end.
    if (x.rows() != y.rows() || x.cols() != y.cols())
        return false;
    return sameElements(x.values().eigen().data(), y.values().eigen().data(), x.values().numel());
}

}  // namespace

// The first kind that matches wins, so moving a test can change the answer for a value with more
// than one mark. What no test claims is a double.
QString TypeBuiltins::className(const Result& r)
{
    // A handle travels with the struct value type; its value says what it is.
    if (!functionHandleText(r.value).isEmpty())
        return QStringLiteral("function_handle");
    if (isText(r))
        return QStringLiteral("char");
    if (isLogical(r))
        return QStringLiteral("logical");
    if (!functionHandleText(r.value).isEmpty())
        return QStringLiteral("function_handle");
    if (isStruct(r)) {
        // Dates and lengths of time are structs told apart by their kind field. A struct without
        // that field, or with another kind, is a plain struct.
        const QString kind = r.value.toMap().value(QStringLiteral("kind")).toString();
        if (kind == QLatin1String("datetime") || kind == QLatin1String("duration")
            || kind == QLatin1String("calendarDuration"))
            return kind;
        return QStringLiteral("struct");
    }
    if (r.valueType == IntType || Int32Values::isInt32(r.value))
        return QStringLiteral("int32");
    return QStringLiteral("double");
}

Result TypeBuiltins::evaluateClass(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    Result r, failure;
    // The macro only marks the message for translation; valueOfOne translates it when the count is
    // wrong.
    if (!valueOfOne(args, QT_TRANSLATE_NOOP("TextValues", "class函数需要1个参数"), &r, &failure))
        return failure;
    return TextValues::textResult(className(r));
}

// The class name is a text; "numeric", "float" and "integer" name groups
// of classes.
Result TypeBuiltins::evaluateIsa(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("TypeBuiltins", "isa函数需要2个参数: isa(obj, class)"));
    const Result& r = args.value(0);
    QString wanted;
    TextValues::read(args.value(1), &wanted);
    const QString name = className(r);
    // A group name replaces this exact match, and loses nothing by it, since className returns
    // none of the three group names. An int32 value is thus 'int32', 'integer' and 'numeric', but
    // not 'float'.
    bool match = name == wanted;
    if (wanted == QLatin1String("numeric"))
        match = isNumericClass(name);
    else if (wanted == QLatin1String("float"))
        match = name == QLatin1String("double");
    else if (wanted == QLatin1String("integer"))
        match = name == QLatin1String("int32");
    return TextValues::boolResult(match);
}

Result TypeBuiltins::evaluateChar(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, TextValues::tr("char函数需要1个参数"));
    const Result& r = args.value(0);
    if (isText(r))
        return r;
    NumericOperand op;
    QVariant text;
    // The order matters: op is filled by read before toText uses it, and structs and complex
    // values are turned away before either. A code outside 0 to 65535, such as -1 or 70000, ends
    // in the same error; a fraction is cut off, so 65.9 gives the character of 65.
    if (isStruct(r) || r.valueType == ComplexType || !NumericOperand::read(r, &op)
        || !CodeText::toText(op.values(), &text))
        return makeResult(ArgumentError, TextValues::tr("不支持的类型转换"));
    // Long ASCII text may be held as compact bytes and not as a QString, so the QVariant is passed
    // on as toText filled it.
    return TextValues::heldResult(text);
}

// A number becomes its digits; a matrix its bracketed rows.
Result TypeBuiltins::evaluateString(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, TextValues::tr("string函数需要1个参数"));
    const Result& r = args.value(0);
    if (isText(r))
        return r;
    // Only a logical scalar is answered here; a logical matrix goes on to the matrix branch, where
    // elementText writes the same words for each element.
    if (isLogical(r) && !heldMatrix(r))
        return TextValues::textResult(r.value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    // No elements, no text: the empty text.
    if (const NVRMatrixDouble* m = heldMatrix(r))
        return TextValues::textResult(m->isEmpty()                    ? QString()
                                      : m->rows() * m->cols() == 1 ? elementText(*m, (*m)(0, 0))
                                                                   : matrixText(*m));
    const std::optional<double> x = toOptionalDouble(r.value);
    // Testing x first also guards the dereference below.
    if (!x || isStruct(r) || r.valueType == ComplexType)
        return makeResult(ArgumentError, TextValues::tr("不支持的类型转换"));
    return TextValues::textResult(TextValues::shortNumber(*x));
}

Result TypeBuiltins::evaluateIsempty(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    Result r, failure;
    if (!valueOfOne(args, QT_TRANSLATE_NOOP("TextValues", "isempty函数需要1个参数"), &r, &failure))
        return failure;
    long long rows = 0, cols = 0;
    TextValues::shapeOf(r, &rows, &cols);
    // One zero dimension is enough: a 0 x 3 matrix is empty.
    return TextValues::boolResult(rows == 0 || cols == 0);
}

Result TypeBuiltins::evaluateIsequal(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, TextValues::tr("isequal函数需要至少2个参数"));
    const Result& reference = args.value(0);
    for (int k = 1; k < args.size(); ++k) {
        // Each argument is compared with the first, and the first mismatch ends the loop:
        // isequal(1, 2, 1) answers false at k = 1. A matrix with a NaN in it is not equal even to
        // itself.
        if (!equalValues(reference, args.value(k)))
            return TextValues::boolResult(false);
    }
    return TextValues::boolResult(true);
}

void TypeBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("class"), &evaluateClass);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("isa"), &evaluateIsa);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("char"), &evaluateChar,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Char转换错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("string"), &evaluateString,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Char转换错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("isempty"), &evaluateIsempty);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("isequal"), &evaluateIsequal,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Isequal计算错误: %1")});

    // One row per builtin. The arity text is the untranslated source, put through TextValues::tr
    // when it is needed.
    struct Test {
        const char* name;
        const char* arity;
        Predicate test;
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer
    // Predicate. By shape, 1 x 1 passes as scalar, row, column and vector; 0 x 1 is a column and a
    // vector but no row; 2 x 2 passes only ismatrix.
    static const Test tests[] = {
        {"iscolumn", QT_TRANSLATE_NOOP("TextValues", "iscolumn函数需要1个参数"), [](const Result&, long long r, long long c) { return c == 1 && r >= 0; }},
        {"isrow", QT_TRANSLATE_NOOP("TextValues", "isrow函数需要1个参数"), [](const Result&, long long r, long long) { return r == 1; }},
        {"isscalar", QT_TRANSLATE_NOOP("TextValues", "isscalar函数需要1个参数"), [](const Result&, long long r, long long c) { return r == 1 && c == 1; }},
        {"isvector", QT_TRANSLATE_NOOP("TextValues", "isvector函数需要1个参数"), [](const Result&, long long r, long long c) { return r == 1 || c == 1; }},
        {"ismatrix", QT_TRANSLATE_NOOP("TextValues", "ismatrix函数需要1个参数"), [](const Result&, long long, long long) { return true; }},
        {"isnumeric", QT_TRANSLATE_NOOP("TextValues", "isnumeric函数需要1个参数"),
         [](const Result& v, long long, long long) { return isNumericClass(className(v)); }},
        {"islogical", QT_TRANSLATE_NOOP("TextValues", "islogical函数需要1个参数"),
         [](const Result& v, long long, long long) { return isLogical(v); }},
        {"isreal", QT_TRANSLATE_NOOP("TextValues", "isreal函数需要1个参数"),
         [](const Result& v, long long, long long) { return v.valueType != ComplexType && !isStruct(v); }},
    };
    // Each registered lambda keeps its own copy of t; the copied pointers stay valid because they
    // point to string literals and plain functions.
    for (const Test& t : tests)
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(t.name), [t](NVRExpressionEvaluator&, const CallArguments& a) {
            return predicate(a, t.arity, t.test);
        });
    OrderTestBuiltins::registerAll();
    StructBuiltins::registerAll();
}
