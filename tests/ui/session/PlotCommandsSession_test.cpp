// Plot, integration, optimisation and Python-package commands typed into
// the command window on every route. Values are SciPy's (oracle calls in
// the comments); plot commands store nothing in "ans".
#include "SessionRoutes.h"

using sessiontest::Case;
using sessiontest::Var;

namespace {

constexpr unsigned kRoutes = sessiontest::NotYetInBlock;
constexpr unsigned kAlone = sessiontest::Alone;

} // namespace

NVR_SESSION_TABLE(
    PlotCommandsSession,
    // scipy.integrate.quad(np.sin, 0, np.pi) -> 2.0
    Case{"integral(@(x) sin(x), 0, pi)", {}, {"ans = 2"}, {{"ans", {2.0}}}, {}, {}, kRoutes},
    // scipy.integrate.quad(lambda x: np.exp(-x**2), 0, 1) -> 0.7468241328124271
    Case{"quad(@(x) exp(-x.^2), 0, 1)", {}, {"ans = 0.7468"}, {{"ans", {0.7468241328124271}}}, {}, {}, kRoutes},
    // scipy.integrate.dblquad(lambda y, x: x*y, 0, 1, 0, 1) -> 0.25
    Case{"integral2(@(x,y) x.*y, 0, 1, 0, 1)", {}, {"ans = 0.2500"}, {{"ans", {0.25}}}, {}, {}, kRoutes},
    // scipy.integrate.cumulative_trapezoid([0,1,4,9,16], initial=0) -> [0, .5, 3, 9.5, 22]
    Case{"cumtrapz([0,1,4,9,16])", {}, {}, {{"ans", {0, 0.5, 3, 9.5, 22}, 1, 5}}, {}, {}, kRoutes},
    // the language's order: cumtrapz(X, Y); cumulative_trapezoid([0,1,4], x=[0,1,3]) -> [0, .5, 5.5]
    Case{"cumtrapz(t, y)", {"t = [0 1 3];", "y = [0 1 4];"}, {}, {{"ans", {0, 0.5, 5.5}, 1, 3}}, {}, {}, kAlone},
    // scipy.optimize.brentq(lambda x: cos(x) - x, 0, 1, xtol=1e-15) -> 0.7390851332151607
    Case{"fzero(@(x) cos(x)-x, 0.5)", {}, {"ans = 0.7391"}, {{"ans", {0.7390851332151607}}}, {}, {}, kRoutes},
    // scipy.optimize.minimize(lambda v: sum((v - [1, 2])**2), [0, 0], method='Nelder-Mead') -> [1, 2]
    Case{"fminsearch(@(x) sum((x-[1 2]).^2), [0 0])", {}, {}, {{"ans", {1.0, 2.0}, 1, 2}}, {}, {}, kRoutes, 1e-3},
    // scipy.optimize.linprog([-1,-1], A_ub=[[1,2],[-1,2]], b_ub=[2,1], bounds=(0, None)) -> [2, 0], -2
    Case{"linprog([-1 -1], [1 2; -1 2], [2;1], [], [], [0;0])", {}, {"最小目标值: -2"}, {{"ans", {2.0, 0.0}, 2, 1}},
         {}, {}, kRoutes},
    // scipy.optimize.nnls([[1,2],[3,4]], [1,1]) -> [0, 0.3]
    Case{"lsqnonneg([1 2;3 4], [1;1])", {}, {}, {{"ans", {0.0, 0.3}, 2, 1}}, {}, {}, kRoutes},
    // hostile handle bodies are refused before anything runs
    Case{"integral(@(x) __import__('os'), 0, 1)", {}, {"Error in integral: 函数表达式含有不允许的内容: 'os')"}, {}, {},
         {"ans"}, kRoutes},
    Case{"fzero(@(x) x.__class__, 1)", {}, {}, {}, {}, {"ans"}, kRoutes},
    // plots: workspace values sent as data, nothing stored in ans
    Case{"plot([1 2 3],[1 4 9])", {}, {">>> Starting plot execution..."}, {}, {}, {"ans"}, kRoutes},
    Case{"plot(x, y, 'r--')", {"x = [1 2 3];", "y = x.^2;"}, {">>> Starting plot execution..."}, {}, {}, {"ans"},
         kAlone},
    Case{"hold on", {}, {"Hold: on"}, {}, {}, {"ans"}, kRoutes},
    Case{"hold off", {}, {"Hold: off"}, {}, {}, {"ans"}, kRoutes},
    Case{"title('My plot')", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"xlim([0 10])", {}, {"X轴范围已设置为: [0, 10]"}, {}, {}, {"ans"}, kRoutes},
    Case{"ylim(lo, hi)", {"lo = -1;", "hi = 1;"}, {"Y轴范围已设置为: [-1, 1]"}, {}, {}, {"ans"}, kAlone},
    Case{"subplot(2, 1, 1)", {}, {">>> Creating subplot..."}, {}, {}, {"ans"}, kRoutes},
    Case{"subplot(2, 1, 9)", {}, {"Error in subplot: subplot 的位置超出范围"}, {}, {}, {"ans"}, kRoutes},
    Case{"plot(nosuchvariable)", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"plotmode", {}, {"Current plot mode: independent"}, {}, {}, {}, kRoutes},
    // Python packages: checked names, argument lists, no network needed
    Case{"install http://example.invalid/evil.whl", {},
         {"Error in install: Invalid package specifier refused: 'http://example.invalid/evil.whl' (expected a "
          "package name with an optional version, e.g. numpy or numpy==1.26.4)"},
         {}, {}, {}, kRoutes},
    Case{"install numpy 1.0 extra", {}, {"Error in install: install requires package name"}, {}, {}, {}, kRoutes},
    Case{"install numpy", {}, {"=== Python包安装向导 ===", "📦 准备安装包: numpy"}, {}, {}, {}, kRoutes},
    Case{"pkg numpy", {}, {"=== Python包检查 ==="}, {}, {}, {}, kRoutes},
    Case{"pysetup path", {}, {"Nuvrel按以下顺序查找Python:"}, {}, {}, {}, kRoutes},
    Case{"pysetup PATH", {}, {"未知选项。用法: pysetup [install|path|packages]"}, {}, {}, {}, kRoutes});
