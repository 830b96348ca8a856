/*
 * Checks a classifier that sorts one typed line into a kind by its outer form, splits it into
 * fields, and can render some kinds as a command line. A line goes through parse(), and the
 * ParseResult is either inspected directly or passed to toCommandLine(). The tables cover kinds,
 * renderings and refusals; the single tests cover the fields and the static helpers.
 */
#include "language/MatlabSyntaxParser.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// One line, its kind and its rendering. The rendering is empty wherever the line has no command
// form, which is no error.
struct KindCase {
    const char* line;
    int kind;
    const char* commandLine; // rendering by toCommandLine
};

inline void PrintTo(const KindCase& c, std::ostream* os) { *os << (c.line ? c.line : ""); }

class ClassifierKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ClassifierKinds, KindAndRendering)
{
    const KindCase& c = GetParam();
    MatlabSyntaxParser parser;
    const ParseResult r = parser.parse(QString::fromUtf8(c.line));
    EXPECT_EQ(r.kind, c.kind) << c.line;
    EXPECT_EQ(parser.toCommandLine(r), QString::fromUtf8(c.commandLine)) << c.line;
}

// An assignment is rendered only if its whole right side is one call: "x = f(a, b)" gives "f a b
// --output x", while "f(a) + g(b)" starts and ends like a call but gives nothing. Plot names match
// in any case and keep their spelling; other calls, such as disp(x), count as expressions. In a
// matrix row, blanks separate: "[1 -2]" has two columns, but "[1 - 2]" has three because the lone
// minus becomes an element.
INSTANTIATE_TEST_SUITE_P(
    Lines, ClassifierKinds,
    ::testing::Values(
        KindCase{"x = 5", ParseResult::Assignment, ""},
        KindCase{"x = f(a, b)", ParseResult::Assignment, "f a b --output x"},
        KindCase{"x = a + b", ParseResult::Assignment, ""},
        KindCase{"x = f(a) + 1", ParseResult::Assignment, ""},
        KindCase{"x = f(a) + g(b)", ParseResult::Assignment, ""},
        KindCase{"x == 5", ParseResult::Expression, ""},
        KindCase{"x >= 5", ParseResult::Expression, ""},
        KindCase{"[a, b] = size(A)", ParseResult::MultiAssignment, "size A --output a,b"},
        KindCase{"[a b] = size(A)", ParseResult::Expression, ""},
        KindCase{"plot(x, sin(x))", ParseResult::FunctionCall, "plot x sin(x)"},
        KindCase{"PLOT(x)", ParseResult::FunctionCall, "PLOT x"},
        KindCase{"title('a, b')", ParseResult::FunctionCall, "title 'a, b'"},
        KindCase{"disp(x)", ParseResult::Expression, ""},
        KindCase{"sqrt(2)", ParseResult::Expression, ""},
        KindCase{"[1, 2; 3, 4]", ParseResult::MatrixLiteral, "matrix 1 2 3 4 --rows 2 --cols 2"},
        KindCase{"[1 -2]", ParseResult::MatrixLiteral, "matrix 1 -2 --rows 1 --cols 2"},
        KindCase{"[1 - 2]", ParseResult::MatrixLiteral, "matrix 1 - 2 --rows 1 --cols 3"},
        KindCase{"[f(1, 2) 3]", ParseResult::MatrixLiteral, "matrix f(1, 2) 3 --rows 1 --cols 2"},
        KindCase{"['a;b' 'c']", ParseResult::MatrixLiteral, "matrix 'a;b' 'c' --rows 1 --cols 2"},
        KindCase{"[]", ParseResult::Expression, ""},
        KindCase{"A'", ParseResult::Transpose, "' A"},
        KindCase{"[1 2 3]'", ParseResult::Transpose, "' [1 2 3]"},
        KindCase{"'abc'", ParseResult::Expression, ""},
        KindCase{"(a+b)'", ParseResult::Expression, ""},
        KindCase{"y = x'", ParseResult::Assignment, ""},
        KindCase{"a(2) = 5", ParseResult::Expression, ""},
        KindCase{"hold on", ParseResult::Expression, ""},
        KindCase{"1 + 2", ParseResult::Expression, ""}),
    nvrtest::namedBy(&KindCase::line));

TEST(Classifier, AssignmentFields)
{
    MatlabSyntaxParser parser;
    const ParseResult r = parser.parse(QStringLiteral("  x = 5  "));
    ASSERT_TRUE(r.valid);
    // Outer blanks are removed before the text is stored.
    EXPECT_EQ(r.text, QStringLiteral("x = 5"));
    // A single target is stored as a list of one, so both assignment kinds are read through the
    // same field.
    EXPECT_EQ(r.outputs, QStringList{QStringLiteral("x")});
    EXPECT_EQ(r.expression, QStringLiteral("5"));
}

TEST(Classifier, MultiAssignmentFields)
{
    MatlabSyntaxParser parser;
    const ParseResult r = parser.parse(QStringLiteral("[a, b] = size(A)"));
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.outputs, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(r.expression, QStringLiteral("size(A)"));
}

