// Optimisation built-ins typed into the command window, on every route.
// Values as in the scipy.optimize tables of tests/builtins/optimisation.
#include "SessionRoutes.h"

using sessiontest::Case;
using sessiontest::AllRoutes;

NVR_SESSION_TABLE(OptimisationTyped,
    // brentq(lambda x: x**2-2, 0, 2)
    Case{"r = fzero(@(x) x^2 - 2, [0 2]);", {}, {}, {{"r", {1.414213562373095}}}, {}, {"x"}, AllRoutes, 1e-9},
    Case{"[r, fv, flag] = fzero(@(x) x^2 - 2, 1);", {}, {}, {{"r", {1.414213562373095}}, {"flag", {1}}}, {}, {"x"},
         AllRoutes, 1e-9},
    // A workspace x is left as it was by the calls of the handle.
    Case{"r = fzero(@(x) x^3 - 2*x - 5, 2);", {"x = 7;"}, {}, {{"r", {2.094551481542327}}, {"x", {7}}}, {}, {},
         AllRoutes, 1e-9},
    // Handles held in variables, also one returned by an expression.
    Case{"r = fzero(f, 1);", {"f = @(x) x^2 - 2;"}, {}, {{"r", {1.414213562373095}}}, {}, {}, AllRoutes, 1e-9},
    Case{"m = fminbnd(g, 0, 5);", {"g = @(x) (x-3)^2;"}, {}, {{"m", {3}}}, {}, {}, AllRoutes, 1e-6},
    Case{"m = fminbnd(@(x) (x-3)^2, 0, 5);", {}, {}, {{"m", {3}}}, {}, {}, AllRoutes, 1e-6},
    Case{"p = fminsearch(@(x) (x(1)-1)^2 + (x(2)+2)^2, [0 0]);", {}, {}, {{"p", {1, -2}, 1, 2}}, {}, {},
         AllRoutes, 1e-5},
    Case{"p = fminunc(@(x) 100*(x(2)-x(1)^2)^2 + (1-x(1))^2, [-1.2; 1]);", {}, {}, {{"p", {1, 1}, 2, 1}}, {}, {},
         AllRoutes, 1e-5},
    Case{"[p, fv, flag] = fminsearch(@(x) (x-3)^2, 0, opts);", {"opts = optimset('MaxIter', 3);"}, {},
         {{"flag", {0}}}},
    // Stopping on the iteration cap says so, even with the output suppressed.
    Case{"[p, fv, flag] = fminsearch(@(x) (x-3)^2, 0, optimset('MaxIter', 3));", {},
         {"警告: fminsearch已达到最大迭代次数或函数求值次数，结果未收敛"}, {{"flag", {0}}}},
    Case{"t = optimget(optimset('TolX', 1e-3), 'TolX')", {}, {}, {{"t", {1e-3}}}},
    // A start too large to work on is refused before its values are copied.
    Case{"r = fminsearch(@(x) sum(x), zeros(1e8, 1));", {}, {"fminsearch的起点有100000000个值，所需的工作矩阵超出内存"},
         {}, {}, {"r"}},
    Case{"fgoalattain(-1, zeros(1e8, 1))", {}, {"fgoalattain的起点有100000000个值，所需的工作矩阵超出内存"}},
    Case{"p = fmincon(@(x) (x(1)-1)^2 + (x(2)-2)^2, [0 0], [1 1], 1);", {}, {}, {{"p", {0, 1}}}, {}, {},
         AllRoutes, 1e-6},
    Case{"p = fminimax(@(x) [(x-1)^2, (x+2)^2], 0);", {}, {}, {{"p", {-0.5}}}, {}, {}, AllRoutes, 1e-6},
    Case{"p = fgoalattain(@(x) [x(1)^2+x(2)^2, (x(1)-2)^2+(x(2)-1)^2], [0 0], [1 1], [1 1]);", {}, {},
         {{"p", {1, 0.5}}}, {}, {}, AllRoutes, 1e-5},
    // linprog highs -> [2; 6]; milp -> [2; 2]; SLSQP -> [2/3; 4/3]
    Case{"x = linprog([-3 -5], [1 0; 0 2; 3 2], [4; 12; 18], [], [], [0 0]);", {}, {}, {{"x", {2, 6}, 2, 1}}, {}, {},
         AllRoutes, 1e-9},
    // 80 variables and 60 rows solved within the default 200 pivots, and
    // the multipliers when asked for (scipy highs: fun -56.36582221421389,
    // -sum(ineqlin.marginals) 2.8648777231064115).
    Case{"[x, fv, flag, o, L] = linprog(f, G, h, [], [], -ones(80, 1), 2*ones(80, 1)); s = sum(L.ineqlin);",
         {"G = sin((1:60)' * (1:80) + (1:60)'); h = 1 + mod(1:60, 7)'; f = cos(1:80)';"}, {},
         {{"fv", {-56.36582221421389}}, {"flag", {1}}, {"s", {2.8648777231064115}}}, {"linprog已达到最大迭代次数"}, {},
         AllRoutes, 1e-9},
    // Programs without constraint rows: bounds alone, or nothing at all.
    Case{"x = linprog([1 -2], [], [], [], [], [0 -1], [3 4]);", {}, {}, {{"x", {0, 4}, 2, 1}}},
    Case{"[x, fv, flag] = linprog(-1, [], []);", {}, {"警告: linprog的问题无界"}, {{"flag", {-3}}}},
    Case{"[x, fv, flag] = intlinprog(-1, 1, [], [], [], [], 0);", {}, {"警告: intlinprog的问题无界"}, {{"flag", {-3}}}},
    Case{"x = intlinprog([-1 -1], [1 2], [-1 1; 3 2; 2 3], [1; 12; 12], [], [], [0 0], []);", {}, {},
         {{"x", {2, 2}, 2, 1}}},
    // scipy.optimize.milp with free integers: fun = 2, success; no iteration-cap warning.
    Case{"[x, fv, flag] = intlinprog([1 1], [1 2], [-1 -1], -1.5);", {}, {}, {{"fv", {2}}, {"flag", {1}}},
         {"intlinprog已达到最大迭代次数"}},
    Case{"x = quadprog([1 -1; -1 2], [-2; -6], [1 1; -1 2; 2 1], [2; 2; 3], [], [], [0; 0], []);", {}, {},
         {{"x", {2.0 / 3, 4.0 / 3}, 2, 1}}, {}, {}, AllRoutes, 1e-9},
    Case{"z = fsolve(@(x) [x(1)^2 + x(2)^2 - 4; x(1) - x(2)], [1 0.5]);", {}, {},
         {{"z", {1.4142135623730951, 1.4142135623730951}}}, {}, {}, AllRoutes, 1e-8},
    Case{"c = lsqcurvefit(@(p, t) p(1)*exp(p(2)*t), [1 -1], [0 1 2 3 4], [5.0 3.1 1.8 1.2 0.7]);", {}, {},
         {{"c", {5.005464367332458, -0.49086026619144246}}}, {}, {}, AllRoutes, 1e-7},
    Case{"c = lsqnonlin(@(x) [10*(x(2)-x(1)^2); 1-x(1)], [-1.2 1]);", {}, {}, {{"c", {1, 1}}}, {}, {},
         AllRoutes, 1e-7},
    Case{"n = lsqnonneg([1 2 0; 0 1 1; 1 0 1; 2 1 1], [1; -2; 3; 0.5]);", {}, {}, {{"n", {0.8333333333333335, 0, 0}}},
         {}, {}, AllRoutes, 1e-10},
    Case{"l = lsqlin([1; 1], [1; 3])", {}, {}, {{"l", {2}}}},
    // The lambda output holds the multipliers (linprog highs: -ineqlin.marginals).
    Case{"v = L.ineqlin;", {"[x, f, e, o, L] = linprog([-3 -5], [1 0; 0 2; 3 2], [4; 12; 18], [], [], [0 0]);"}, {},
         {{"v", {0, 1.5, 1}, 3, 1}}, {}, {}, AllRoutes, 1e-9},
    Case{"v = L.upper;", {"[x, f, e, o, L] = quadprog([1 -1; -1 2], [-2; -6], [], [], [], [], [0 0], [1 1]);"}, {},
         {{"v", {2, 5}, 2, 1}}, {}, {}, AllRoutes, 1e-9},
    Case{"v = L.ineqlin;", {"[x, f, e, o, L] = fmincon(@(x) (x(1)-1)^2 + (x(2)-2)^2, [0 0], [1 1], 1);"}, {},
         {{"v", {2}}}, {}, {}, AllRoutes, 1e-5},
    // Failures are not successes: a non-convex program, an objective
    // unbounded below.
    Case{"[x, f, flag] = quadprog([1 0; 0 -1], [0; 0]);", {}, {"警告: quadprog检测到非凸问题: H不是半正定矩阵"},
         {{"flag", {-6}}}},
    Case{"[x, f, flag] = fminsearch(@(x) -exp(x^2), 1);", {}, {"警告: fminsearch的问题无界"}, {{"flag", {-3}}}});

