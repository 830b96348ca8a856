// Each block shape on every route: typed alone on one line, inside a list,
// inside another block, over several lines of the window, as a script, and
// given whole to the text evaluator (as eval, a handle body or a script
// function hand it over). The session and the evaluator run blocks through
// one runner, read by one reader: every shape leaves the same workspace on
// every route.
#include "SessionRoutes.h"

#include "core/NVRExpressionEvaluator.h"
#include "ui/NVRConsoleWidget.h"

#include <string>

namespace {

using sessiontest::Var;

// One block shape with what it must leave behind. The statements are stored once, as separate
// lines, and the texts of all routes are built from them, so the routes cannot drift apart. vars
// holds the values expected afterwards; shows holds output lines and defaults to empty, so most
// rows leave it out.
struct Shape {
    const char* name;
    std::vector<const char*> lines; // the shape as typed over several lines
    std::vector<Var> vars;
    std::vector<const char*> shows = {};
};

// GoogleTest finds this through the namespace of Shape and prints the row's name in failure
// messages instead of its raw bytes.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// A loop variable keeps its last value, also after break. ForStepDown visits 10, 7, 4 and 1, sum
// 22. ForMatrixColumns takes the columns [1; 3] and [2; 4], so 1*3 + 2*4 = 11. BreakContinue skips
// 3 and stops at 6: 1 + 2 + 4 + 5 = 12. NestedForWhile adds 1, 3 and 6 for 10. SwitchIfInWhile
// adds 1, 10, 3 and 10 for 24. TryInsideFor adds 1, then 100 for the caught error, then 3, giving
// 104.
const Shape kShapes[] = {
    {"IfTaken", {"x = 3;", "if x > 2", "y = 1;", "elseif x > 0", "y = 2;", "else", "y = 3;", "end"}, {{"y", {1}}}},
    {"ElseifTaken", {"x = 1;", "if x > 2", "y = 1;", "elseif x > 0", "y = 2;", "else", "y = 3;", "end"}, {{"y", {2}}}},
    {"ElseTaken", {"x = -1;", "if x > 2", "y = 1;", "elseif x > 0", "y = 2;", "else", "y = 3;", "end"}, {{"y", {3}}}},
    {"While", {"k = 0;", "s = 0;", "while k < 5", "k = k + 1;", "s = s + k;", "end"}, {{"k", {5}}, {"s", {15}}}},
    {"ForRange", {"s = 0;", "for i = 1:4", "s = s + i;", "end"}, {{"s", {10}}, {"i", {4}}}},
    {"ForStepDown", {"s = 0;", "for i = 10:-3:1", "s = s + i;", "end"}, {{"s", {22}}, {"i", {1}}}},
    {"ForMatrixColumns", {"s = 0;", "for c = [1 2; 3 4]", "s = s + c(1) * c(2);", "end"}, {{"s", {11}}, {"c", {2, 4}, 2, 1}}},
    {"ForRowOfValues", {"s = 0;", "for v = [2 5 9]", "s = s * 10 + v;", "end"}, {{"s", {259}}, {"v", {9}}}},
    {"ForText", {"n = 0;", "for ch = 'abc'", "n = n + 1;", "end"}, {{"n", {3}}}},
    {"ForPrinting", {"for k = 1:3", "disp(k * 10)", "end"}, {{"k", {3}}}, {"10", "20", "30"}},
    {"SwitchNumber", {"v = 3;", "switch v", "case 1", "r = 10;", "case {2, 3}", "r = 20;", "otherwise", "r = 30;", "end"},
     {{"r", {20}}}},
    {"SwitchOtherwise", {"v = 7;", "switch v", "case 1", "r = 10;", "otherwise", "r = 30;", "end"}, {{"r", {30}}}},
    {"SwitchText", {"t = 'bb';", "switch t", "case 'a'", "r = 1;", "case 'bb'", "r = 2;", "end"}, {{"r", {2}}}},
    {"TryCatch", {"r = 0;", "try", "q = nosuchname + 1;", "r = 5;", "catch err", "r = 1;", "end"}, {{"r", {1}}}},
    {"TryCaughtMessage", {"try", "error('boom %d', 4)", "catch err", "disp(err.message)", "end"}, {}, {"boom 4"}},
    {"BreakContinue",
     {"s = 0;", "for i = 1:10", "if i == 3", "continue;", "end", "if i > 5", "break;", "end", "s = s + i;", "end"},
     {{"s", {12}}, {"i", {6}}}},
    {"WhileBreak", {"k = 0;", "while 1", "k = k + 1;", "if k >= 4", "break;", "end", "end"}, {{"k", {4}}}},
    {"NestedForWhile", {"s = 0;", "for i = 1:3", "j = 0;", "while j < i", "j = j + 1;", "s = s + j;", "end", "end"},
     {{"s", {10}}, {"j", {3}}}},
    {"NestedFor", {"s = 0;", "for i = 1:2", "for j = 1:3", "s = s + i * j;", "end", "end"}, {{"s", {18}}}},
    {"ForHoldingIf", {"s = 0;", "for i = 1:6", "if mod(i, 2) == 0", "s = s + i;", "else", "s = s - 1;", "end", "end"},
     {{"s", {9}}}},
    {"ForHoldingSwitch", {"s = 0;", "for i = 1:4", "switch i", "case 2", "s = s + 10;", "otherwise", "s = s + 1;", "end", "end"},
     {{"s", {13}}}},
    {"ReturnLeavesTheBlock", {"x = 1;", "if x", "return;", "x = 2;", "end"}, {{"x", {1}}}},
    {"TryWithoutVariable", {"r = 0;", "try", "q = nosuchname;", "catch", "r = 2;", "end"}, {{"r", {2}}}},
    {"TryWithoutError", {"r = 0;", "try", "r = 5;", "catch err", "r = 1;", "end"}, {{"r", {5}}}},
    {"TryMessageReadAfter", {"try", "error('boom %d', 4);", "catch err", "end", "m = strcmp(err.message, 'boom 4');"},
     {{"m", {1}}}},
    {"WhileContinue",
     {"k = 0;", "s = 0;", "while k < 6", "k = k + 1;", "if mod(k, 2) == 0", "continue;", "end", "s = s + k;", "end"},
     {{"k", {6}}, {"s", {9}}}},
    {"SwitchIfInWhile",
     {"k = 0;", "s = 0;", "while k < 4", "k = k + 1;", "switch k", "case {1, 3}", "if k == 1", "s = s + 1;", "else",
      "s = s + 3;", "end", "otherwise", "s = s + 10;", "end", "end"},
     {{"k", {4}}, {"s", {24}}}},
    {"TryInsideFor",
     {"s = 0;", "for i = 1:3", "try", "if i == 2", "error('two');", "end", "s = s + i;", "catch e", "s = s + 100;", "end",
      "end"},
     {{"s", {104}}, {"i", {3}}}},
    {"ReturnInForInsideTry",
     {"s = 0;", "try", "for k = 1:5", "s = s + k;", "if k == 2", "return;", "end", "end", "catch err", "s = -1;", "end"},
     {{"s", {3}}, {"k", {2}}}},
    {"CaughtIdentifier",
     {"try", "error('my:own', 'boom %d', 4);", "catch err", "disp(err.identifier)", "end",
      "m = strcmp(err.identifier, 'my:own');"},
     {{"m", {1}}}, {"my:own"}},
    {"ForInsideIfBreaks", {"s = 0;", "if 1", "for i = 1:5", "if i > 3", "break;", "end", "s = s + i;", "end", "end"},
     {{"s", {6}}, {"i", {4}}}},
};

// The shape on one line: its lines joined by commas (after a ';' a blank).
std::string oneLine(const Shape& s)
{
    // The While row becomes: k = 0; s = 0; while k < 5, k = k + 1; s = s + k; end. A comma is
    // needed after a line without a semicolon, or a condition would run into the first statement
    // of its body.
    std::string text;
    for (const char* line : s.lines) {
        const std::string l(line);
        // The first line gets no separator, and the test also keeps back() from being called on an
        // empty string.
        if (!text.empty())
            text += text.back() == ';' ? " " : ", ";
        text += l;
    }
    return text;
}

// Puts a newline after each line, the last one included, as in a script file.
std::string overLines(const Shape& s)
{
    std::string text;
    for (const char* line : s.lines)
        text += std::string(line) + "\n";
    return text;
}

void checkVars(const uitest::Session& session, const Shape& shape, const std::string& where)
{
    // Checks only the variables the row lists, to within 1e-12; other names left in the workspace
    // are not looked at.
    for (const Var& v : shape.vars)
        sessiontest::checkVar(session.workspace->store(), v, 1e-12, where);
}

// Holds no state of its own: the tests open their own sessions or hand a Case to the shared route
// helpers.
class BlockShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(BlockShapes, AgreeOnTheWindowsRoutes)
{
    // Kept in a named string because the Case is built from its c_str() pointer, which is valid
    // only while the string lives; the script text below is held the same way.
    const std::string line = oneLine(GetParam());
    sessiontest::Case c{line.c_str(), {}, GetParam().shows, GetParam().vars};
    sessiontest::runAllRoutes(c);
    const std::string text = overLines(GetParam());
    const sessiontest::Case script{text.c_str(), {}, GetParam().shows, GetParam().vars};
    sessiontest::runAsScript(script);
}

TEST_P(BlockShapes, AgreeTypedOverSeveralLines)
{
    // One session takes all the lines, since a block opened by one line is completed by later
    // ones.
    uitest::Session s;
    for (const char* line : GetParam().lines)
        s.type(QString::fromUtf8(line));
    checkVars(s, GetParam(), "over lines «" + overLines(GetParam()) + "»");
    QStringList out;
    for (const uitest::Session::Line& l : s.lines())
        out << l.text;
    // Each wanted text must equal a whole output line, so 10 is not satisfied by 100. The order of
    // the lines is not checked.
    for (const char* want : GetParam().shows)
        EXPECT_TRUE(out.contains(QString::fromUtf8(want))) << "over lines: missing «" << want << "»";
}

TEST_P(BlockShapes, AgreeGivenWholeToTheEvaluator)
{
    // Each of the two texts gets a new session, so variables left by the first run cannot make the
    // second pass.
    for (const std::string& text : {overLines(GetParam()), oneLine(GetParam())}) {
        uitest::Session s;
        const EvaluationResult r = s.console->evaluator()->evaluate(QString::fromStdString(text));
        // Rows that leave by return must also end in Success here: return is no error. On a
        // failure the test stops, as the variables would say nothing more. Printed output is not
        // compared on this route.
        ASSERT_EQ(r.status, Success) << "evaluator «" << text << "»: " << r.errorMessage.toStdString();
        checkVars(s, GetParam(), "evaluator «" + text + "»");
    }
}

// The row names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, BlockShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// A block failing inside: the window shows the failing statement's own
// error; the evaluator given the block whole answers that error, named by
// the statements and passes it happened in.
struct Failing {
    const char* name;
    const char* line;
    // The bare message, without the prefix the evaluator may put before it.
    const char* error;
};

void PrintTo(const Failing& f, std::ostream* os) { *os << f.name; }

// The rows fail in a body, a condition, a case value, a later loop pass and a catch part.
// InCatchPart expects the second name: the first error was caught, and the one raised while
// handling it is what gets out. InsideWhile completes its pass with k = 1 and fails at k = 2.
const Failing kFailing[] = {
    {"InsideIf", "x = 1; if x > 0, q = nosuchname + 1; end", "Undefined function or variable 'nosuchname'"},
    {"InIfCondition", "x = 1; if nosuchname > 0, x = 2; end", "Undefined function or variable 'nosuchname'"},
    {"InsideWhile", "k = 0; while k < 3, k = k + 1; if k == 2, q = nosuchname; end, end",
     "Undefined function or variable 'nosuchname'"},
    {"InSwitchCase", "v = 1; switch v, case nosuchname, r = 1; end", "Undefined function or variable 'nosuchname'"},
    {"InCatchPart", "try, q = nosuchname; catch err, w = alsonothere; end",
     "Undefined function or variable 'alsonothere'"},
    {"InsideForPass", "for i = 1:3, if i == 2, q = nosuchname; end, end", "Undefined function or variable 'nosuchname'"},
    {"BreakOutsideLoop", "r = 1; break", "'break' can only be used inside a for or while loop"},
};

class FailingBlocks : public ::testing::TestWithParam<Failing> {};

TEST_P(FailingBlocks, GiveTheWindowsErrorGivenWhole)
{
    const QString line = QString::fromUtf8(GetParam().line);
    const QString error = QString::fromUtf8(GetParam().error);
    uitest::Session window;
    window.type(line);
    QStringList out;
    for (const uitest::Session::Line& l : window.lines())
        out << l.text;
    // The window must show the message as a whole line of its own, with nothing in front of it.
    EXPECT_TRUE(out.contains(error)) << "window: " << out.join(u'|').toStdString();
    // A separate session, so that variables or an error left by the typed line cannot affect the
    // evaluator's answer.
    uitest::Session s;
    const EvaluationResult r = s.console->evaluator()->evaluate(line);
    EXPECT_NE(r.status, Success);
    // Accepts the bare error or one with a prefix telling where it happened. Requiring a colon and
    // a blank before the error makes sure the message ends in the complete error and not in a
    // longer word that happens to end alike.
    EXPECT_TRUE(r.errorMessage == error || r.errorMessage.endsWith(QStringLiteral(": ") + error))
        << "evaluator: " << r.errorMessage.toStdString();
}

// Named by row like the shapes above, so a failing test points straight to its line in the table.
INSTANTIATE_TEST_SUITE_P(Rows, FailingBlocks, ::testing::ValuesIn(kFailing),
                         [](const ::testing::TestParamInfo<Failing>& info) { return std::string(info.param.name); });

} // namespace
