// The syntax reader on hand-picked rows: each text read and its tree printed
// fully parenthesised (precedence, quote against transpose, blanks in
// matrices, command syntax, blocks), and errors with their line and column.
#include "core/SyntaxReader.h"

#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row serves both kinds of check: `tree` holds either the printed tree or the full error
// description, and nothing marks which. The two can share a field because readAndPrint returns
// whichever of them the text yields.
struct Row {
    const char* text;
    const char* tree;  // the whole text's tree printed, or the error described
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row;
// without it a failing row would be shown as raw bytes instead of its text.
void PrintTo(const Row& r, std::ostream* os) { *os << r.text; }

// Folds success and failure into one string. A row that expected a tree but met an error then
// fails with the error's line and column in the message, not just with a mismatch.
QString readAndPrint(const char* text)
{
    const SyntaxReading r = SyntaxReader::readScript(QString::fromUtf8(text));
    if (!r.ok())
        return r.error.describe();
    return r.tree.print(r.tree.root());
}

class Reads : public ::testing::TestWithParam<Row>
{
};

TEST_P(Reads, PrintsTheTree)
{
    EXPECT_EQ(readAndPrint(GetParam().text).toStdString(), GetParam().tree) << GetParam().text;
}

// The one name generator passed to every suite below, naming each case after its text. GoogleTest
// needs the names within one suite to be unique, so a text should not be listed twice in the same
// table.
auto named = nvrtest::namedBy(&Row::text);

// Binary operators group to the left, powers too: 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2 = 64, not 512. A sign
// in front of a power covers the whole power, but a sign in the exponent takes only its own
// operand, so 2^-1^2 is (2 ^ (-1)) ^ 2. A range takes up to three parts, and a fourth makes the
// first three the start of a new range.
INSTANTIATE_TEST_SUITE_P(Precedence, Reads, ::testing::ValuesIn(std::vector<Row>{
    {"1 + 2 * 3", "(1 + (2 * 3))"},
    {"1 - 2 - 3", "((1 - 2) - 3)"},
    {"a / b * c", "((a / b) * c)"},
    {"a \\ b .* c ./ d .\\ e", "((((a \\ b) .* c) ./ d) .\\ e)"},
    {"2 ^ 3 ^ 2", "((2 ^ 3) ^ 2)"},
    {"-2 ^ 2", "(-(2 ^ 2))"},
    {"2 ^ -1", "(2 ^ (-1))"},
    {"2^-1^2", "((2 ^ (-1)) ^ 2)"},
    {"a .^ -b'", "(a .^ (-(b')))"},
    {"-a * b", "((-a) * b)"},
    {"~a == b", "((~a) == b)"},
    {"!a & b", "((!a) & b)"},
    {"a | b & c", "(a | (b & c))"},
    {"a || b && c", "(a || (b && c))"},
    {"a && b || c && d", "((a && b) || (c && d))"},
    {"a < b == c", "((a < b) == c)"},
    {"a ~= b + 1", "(a ~= (b + 1))"},
    {"a != b", "(a != b)"},
    {"1:n+1", "(1:(n + 1))"},
    {"1:2:10", "(1:2:10)"},
    {"a:b:c:d", "((a:b:c):d)"},
    {"x < 1:3", "(x < (1:3))"},
    {"a' * b.'", "((a') * (b.'))"},
    {"a'' + 1", "(((a')') + 1)"},
    {"(1 + 2) * 3", "((1 + 2) * 3)"},
    {"-(-a)", "(-(-a))"},
    {"+a - -b", "((+a) - (-b))"},
    {"f(a, b)(2)", "f(a, b)(2)"},
    {"s.a.b(3).c", "s.a.b(3).c"},
    {"s.(name)", "s.(name)"},
    {"x(end, :)", "x(end, :)"},
    {"x(end-1:end)", "x(((end - 1):end))"},
    {"x(:)", "x(:)"},
    {"f()", "f()"},
    {"@sin", "@sin"},
    {"@(x) x.^2 + 1", "@(x) ((x .^ 2) + 1)"},
    {"@() 3", "@() 3"},
    {"@(x, y) x * y", "@(x, y) (x * y)"},
    {"3i + 2.5e-3 - .5", "((3i + 2.5e-3) - .5)"},
    {"1./x", "(1 ./ x)"},
    {"2.^k", "(2 .^ k)"},
}), named);

// A quote is a transpose when it directly follows a value: a name, a closing parenthesis or
// bracket, or a closed text. Elsewhere it opens a text. In [x' 'ab'] the first quote touches x and
// transposes it, while the second comes after a blank and starts a new element.
INSTANTIATE_TEST_SUITE_P(Quotes, Reads, ::testing::ValuesIn(std::vector<Row>{
    {"x = 'abc'", "x = 'abc'"},
    {"x = \"abc\"", "x = \"abc\""},
    {"x = 'it''s'", "x = 'it''s'"},
    {"y = x'", "y = (x')"},
    {"y = x.'", "y = (x.')"},
    {"y = [x' 'ab']", "y = [(x'), 'ab']"},
    {"y = x(1)'", "y = (x(1)')"},
    {"y = [1 2]'", "y = ([1, 2]')"},
    {"y = \"ab\"'", "y = (\"ab\"')"},
    {"disp('a, b; c')", "disp('a, b; c')"},
    {"s = 'a % not a comment' % a comment", "s = 'a % not a comment'"},
}), named);

// Inside brackets a sign with a blank before it and none after starts a new element: [1 -2] has
// two, while [1 - 2], [1-2] and [1- 2] have one. Parentheses switch this off, so f(1 -2) gets the
// single argument 1 - 2. An operator with no unary form, as in [1 *2], stays binary. A line break
// ends a row, except after a comma or a continuation, and a trailing semicolon adds no empty row.
INSTANTIATE_TEST_SUITE_P(MatrixBlanks, Reads, ::testing::ValuesIn(std::vector<Row>{
    {"[1 -2]", "[1, (-2)]"},
    {"[1 - 2]", "[(1 - 2)]"},
    {"[1 -  2]", "[(1 - 2)]"},
    {"[1-2]", "[(1 - 2)]"},
    {"[1- 2]", "[(1 - 2)]"},
    {"[a' b']", "[(a'), (b')]"},
    {"[a 'b']", "[a, 'b']"},
    {"[1 (2)]", "[1, 2]"},
    {"[f (1)]", "[f, 1]"},
    {"[f(1)]", "[f(1)]"},
    {"[f(1 -2)]", "[f((1 - 2))]"},
    {"[1 * 2]", "[(1 * 2)]"},
    {"[1 *2]", "[(1 * 2)]"},
    {"[1, 2; 3 4]", "[1, 2; 3, 4]"},
    {"[1 2\n3 4]", "[1, 2; 3, 4]"},
    {"[1, 2,\n3]", "[1, 2, 3]"},
    {"[1 2;\n3 4;\n]", "[1, 2; 3, 4]"},
    {"[]", "[]"},
    {"[a ~b]", "[a, (~b)]"},
    {"[a ~= b]", "[(a ~= b)]"},
    {"[x(end) 1]", "[x(end), 1]"},
    {"[1 +2i]", "[1, (+2i)]"},
    {"[1 ...\n 2]", "[1, 2]"},
    {"[[1 2] [3]]", "[[1, 2], [3]]"},
}), named);

// The printed form keeps each statement's own terminator, and empty statements vanish, so "x =
// 1;;" prints one semicolon. Brackets before '=' are a list of targets, separated by blanks or
// commas, where ~ stands for an output that is not kept.
INSTANTIATE_TEST_SUITE_P(Statements, Reads, ::testing::ValuesIn(std::vector<Row>{
    {"x = 1; y = 2, z = 3", "x = 1; y = 2, z = 3"},
    {"x = 1;;", "x = 1;"},
    {"x(2, 3) = 4", "x(2, 3) = 4"},
    {"s.a(2).b = 1", "s.a(2).b = 1"},
    {"s.(f) = 2", "s.(f) = 2"},
    {"[a, b] = size(x)", "[a, b] = size(x)"},
    {"[a b] = size(x);", "[a, b] = size(x);"},
    {"[~, i] = max(v)", "[~, i] = max(v)"},
    {"[s.a, x(2)] = deal(1, 2)", "[s.a, x(2)] = deal(1, 2)"},
    {"f = @(x) x + 1", "f = @(x) (x + 1)"},
    {"x % only a comment", "x"},
    {"%{\nignored = 1\n%}\nx = 2", "x = 2"},
    {"x = 1 + ...\n 2", "x = (1 + 2)"},
    {"", ""},
    {"  ,;  ", ""},
}), named);

// Words in angle brackets are arguments taken as typed. Blanks around the operator decide: "x -1"
// and "x ==1" are commands, "x - 1" and "x == 1" are expressions. A word keeps its quotes, and
// brackets hold their blanks together, so diag [1 2] 1 has two words. A comma, semicolon or %
// outside them ends the command. An unclosed quote is accepted here, though it is an error in an
// assignment.
INSTANTIATE_TEST_SUITE_P(CommandSyntax, Reads, ::testing::ValuesIn(std::vector<Row>{
    {"hold on", "hold <on>"},
    {"format long", "format <long>"},
    {"clear x y", "clear <x> <y>"},
    {"disp hello", "disp <hello>"},
    {"disp 'a b'", "disp <'a b'>"},
    {"x -1", "x <-1>"},
    {"eye 3", "eye <3>"},
    {"diag [1 2] 1", "diag <[1 2]> <1>"},
    {"hold on; x = 1", "hold <on>; x = 1"},
    {"x - 1", "(x - 1)"},
    {"x = 1", "x = 1"},
    {"x == 1", "(x == 1)"},
    {"sqrt (4)", "sqrt(4)"},
    {"x", "x"},
    {"\\ A b", "\\ <A> <b>"},
    {"' A b", "' <A> <b>"},
    {"a @ b", "a <@> <b>"},
    {"x ==1", "x <==1>"},
    {"disp it's", "disp <it's>"},
    {"disp 'abc", "disp <'abc>"},
    {"clear all, x = 1", "clear <all>, x = 1"},
    {"axis([0 1 0 1])", "axis([0, 1, 0, 1])"},
    {"format long % digits", "format <long>"},
    {"global a b", "global <a> <b>"},
}), named);

// `end` closes a block except inside an index, where it is a value: "if x, y = x(end), end" uses
// both. Printing joins the parts with ", " after any semicolon a statement kept, hence "y = 1;,".
// Headers do not use command syntax: in "if x -1 r = 1; end" the condition is x - 1 and the body
// starts at r.
INSTANTIATE_TEST_SUITE_P(Blocks, Reads, ::testing::ValuesIn(std::vector<Row>{
    {"if x > 1, y = 1; elseif x < 0, y = 2; else y = 3; end",
     "if (x > 1), y = 1;, elseif (x < 0), y = 2;, else, y = 3;, end"},
    {"for k = 1:3, s = s + k; end", "for k = (1:3), s = (s + k);, end"},
    {"for (k = 1:3) s = k, end", "for k = (1:3), s = k, end"},
    {"parfor k = 1:3\n s(k) = k;\nend", "parfor k = (1:3), s(k) = k;, end"},
    {"while k < 3, k = k + 1; end", "while (k < 3), k = (k + 1);, end"},
    {"switch x\n case 1\n  y = 1;\n otherwise\n  y = 2;\nend", "switch x, case 1, y = 1;, otherwise, y = 2;, end"},
    {"try, error('a'), catch err, disp(err.message), end", "try, error('a'), catch err, disp(err.message), end"},
    {"try x = 1; catch, x = 2; end", "try, x = 1;, catch, x = 2;, end"},
    {"for k = 1:3, if k == 2, break, end, continue, end", "for k = (1:3), if (k == 2), break, end, continue, end"},
    {"if x, end; y = x(end)", "if x, end; y = x(end)"},
    {"if x, y = x(end), end", "if x, y = x(end), end"},
    {"while x([1 end]) > 0, x(end) = [], end", "while (x([1, end]) > 0), x(end) = [], end"},
    {"switch s\n case'a'\n  y = 1;\nend", "switch s, case 'a', y = 1;, end"},
    {"x = 1...\n + 2", "x = (1 + 2)"},
    {"if x -1 r = 1; end", "if (x - 1), r = 1;, end"},
    {"if x (2) r = 1; end", "if x(2), r = 1;, end"},
    {"if a ~b end", "if a, (~b), end"},
    {"x = ~y;", "x = (~y);"},
    {"return", "return"},
}), named);

// Lines and columns count from 1. A bracket left open is reported just past the end of the text
// ("y = (1 + 2" has 10 characters, so column 11), whereas an unclosed quote or block is reported
// where it opens. The whole message is compared, so rewording an error means changing its rows
// here.
INSTANTIATE_TEST_SUITE_P(Errors, Reads, ::testing::ValuesIn(std::vector<Row>{
    {"y = (1 + 2", "Parse error at line 1, column 11: unbalanced or unexpected parenthesis or bracket."},
    {"x = 1\ny = [1 2", "Parse error at line 2, column 9: unbalanced or unexpected parenthesis or bracket."},
    {"x = 1\ny = (1 + 2))", "Parse error at line 2, column 12: unbalanced or unexpected parenthesis or bracket."},
    {"y = 1 +", "Parse error at line 1, column 8: the expression is incomplete."},
    {"3 = x", "Parse error at line 1, column 1: the left side of '=' cannot be assigned to."},
    {"end", "Parse error at line 1, column 1: 'end' without a matching block."},
    {"x = 1\n  else", "Parse error at line 2, column 3: 'else' without a matching block."},
    {"if true", "Parse error at line 1, column 1: the block is not closed with 'end'."},
    {"y = x{1}", "Parse error at line 1, column 6: Cell arrays are not supported: values in braces { } cannot be made or used."},
    {"x = 'abc", "Parse error at line 1, column 5: the quoted text is not closed."},
    {"for if = 1:2, end", "Parse error at line 1, column 1: invalid for-loop header."},
    {"randi (5) x", "Parse error at line 1, column 11: unexpected 'x'."},
    {"y = [1 2] = 3", "Parse error at line 1, column 11: unexpected '='."},
    {"y = x $ 2", "Parse error at line 1, column 7: unexpected '$'."},
    {"[~, 1]", "Parse error at line 1, column 1: unexpected '~'."},
    {"x = end", "Parse error at line 1, column 5: unexpected 'end'."},
    {"f = @(x,) x", "Parse error at line 1, column 8: the expression is incomplete."},
}), named);

TEST(SyntaxReader, KeepsEachNodesSourceRange)
{
    const SyntaxReading r = SyntaxReader::readScript(QStringLiteral("x = 1;\n  y = f(a, 'b') + 2"));
    ASSERT_TRUE(r.ok());
    const SyntaxTree& t = r.tree;
    // The root's children are the statements in order, and an assignment's child 1 is its right
    // side.
    const int second = t.child(t.root(), 1);
    EXPECT_EQ(t.node(second).kind, SyntaxKind::Assignment);
    EXPECT_EQ(t.typed(second).toString(), QStringLiteral("y = f(a, 'b') + 2"));
    EXPECT_EQ(t.node(second).range.line, 2);
    EXPECT_EQ(t.node(second).range.column, 3);
    const int sum = t.child(second, 1);
    EXPECT_EQ(t.typed(sum).toString(), QStringLiteral("f(a, 'b') + 2"));
    // typed() gives the full source span of a node, text() only its own token, which for a sum is
    // the operator.
    EXPECT_EQ(t.text(sum).toString(), QStringLiteral("+"));
    const int call = t.child(sum, 0);
    EXPECT_EQ(t.typed(call).toString(), QStringLiteral("f(a, 'b')"));
    // The second argument is child 2, one place later than its zero-based position in the argument
    // list.
    EXPECT_EQ(t.typed(t.child(call, 2)).toString(), QStringLiteral("'b'"));
    EXPECT_EQ(t.node(t.child(call, 2)).range.column, 12);
    EXPECT_TRUE(t.node(t.child(t.root(), 0)).suppressed);
    EXPECT_FALSE(t.node(second).suppressed);
}

TEST(SyntaxReader, CommandSyntaxKeepsItsExpressionReading)
{
    const SyntaxReading r = SyntaxReader::readScript(QStringLiteral("x -1"));
    ASSERT_TRUE(r.ok());
    const SyntaxNode& command = r.tree.node(r.tree.child(r.tree.root(), 0));
    ASSERT_EQ(command.kind, SyntaxKind::CommandSyntax);
    // Checked before use because it is a node index into the same tree; -1 means the words have no
    // expression reading, as with "hold on" below.
    ASSERT_GE(command.alternative, 0);
    EXPECT_EQ(r.tree.print(command.alternative).toStdString(), "(x - 1)");
    const SyntaxReading words = SyntaxReader::readScript(QStringLiteral("hold on"));
    EXPECT_EQ(words.tree.node(words.tree.child(words.tree.root(), 0)).alternative, -1);
}

// readCallWords cuts the argument list at commas outside brackets and quotes and keeps each piece
// as raw text, so input that is no valid expression, such as @(,) x, still comes through.
TEST(SyntaxReader, ReadsACallsArgumentsAsTypedWhenTheyAreNoExpressions)
{
    const auto words = [](const char* text) {
        const SyntaxReading r = SyntaxReader::readCallWords(QString::fromUtf8(text));
        return (r.ok() ? r.tree.print(r.tree.root()) : r.error.describe()).toStdString();
    };
    EXPECT_EQ(words("integral(@(,) x, 0, 1)"), "integral <@(,) x> <0> <1>");
    // An empty argument leaves no word behind, so the words after it move up by one.
    EXPECT_EQ(words("eye(a,,b)"), "eye <a> <b>");
    EXPECT_EQ(words("f ([1, 2], 'a,b', g(x, y)')"), "f <[1, 2]> <'a,b'> <g(x, y)'>");
    EXPECT_EQ(words("f()"), "f");
    const SyntaxReading suppressed = SyntaxReader::readCallWords(QStringLiteral("f(1);"));
    ASSERT_TRUE(suppressed.ok());
    // Here the root is the command itself and carries the flag, unlike readScript, where each
    // statement under the root has its own.
    EXPECT_TRUE(suppressed.tree.node(suppressed.tree.root()).suppressed);
    EXPECT_EQ(words("f(1"), "Parse error at line 1, column 4: unbalanced or unexpected parenthesis or bracket.");
    EXPECT_EQ(words("f(1) x"), "Parse error at line 1, column 6: unexpected 'x'.");
    EXPECT_EQ(words("f x"), "Parse error at line 1, column 1: unexpected 'f'.");
}

// readLiteralWords splits at blanks without weighing operators: "1 - 2" gives three elements,
// where readScript makes one difference of it. Blanks and commas inside parentheses or quotes do
// not split.
TEST(SyntaxReader, ReadsALiteralsElementsAsTyped)
{
    const auto words = [](const char* text) {
        const SyntaxReading r = SyntaxReader::readLiteralWords(QString::fromUtf8(text));
        return (r.ok() ? r.tree.print(r.tree.root()) : r.error.describe()).toStdString();
    };
    EXPECT_EQ(words("[1 2x; 3,4]"), "[1, 2x; 3, 4]");
    EXPECT_EQ(words("[1 - 2, f(3, 4) 'a b']"), "[1, -, 2, f(3, 4), 'a b']");
    // The empty row after the last semicolon is kept here, while readScript drops it.
    EXPECT_EQ(words("[1 2;]"), "[1, 2; ]");
    EXPECT_EQ(words("[]"), "[]");
    EXPECT_EQ(words("[1 2"), "Parse error at line 1, column 5: unbalanced or unexpected parenthesis or bracket.");
    EXPECT_EQ(words("[1] + 2"), "Parse error at line 1, column 5: unexpected '+'.");
}

// What readers of the tree take from it: a handle's head as its text (kept
// when the body fails), a text's characters, the kind of an error.
TEST(SyntaxReader, KeepsHandleHeadsTextValuesAndErrorKinds)
{
    const SyntaxReading handle = SyntaxReader::readExpression(QStringLiteral("@(x, y) x + y"));
    ASSERT_TRUE(handle.ok());
    EXPECT_EQ(handle.tree.text(handle.tree.root()).toString(), QStringLiteral("@(x, y)"));
    // The reading fails for want of a body, yet its tree still holds the handle's head as node 0,
    // so the tree may be consulted even when ok() is false.
    const SyntaxReading bodiless = SyntaxReader::readExpression(QStringLiteral("@(x)"));
    EXPECT_TRUE(bodiless.error.isIncomplete());
    EXPECT_EQ(bodiless.tree.text(0).toString(), QStringLiteral("@(x)"));
    EXPECT_TRUE(SyntaxReader::readExpression(QStringLiteral("(1 + 2")).error.isUnbalanced());
    // The two kinds are kept apart: an open parenthesis counts as unbalanced, not as incomplete.
    EXPECT_FALSE(SyntaxReader::readExpression(QStringLiteral("(1 + 2")).error.isIncomplete());
    const SyntaxReading single = SyntaxReader::readExpression(QStringLiteral("'it''s'"));
    EXPECT_EQ(single.tree.textValue(single.tree.root()), QStringLiteral("it's"));
    // Only the delimiting quote is undoubled: "" becomes one character, while '' inside double
    // quotes stays two.
    const SyntaxReading doubled = SyntaxReader::readExpression(QStringLiteral("\"say \"\"hi\"\" ''\""));
    EXPECT_EQ(doubled.tree.textValue(doubled.tree.root()), QStringLiteral("say \"hi\" ''"));
}

// Each entry point takes just its own construct: readBlock refuses a plain assignment, and so does
// readExpression.
TEST(SyntaxReader, ReadsABlockAndAHandleBody)
{
    EXPECT_TRUE(SyntaxReader::readBlock(QStringLiteral("for k = 1:3, s = k; end")).ok());
    EXPECT_FALSE(SyntaxReader::readBlock(QStringLiteral("x = 1")).ok());
    const SyntaxReading body = SyntaxReader::readExpression(QStringLiteral("x.^2 - 2"));
    ASSERT_TRUE(body.ok());
    EXPECT_EQ(body.tree.print(body.tree.root()).toStdString(), "((x .^ 2) - 2)");
    EXPECT_FALSE(SyntaxReader::readExpression(QStringLiteral("x = 2")).ok());
}

} // namespace

