/*
 * Checks how the expression language refuses bad input, and how text is normalised before it is
 * parsed. Rows of the error tables go through one shared test body, which runs the evaluator on a
 * workspace seeded with a single variable, compares the whole message and then looks for side
 * effects. Separate tests cover the prefix of syntax errors, the nesting limit and the overload
 * that takes a std::string. The preprocessing tests call AntlrWrapper's static functions directly
 * and need no session.
 */
#include "LanguageTestHelpers.h"

#include "language/AntlrWrapper.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>
#include <ostream>

using langtest::Session;

namespace {

struct ErrorCase {
    const char* text;
    const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the expression for a
// failing case. The null test matters because streaming a null const char* is undefined behaviour.
inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class ExactErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ExactErrors, MessageAndUntouchedWorkspace)
{
    Session s;
    // With ans seeded, a run that stored a result before failing shows up as a value other than 42
    // or as an extra name in the list checked below.
    s.store.addScalarVariable(QStringLiteral("ans"), 42.0);
    s.value = QStringLiteral("untouched");
    QVariant result = QStringLiteral("untouched");
    QString error;
    EXPECT_FALSE(s.evaluator.evaluate(QString::fromUtf8(GetParam().text), result, error)) << GetParam().text;
    EXPECT_EQ(error, QString::fromUtf8(GetParam().message)) << GetParam().text;
    EXPECT_EQ(result.toString(), QStringLiteral("untouched"));
    // Comparing the full name list also catches half-done statements: y = x + 1 must not leave y
    // behind, nor a rejected for loop its k.
    EXPECT_EQ(s.store.getVariableNames(), QStringList{QStringLiteral("ans")});
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("ans")), 42.0);
}

INSTANTIATE_TEST_SUITE_P(
    Driver, ExactErrors,
    ::testing::Values(
        ErrorCase{"", "Expression is empty after preprocessing"},
        ErrorCase{"  % just a comment", "Expression is empty after preprocessing"},
        ErrorCase{"a @ b", "Lexer error: Line 1:2 - token recognition error at: '@'"},
        ErrorCase{"x = [1 2]", "Parse error: Line 1:7 - mismatched input '2' expecting ']'"},
        ErrorCase{"12 ...\n34", "Parse error: Line 1:3 - mismatched input '34' expecting <EOF>"},
        ErrorCase{"inv([1, 2, 3])", "Error: Matrix must be square for inverse"}),
    nvrtest::namedBy(&ErrorCase::text));

// Messages here carry no prefix. A known function with the wrong number of arguments is reported
// like an unknown one, as sin(1, 2) shows. The range 1:0:3 gives a different text alone and in a
// for header, and the size limits differ too: 2.14748e+09 elements against 1e+09 iterations. In 0
// || 0/0 the left side does not settle the answer, so the NaN has to be converted and fails.
INSTANTIATE_TEST_SUITE_P(
    Evaluator, ExactErrors,
    ::testing::Values(
        ErrorCase{"nosuch(1)", "Undefined function or variable 'nosuch'"},
        ErrorCase{"sin(1, 2)", "Unknown function: sin"},
        ErrorCase{"y = x + 1", "Undefined function or variable 'x'"},
        ErrorCase{"A(2) = 5", "No variable name in assignment"},
        ErrorCase{"[a, b] = size(1)", "No variable name in assignment"},
        ErrorCase{"for k = 'abc', end", "Invalid range expression in for loop"},
        ErrorCase{"for k = 1:0:3, end", "Invalid range expression in for loop"},
        ErrorCase{"1:0:3", "Step in range expression cannot be zero"},
        ErrorCase{"1:1e12", "Range too large: 1e+12 elements exceed the limit of 2.14748e+09"},
        ErrorCase{"for k = 1:1e12, end", "Range too large: 1e+12 iterations exceed the limit of 1e+09"},
        ErrorCase{"ones(2, 3) * ones(2, 3)", "Inner matrix dimensions must agree: 2x3 * 2x3"},
        ErrorCase{"ones(2, 3) .* ones(3, 2)", "Matrix dimensions must agree: 2x3 .* 3x2"},
        ErrorCase{"'abc' + 1", "Unsupported operation: abc + 1"},
        ErrorCase{"ones(2) && 1", "Operands to the || and && operators must be convertible to logical scalar values."},
        ErrorCase{"0 || 0/0", "NaN's cannot be converted to logicals."},
        ErrorCase{"0/0 && 1", "NaN's cannot be converted to logicals."},
        ErrorCase{"if 0/0, x = 1; end", "NaN's cannot be converted to logicals."},
        ErrorCase{"while [1, 0/0], end", "NaN's cannot be converted to logicals."},
        ErrorCase{"i < 2", "Unsupported complex operation: <"},
        ErrorCase{"-'abc'", "Unsupported unary operation: - abc"},
        ErrorCase{"atan2d(ones(2), ones(3))", "atan2d: matrices must have the same dimensions"},
        ErrorCase{"atan2d('a', 1)", "atan2d: arguments must be numeric"},
        ErrorCase{"atan2d(ones(2), 'a')", "atan2d: second argument must be numeric"},
        ErrorCase{"cot('abc')", "cot: argument must be numeric"},
        ErrorCase{"[1, 2](3)", "Index exceeds matrix dimensions: 3 > 2"},
        ErrorCase{"[1, 2](0)", "Array indices must be positive integers or logical values."},
        ErrorCase{"[1, 2; 3, 4] \\ [1, 2, 3]'", "Matrix dimensions must agree: 2x2 \\ 3x1"},
        ErrorCase{"[1, 2; 2, 4] \\ [1; 2]", "Matrix is singular to working precision"},
        ErrorCase{"ones(2, 3) ^ 2", "Matrix must be square for matrix power: [2x3]"},
        ErrorCase{"[1, 2; 3]", "Vertical dimensions mismatch (1x2 vs 1x1)"},
        ErrorCase{"ones(2){1}", "Brace indexing is not supported for variables of this type."}),
    nvrtest::namedBy(&ErrorCase::text));

