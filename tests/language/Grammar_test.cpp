/*
 * Checks the generated lexer and parser at two levels. The token tests go mostly through
 * AntlrWrapper::tokenize and pin token numbers, texts, columns and lexer messages, so a grammar
 * change that renumbers tokens shows up here. The table tests hand raw text to parses(), which
 * builds its own lexer and parser and answers only whether the text is accepted. Many rejected
 * rows fail because of how the token tests show their text being split.
 */
#include "language/AntlrRuntime.h"
#include "language/AntlrWrapper.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Parses raw text with the generated parser and the bail-out strategy, as
// the driver does, without the driver's normalisation.
bool parses(const std::string& text)
{
    // Each stage keeps a pointer to the one before it, so input, lexer, token stream and parser
    // are built in this order and must all live until parsing ends.
    antlr4::ANTLRInputStream input(text);
    MatlabExprLexer lexer(&input);
    // The base listener ignores what it is told. It replaces the default console listener, so
    // rejected rows print nothing.
    antlr4::BaseErrorListener quiet;
    lexer.removeErrorListeners();
    lexer.addErrorListener(&quiet);
    antlr4::CommonTokenStream tokens(&lexer);
    MatlabExprParser parser(&tokens);
    parser.removeErrorListeners();
    parser.addErrorListener(&quiet);
    // The default strategy repairs a syntax error and lets program() return normally. This one
    // throws at the first error, which is what the catch below turns into false.
    parser.setErrorHandler(std::make_shared<antlr4::BailErrorStrategy>());
    try {
        parser.program();
    } catch (const antlr4::ParseCancellationException&) {
        return false;
    }
    // The lexer skips characters it cannot match and carries on, so the parser may see a
    // well-formed stream. Its error count has to be checked as well.
    return lexer.getNumberOfSyntaxErrors() == 0;
}

TEST(GrammarTokens, TransposeDump)
{
    QString lexerError;
    const auto tokens = AntlrWrapper::tokenize(QStringLiteral("x = a'"), &lexerError);
    EXPECT_TRUE(lexerError.isEmpty());
    // Fatal, because the loop indexes arrays of five entries. Blanks yield no token, but the end
    // of input does: four visible tokens plus EOF.
    ASSERT_EQ(tokens.size(), 5u);
    const int types[] = {MatlabExprLexer::ID, MatlabExprLexer::T__1, MatlabExprLexer::ID,
                         MatlabExprLexer::T__20, static_cast<int>(antlr4::Token::EOF)};
    const char* texts[] = {"x", "=", "a", "'", "<EOF>"};
    // Columns count from zero, and blanks still take up columns: the quote is at 5, and EOF stands
    // just past the six characters, at 6.
    const int columns[] = {0, 2, 4, 5, 6};
    for (size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(tokens[i].type, types[i]) << i;
        EXPECT_EQ(tokens[i].text, QString::fromLatin1(texts[i])) << i;
        EXPECT_EQ(tokens[i].line, 1);
        EXPECT_EQ(tokens[i].column, columns[i]) << i;
    }
    // Fixed numbers of the interface: '=' is 2, the transpose quote 21, ID 39.
    EXPECT_EQ(tokens[1].type, 2);
    EXPECT_EQ(tokens[3].type, 21);
    EXPECT_EQ(tokens[0].type, 39);
}

TEST(GrammarTokens, VocabularyNumbers)
{
    // These numbers follow the order of the grammar's tokens and rules. Inserting one shifts those
    // after it and breaks code or tests that use plain numbers.
    EXPECT_EQ(MatlabExprLexer::FOR, 27);
    EXPECT_EQ(MatlabExprLexer::END, 32);
    EXPECT_EQ(MatlabExprLexer::DOTBACKSLASH, 37);
    EXPECT_EQ(MatlabExprLexer::NUMBER, 38);
    EXPECT_EQ(MatlabExprLexer::STRING, 40);
    EXPECT_EQ(MatlabExprLexer::WS, 43);
    EXPECT_EQ(MatlabExprParser::RuleExprList, 25);
    // The input is never read; a lexer object is needed only to reach the grammar name and
    // vocabulary.
    antlr4::ANTLRInputStream input("");
    MatlabExprLexer lexer(&input);
    EXPECT_EQ(lexer.getGrammarFileName(), "MatlabExpr.g4");
    // A token with a fixed spelling is shown as that spelling in quotes, so the quote character
    // itself gives three quotes. ID has no fixed spelling and shows its symbolic name.
    EXPECT_EQ(lexer.getVocabulary().getDisplayName(21), "'''");
    EXPECT_EQ(lexer.getVocabulary().getDisplayName(36), "'\\'");
    EXPECT_EQ(lexer.getVocabulary().getDisplayName(27), "'for'");
    EXPECT_EQ(lexer.getVocabulary().getDisplayName(39), "ID");
}

