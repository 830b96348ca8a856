/*
 * Checks the four solvers that need no constraint rows: fzero for roots, fminbnd on an interval,
 * and fminsearch and fminunc from a start point. Each table entry is a script line with its
 * expected result. Two tables compare answers, the third also reads the function value and exit
 * flag, and the last holds calls that must be refused. Expected points are known minima or roots,
 * so a change of algorithm should keep them within the given closeness, though iteration caps may
 * need another look.
 */
#include "../BuiltinCaseTables.h"

// Expected values from scipy.optimize under /usr/bin/python3 (the oracle
// call is named above each group) or exact.

namespace {

using builtincases::ErrorCase;
using builtincases::OutputsCase;
using builtincases::ValueCase;

// A pair must bracket the root, as [0 2] does with values -2 and 2, while a single start such as
// 1, with value -1, leaves fzero to find the change of sign itself. In the [4 5] case the root is
// the left end, where the function is already 0. The fminbnd case on [1 2] has its minimum on the
// boundary, not at a point of zero slope, and is compared more loosely. For x*exp(x) the slope (1
// + x)*exp(x) vanishes at -1.
NVR_VALUE_TABLE(RootsAndBoundedMinima,
    // brentq(lambda x: x**2-2, 0, 2)
    ValueCase{"fzero(@(x) x^2 - 2, [0 2])", {{1.414213562373095}}, 1e-9},
    // Past two values only the first two count, of a row or a column.
    ValueCase{"fzero(@(x) x^2 - 2, [0 2 -7 9])", {{1.414213562373095}}, 1e-9},
    ValueCase{"fzero(@(x) x^2 - 2, [0; 2; -7])", {{1.414213562373095}}, 1e-9},
    ValueCase{"fzero(@(x) x^2 - 2, 1)", {{1.414213562373095}}, 1e-9},
    ValueCase{"fzero('x^2 - 2', 1)", {{1.414213562373095}}, 1e-9},
    ValueCase{"fzero(@(x) x^2 - 2, 1, 3)", {{1.414213562373095}}, 1e-9},
    ValueCase{"fzero(@(t) t^2 - 2, [0 2], optimset('TolX', 1e-12))", {{1.414213562373095}}, 1e-12},
    // brentq(lambda x: np.cos(x)-x, 0, 1)
    ValueCase{"fzero(@(x) cos(x) - x, [0 1])", {{0.7390851332151612}}, 1e-9},
    ValueCase{"fzero(@cos, 1)", {{1.5707963267948966}}, 1e-9},
    // brentq(lambda x: x**3-2*x-5, 2, 3)
    ValueCase{"fzero(@(x) x^3 - 2*x - 5, 2)", {{2.094551481542327}}, 1e-9},
    // brentq(lambda x: np.exp(x)-3, 0, 2)
    ValueCase{"fzero(@(x) exp(x) - 3, 0)", {{1.0986122886681096}}, 1e-9},
    ValueCase{"fzero(@(x) x - 4, [4 5])", {{4}}},
    // minimize_scalar(..., bounds=..., method='bounded')
    ValueCase{"fminbnd(@(x) (x-3)^2, 0, 5)", {{3.0}}, 1e-6},
    ValueCase{"fminbnd(@sin, 0, 2*pi)", {{4.71238898153218}}, 1e-6},
    ValueCase{"fminbnd(@(x) x*exp(x), -3, 0)", {{-1.0}}, 1e-6},
    ValueCase{"fminbnd(@(x) x, 1, 2)", {{1.0}}, 1e-5},
    ValueCase{"fminbnd(@(x) (x-3)^2, 0, 5, optimset('TolX', 1e-10))", {{3.0}}, 1e-9});

// The answer takes the shape of the start: [-1.2 1] gives a row and [-1.2; 1] a column. A handle
// of two parameters, @(a, b), receives the two values one by one. At [0 2] both slopes of the
// second objective vanish: 2*(0-1) + 2 = 0 and 2*(2-2) + 0 = 0. The last case depends on the row
// being kept during the calls too: x*x' is then the number x(1)^2 + x(2)^2, while for a column it
// would be a 2 by 2 matrix and no objective value.
NVR_VALUE_TABLE(UnconstrainedMinima,
    // minimize(rosen, [-1.2, 1], method='Nelder-Mead') -> [1, 1]
    ValueCase{"fminsearch(@(x) 100*(x(2)-x(1)^2)^2 + (1-x(1))^2, [-1.2 1], optimset('MaxIter', 2000))", {{1, 1}}, 1e-5},
    // minimize(rosen, [-1.2, 1], method='BFGS') -> [1, 1]
    ValueCase{"fminunc(@(x) 100*(x(2)-x(1)^2)^2 + (1-x(1))^2, [-1.2; 1])", {{1}, {1}}, 1e-5},
    // (x0-1)^2+(x1-2)^2+x0*x1: exact minimum [0, 2], f = 1 (BFGS agrees)
    ValueCase{"fminunc(@(x) (x(1)-1)^2 + (x(2)-2)^2 + x(1)*x(2), [0 0])", {{0, 2}}, 1e-6},
    ValueCase{"fminsearch(@(x) (x(1)-1)^2 + (x(2)-2)^2 + x(1)*x(2), [0 0])", {{0, 2}}, 1e-5},
    ValueCase{"fminsearch(@(a, b) (a-1)^2 + (b-2)^2 + a*b, [0 0])", {{0, 2}}, 1e-5},
    // exp(x0)*(4x0^2+2x1^2+4x0x1+2x1+1): minimize(..., [-1, 1]) -> [0.5, -1]
    ValueCase{"fminunc(@(x) exp(x(1))*(4*x(1)^2+2*x(2)^2+4*x(1)*x(2)+2*x(2)+1), [-1 1])", {{0.5, -1}}, 1e-5},
    ValueCase{"fminsearch(@(x) exp(x(1))*(4*x(1)^2+2*x(2)^2+4*x(1)*x(2)+2*x(2)+1), [-1 1])", {{0.5, -1}}, 1e-5},
    ValueCase{"fminsearch(@(x) (x-3)^2, 0)", {{3}}, 1e-6},
    ValueCase{"fminunc(@(x) (x-3)^2 + 1, 0)", {{3}}, 1e-6},
    // A row start point gives a row; the body may use row algebra.
    ValueCase{"fminunc(@(x) x*x' - 2*x(1), [5 5])", {{1, 0}}, 1e-6});

// Flag 1 means converged and 0 stopped on a limit; capped runs list only the flag, as their x is
// just where they stood. MaxFunEvals works as a limit although optimset() has no default for it.
// The objective -exp(x^2) passes -1e20 near x = 6.8, long before it overflows. In the last case
// 0/(x < 5) is 0/1 = 0 below 5 and 0/0 = NaN from there on, so the minimum at 3 stays while larger
// steps meet NaN.
NVR_OUTPUTS_TABLE(SolverOutputs,
    OutputsCase{"[x, fval, flag] = fzero(@(x) x^2 - 2, [0 2])", {"x", "fval", "flag"},
                {{{1.414213562373095}}, {{0}}, {{1}}}, 1e-8},
    OutputsCase{"[x, fval, flag] = fminbnd(@(x) (x-3)^2 + 1, 0, 5)", {"x", "fval", "flag"},
                {{{3}}, {{1}}, {{1}}}, 1e-6},
    OutputsCase{"[x, fval, flag] = fminsearch(@(x) (x(1)-1)^2 + (x(2)+2)^2 + 5, [0 0])", {"x", "fval", "flag"},
                {{{1, -2}}, {{5}}, {{1}}}, 1e-5},
    OutputsCase{"[x, fval, flag] = fminunc(@(x) (x(1)-1)^2 + (x(2)+2)^2 + 5, [0; 0])", {"x", "fval", "flag"},
                {{{1}, {-2}}, {{5}}, {{1}}}, 1e-8},
    // The iteration cap is reached: exit flag 0.
    OutputsCase{"[x, fval, flag] = fminsearch(@(x) 100*(x(2)-x(1)^2)^2 + (1-x(1))^2, [-1.2 1], optimset('MaxIter', 5))",
                {"flag"}, {{{0}}}},
    OutputsCase{"[x, fval, flag] = fminunc(@(x) 100*(x(2)-x(1)^2)^2 + (1-x(1))^2, [-1.2 1], optimset('MaxIter', 3))",
                {"flag"}, {{{0}}}},
    OutputsCase{"[x, fval, flag] = fzero(@(x) x^3 - 2*x - 5, [2 3], optimset('MaxIter', 1))", {"flag"}, {{{0}}}},
    OutputsCase{"[x, fval, flag] = fminbnd(@sin, 0, 6, optimset('MaxIter', 2))", {"flag"}, {{{0}}}},
    OutputsCase{"[x, fval, flag] = fminsearch(@(x) (x-3)^2, 0, optimset('MaxFunEvals', 4))", {"flag"}, {{{0}}}},
    // No change of sign anywhere: NaN with exit flag -6.
    OutputsCase{"[x, fval, flag] = fzero(@(x) x^2 + 1, 1)", {"x", "flag"},
                {{{builtincases::kNaN}}, {{-6}}}},
    // Objectives unbounded below stop with exit flag -3 once they pass -1e20.
    OutputsCase{"[x, fval, flag] = fminsearch(@(x) -exp(x^2), 1)", {"flag"}, {{{-3}}}},
    OutputsCase{"[x, fval, flag] = fminsearch(@(x) x(1) - x(2)^4, [0 1])", {"flag"}, {{{-3}}}},
    OutputsCase{"[x, fval, flag] = fminunc(@(x) -exp(x^2), 1)", {"flag"}, {{{-3}}}},
    // NaN away from the start is the worst value, not a minimum.
    OutputsCase{"[x, fval, flag] = fminsearch(@(x) (x-3)^2 + 0/(x < 5), 0)", {"x", "flag"}, {{{3}}, {{1}}}, 1e-6});

// The number tells where a call failed: undefined_q as an argument gives 1, but inside the
// objective it gives 5, like the other failures met while calling the function. Arguments refused
// for their shape or order give 4, including equal ends in fminbnd, where x1 must be strictly
// smaller. Options must come as a struct, so a bare 'TolX' is refused with or without a value. In
// the last case log(0) is -Inf, which is refused at the start and not taken as a very low minimum.
NVR_ERROR_TABLE(ScalarAndUnconstrainedMessages,
    ErrorCase{"fzero(@(x) x)", 4, "fzero函数需要至少2个参数: fzero(fun, x0)"},
    ErrorCase{"fzero(@(x) x, [])", 4, "初始猜测必须是标量或包含两个元素的向量"},
    ErrorCase{"fzero(@(x) x, 'a')", 4, "初始猜测必须是标量或包含两个元素的向量"},
    ErrorCase{"fzero(@(x) x, undefined_q)", 1, "Undefined function or variable 'undefined_q'"},
    ErrorCase{"fzero(@(x) x - 1, 1, 'TolX', 1e-3)", 4, "无法解析优化选项: 'TolX'"},
    ErrorCase{"fzero(@(x) [x x], 1)", 5, "函数返回值无法转换为标量: @(x) [x x]"},
    ErrorCase{"fzero(@(x, y) x + y, 1)", 5, "函数变量数量与提供的值不匹配: @(x, y) x + y"},
    ErrorCase{"fminbnd(@(x) x, 1)", 4, "fminbnd函数需要至少3个参数: fminbnd(fun, x1, x2)"},
    ErrorCase{"fminbnd(@(x) x, 5, 0)", 4, "x1必须小于x2"},
    ErrorCase{"fminbnd(@(x) x, 1, 1)", 4, "x1必须小于x2"},
    ErrorCase{"fminbnd(@(x) x, 'a', 1)", 4, "x1必须是标量"},
    ErrorCase{"fminbnd(@(x) x, 0, [1 2])", 4, "x2必须是标量"},
    ErrorCase{"fminsearch(@(x) x)", 4, "fminsearch函数需要至少2个参数: fminsearch(fun, x0)"},
    ErrorCase{"fminunc(@(x) x)", 4, "fminunc函数需要至少2个参数: fminunc(fun, x0)"},
    ErrorCase{"fminsearch(@(x) x, [])", 4, "x0必须是向量或标量"},
    ErrorCase{"fminunc(@(x) x, [1 2; 3 4])", 4, "x0必须是向量或标量"},
    ErrorCase{"fminsearch(@(x) [x; x], [1 2])", 5, "函数返回值无法转换为标量: @(x) [x; x]"},
    ErrorCase{"fminunc(@(x) x(1) + undefined_q, [1 2])", 5, "Undefined function or variable 'undefined_q'"},
    ErrorCase{"fminsearch(@(x) x^2, 1, 'TolX')", 4, "无法解析优化选项: 'TolX'"},
    // An objective undefined at the start point is refused.
    ErrorCase{"fminsearch(@(x) NaN, 1)", 5, "目标函数在初始点返回未定义的值(NaN或Inf)，fminsearch无法继续"},
    ErrorCase{"fminunc(@(x) log(x), 0)", 5, "目标函数在初始点返回未定义的值(NaN或Inf)，fminunc无法继续"});

}  // namespace
