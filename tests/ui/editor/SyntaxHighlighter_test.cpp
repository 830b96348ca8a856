/*
 * Loads short texts into a code editor and checks the colour, weight and slant painted on single
 * characters, one table row per case. Further tests look at the block state that carries an open
 * C++ comment from one line to the next, and at its absence for Python and Matlab. The table
 * records which rule wins where several match, so a change in the order of the highlighter's rules
 * shows up as a failing row.
 */
#include "EditorTestSupport.h"

#include "ui/NVRCodeEditor.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <ostream>

namespace {

// One character to inspect: block is the line and position the character within it, both counted
// from 0. For the colour "none" the bold and italic fields are not compared.
struct SpanCase {
    const char* name;
    const char* language;
    const char* text;
    int block;
    int position;
    const char* colour;   // "r,g,b" or "none"
    bool bold;
    bool italic;
};

inline void PrintTo(const SpanCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class HighlightSpan : public ::testing::TestWithParam<SpanCase>
{
};

TEST_P(HighlightSpan, PaintsTheCharacter)
{
    const SpanCase& c = GetParam();
    NVRCodeEditor editor;
    editor.setLanguage(QString::fromLatin1(c.language));
    editor.setPlainText(QString::fromLatin1(c.text));
    const edtest::Paint paint = edtest::paintAt(editor.document(), c.block, c.position);
    // The left side is a std::string, so the comparison is by content and not by pointer.
    EXPECT_EQ(edtest::rgb(paint).toStdString(), c.colour);
    if (paint.painted) {
        EXPECT_EQ(paint.bold, c.bold);
        EXPECT_EQ(paint.italic, c.italic);
    }
}

// Positions count from 0. In s = "a" + "b" the first quote is at 4 and the plus at 8, yet the plus
// has the string colour: the match runs from the first quote to the last. In a = '#' + b the hash
// at 5 starts a comment although it is inside a string, so b at 10 is comment-coloured. In the
// same way the slashes at 15 and 16 of the C++ address string colour the x at 17.
const SpanCase kSpans[] = {
    {"PythonKeyword", "python", "return 42", 0, 0, "0,0,255", true, false},
    {"PythonNumber", "python", "return 42", 0, 7, "255,140,0", false, false},
    {"PythonBuiltin", "python", "print(len(x))", 0, 6, "128,0,128", false, false},
    {"PythonString", "python", "x = 'a' # note", 0, 5, "0,128,0", false, false},
    {"PythonCommentAfterString", "python", "x = 'a' # note", 0, 8, "128,128,128", false, true},
    {"PythonHashInsideStringStartsComment", "python", "a = '#' + b", 0, 10, "128,128,128", false,
     true},
    {"PythonClassNameGreenBold", "python", "class Foo:", 0, 0, "0,128,0", true, false},
    {"PythonClassNameCoversName", "python", "class Foo:", 0, 6, "0,128,0", true, false},
    {"PythonDefNotBold", "python", "def run(x):", 0, 0, "0,0,139", false, false},
    {"PythonDefName", "python", "def run(x):", 0, 4, "0,0,139", false, false},
    {"PythonGreedyDoubleQuotes", "python", "s = \"a\" + \"b\"", 0, 8, "0,128,0", false, false},
    {"PythonPlainName", "python", "value = 1", 0, 0, "none", false, false},
    {"MatlabKeyword", "matlab", "for k = 1:10", 0, 0, "0,0,255", true, false},
    {"MatlabBuiltin", "matlab", "disp('hi')", 0, 0, "128,0,128", false, false},
    {"MatlabString", "matlab", "disp('hi')", 0, 5, "163,21,21", false, false},
    {"MatlabNumberWithExponent", "matlab", "y = 1.5e3", 0, 6, "0,128,128", false, false},
    {"MatlabCommentText", "matlab", "x = 3 % note + 1", 0, 8, "0,128,0", false, true},
    // A comment is comment-coloured to its end; a transpose starts no string.
    {"MatlabOperatorInsideComment", "matlab", "x = 3 % note + 1", 0, 13, "0,128,0", false, true},
    {"MatlabNumberInsideComment", "matlab", "x = 3 % note + 1", 0, 15, "0,128,0", false, true},
    {"MatlabTransposeIsNoString", "matlab", "C = A' * B'", 0, 6, "none", false, false},
    {"MatlabOperatorWinsInString", "matlab", "C = A' * B'", 0, 7, "128,128,0", false, false},
    {"MatlabElementwiseOperator", "matlab", "z = a .* b", 0, 6, "128,128,0", false, false},
    {"CppKeyword", "cpp", "int main()", 0, 0, "0,0,255", true, false},
    {"CppFunctionCall", "cpp", "int main()", 0, 4, "0,0,139", false, false},
    {"CppKeywordBeforeParenIsCall", "cpp", "if (x)", 0, 0, "0,0,139", false, false},
    {"CppQtClass", "cpp", "QString s;", 0, 0, "0,128,0", true, false},
    {"CppAnyQWord", "cpp", "Quit = 1;", 0, 0, "0,128,0", true, false},
    {"CppPreprocessor", "cpp", "#include <vector> // c", 0, 0, "128,0,128", false, false},
    {"CppCommentOverPreprocessor", "cpp", "#include <vector> // c", 0, 18, "128,128,128", false,
     true},
    {"CppGreedyString", "cpp", "s = \"a\" + \"b\";", 0, 8, "0,128,0", false, false},
    {"CppSlashesInsideString", "cpp", "auto u = \"http://x\";", 0, 17, "128,128,128", false, true},
    {"CppNumberSuffix", "cpp", "x = 2.5f;", 0, 4, "255,140,0", false, false},
    {"CppAlternativeName", "c++", "return 0;", 0, 0, "0,0,255", true, false},
    {"CppBlockCommentOpens", "cpp", "/* a */ b /* c\nstill */ int d;", 0, 0, "128,128,128",
     false, true},
    {"CppBetweenTwoComments", "cpp", "/* a */ b /* c\nstill */ int d;", 0, 8, "none", false,
     false},
    {"CppSecondCommentRunsOn", "cpp", "/* a */ b /* c\nstill */ int d;", 0, 13, "128,128,128",
     false, true},
    {"CppNextLineStartsInComment", "cpp", "/* a */ b /* c\nstill */ int d;", 1, 0, "128,128,128",
     false, true},
    {"CppCommentEndIncluded", "cpp", "/* a */ b /* c\nstill */ int d;", 1, 7, "128,128,128",
     false, true},
    {"CppAfterCommentEnd", "cpp", "/* a */ b /* c\nstill */ int d;", 1, 9, "0,0,255", true,
     false},
    {"CppSlashStarSlashClosesItself", "cpp", "/*/ x", 0, 4, "none", false, false},
    {"CppLoneCommentEnd", "cpp", "*/ x", 0, 0, "none", false, false},
    {"TextHasNoColours", "text", "for x in y: return 1", 0, 0, "none", false, false},
};

INSTANTIATE_TEST_SUITE_P(Languages, HighlightSpan, ::testing::ValuesIn(kSpans),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CppBlockState, FollowsOpenComments)
{
    NVRCodeEditor editor;
    editor.setLanguage(QStringLiteral("cpp"));
    editor.setPlainText(QStringLiteral("int a; /* open\nstill inside\nclosed */ int b;\n/*/ x"));
    const QTextDocument* doc = editor.document();
    EXPECT_EQ(doc->findBlockByNumber(0).userState(), 1);
    EXPECT_EQ(doc->findBlockByNumber(1).userState(), 1);
    EXPECT_EQ(doc->findBlockByNumber(2).userState(), 0);
    EXPECT_EQ(doc->findBlockByNumber(3).userState(), 0);
    EXPECT_EQ(edtest::rgb(edtest::paintAt(doc, 1, 0)).toStdString(), "128,128,128");
}

TEST(CppBlockState, ClosingAnEarlierCommentRecoloursTheFollowingLines)
{
    NVRCodeEditor editor;
    editor.setLanguage(QStringLiteral("cpp"));
    editor.setPlainText(QStringLiteral("/* open\nint x;\nint y;"));
    const QTextDocument* doc = editor.document();
    // Confirms that the last line is comment-coloured before the edit; otherwise the final check
    // would prove nothing.
    ASSERT_EQ(edtest::rgb(edtest::paintAt(doc, 2, 0)).toStdString(), "128,128,128");
    // A cursor needs a non-const document, hence the second call instead of the const pointer
    // above. It starts at position 0, so EndOfBlock takes it to the end of the first line.
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" */"));
    EXPECT_EQ(doc->findBlockByNumber(0).userState(), 0);
    EXPECT_EQ(edtest::rgb(edtest::paintAt(doc, 2, 0)).toStdString(), "0,0,255");
}

TEST(HighlighterRules, PythonAndMatlabNeverSetABlockState)
{
    for (const char* language : {"python", "matlab"}) {
        NVRCodeEditor editor;
        editor.setLanguage(QString::fromLatin1(language));
        editor.setPlainText(QStringLiteral("/* x\ny"));
        // A block whose state was never set reports -1. The text would open a comment in C++, but
        // here it must leave no state behind.
        EXPECT_EQ(editor.document()->findBlockByNumber(0).userState(), -1) << language;
    }
}

} // namespace
