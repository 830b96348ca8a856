// Loops typed in the command window whose bodies show nothing run their
// passes compiled (calls of element-wise built-ins included); a pass the compiled way cannot take runs statement by
// statement, and the workspace ends the same either way.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(TypedLoops,
    // sum(range(1, 100001)) in CPython: 5000050000.
    Case{"for i = 1:100000, s = s + i; end", {"s = 0;"}, {}, {{"s", {5000050000.0}}, {"i", {100000}}}},
    // 1/0 is Inf: every pass runs and the sum is Inf.
    Case{"for i = -2:2, s = s + 1/i; end", {"s = 0;"}, {}, {{"s", {INFINITY}}, {"i", {2}}}},
    // realsqrt of a negative is an error here: the passes before it run
    // compiled, the failing pass runs the general way and stops the loop.
    Case{"for i = -2:2, s = s + realsqrt(1 - i); end", {"s = 0;"}, {"realsqrt不支持负数"},
         {{"s", {1.7320508075688772 + 1.4142135623730951 + 1.0 + 0.0}}, {"i", {2}}}},
    // numpy: x[i-1] = x[i-2] + i**2 for i in 2..5 gives [0 4 13 29 54].
    Case{"for i = 2:5, x(i) = x(i - 1) + i ^ 2; end", {"x = zeros(1, 5);"}, {},
         {{"x", {0, 4, 13, 29, 54}, 1, 5}}},
    // A range given as a row, not start:stop.
    Case{"for i = [3 1 2], s = s * 10 + i; end", {"s = 0;"}, {}, {{"s", {312}}, {"i", {2}}}},
    // A subscript past the end grows the row the general way, after the
    // passes before it ran compiled.
    Case{"for i = 1:4, x(i) = i; end", {"x = zeros(1, 3);"}, {}, {{"x", {1, 2, 3, 4}, 1, 4}}},
    // A statement that shows its value keeps the loop statement by statement.
    Case{"for i = 1:2, s = s + i, end", {"s = 0;"}, {"s = 1", "s = 3"}, {{"s", {3}}}},
    // Calls of element-wise built-ins run compiled too. numpy, summed in
    // loop order: s += np.sin(k) * k for k in 1..1000.
    Case{"for k = 1:1000, s = s + sin(k) * k; end", {"s = 0;"}, {}, {{"s", {-100.37485361773122}}, {"k", {1000}}}},
    // np.sum(np.arange(1, 101) % 7)
    Case{"for k = 1:100, m = m + mod(k, 7); end", {"m = 0;"}, {}, {{"m", {297}}}},
    // t += np.sqrt(k) * np.mod(k, 3) + np.abs(np.sin(k)) for k in 1..20
    Case{"for k = 1:20, t = t + sqrt(k) * mod(k, 3) + abs(sin(k)); end", {"t = 0;"}, {}, {{"t", {78.18719503724233}}}},
    // From k = 4 the square root is complex: those passes run the general
    // way. s += abs(np.sqrt(complex(3 - k))) for k in 1..6; r = np.sqrt(-3+0j).
    Case{"for k = 1:6, r = sqrt(3 - k); s = s + abs(r); end", {"s = 0;"}, {},
         {{"s", {6.560477932315067}}, {"r", {0}, 0, 0, {1.7320508075688772}}}},
    // A while loop whose condition calls sqrt: the first n with sqrt(n) >= 30.
    Case{"while sqrt(n) < 30, n = n + 1; end", {"n = 0;"}, {}, {{"n", {900}}}},
    // A variable of a built-in's name is indexed, not called.
    Case{"for k = 1:3, y = sin(k) + 1; end", {"sin = [10 20 30];"}, {}, {{"y", {31}}}},
    // A handle of scalar arithmetic called on every pass, its parameter never
    // left in the workspace. s += math.cos(k/100) - k/100 for k in 1..100.
    Case{"for k = 1:100, s = s + f(k/100); end", {"s = 0;", "f = @(t) cos(t) - t;"}, {},
         {{"s", {33.41654840673435}}}, {}, {"t"}},
    // A handle reads the variables it names when it is called: a changes
    // from pass to pass (2*1 + 2*2 + 2*3).
    Case{"for k = 1:3, a = k; s = s + g(2); end", {"s = 0;", "g = @(t) a*t;"}, {}, {{"s", {12}}}},
    // scipy.optimize.brentq(lambda t: cos(t) - k*t, 0, 1) for k = 1, 2, 3.
    Case{"for k = 1:3, r(k) = fzero(@(t) cos(t) - k*t, [0 1]); end", {"r = zeros(1, 3);"}, {},
         {{"r", {0.7390851332151607, 0.45018361129487355, 0.3167508287712212}, 1, 3}}, {}, {"t"}, sessiontest::AllRoutes, 1e-9},
    // Every output of a solver called on each pass, its function reading a
    // variable the loop changes: the sum of the three roots above (brentq).
    Case{"for k = 1:3, a = k; [x, fv, flag] = fzero(@(t) cos(t) - a*t, [0 1]); s = s + x; end", {"s = 0;"}, {},
         {{"s", {1.5060195732812556}}, {"flag", {1}}, {"x", {0.3167508287712212}}}, {}, {"t"}, sessiontest::AllRoutes,
         1e-9},
    // Dates on every pass, checked against Python's datetime:
    // (datetime.fromordinal(739326 - 366) + timedelta(days=0.4375 + 2)).strftime('%d-%b-%Y %H:%M:%S')
    Case{"for k = 1:3, s = datestr(739326.4375 + k - 1); end, s", {}, {"s = \"17-Mar-2024 10:30:00\""}},
    // ... + timedelta(days=3.4375), strftime('%Y-%m-%d %H:%M:%S'): format 31.
    Case{"for k = 1:3, s = datestr(739326.4375 + k, 31); end, s", {}, {"s = \"2024-03-18 10:30:00\""}},
    // datetime(2024, 3, 18, 10, 30): its date vector.
    Case{"for k = 1:3, w = datevec(739326.4375 + k); end", {}, {}, {{"w", {2024, 3, 18, 10, 30, 0}, 1, 6}}},
    // datetime(2024, 3, 15, 10, 30, 3).toordinal() + 366 + (10*3600 + 30*60 + 3) / 86400
    Case{"for k = 1:3, d = datenum(2024, 3, 15, 10, 30, k); end", {}, {}, {{"d", {739326.4375347223}}}},
    // sum((datetime(2024, 3, 15) + timedelta(days=k)).toordinal() + 366 for k in 1..100)
    Case{"for k = 1:100, t = t + datenum(2024, 3, 15 + k); end", {"t = 0;"}, {}, {{"t", {73937650}}}},
    // The third date is not finite: the loop stops with datevec's error,
    // the row of the pass before it kept (datetime(2024, 3, 17)).
    Case{"for k = [1 2 Inf], w = datevec(739326 + k); end", {}, {}, {{"w", {2024, 3, 17, 0, 0, 0}, 1, 6}}},
    // exist asks the workspace on every pass: a variable, a built-in, nothing.
    Case{"for k = 1:3, z = exist('x') + 10 * exist('sin', 'builtin') + 100 * exist('nothing_here'); end", {"x = 1;"},
         {}, {{"z", {51}}}},
    // A name the loop itself sets is asked about the general way, pass by pass.
    Case{"for k = 1:3, z = exist('k'); end", {}, {}, {{"z", {1}}}},
    // fzero of a handle written in place runs compiled with the loop; every
    // pass gives the single call's root, bit for bit. scipy.optimize.brentq(
    // lambda t: math.cos(t) - t, 0, 1, xtol=1e-300, rtol=4*np.finfo(float).eps).
    Case{"for k = 1:1000, r = fzero(@(t) cos(t) - t, [0 1]); end, same = r == fzero(@(t) cos(t) - t, [0 1]);", {}, {},
         {{"r", {0.7390851332151607}}, {"same", {1}}, {"k", {1000}}}, {}, {"t"}, sessiontest::AllRoutes, 0.0},
    // The same root added up in loop order (100 times, in Python).
    Case{"for k = 1:100, s = s + fzero(@(t) cos(t) - t, [0 1]); end", {"s = 0;"}, {}, {{"s", {73.90851332151605}}},
         {}, {"t"}, sessiontest::AllRoutes, 0.0},
    // A workspace variable read by the handle: sum(brentq(exp(t) - 2, -1, 2) * k for k in 1..50); log(2).
    Case{"for k = 1:50, s = s + k * fzero(@(t) exp(t) - a, [-1 2]); end, r = fzero(@(t) exp(t) - a, -1, 2);",
         {"s = 0;", "a = 2;"}, {}, {{"s", {883.7626552139303}}, {"r", {0.6931471805599453}}}, {}, {"t"},
         sessiontest::AllRoutes, 1e-15},
    // Bare, the root goes to ans; a start point alone (x^3 - 2x - 5 from 2:
    // brentq on [2, 3] gives 2.094551481542327).
    Case{"for k = 1:3, fzero(@(t) cos(t) - t, [0 1]); end", {}, {}, {{"ans", {0.7390851332151607}}}, {}, {"t"},
         sessiontest::AllRoutes, 0.0},
    Case{"for k = 1:3, r = fzero(@(x) x^3 - 2*x - 5, 2); end", {}, {}, {{"r", {2.094551481542327}}}, {}, {"x"},
         sessiontest::AllRoutes, 1e-15},
    // No change of sign: every pass warns, as the single call does.
    Case{"for k = 1:2, r = fzero(@(t) t^2 + 1, [0 1]); end", {}, {"警告: fzero未找到函数变号的区间", "警告: fzero未找到函数变号的区间"},
         {{"r", {NAN}}}});

