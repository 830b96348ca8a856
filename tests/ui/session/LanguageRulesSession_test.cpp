// The language's own rules typed into the command window on every route
// (alone, in a list, in a block) and run as scripts: handles keep the
// values their bodies name from when they were made, && and || read their
// right operand only when needed, an error ends its statement list, a zero
// divisor gives IEEE values, a NaN condition is refused, and keywords are
// lower case only.
#include "SessionRoutes.h"

#include <cmath>

using sessiontest::Case;

namespace {

// Expected both for an operand with several elements and for an empty one.
const char* const kOperandsMessage =
    "Operands to the || and && operators must be convertible to logical scalar values.";
// Shared by the && row, the condition rows and the script test at the end, so all of them expect
// the same wording.
const char* const kNaNMessage = "NaN's cannot be converted to logicals.";

} // namespace

// Most rows change or clear the captured variable after the handle is made, so a late lookup would
// give another number. In 10 + f(2) * a the body uses the captured 2 and the caller's a is 3: 10 +
// 4 * 3 = 22. A handle returned by make holds its own n, which never reaches the workspace. A
// shown handle keeps its source text, without the captured value put in. The fzero row names
// AllRoutes only to reach the tolerance that follows it.
NVR_SESSION_TABLE(HandleCaptures,
    Case{"f(1)", {"a = 2;", "f = @(x) a*x;", "a = 3;"}, {"ans = 2"}, {{"ans", {2}}, {"a", {3}}}},
    Case{"y = f(1)", {"a = 2;", "f = @(x) a*x;", "a = 3;"}, {"y = 2"}, {{"y", {2}}}},
    Case{"y = 10 + f(2) * a", {"a = 2;", "f = @(x) a*x;", "a = 3;"}, {"y = 22"}, {{"y", {22}}}},
    Case{"y = g()", {"c = 10;", "g = @() c + 1;", "clear c"}, {"y = 11"}, {{"y", {11}}}, {}, {"c"}},
    Case{"add5(10)", {"make = @(n) @(x) x + n;", "add5 = make(5);"}, {"ans = 15"}, {{"ans", {15}}}, {}, {"n"}},
    Case{"y = add5(10) + add2(10)", {"make = @(n) @(x) x + n;", "add5 = make(5);", "add2 = make(2);"},
         {"y = 27"}, {{"y", {27}}}},
    Case{"y = s.f(4)", {"k = 3;", "s.f = @(x) x * k;", "k = 100;"}, {"y = 12"}, {{"y", {12}}}},
    Case{"y = h(2)", {"v = [10 20 30];", "h = @(i) v(i) + 1;", "v = [];"}, {"y = 21"}, {{"y", {21}}}},
    Case{"q = integral(f, 0, 1)", {"a = 2;", "f = @(x) a * x;", "a = 5;"}, {"q = 1"}, {{"q", {1}}}},
    Case{"r = fzero(h, [0 5])", {"c = 2;", "h = @(x) x - c;", "c = 4;"}, {"r = 2"}, {{"r", {2}}}, {}, {},
         sessiontest::AllRoutes, 1e-9},
    Case{"y = g(1)", {"a = 2;", "f = @(x) a*x;", "g = f;", "clear a f"}, {"y = 2"}, {{"y", {2}}}, {}, {"a", "f"}},
    Case{"f", {"a = 2;", "f = @(x) a*x;"}, {"f = @(x) a*x"}, {}, {"f = @(x) (2)*x"}},
    Case{"s", {"a = 2;", "s.f = @(x) a*x;"}, {"    f: @(x) a*x"}, {}, {"    f: @(x) (2)*x"}});

// undefined_name is a tripwire: reading it raises an error, so a row that succeeds proves the
// right operand was skipped. The while row needs it in the end: at k = 3 the left side turns
// false, the name is read and the loop stops with k still 3. With v empty, v(1) must not be
// evaluated at all.
NVR_SESSION_TABLE(ShortCircuits,
    Case{"t = 1 || undefined_name", {}, {"t = 1"}, {{"t", {1}}}},
    Case{"0 && error('x')", {}, {"ans = 0"}, {{"ans", {0}}}, {"x"}},
    Case{"t = 0 && undefined_name", {}, {"t = 0"}, {{"t", {0}}}},
    Case{"y = 2 * (1 || undefined_name)", {}, {"y = 2"}, {{"y", {2}}}},
    Case{"if ~isempty(v) && v(1) > 0, y = 1; else, y = 2; end", {"v = [];"}, {}, {{"y", {2}}}},
    Case{"if ~isempty(v) && v(1) > 0, y = 1; else, y = 2; end", {"v = [3 1];"}, {}, {{"y", {1}}}},
    Case{"while k < 3 || undefined_name, k = k + 1; end", {"k = 0;"},
         {"Undefined function or variable 'undefined_name'"}, {{"k", {3}}}},
    Case{"t = [1 2] || 1", {}, {kOperandsMessage}, {}, {}, {"t"}},
    Case{"t = 0 || []", {}, {kOperandsMessage}, {}, {}, {"t"}},
    Case{"t = NaN && 1", {}, {kNaNMessage}, {}, {}, {"t"}});

