// Handles typed into the command window, alone, in a loop and from a script:
// each call binds its parameters for the body only, so the workspace keeps
// its own values of those names (or lacks them) afterwards.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {

const char* const kA = "A = [1 2; 3 4];";
const char* const kX = "x = 7;";
const char* const kF = "f = @(x) x + numel(A);";

}  // namespace

NVR_SESSION_TABLE(HandleScopes,
    Case{"f(2)", {kA, kX, kF}, {"ans = 6"}, {{"x", {7}}, {"ans", {6}}}},
    Case{"y = f(x)", {kA, kX, kF}, {"y = 11"}, {{"x", {7}}, {"y", {11}}}},
    Case{"g = @(t) f(t) * 2; y = g(3)", {kA, kX, kF}, {"y = 14"}, {{"x", {7}}}, {}, {"t"}},
    Case{"h = @(sin) sin * 2 + numel(A); y = h(5) + sin(0)", {kA}, {"y = 14"}, {{"y", {14}}}, {}, {"sin"}},
    Case{"c = @(u) clear('A'); c(1); y = numel(A)", {kA}, {"y = 4"}, {{"A", {1, 3, 2, 4}, 2, 2}}, {}, {"u"}},
    Case{"e = @(t) t + nothere; e(1)", {kX}, {"Undefined function or variable 'nothere'"}, {{"x", {7}}}, {},
         {"t"}},
    Case{"for k = 1:3, y(k) = f(k); end", {kA, kX, kF}, {}, {{"y", {5, 6, 7}, 1, 3}, {"x", {7}}}},
    Case{"for k = 1:3, y(k) = f(x + k); end", {kA, kX, kF}, {}, {{"y", {12, 13, 14}, 1, 3}, {"x", {7}}}},
    Case{"q = integral(@(x) x.^2 + 0*numel(A), 0, 1)", {kA, kX}, {"q = 0.3333"}, {{"q", {1.0 / 3}}, {"x", {7}}}},
    // scipy.optimize.brentq(lambda t: np.cos(t) - t, 0, 1)
    Case{"r = fzero(@(t) cos(t) - t + 0*numel(A), [0 1]);", {kA}, {}, {{"r", {0.7390851332151607}}}, {}, {"t"},
         sessiontest::AllRoutes, 1e-10},
    Case{"[tt, yy] = ode45(@(t, y) -y + 0*numel(A), [0 1], 1); z = yy(end)", {kA, "y = 3;"}, {},
         {{"z", {0.36787944117144233}}, {"y", {3}}}, {}, {"t"}, sessiontest::AllRoutes, 1e-4});

// A handle keeps m as it was when made (an indexed name, kept beside its
// code); the solvers call it with that m after m changed or went: sqrt(2).
const char* const kM = "m = [1 2 3];";
const char* const kH = "h = @(p) p(1)^2 - m(2);";

NVR_SESSION_TABLE(SolversCallWithKeptValues,
    Case{"x = fzero(h, 1)", {kM, kH, "m = 0;"}, {"x = 1.4142"}, {{"x", {1.4142135623730951}}, {"m", {0}}},
         {}, {"p"}, sessiontest::AllRoutes, 1e-9},
    Case{"x = fsolve(h, 1)", {kM, kH, "m = 0;"}, {"x = 1.4142"}, {{"x", {1.4142135623730951}}, {"m", {0}}},
         {}, {"p"}, sessiontest::AllRoutes, 1e-6},
    Case{"x = fzero(h, 1)", {kM, kH, "clear m"}, {"x = 1.4142"}, {{"x", {1.4142135623730951}}}, {}, {"p", "m"},
         sessiontest::AllRoutes, 1e-9},
    Case{"x = fsolve(h, 1)", {kM, kH, "clear m"}, {"x = 1.4142"}, {{"x", {1.4142135623730951}}}, {}, {"p", "m"},
         sessiontest::AllRoutes, 1e-6});

// The same calls from a script, as the editor's Run does.
TEST(HandleScopes, ScriptCallsLeaveTheWorkspaceItsOwnValues)
{
    uitest::Session s;
    s.console->executeScriptLines(QStringLiteral("A = [1 2; 3 4];\nx = 7;\nf = @(x) x + numel(A);\n"
                                                 "for k = 1:3\n  y(k) = f(k);\nend\n"
                                                 "g = @(t) f(t) * 2;\nz = g(x)\n"
                                                 "q = integral(@(x) x + 0*numel(A), 0, 1);\n"),
                                  QStringLiteral("handles.m"));
    EXPECT_TRUE(s.find(QStringLiteral("z = 22")).has_value()) << s.output().toStdString();
    WorkspaceStore* store = s.workspace->store();
    sessiontest::checkVar(store, {"y", {5, 6, 7}, 1, 3}, 1e-12, "script");
    sessiontest::checkVar(store, {"x", {7}}, 1e-12, "script");
    sessiontest::checkVar(store, {"q", {0.5}}, 1e-12, "script");
    EXPECT_FALSE(store->hasVariable(QStringLiteral("t")));
}