// Assigned calls reach the built-ins (a bare call of these names is a
// command of the command registry).
NVR_SESSION_TABLE(OptimisationRefusals,
    Case{"v = fminbnd(@(x) x, 5, 0)", {}, {"x1必须小于x2"}},
    Case{"v = fzero(@(x) x)", {}, {"fzero函数需要至少2个参数: fzero(fun, x0)"}},
    // A function whose number of values changes between iterations is
    // refused, assigned (the built-in) or bare (the command).
    Case{"v = fminimax(@(x) -x * ones(1, 1 + (x > 1.5)), 1)", {}, {"函数值的个数在迭代中改变了（先是1个，后是2个）"}, {}, {}, {"v"}},
    Case{"fminimax(@(x) -x * ones(1, 1 + (x > 1.5)), 1)", {"ans = 42;"}, {"函数值的个数在迭代中改变了（先是1个，后是2个）"},
         {{"ans", {42}}}},
    Case{"v = linprog([1 2], [1 2 3], 3)", {}, {"A与目标函数长度不匹配"}},
    Case{"v = fmincon(@(x) sum(x), [1 2], [1 2; 3 4], 1)", {}, {"约束矩阵与向量维度不匹配"}},
    // NaN and Inf are refused, never solved as numbers.
    Case{"v = fsolve(@(x) NaN, 1)", {}, {"目标函数在初始点返回未定义的值(NaN或Inf)，fsolve无法继续"}, {}, {}, {"v"}},
    Case{"v = linprog([NaN 1], [1 1], 1)", {}, {"目标函数系数不能含NaN或Inf"}, {}, {}, {"v"}},
    Case{"v = linprog([-1 0], [1 1], Inf)", {}, {"约束数据不能含NaN，且只有下界可取-Inf、上界可取Inf"}, {}, {}, {"v"}},
    Case{"v = lsqcurvefit(@(p, t) p(1)*t, 1, [1 2 3], [1 NaN 3])", {}, {"xdata和ydata不能含NaN或Inf"}, {}, {}, {"v"}});