// Statements before the error keep their effect and those after it do not run, so y stays 1. The
// assignment that fails creates no z. With commas, "y = 1" is still printed ahead of the error.
NVR_SESSION_TABLE(ErrorsEndTheList,
    Case{"y = 1; error('stop here'); y = 2;", {}, {"stop here"}, {{"y", {1}}}},
    Case{"y = 1; z = undefined_name + 1; y = 2; w = 3;", {}, {"Undefined function or variable 'undefined_name'"},
         {{"y", {1}}}, {}, {"z", "w"}},
    Case{"y = 1, error('stop here'), y = 2", {}, {"y = 1", "stop here"}, {{"y", {1}}}, {"y = 2"}});

NVR_SESSION_TABLE(IeeeDivision,
    Case{"1/0", {}, {"ans = Inf"}, {{"ans", {INFINITY}}}},
    Case{"-1/0", {}, {"ans = -Inf"}, {{"ans", {-INFINITY}}}},
    Case{"y = 0/0", {}, {"y = NaN"}, {{"y", {NAN}}}},
    Case{"y = 1/-0", {}, {"y = -Inf"}, {{"y", {-INFINITY}}}},
    Case{"x = [1 -1 0] ./ 0;", {}, {}, {{"x", {INFINITY, -INFINITY, NAN}, 1, 3}}},
    Case{"0 \\ 1", {}, {"ans = Inf"}, {{"ans", {INFINITY}}}},
    Case{"y = 0 .\\ [1 -1]", {}, {}, {{"y", {INFINITY, -INFINITY}, 1, 2}}},
    Case{"y = 2 + 1/a", {"a = 0;"}, {"y = Inf"}, {{"y", {INFINITY}}}},
    Case{"y = rdivide(1, 0)", {}, {"y = Inf"}, {{"y", {INFINITY}}}},
    Case{"y = mrdivide(-1, 0)", {}, {"y = -Inf"}, {{"y", {-INFINITY}}}},
    Case{"y = mldivide(0, 1)", {}, {"y = Inf"}, {{"y", {INFINITY}}}},
    Case{"y = [1 2; 3 4] / 0;", {}, {}, {{"y", {INFINITY, INFINITY, INFINITY, INFINITY}, 2, 2}}},
    Case{"y = mod(5, 0)", {}, {"y = 5"}, {{"y", {5}}}},
    Case{"y = rem(5, 0)", {}, {"y = NaN"}, {{"y", {NAN}}}});

// A single NaN element is enough to refuse the condition, even beside a true one as in [1 NaN]. An
// empty condition is simply false and takes the else branch. The elseif is reached because the
// first condition is 0.
NVR_SESSION_TABLE(NaNConditions,
    Case{"if NaN, y = 1; end", {}, {kNaNMessage}, {}, {}, {"y"}},
    Case{"if 0, y = 1; elseif NaN, y = 2; end", {}, {kNaNMessage}, {}, {}, {"y"}},
    Case{"while NaN, y = 1; end", {}, {kNaNMessage}, {}, {}, {"y"}},
    Case{"if x, y = 1; end", {"x = [1 NaN];"}, {kNaNMessage}, {}, {}, {"y"}},
    Case{"if [], y = 1; else, y = 2; end", {}, {}, {{"y", {2}}}},
    Case{"while k, k = k - 1; end", {"k = 2;"}, {}, {{"k", {0}}}});

