// The shape of a statement, read on the lexer's tokens: command syntax only
// for a name followed by blank-separated words; calls, assignments and
// operators between blanks are expressions.
#include "language/LineShape.h"
#include "core/SyntaxTree.h"
#include "core/TypedBlock.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

namespace {

using Kind = LineShape::Kind;

// One line with its expected reading. Both table tests below use the same rows, so reading from
// text and reading from a tree node are held to the same answers.
struct Row {
    const char* text;
    Kind kind;
    const char* name;
    const char* words; // joined by '|'
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.text; }

class LineShapes : public ::testing::TestWithParam<Row>
{
};

TEST_P(LineShapes, ReadAsTheirTokensSay)
{
    const Row& row = GetParam();
    const LineShape::Reading r = LineShape::read(QString::fromUtf8(row.text));
    // Kinds are compared as integers so that a failure prints plain numbers.
    EXPECT_EQ(int(r.kind), int(row.kind));
    EXPECT_EQ(r.name.toStdString(), row.name);
    EXPECT_EQ(r.words.join(QLatin1Char('|')).toStdString(), row.words);
}

// A statement of a tree the reader made already reads the same from its
// node, typed alone or inside a block.
TEST_P(LineShapes, ReadTheSameFromTheirNode)
{
    const Row& row = GetParam();
    // An empty line holds no statement, so there is no node to read.
    if (row.kind == Kind::Empty)
        return;
    const QString text = QString::fromUtf8(row.text);
    // The line breaks around %1 matter: in the row "hold on % keep it" the comment runs to the end
    // of its line and would otherwise swallow the closing end.
    for (const QString& typed : {text, QStringLiteral("if 1\n%1\nend").arg(text)}) {
        QList<TypedBlock> blocks;
        QString error;
        ASSERT_TRUE(TypedBlockParser::parse(typed, &blocks, &error)) << error.toStdString();
        ASSERT_EQ(blocks.size(), 1);
        // For the wrapped form, the statement is the first one in the first body. value(0) gives a
        // default object when an entry is absent, so a missing body fails at the tree check below
        // instead of reading out of range. The chosen statement is a temporary copy, which the
        // reference keeps alive for the rest of this pass.
        const TypedStatement& s = blocks.front().kind == TypedBlock::Kind::If
                                      ? blocks.front().bodies.value(0).value(0).statement
                                      : blocks.front().statement;
        // Fatal, because the tree is dereferenced next.
        ASSERT_TRUE(s.tree) << typed.toStdString();
        const LineShape::Reading r = LineShape::of(*s.tree, s.node);
        EXPECT_EQ(int(r.kind), int(row.kind)) << typed.toStdString();
        EXPECT_EQ(r.name.toStdString(), row.name) << typed.toStdString();
        EXPECT_EQ(r.words.join(QLatin1Char('|')).toStdString(), row.words) << typed.toStdString();
    }
}

// Blanks decide between close cases: "e - 1" has them on both sides of the operator and is an
// expression, while "e -1" is a command with the word "-1". A parenthesis after the name makes a
// call only if nothing follows its close, so "sum (x)" is a call but "sqrt (4) + 1" is not. A
// bracketed matrix or quoted text stays one word, quotes included, and a comment is dropped. The
// name is also given for expressions that start with one, and is empty for those starting with a
// bracket, sign or string.
INSTANTIATE_TEST_SUITE_P(
    Rows, LineShapes,
    ::testing::Values(
        Row{"pi * 2", Kind::Expression, "pi", ""},
        Row{"e - 1", Kind::Expression, "e", ""},
        Row{"pi*2", Kind::Expression, "pi", ""},
        Row{"e -1", Kind::Command, "e", "-1"},
        Row{"eye 3", Kind::Command, "eye", "3"},
        Row{"zeros 2 3", Kind::Command, "zeros", "2|3"},
        Row{"format long", Kind::Command, "format", "long"},
        Row{"clear x y", Kind::Command, "clear", "x|y"},
        Row{"hold on % keep it", Kind::Command, "hold", "on"},
        Row{"disp 'hi there'", Kind::Command, "disp", "'hi there'"},
        Row{"eye [1 2]", Kind::Command, "eye", "[1 2]"},
        Row{"cd ..", Kind::Command, "cd", ".."},
        Row{"clc", Kind::Word, "clc", ""},
        Row{"diag([1 2], 1)", Kind::Call, "diag", ""},
        Row{"plot(x, y) % c", Kind::Call, "plot", ""},
        Row{"sum (x)", Kind::Call, "sum", ""},
        Row{"diff (x^2)", Kind::Call, "diff", ""},
        Row{"disp ('a')", Kind::Call, "disp", ""},
        Row{"sqrt (4) + 1", Kind::Expression, "sqrt", ""},
        Row{"f (1) (2)", Kind::Expression, "f", ""},
        Row{"diff x^2", Kind::Command, "diff", "x^2"},
        Row{"x = 3", Kind::Expression, "x", ""},
        Row{"x(3) = 5", Kind::Expression, "x", ""},
        Row{"f(1) + g(2)", Kind::Expression, "f", ""},
        Row{"A'", Kind::Expression, "A", ""},
        Row{"[a, b] = size(A)", Kind::Expression, "", ""},
        Row{"' abc'", Kind::Expression, "", ""},
        Row{"' A", Kind::Command, "'", "A"},
        Row{"\\ A b", Kind::Command, "\\", "A|b"},
        Row{"break", Kind::Word, "break", ""},
        Row{"(x)", Kind::Expression, "", ""},
        Row{"-x + 1", Kind::Expression, "", ""},
        Row{"s.a", Kind::Expression, "s", ""},
        Row{"s.f(2)", Kind::Expression, "s", ""},
        Row{"@(t) t + 1", Kind::Expression, "", ""},
        Row{"x", Kind::Word, "x", ""},
        Row{"error('boom')", Kind::Call, "error", ""},
        Row{"", Kind::Empty, "", ""}),
    nvrtest::namedBy(&Row::text));

} // namespace

