// The handle translator: the language's precedence in fully parenthesised
// Python, workspace numbers written in as values, and refusal of anything
// outside numbers, parameters, operators, brackets and the math functions.
#include "commands/numerics/HandleTranslator.h"

#include "core/WorkspaceStore.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs a handle with the exact parameter list and Python text it must give. The
// comparison is string equality, so every space and bracket counts. Grouping is what most needs
// pinning: for 2^x^2 at x = 3 the expected ((2.0 ** x) ** 2.0) gives 64, while Python's own
// right-to-left 2 ** 3 ** 2 would give 512.
struct TranslationCase {
    const char* handle;
    const char* params; // joined by ","
    const char* body;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TranslationCase. Without it a failing row would be printed as raw bytes instead of its
// handle.
void PrintTo(const TranslationCase& c, std::ostream* os) { *os << c.handle; }

class Translations : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(Translations, GiveThePythonBody)
{
    // The store holds one variable of each kind the rows refer to: a must come out as the literal
    // 2.5, v as _row(1.0, 2.0), and g as the handle its text spells.
    WorkspaceStore store;
    store.addScalarVariable(QStringLiteral("a"), 2.5);
    store.addMatrixVariable(QStringLiteral("v"), NVRMatrixDouble({{1, 2}}));
    store.addStringVariable(QStringLiteral("g"), QStringLiteral("@(s) s + 1"));
    // The list {x} is what a handle without its own parameter list falls back on, as the rows
    // "x.^2 + 1;" and "@sin" show. A handle that declares parameters keeps them, even when reached
    // through a variable: g gives s, not x.
    const TranslatedHandle t =
        HandleTranslator::translate(QString::fromUtf8(GetParam().handle), {QStringLiteral("x")}, &store);
    ASSERT_TRUE(t.ok) << t.error.toStdString();
    EXPECT_EQ(t.params.join(QLatin1Char(',')).toStdString(), GetParam().params);
    EXPECT_EQ(t.body.toStdString(), GetParam().body);
}

// Spacing inside brackets decides the element count: [1 -x] is a row of two, [1 - x] a row of one.
// Numbers are rewritten as floats, so 012, which Python 3 rejects as a literal, becomes 12.0.
// Operands of & and | are first compared with 0, so the operator works on truth values and not on
// bits.
INSTANTIATE_TEST_SUITE_P(
    Rows, Translations,
    ::testing::ValuesIn(std::vector<TranslationCase>{
        {"@(x) x.^2", "x", "(x ** 2.0)"},
        {"@(x,y) x.*y", "x,y", "(x * y)"},
        {"@( t ) sin(t)./t", "t", "(sin(t) / t)"},
        {"x.^2 + 1;", "x", "((x ** 2.0) + 1.0)"},
        {"@(x) 'x.^2'", "x", "(x ** 2.0)"},
        // powers group left to right; unary minus binds below power
        {"@(x) 2^x^2", "x", "((2.0 ** x) ** 2.0)"},
        {"@(x) -x^2", "x", "(-(x ** 2.0))"},
        {"@(x) 2^-x", "x", "(2.0 ** (-x))"},
        {"@(x) 1 - 2 - x", "x", "((1.0 - 2.0) - x)"},
        {"@(x) x(2) - x(1)", "x", "(_at(x, 2.0) - _at(x, 1.0))"},
        {"@(x) [x(1), x(2)^2]", "x", "_row(_at(x, 1.0), (_at(x, 2.0) ** 2.0))"},
        {"@(x) [1 -x]", "x", "_row(1.0, (-x))"},
        {"@(x) [1 - x]", "x", "_row((1.0 - x))"},
        {"@(x) [x; 2*x]", "x", "_rows(_row(x), _row(_mtimes(2.0, x)))"},
        {"@(x) x ~= 0 & x < 1", "x", "(((x != 0.0) != 0) & ((x < 1.0) != 0))"},
        {"@(x) ~x", "x", "(x == 0)"},
        {"@(x) a*x + pi", "x", "(_mtimes(2.5, x) + pi)"},
        {"@(x) v", "x", "_row(1.0, 2.0)"},
        {"@sin", "x", "sin(x)"},
        {"g", "s", "(s + 1.0)"},
        {"@(x) 1e-3*x + .5", "x", "(_mtimes(0.001, x) + 0.5)"},
        {"@(x) 012 + x", "x", "(12.0 + x)"},
        // | binds tighter than &&, as the language reads it
        {"@(x) x < 1 | x > 2 && x ~= 0", "x",
         "(((((x < 1.0) != 0) | ((x > 2.0) != 0)) != 0) & ((x != 0.0) != 0))"},
        {"@(x) (x + 1) / 2", "x", "(((x + 1.0)) / 2.0)"},
        {"@(x) -2^-x^2", "x", "(-((2.0 ** (-x)) ** 2.0))"},
    }),
    nvrtest::namedBy(&TranslationCase::handle));

// The error is matched as a part of the message, so a row may give just the stable beginning. An
// empty string here would match any message.
struct RefusalCase {
    const char* handle;
    const char* error;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.handle; }

class TranslatorRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TranslatorRefusals, NameWhatWasRefused)
{
    // The variable s holds plain text and no handle, so the row "@(x) s" must end in the refusal
    // of the name s.
    WorkspaceStore store;
    store.addStringVariable(QStringLiteral("s"), QStringLiteral("text"));
    const TranslatedHandle t =
        HandleTranslator::translate(QString::fromUtf8(GetParam().handle), {QStringLiteral("x")}, &store);
    EXPECT_FALSE(t.ok) << t.body.toStdString();
    EXPECT_TRUE(t.error.contains(QString::fromUtf8(GetParam().error))) << t.error.toStdString();
    // A refused handle must leave no partial Python text behind, so that there is nothing to run
    // even if a caller overlooks ok.
    EXPECT_TRUE(t.body.isEmpty());
}