// Only the exact lower-case spelling is reserved. In the last row End is assigned inside the loop
// and the lower-case end closes it, leaving the last k, 2.
NVR_SESSION_TABLE(KeywordsAreLowerCase,
    Case{"iF = 3", {}, {"iF = 3"}, {{"iF", {3}}}},
    Case{"End2 = 1", {}, {"End2 = 1"}, {{"End2", {1}}}},
    Case{"FOR = 2", {}, {"FOR = 2"}, {{"FOR", {2}}}},
    Case{"y = iF + FOR * While", {"iF = 3;", "FOR = 2;", "While = 5;"}, {"y = 13"}, {{"y", {13}}}},
    Case{"for k = 1:2, End = k; end", {}, {}, {{"End", {2}}}});

namespace {

void runScript(uitest::Session& s, const char* script)
{
    s.console->executeScriptLines(QString::fromUtf8(script), QStringLiteral("rules.m"));
}

// Reads the stored scalar instead of the printed text, so the comparisons do not depend on display
// format.
double scriptValue(uitest::Session& s, const char* name)
{
    return s.workspace->getVariable(QString::fromLatin1(name)).data.toDouble();
}

} // namespace

// The same rules in a script run as the editor runs it.
TEST(LanguageRulesScript, HandlesKeepWhatTheyCaptured)
{
    uitest::Session s;
    runScript(s, "a = 2;\nf = @(x) a*x;\na = 3;\ny = f(1);\nmake = @(n) @(x) x + n;\nadd5 = make(5);\n"
                 "z = add5(10);\nc = 10;\ng = @() c + 1;\nclear c\nw = g();\nq = integral(f, 0, 1);\n");
    EXPECT_EQ(scriptValue(s, "y"), 2.0) << s.output().toStdString();
    EXPECT_EQ(scriptValue(s, "z"), 15.0);
    EXPECT_EQ(scriptValue(s, "w"), 11.0);
    // The integral of 2x over [0, 1] is 1; reading the later a = 3 would give 1.5. The tolerance
    // allows for numerical integration.
    EXPECT_NEAR(scriptValue(s, "q"), 1.0, 1e-12);
}

TEST(LanguageRulesScript, ShortCircuitsAndKeywordsAndDivision)
{
    uitest::Session s;
    runScript(s, "v = [];\nif ~isempty(v) && v(1) > 0\n  y = 1;\nelse\n  y = 2;\nend\n"
                 "t = 1 || undefined_name;\niF = 3;\nEnd2 = iF + 1;\nd = 1/0 + (-1/-0);\n");
    EXPECT_EQ(scriptValue(s, "y"), 2.0) << s.output().toStdString();
    EXPECT_EQ(scriptValue(s, "t"), 1.0);
    EXPECT_EQ(scriptValue(s, "End2"), 4.0);
    // Both terms are +Inf only if -0 keeps its sign. Otherwise -1/0 would be -Inf, the sum would
    // be NaN, and this comparison would fail.
    EXPECT_EQ(scriptValue(s, "d"), INFINITY);
}

TEST(LanguageRulesScript, AnErrorStopsTheScriptAtItsLine)
{
    uitest::Session s;
    runScript(s, "y = 1;\nerror('stop here');\ny = 2;\n");
    EXPECT_EQ(scriptValue(s, "y"), 1.0);
    EXPECT_TRUE(s.find(QStringLiteral("stop here")).has_value()) << s.output().toStdString();
    EXPECT_TRUE(s.find(QStringLiteral("Error in rules.m (line 2)")).has_value()) << s.output().toStdString();
}

TEST(LanguageRulesScript, AnErrorInAListStopsTheRestOfItsLine)
{
    uitest::Session s;
    runScript(s, "x = 0;\ny = 1; error('stop here'); y = 2;\nx = 5;\n");
    EXPECT_EQ(scriptValue(s, "y"), 1.0);
    EXPECT_EQ(scriptValue(s, "x"), 0.0);
    EXPECT_TRUE(s.output().contains(QStringLiteral("Error in rules.m (line 2)"))) << s.output().toStdString();
}

TEST(LanguageRulesScript, ANaNConditionStopsTheScript)
{
    uitest::Session s;
    runScript(s, "x = NaN;\nif x\n  y = 1;\nend\nz = 2;\n");
    EXPECT_FALSE(s.workspace->hasVariable(QStringLiteral("y")));
    // The missing z shows that the script stopped. Had NaN merely counted as false, the body would
    // be skipped but z = 2 would still run.
    EXPECT_FALSE(s.workspace->hasVariable(QStringLiteral("z")));
    EXPECT_TRUE(s.find(QString::fromUtf8(kNaNMessage)).has_value()) << s.output().toStdString();
}