namespace {

// A typed command and the call text built from it. Both conversions below use this type, though
// their answers can differ for the same line.
struct CallRow {
    const char* text;
    // Also "" when the words are just several plain numbers, as in "zeros 2 3", or when an
    // operator lacks its second operand.
    const char* call; // "" when the words are not all values
};

void PrintTo(const CallRow& r, std::ostream* os) { *os << r.text; }

class ValueCalls : public ::testing::TestWithParam<CallRow>
{
};

TEST_P(ValueCalls, WordsThatAreValuesMakeTheCall)
{
    const CallRow& row = GetParam();
    // Works on the reading, not the text. Lines already written as calls, such as "eye(3)", have
    // no words and give an empty result.
    EXPECT_EQ(LineShape::valueCall(LineShape::read(QString::fromUtf8(row.text))).toStdString(), row.call);
}

// A word counts as a value if it is a number or a bracketed list of numbers. An imaginary part
// needs digits directly before i or j, so "[1+2i 3-1i]" passes while "[i j]" and "1+2k" do not.
// Two values are joined when a matrix is among them, as in "power [2 3] 1e-3". Operands of an
// operator get parentheses, so each matrix stays whole: "/ [2 4] [2]" becomes "([2 4]) / ([2])".
INSTANTIATE_TEST_SUITE_P(
    Rows, ValueCalls,
    ::testing::Values(CallRow{"eye 3", "eye(3)"},
                      CallRow{"diag [1 2] -1", "diag([1 2], -1)"},
                      CallRow{"zeros 2 3", ""},
                      CallRow{"all 1 0 2", ""},
                      CallRow{"circshift [1 2 3; 4 5 6] [0 1]", "circshift([1 2 3; 4 5 6], [0 1])"},
                      CallRow{"power [2 3] 1e-3", "power([2 3], 1e-3)"},
                      CallRow{"sum .5", "sum(.5)"},
                      CallRow{"sum [1+2i 3-1i]", "sum([1+2i 3-1i])"},
                      // An operator typed as a command stands between its two words.
                      CallRow{"\\ [2,0;0,4] [2;8]", "([2,0;0,4]) \\ ([2;8])"},
                      CallRow{"/ [2 4] [2]", "([2 4]) / ([2])"},
                      CallRow{"\\ [2 0; 0 4] [2; 8]", "([2 0; 0 4]) \\ ([2; 8])"},
                      CallRow{"\\ [2,0;0,4]", ""},
                      CallRow{"abs 3+4i", "abs(3+4i)"},
                      CallRow{"max [1i, -2.5e1j]", "max([1i, -2.5e1j])"},
                      CallRow{"sum [1 x]", ""},
                      CallRow{"sum [i j]", ""},
                      CallRow{"real 1+2k", ""},
                      CallRow{"format long", ""},
                      CallRow{"disp 'hi'", ""},
                      CallRow{"eye n", ""},
                      CallRow{"hold on", ""},
                      CallRow{"clc", ""},
                      CallRow{"eye(3)", ""},
                      CallRow{"sqrt (4)", ""}),
    nvrtest::namedBy(&CallRow::text));

} // namespace

namespace {

// Shares the row type with ValueCalls but calls argumentCall, which is less strict about plain
// numbers.
class ArgumentCalls : public ::testing::TestWithParam<CallRow>
{
};

// Every word a value: the words are the arguments in order, also several
// plain numbers (the session uses this where the command refuses them).
TEST_P(ArgumentCalls, ValueWordsAreTheArguments)
{
    const CallRow& row = GetParam();
    EXPECT_EQ(LineShape::argumentCall(LineShape::read(QString::fromUtf8(row.text))).toStdString(), row.call);
}

// "zeros 2 3" is the row that tells the two conversions apart: "zeros(2, 3)" here, nothing from
// valueCall. One word that is no value, such as x in "round x 2", still empties the whole result.
INSTANTIATE_TEST_SUITE_P(Rows, ArgumentCalls,
                         ::testing::Values(CallRow{"round 3.14159 2", "round(3.14159, 2)"},
                                           CallRow{"zeros 2 3", "zeros(2, 3)"},
                                           CallRow{"eye 3", "eye(3)"},
                                           CallRow{"diag [1 2] -1", "diag([1 2], -1)"},
                                           CallRow{"round x 2", ""},
                                           CallRow{"disp 'hi'", ""},
                                           CallRow{"round(3.1, 2)", ""}),
                         nvrtest::namedBy(&CallRow::text));

} // namespace
