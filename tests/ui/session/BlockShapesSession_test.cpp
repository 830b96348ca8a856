// Each block shape on every route: typed alone on one line, inside a list,
// inside another block, over several lines of the window, as a script, and
// given whole to the text evaluator (as eval, a handle body or a script
// function hand it over). The session and the evaluator run blocks through
// one runner; where both routes take a shape they leave the same workspace.
#include "SessionRoutes.h"

#include "core/NVRExpressionEvaluator.h"
#include "ui/NVRConsoleWidget.h"

#include <string>

namespace {

using sessiontest::Var;

struct Shape {
    const char* name;
    std::vector<const char*> lines; // the shape as typed over several lines
    std::vector<Var> vars;
    std::vector<const char*> shows = {};
    // The text evaluator takes the shape whole too. It leaves the loop
    // words and text ranges to the window's routes, and the grammar path it
    // hands a switch or a try given whole does not read them over lines.
    bool evaluatorToo = true;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

const Shape kShapes[] = {
    {"IfTaken", {"x = 3;", "if x > 2", "y = 1;", "elseif x > 0", "y = 2;", "else", "y = 3;", "end"}, {{"y", {1}}}},
    {"ElseifTaken", {"x = 1;", "if x > 2", "y = 1;", "elseif x > 0", "y = 2;", "else", "y = 3;", "end"}, {{"y", {2}}}},
    {"ElseTaken", {"x = -1;", "if x > 2", "y = 1;", "elseif x > 0", "y = 2;", "else", "y = 3;", "end"}, {{"y", {3}}}},
    {"While", {"k = 0;", "s = 0;", "while k < 5", "k = k + 1;", "s = s + k;", "end"}, {{"k", {5}}, {"s", {15}}}},
    {"ForRange", {"s = 0;", "for i = 1:4", "s = s + i;", "end"}, {{"s", {10}}, {"i", {4}}}},
    {"ForStepDown", {"s = 0;", "for i = 10:-3:1", "s = s + i;", "end"}, {{"s", {22}}, {"i", {1}}}},
    {"ForMatrixColumns", {"s = 0;", "for c = [1 2; 3 4]", "s = s + c(1) * c(2);", "end"}, {{"s", {11}}, {"c", {2, 4}, 2, 1}}},
    {"ForRowOfValues", {"s = 0;", "for v = [2 5 9]", "s = s * 10 + v;", "end"}, {{"s", {259}}, {"v", {9}}}},
    {"ForText", {"n = 0;", "for ch = 'abc'", "n = n + 1;", "end"}, {{"n", {3}}}, {}, false},
    {"ForPrinting", {"for k = 1:3", "disp(k * 10)", "end"}, {{"k", {3}}}, {"10", "20", "30"}},
    {"SwitchNumber", {"v = 3;", "switch v", "case 1", "r = 10;", "case {2, 3}", "r = 20;", "otherwise", "r = 30;", "end"},
     {{"r", {20}}}, {}, false},
    {"SwitchOtherwise", {"v = 7;", "switch v", "case 1", "r = 10;", "otherwise", "r = 30;", "end"}, {{"r", {30}}}, {}, false},
    {"SwitchText", {"t = 'bb';", "switch t", "case 'a'", "r = 1;", "case 'bb'", "r = 2;", "end"}, {{"r", {2}}}, {}, false},
    {"TryCatch", {"r = 0;", "try", "q = nosuchname + 1;", "r = 5;", "catch err", "r = 1;", "end"}, {{"r", {1}}}, {}, false},
    {"TryCaughtMessage", {"try", "error('boom %d', 4)", "catch err", "disp(err.message)", "end"}, {}, {"boom 4"}, false},
    {"BreakContinue",
     {"s = 0;", "for i = 1:10", "if i == 3", "continue;", "end", "if i > 5", "break;", "end", "s = s + i;", "end"},
     {{"s", {12}}, {"i", {6}}}, {}, false},
    {"WhileBreak", {"k = 0;", "while 1", "k = k + 1;", "if k >= 4", "break;", "end", "end"}, {{"k", {4}}}, {}, false},
    {"NestedForWhile", {"s = 0;", "for i = 1:3", "j = 0;", "while j < i", "j = j + 1;", "s = s + j;", "end", "end"},
     {{"s", {10}}, {"j", {3}}}},
    {"NestedFor", {"s = 0;", "for i = 1:2", "for j = 1:3", "s = s + i * j;", "end", "end"}, {{"s", {18}}}},
    {"ForHoldingIf", {"s = 0;", "for i = 1:6", "if mod(i, 2) == 0", "s = s + i;", "else", "s = s - 1;", "end", "end"},
     {{"s", {9}}}},
    {"ForHoldingSwitch", {"s = 0;", "for i = 1:4", "switch i", "case 2", "s = s + 10;", "otherwise", "s = s + 1;", "end", "end"},
     {{"s", {13}}}, {}, false},
    {"ReturnLeavesTheBlock", {"x = 1;", "if x", "return;", "x = 2;", "end"}, {{"x", {1}}}, {}, false},
};

// The shape on one line: its lines joined by commas (after a ';' a blank).
std::string oneLine(const Shape& s)
{
    std::string text;
    for (const char* line : s.lines) {
        const std::string l(line);
        if (!text.empty())
            text += text.back() == ';' ? " " : ", ";
        text += l;
    }
    return text;
}

std::string overLines(const Shape& s)
{
    std::string text;
    for (const char* line : s.lines)
        text += std::string(line) + "\n";
    return text;
}

void checkVars(const uitest::Session& session, const Shape& shape, const std::string& where)
{
    for (const Var& v : shape.vars)
        sessiontest::checkVar(session.workspace->store(), v, 1e-12, where);
}

class BlockShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(BlockShapes, AgreeOnTheWindowsRoutes)
{
    const std::string line = oneLine(GetParam());
    sessiontest::Case c{line.c_str(), {}, GetParam().shows, GetParam().vars};
    sessiontest::runAllRoutes(c);
    const std::string text = overLines(GetParam());
    const sessiontest::Case script{text.c_str(), {}, GetParam().shows, GetParam().vars};
    sessiontest::runAsScript(script);
}

TEST_P(BlockShapes, AgreeTypedOverSeveralLines)
{
    uitest::Session s;
    for (const char* line : GetParam().lines)
        s.type(QString::fromUtf8(line));
    checkVars(s, GetParam(), "over lines «" + overLines(GetParam()) + "»");
    QStringList out;
    for (const uitest::Session::Line& l : s.lines())
        out << l.text;
    for (const char* want : GetParam().shows)
        EXPECT_TRUE(out.contains(QString::fromUtf8(want))) << "over lines: missing «" << want << "»";
}

TEST_P(BlockShapes, AgreeGivenWholeToTheEvaluator)
{
    if (!GetParam().evaluatorToo)
        GTEST_SKIP() << "left to the window's routes";
    for (const std::string& text : {overLines(GetParam()), oneLine(GetParam())}) {
        uitest::Session s;
        const EvaluationResult r = s.console->evaluator()->evaluate(QString::fromStdString(text));
        ASSERT_EQ(r.status, Success) << "evaluator «" << text << "»: " << r.errorMessage.toStdString();
        checkVars(s, GetParam(), "evaluator «" + text + "»");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BlockShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

} // namespace