// The same loops run from a script, as the editor's Run does.
TEST(TypedLoops, ScriptLoopsGiveDatesAndAnswerExist)
{
    uitest::Session s;
    s.console->executeScriptLines(QStringLiteral("x = 1;\nfor k = 1:3\n  s = datestr(739326.4375 + k - 1);\n"
                                                 "  w = datevec(739326.4375 + k);\n  d = datenum(2024, 3, 15, 10, 30, k);\n"
                                                 "  z = exist('x') + exist('y');\nend\ns\n"),
                                  QStringLiteral("dates.m"));
    EXPECT_TRUE(s.find(QStringLiteral("s = \"17-Mar-2024 10:30:00\"")).has_value()) << s.output().toStdString();
    WorkspaceStore* store = s.workspace->store();
    sessiontest::checkVar(store, {"w", {2024, 3, 18, 10, 30, 0}, 1, 6}, 1e-12, "script");
    sessiontest::checkVar(store, {"d", {739326.4375347223}}, 1e-12, "script");
    sessiontest::checkVar(store, {"z", {1}}, 1e-12, "script");
}

// fzero in a script's loop: the single call's root (brentq's, as above).
TEST(TypedLoops, ScriptLoopsFindTheSingleCallsRoot)
{
    uitest::Session s;
    s.console->executeScriptLines(QStringLiteral("s = 0;\nfor k = 1:100\n  r = fzero(@(t) cos(t) - t, [0 1]);\n"
                                                 "  s = s + r;\nend\nsame = r == fzero(@(t) cos(t) - t, [0 1]);\n"),
                                  QStringLiteral("roots.m"));
    WorkspaceStore* store = s.workspace->store();
    sessiontest::checkVar(store, {"r", {0.7390851332151607}}, 0.0, "script");
    sessiontest::checkVar(store, {"s", {73.90851332151605}}, 0.0, "script");
    sessiontest::checkVar(store, {"same", {1}}, 0.0, "script");
}
