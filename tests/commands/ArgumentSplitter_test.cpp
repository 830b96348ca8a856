/*
 * Pins how a typed statement is cut into arguments, both as a call with parentheses and as words
 * after the command. split() gives a plain list in which a syntax error travels as a marked
 * string, while read() reports the form, the trailing text and the refusal separately. The probe
 * tests then follow that list onward: parseArguments() supplies the command's own name,
 * parseNumberList() turns words into numbers, and reportSyntaxError() recognises the marker and
 * prints its message.
 */
#include "CommandProbe.h"
#include "commands/ArgumentSplitter.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* statement;
    QStringList expected;
};

// Errors come back as the only element of the list, starting with this marker, so callers must
// check for it before using the arguments.
const QString kTrailing =
    QStringLiteral("__SYNTAX_ERROR__: Unexpected characters after closing parenthesis: ");
const QString kRefused = QStringLiteral("__SYNTAX_ERROR__: Parse error at line 1, ");

TEST(ArgumentSplitter, StatementsOfTheEyeCommand)
{
    // Blanks and commas separate arguments only outside brackets, braces, parentheses and quotes.
    // Outer quotes are removed but a doubled quote inside stays doubled. An empty place between
    // commas is dropped, whereas a lone opening quote gives one empty argument.
    const QList<SplitCase> cases = {
        {"eye(3)", {"3"}},
        {"eye(3, 4)", {"3", "4"}},
        {"eye 3 4", {"3", "4"}},
        {"eye (3)", {"3"}},
        {"EYE(3)", {"3"}},
        {"eye", {}},
        {"eye()", {}},
        {"eye( )", {}},
        {"eye(3);", {"3"}},
        {"eye(3) + 1", {kTrailing + "+ 1"}},
        {"eye((1+2))", {"(1+2)"}},
        // A line the reader refuses reports its syntax error.
        {"eye(3", {kRefused + "column 6: unbalanced or unexpected parenthesis or bracket."}},
        {"eye([1 2; 3 4], 'x y')", {"[1 2; 3 4]", "x y"}},
        {"eye(a,,b)", {"a", "b"}},
        {"eye f(1, 2) g", {"f(1, 2)", "g"}},
        // A quote right after a name is its transpose.
        {"eye A' 2", {"A'", "2"}},
        {"  eye 3  ;  ", {"3"}},
        {"eye \"a, b\" {1 2} [3,4]", {"a, b", "{1 2}", "[3,4]"}},
        {"eye '", {""}},
        {"eye(1)(2)", {kTrailing + "(2)"}},
        {"eye x)", {"x)"}},
        {"eye 'it''s'", {"it''s"}},
        {"eye \"a 'b' c\"", {"a 'b' c"}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(ArgumentSplitter::split(QString::fromUtf8(c.statement), QStringLiteral("eye")),
                  c.expected)
            << c.statement;
    }
}

TEST(ArgumentSplitter, SplitStartsAfterTheCommandWordNotInsideIt)
{
    // "numel" is the name of the class serving "numel2": the whole word goes.
    EXPECT_EQ(ArgumentSplitter::split("numel2 x", "numel"), QStringList{"x"});
    // Cutting by the length of "numel" would leave "2(x, 2)" and lose the call form.
    EXPECT_EQ(ArgumentSplitter::split("numel2(x, 2)", "numel"), (QStringList{"x", "2"}));
    // The name occurring inside an argument is not where the split starts.
    EXPECT_EQ(ArgumentSplitter::split("e(e)", "e"), QStringList{"e"});
    EXPECT_EQ(ArgumentSplitter::split("sin sinh(1)", "sin"), QStringList{"sinh(1)"});
    // Operator commands are single characters.
    EXPECT_EQ(ArgumentSplitter::split("' A", "'"), QStringList{"A"});
    // The quote here is the command itself, so nothing is left to split, unlike "eye '" above.
    EXPECT_EQ(ArgumentSplitter::split("'", "'"), QStringList{});
    EXPECT_EQ(ArgumentSplitter::split("\\ A b", "\\"), (QStringList{"A", "b"}));
}

TEST(ArgumentSplitter, ReadsTheFormTheCommandWasTypedIn)
{
    // Unlike split(), read() keeps the quotes around text. In call form only the commas separate,
    // so the blanks inside the handle stay.
    const ArgumentSplitter::Reading call = ArgumentSplitter::read("quad(@(x) x + 1, 0, 'a b');", "quad");
    EXPECT_TRUE(call.callForm);
    EXPECT_EQ(call.words, (QStringList{"@(x) x + 1", "0", "'a b'"}));
    EXPECT_TRUE(call.trailing.isEmpty());
    EXPECT_TRUE(call.refusal.isEmpty());

    // In word form the same text is given twice: words are cut at blanks and commas, pieces at
    // commas alone, so "x.^2 + 1" is three words but one piece.
    const ArgumentSplitter::Reading words = ArgumentSplitter::read("quad x.^2 + 1, 0, 1", "quad");
    EXPECT_FALSE(words.callForm);
    EXPECT_EQ(words.words, (QStringList{"x.^2", "+", "1", "0", "1"}));
    EXPECT_EQ(words.pieces, (QStringList{"x.^2 + 1", "0", "1"}));

    EXPECT_EQ(ArgumentSplitter::read("quad(1) + 2;", "quad").trailing, QStringLiteral("+ 2"));
    // Arguments that are no expressions still come as typed.
    EXPECT_EQ(ArgumentSplitter::read("quad(@(,) x, 0)", "quad").words, (QStringList{"@(,) x", "0"}));
    EXPECT_FALSE(ArgumentSplitter::read("quad(1", "quad").refusal.isEmpty());
}

TEST(ArgumentSplitter, ParseArgumentsUsesTheCommandsOwnName)
{
    CommandProbe probe(QStringLiteral("zeros"));
    EXPECT_EQ(probe.parseArguments("ZEROS(2, 3)"), (QStringList{"2", "3"}));
    EXPECT_EQ(probe.parseArguments("zeros"), QStringList{});
}

TEST(ArgumentSplitter, NumberLists)
{
    QList<double> out;
    EXPECT_TRUE(CommandProbe::parseNumberList({"1", "[2, 3 4]"}, out));
    EXPECT_EQ(out, (QList<double>{1, 2, 3, 4}));

    // The list is replaced on each call, so the earlier 1, 2, 3, 4 are gone. On failure it keeps
    // the numbers read before the bad word, here 2.
    EXPECT_FALSE(CommandProbe::parseNumberList({"2", "x"}, out));
    EXPECT_EQ(out, QList<double>{2});

    EXPECT_FALSE(CommandProbe::parseNumberList({"[1;2]"}, out));

    // Blanks around a number are ignored, and empty brackets add nothing without being an error.
    EXPECT_TRUE(CommandProbe::parseNumberList({" -1.5e3 ", "[]"}, out));
    EXPECT_EQ(out, QList<double>{-1500});
}

TEST(ArgumentSplitter, SyntaxErrorMarkerIsReportedWithTwoBlanks)
{
    ConsoleFixture f;
    CommandProbe probe;
    const QStringList args = probe.parseArguments("eye(3) + 1");
    EXPECT_TRUE(probe.reportSyntaxError(args, f.console.get()));
    EXPECT_TRUE(f.since().contains(
        "Error in eye:  Unexpected characters after closing parenthesis: + 1"));
    // The result tells whether the marker was found, not whether anything was printed, so ordinary
    // arguments give false.
    EXPECT_FALSE(probe.reportSyntaxError({"3"}, f.console.get()));
    // A silent run reports nothing and still recognises the marker.
    EXPECT_TRUE(probe.reportSyntaxError(args, nullptr));
}

} // namespace