namespace {

// Nesting is bounded by SyntaxCursor::kMaxDepth, and exactly that many parentheses are still read.
// The expected message spells the limit out as a number, so changing the constant means changing
// the text here too. Signs, blocks and calls are also tried 5000 deep.
TEST(SyntaxReader, RefusesNestingPastTheLimitAndReadsLongFlatChains)
{
    const QString deep = QString(5000, u'(') + QStringLiteral("1") + QString(5000, u')');
    const SyntaxReading r = SyntaxReader::readScript(deep);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.message, QStringLiteral("Expression is nested too deeply (limit 160 levels)."));
    const int fine = SyntaxCursor::kMaxDepth;
    EXPECT_TRUE(SyntaxReader::readScript(QString(fine, u'(') + QStringLiteral("1") + QString(fine, u')')).ok());
    EXPECT_FALSE(SyntaxReader::readScript(QStringLiteral("x = ") + QString(5000, u'-') + QStringLiteral("1")).ok());
    EXPECT_FALSE(SyntaxReader::readScript(QStringLiteral("if 1, ").repeated(5000)).ok());
    EXPECT_FALSE(SyntaxReader::readScript(QStringLiteral("f(").repeated(5000)).ok());
    // A chain of 50000 additions leans left without opening a nested level in the text, so its
    // length must not count against the depth limit.
    const SyntaxReading flat = SyntaxReader::readScript(QStringLiteral("y = 1") + QStringLiteral("+1").repeated(50000));
    EXPECT_TRUE(flat.ok());
}

} // namespace