TEST(GrammarTokens, QuoteAndNumberLexing)
{
    // Gives only the token types, ending with -1 for EOF.
    auto types = [](const char* text) {
        std::vector<int> out;
        for (const auto& t : AntlrWrapper::tokenize(QString::fromLatin1(text)))
            out.push_back(t.type);
        return out;
    };
    // A later quote on the line turns the first into a string.
    EXPECT_EQ(types("x = a'*b'"), (std::vector<int>{39, 2, 39, 40, -1}));
    // A point with no digit after it is not part of the number: this reads as 1, a point and the
    // name e3.
    EXPECT_EQ(types("1.e3"), (std::vector<int>{38, 26, 39, -1}));
    EXPECT_EQ(types("1.5e+2 .5 1E-3"), (std::vector<int>{38, 38, 38, -1}));
    EXPECT_EQ(types("a.*b./c.^d.\\e\\f"),
              (std::vector<int>{39, 33, 39, 34, 39, 35, 39, 37, 39, 36, 39, -1}));
    // The longest match wins, so a keyword counts only as a whole word: format does not begin with
    // a for token.
    EXPECT_EQ(types("format endx elseifx end"), (std::vector<int>{39, 39, 39, 32, -1}));
    // A percent sign inside quotes belongs to the string. Outside them it starts a comment, which
    // yields no token.
    EXPECT_EQ(types("'a%b' % note"), (std::vector<int>{40, -1}));
    // Carriage return and newline together make one line-end token, not two.
    EXPECT_EQ(types("a\r\nb"), (std::vector<int>{39, 41, 39, -1}));

    QString error;
    AntlrWrapper::tokenize(QStringLiteral("a @ b"), &error);
    EXPECT_EQ(error, QStringLiteral("Line 1:2 - token recognition error at: '@'"));
    AntlrWrapper::tokenize(QStringLiteral("a|b"), &error);
    // The lexer had read on to b in search of a second bar, so the message quotes both characters,
    // while the column is that of the bar. The text from the previous call is replaced, not added
    // to.
    EXPECT_EQ(error, QStringLiteral("Line 1:1 - token recognition error at: '|b'"));
}

struct GrammarCase {
    const char* text;
    bool accepted;
};

inline void PrintTo(const GrammarCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class GrammarTable : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(GrammarTable, AcceptOrReject)
{
    EXPECT_EQ(parses(GetParam().text), GetParam().accepted) << GetParam().text;
}

// No separator is needed between a condition or loop range and the first body statement, so "if a
// b = 1; end" passes. Without blank-separated elements, "[1 -1]" can only be a subtraction.
INSTANTIATE_TEST_SUITE_P(
    Accepted, GrammarTable,
    ::testing::Values(
        GrammarCase{"", true}, GrammarCase{";;\n;", true}, GrammarCase{"  % only a comment", true},
        GrammarCase{"x = 1", true}, GrammarCase{"a = 1; b = 2", true},
        GrammarCase{"if a -b end", true}, GrammarCase{"if a ~b end", true},
        GrammarCase{"if x (1) end", true}, GrammarCase{"for i = 1:3 -x end", true},
        GrammarCase{"[1 -1]", true}, GrammarCase{"[1, 2; 3, 4]", true}, GrammarCase{"[]", true},
        GrammarCase{"-2^2", true}, GrammarCase{"a^b'", true}, GrammarCase{"a(:)", true},
        GrammarCase{"x = :", true}, GrammarCase{"a:b == c", true}, GrammarCase{"a < b < c", true},
        GrammarCase{"A(1,2) = 3", true}, GrammarCase{"A() = 1", true},
        GrammarCase{"[a, b] = size(x)", true}, GrammarCase{"y = [1,2]'", true},
        GrammarCase{"1e5 + .5", true}, GrammarCase{"s = 'a%b'", true},
        GrammarCase{"while k < 3\n k = k + 1\nend", true},
        GrammarCase{"if a\n b\nelseif c\n d\nelse\n e\nend", true},
        GrammarCase{"if a else if b end end", true}, GrammarCase{"x{1}.f(2)'", true},
        GrammarCase{"a\r\nb", true}, GrammarCase{"if a b = 1; end", true},
        GrammarCase{"for k = 1:3 s = k; end", true}, GrammarCase{"if a [1, 2] end", true},
        GrammarCase{"while a 'b' end", true}, GrammarCase{"if a if b c end end", true},
        GrammarCase{"if a; :; end", true}, GrammarCase{"if a\n(1)\nend", true}),
    nvrtest::namedBy(&GrammarCase::text));

// Most rows are near neighbours of accepted ones. "[1 2]" lacks its comma, "2^-1" has a sign after
// the power, "2^3^2" chains powers, and "if a else if b end" is one end short because the inner if
// needs its own. In "x = a'*b'" the quotes enclose a string, which leaves a name directly followed
// by a string.
INSTANTIATE_TEST_SUITE_P(
    Rejected, GrammarTable,
    ::testing::Values(
        GrammarCase{"[1 2]", false}, GrammarCase{"[a b] = f(x)", false}, GrammarCase{"2^-1", false},
        GrammarCase{"2^3^2", false}, GrammarCase{"a.^b.^c", false}, GrammarCase{"1:2:3:4", false},
        GrammarCase{"a = 1, b = 2", false}, GrammarCase{"a b", false}, GrammarCase{"a = b = c", false},
        GrammarCase{"s.f = 1", false}, GrammarCase{"A{1} = 2", false}, GrammarCase{"a(end)", false},
        GrammarCase{"x = a'*b'", false}, GrammarCase{"'it''s'", false}, GrammarCase{"5.;", false},
        GrammarCase{"3i", false}, GrammarCase{"1x", false}, GrammarCase{"a...b", false},
        GrammarCase{"x = [1\n2]", false}, GrammarCase{"if a else if b end", false},
        GrammarCase{"a\rb", false}, GrammarCase{"x = \"abc", false}, GrammarCase{"a & b", false},
        GrammarCase{"if a : end", false}, GrammarCase{"if a b c end", false}),
    nvrtest::namedBy(&GrammarCase::text));

} // namespace