TEST(Classifier, FunctionCallArguments)
{
    MatlabSyntaxParser parser;
    ParseResult r = parser.parse(QStringLiteral("plot(x, sin(x))"));
    EXPECT_EQ(r.functionName, QStringLiteral("plot"));
    EXPECT_EQ(r.arguments, (QStringList{QStringLiteral("x"), QStringLiteral("sin(x)")}));

    // An empty place between two commas is kept as an empty argument, so the later ones keep their
    // positions.
    r = parser.parse(QStringLiteral("plot(a,,b)"));
    EXPECT_EQ(r.arguments, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    // A trailing comma, by contrast, adds no argument.
    r = parser.parse(QStringLiteral("plot(a,)"));
    EXPECT_EQ(r.arguments, QStringList{QStringLiteral("a")});
    // A comma inside quotes does not split, and the quotes stay in the argument.
    r = parser.parse(QStringLiteral("title('a, b')"));
    EXPECT_EQ(r.arguments, QStringList{QStringLiteral("'a, b'")});
    // A doubled quote does not end the text, so the comma after it is still inside. The pair is
    // kept as typed, not reduced to one quote.
    r = parser.parse(QStringLiteral("legend('it''s, ok', 'b')"));
    EXPECT_EQ(r.arguments, (QStringList{QStringLiteral("'it''s, ok'"), QStringLiteral("'b'")}));
    r = parser.parse(QStringLiteral("figure()"));
    EXPECT_TRUE(r.valid);
    EXPECT_TRUE(r.arguments.isEmpty());
}

TEST(Classifier, MatrixRowsAndTranspose)
{
    MatlabSyntaxParser parser;
    ParseResult r = parser.parse(QStringLiteral("[1, 2; 3, 4]"));
    // Fatal, because both rows are indexed next.
    ASSERT_EQ(r.elementRows.size(), 2);
    EXPECT_EQ(r.elementRows[0], (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(r.elementRows[1], (QStringList{QStringLiteral("3"), QStringLiteral("4")}));

    r = parser.parse(QStringLiteral("A'"));
    // Transpose is stored like a call whose function name is the quote, which gives the rendering
    // "' A".
    EXPECT_EQ(r.functionName, QStringLiteral("'"));
    EXPECT_EQ(r.arguments, QStringList{QStringLiteral("A")});
}

// A refused line and its exact message. The messages are expected in Chinese although these tests
// choose no language.
struct InvalidCase {
    const char* line;
    const char* message;
};

inline void PrintTo(const InvalidCase& c, std::ostream* os) { *os << (c.line ? c.line : ""); }

class ClassifierErrors : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(ClassifierErrors, InvalidWithMessage)
{
    MatlabSyntaxParser parser;
    const ParseResult r = parser.parse(QString::fromUtf8(GetParam().line));
    EXPECT_FALSE(r.valid);
    EXPECT_EQ(r.kind, ParseResult::Invalid);
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(GetParam().message));
    // A refused result does not carry the line back; a caller that wants to show it must keep its
    // own copy.
    EXPECT_TRUE(r.text.isEmpty());
    EXPECT_TRUE(parser.toCommandLine(r).isEmpty());
}

// A lone name is refused here, although "1 + 2" counts as an expression. "[1 2; 3]" fails because
// its rows have two columns and one. "[ ]" is refused as an empty matrix, while "[]" without the
// blank is an expression in the table above.
INSTANTIATE_TEST_SUITE_P(
    Lines, ClassifierErrors,
    ::testing::Values(InvalidCase{"", "空表达式"}, InvalidCase{"   ", "空表达式"},
                      InvalidCase{"x", "未知的表达式类型: x"},
                      InvalidCase{"[1 2; 3]", "矩阵所有行的列数必须相同"},
                      InvalidCase{"[ ; ]", "矩阵不能为空"}, InvalidCase{"[ ]", "矩阵不能为空"}),
    nvrtest::namedBy(&InvalidCase::line));

TEST(Classifier, Helpers)
{
    // An underscore may come first but a digit may not, and a null string is no identifier.
    EXPECT_TRUE(MatlabSyntaxParser::isValidIdentifier(QStringLiteral("_a1")));
    EXPECT_FALSE(MatlabSyntaxParser::isValidIdentifier(QStringLiteral("1a")));
    EXPECT_FALSE(MatlabSyntaxParser::isValidIdentifier(QString()));
    EXPECT_TRUE(MatlabSyntaxParser::isPlotFunction(QStringLiteral("Surf")));
    EXPECT_FALSE(MatlabSyntaxParser::isPlotFunction(QStringLiteral("disp")));
    // A comma with blanks around it is one separator, as is a run of blanks, so no empty elements
    // appear.
    EXPECT_EQ(MatlabSyntaxParser::splitMatrixRow(QStringLiteral("1 ,2  3")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // A quote right after a name is a transpose. Taken as the start of a text, it would join both
    // elements into one.
    EXPECT_EQ(MatlabSyntaxParser::splitMatrixRow(QStringLiteral("a' b'")),
              (QStringList{QStringLiteral("a'"), QStringLiteral("b'")}));
}

} // namespace