// One pair of quotes around the whole body is taken off before reading, hence "text" is refused as
// a name and '' as an empty expression. Quotes further inside are refused as content, which is why
// __import__('os') and __import__(x) give different messages.
INSTANTIATE_TEST_SUITE_P(
    Rows, TranslatorRefusals,
    ::testing::ValuesIn(std::vector<RefusalCase>{
        {"", "函数表达式不能为空"},
        {"@()", "函数句柄格式错误"},
        {"@(x", "函数句柄格式错误"},
        {"@(,) x", "函数句柄必须包含变量"},
        {"@(x, ) x", "函数变量名称无效"},
        {"@(x, x) x", "函数变量名称无效"},
        {"@(__x) 1", "函数变量名称无效"},
        {"@(sin) 1", "函数变量名称无效"},
        {"@(x)", "函数表达式不能为空"},
        {"@(x) ;", "函数表达式不能为空"},
        {"@(x) __import__('os')", "函数表达式含有不允许的内容: 'os')"},
        {"@(x) __import__(x)", "函数表达式中不允许的名称: __import__"},
        {"@(x) open(x)", "函数表达式中不允许的名称: open"},
        {"@(x) x.real", "函数表达式含有不允许的内容"},
        {"@(x) x'", "函数表达式不支持转置"},
        {"@(x) \"text\"", "函数表达式中不允许的名称: text"},
        {"@(x) x; y", "函数表达式含有不允许的内容"},
        {"@(x) x(1:2)", "函数表达式含有不允许的内容"},
        {"@(x) {x}", "函数表达式含有不允许的内容"},
        {"@(x) s", "函数表达式中不允许的名称: s"},
        {"@(x) sin", "函数 sin 需要参数"},
        {"@(x) (x", "函数表达式的括号不匹配"},
        {"@(x) x)", "函数表达式的括号不匹配"},
        {"@(x) x(1, 2)", "参数 x 只能用一个下标取元素"},
        {"@(x) 3i", "函数表达式含有不允许的内容"},
        {"@(x) x = 1", "函数表达式含有不允许的内容"},
        {"@(x) x \\ 2", "函数表达式含有不允许的内容"},
        {"@(x) lambda", "函数表达式中不允许的名称: lambda"},
        {"@system", "函数表达式中不允许的名称: system"},
        {"@(x) x(end)", "函数表达式含有不允许的内容"},
        {"@(x) @(y) x", "函数表达式含有不允许的内容"},
        {"@(x) (x)(1)", "函数表达式含有不允许的内容"},
        {"@(x) x + \"__import__\"", "函数表达式含有不允许的内容"},
        {"@(x, 1) x", "函数变量名称无效"},
        {"@(x) ''", "函数表达式不能为空"},
        {"@(x) 'x; y'", "函数表达式含有不允许的内容"},
    }),
    nvrtest::namedBy(&RefusalCase::handle));

} // namespace