TEST(DriverErrors, ParseErrorsStartWithPrefix)
{
    // Chained forms such as 2^3^2 and a = b = c are refused by the parser instead of being given
    // an associativity.
    for (const char* text : {"2^3^2", "a = b = c", "a b", "1:2:3:4", "s.f = 1", "x = 1 +"}) {
        Session s;
        EXPECT_FALSE(s.run(QString::fromUtf8(text))) << text;
        EXPECT_TRUE(s.error.startsWith(QStringLiteral("Parse error: "))) << text << " -> " << s.error.toStdString();
        // The prefix is 13 characters long, so a larger size means that some detail follows it.
        EXPECT_GT(s.error.size(), 13) << text;
    }
}

TEST(DriverErrors, DeepNestingIsRefused)
{
    Session s;
    const QString deep = QString(5000, QLatin1Char('(')) + QStringLiteral("1") + QString(5000, QLatin1Char(')'));
    EXPECT_FALSE(s.run(deep));
    EXPECT_EQ(s.error, QStringLiteral("Parse error: nesting deeper than 200 levels is not supported"));
    // Signs count as nesting just as parentheses do, so a long chain of them meets the same limit.
    EXPECT_FALSE(s.run(QString(5000, QLatin1Char('-')) + QStringLiteral("1")));
    EXPECT_EQ(s.error, QStringLiteral("Parse error: nesting deeper than 200 levels is not supported"));
    // Within the limit the text is evaluated.
    ASSERT_TRUE(s.run(QString(150, QLatin1Char('(')) + QStringLiteral("2") + QString(150, QLatin1Char(')'))));
    EXPECT_DOUBLE_EQ(s.value.toDouble(), 2.0);
    // 190 is below the limit and even, so the signs cancel and 3 comes back positive.
    ASSERT_TRUE(s.run(QString(190, QLatin1Char('-')) + QStringLiteral("3")));
    EXPECT_DOUBLE_EQ(s.value.toDouble(), 3.0);
}

struct PreprocessCase {
    const char* in;
    const char* out;
};

inline void PrintTo(const PreprocessCase& c, std::ostream* os) { *os << (c.in ? c.in : ""); }

class Preprocess : public ::testing::TestWithParam<PreprocessCase> {};

TEST_P(Preprocess, Normalises)
{
    EXPECT_EQ(AntlrWrapper::preprocessExpression(QString::fromUtf8(GetParam().in)),
              QString::fromUtf8(GetParam().out));
}

// A line break or a top-level comma becomes a semicolon, while commas inside brackets or quotes
// stay. The break after a for header is kept. Trailing semicolons go, except when the text holds
// nothing else. The apostrophe in u = a' follows a name, so it is a transpose and opens no string.
INSTANTIATE_TEST_SUITE_P(
    Texts, Preprocess,
    ::testing::Values(
        PreprocessCase{"a = 1\nb = 2\n", "a = 1;b = 2"}, PreprocessCase{"a = 1;;;", "a = 1"},
        PreprocessCase{";", ";"}, PreprocessCase{"x = 3 % note\r\n", "x = 3"},
        PreprocessCase{"s = 'a%b'", "s = 'a%b'"}, PreprocessCase{"12 ...\n34", "12 34"},
        PreprocessCase{"for i = 1:3\ns = i\nend", "for i = 1:3\ns = i;end"},
        PreprocessCase{"for i = 1:3, s = i; end", "for i = 1:3; s = i; end"},
        PreprocessCase{"f(a, b), [1, 2]", "f(a, b); [1, 2]"},
        PreprocessCase{"t = 'x, y', u = a'", "t = 'x, y'; u = a'"},
        PreprocessCase{"endValue = 1\nz = 2", "endValue = 1;z = 2"}),
    nvrtest::namedBy(&PreprocessCase::in));

TEST(Preprocess, ControlFlowKeyword)
{
    EXPECT_TRUE(AntlrWrapper::hasControlFlowKeyword(QStringLiteral("x = 1; if(x>0)")));
    EXPECT_TRUE(AntlrWrapper::hasControlFlowKeyword(QStringLiteral("end")));
    EXPECT_FALSE(AntlrWrapper::hasControlFlowKeyword(QStringLiteral("endValue = 1")));
    EXPECT_FALSE(AntlrWrapper::hasControlFlowKeyword(QStringLiteral("forecast = 3")));
    // The word for does not count by itself: this text has it without an end, and the answer is
    // false.
    EXPECT_FALSE(AntlrWrapper::hasControlFlowKeyword(QStringLiteral("for i = 1:3; x")));
}

TEST(DriverErrors, PartSignatureOfTheDriver)
{
    AntlrWrapper driver;
    double number = -1;
    std::string error;
    ASSERT_TRUE(driver.evaluate(std::string("2 + 3"), nullptr, number, error));
    EXPECT_DOUBLE_EQ(number, 5.0);
    EXPECT_FALSE(driver.evaluate(std::string("2 +"), nullptr, number, error));
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(error.rfind("Parse error: ", 0), 0u);
}

} // namespace
