/*
 * Runs the equation and least-squares solvers on small problems with known answers: fsolve,
 * lsqnonlin, lsqcurvefit, lsqlin and lsqnonneg. Each row is a call written as text, and the data
 * macros are string literals that the compiler joins into that text, so one data set can feed
 * several solvers. The first table holds the minimisers, the second the further outputs and exit
 * flags, the third the codes and messages of refused calls. Some problems are posed to two solvers
 * with the same expected numbers, so changing a macro means recomputing the expected values in
 * both the first and the second table.
 */
#include "../BuiltinCaseTables.h"

// Equations and least squares. Expected values from scipy.optimize under
// /usr/bin/python3 (fsolve, least_squares, curve_fit, nnls) and
// numpy.linalg.lstsq, or exact.

namespace {

using builtincases::ErrorCase;
using builtincases::OutputsCase;
using builtincases::ValueCase;

// The residuals p(1)*exp(p(2)*t) - y written out for t = 0..4, with the five values of Y_ typed in
// again; the first entry has no exp because exp(0) = 1. The lsqcurvefit row that uses Y_ expects
// the same [5.005..., -0.4908...], so the two copies of the data must change together.
#define EXPRES_ "@(p) [p(1) - 5.0; p(1)*exp(p(2)) - 3.1; p(1)*exp(2*p(2)) - 1.8; p(1)*exp(3*p(2)) - 1.2; p(1)*exp(4*p(2)) - 0.7]"
// Five values, to match the [0 1 2 3 4] typed in the rows that use it; lsqcurvefit refuses xdata
// and ydata of different lengths.
#define Y_ "[5.0 3.1 1.8 1.2 0.7]"
// Has as many entries as YD_, since the line-fit residual subtracts the two elementwise. The
// brackets belong to the macro, so a ' pasted after it transposes the whole vector.
#define XD_ "[0 1 2 3 4 5]"
// Nearly linear data: the line fit leaves a sum of squares of 0.12819..., and the quadratic fit
// gets a leading coefficient of only 0.00179.
#define YD_ "[1.0 1.9 3.2 4.1 4.8 6.2]"

// The answer takes the shape of x0, a row for [1 0.5] and a column for [-5; -5], while lsqlin and
// lsqnonneg give columns. Active bounds must be solved for, not clipped: lsqlin on [1 0; 0 1; 1
// 1], [2; -1; 1] fits exactly at [2, -1], but with x >= 0 the second unknown stays at 0 and the
// first minimises (x-2)^2 + (x-1)^2, giving 1.5 rather than 2. Likewise p(2) stops at -0.4 in the
// bounded exponential fit and p(1) moves to 4.706. For [1 1; 1 1], [2; 2] any x1 + x2 = 2 fits,
// and [1, 1] is the one of least norm.
NVR_VALUE_TABLE(EquationsAndLeastSquares,
    // fsolve([x0^2+x1^2-4, x0-x1], [1, 0.5]) -> [sqrt 2, sqrt 2]
    ValueCase{"fsolve(@(x) [x(1)^2 + x(2)^2 - 4; x(1) - x(2)], [1 0.5])", {{1.4142135623730951, 1.4142135623730951}}, 1e-8},
    // fsolve([2x0-x1-exp(-x0), -x0+2x1-exp(-x1)], [-5, -5]) -> 0.5671432904097838 twice
    ValueCase{"fsolve(@(x) [2*x(1)-x(2)-exp(-x(1)); -x(1)+2*x(2)-exp(-x(2))], [-5; -5])",
              {{0.5671432904097838}, {0.567143290409784}}, 1e-8},
    ValueCase{"fsolve(@(x) x^2 - 4, 1)", {{2}}, 1e-8},
    // least_squares(method='lm') of the Rosenbrock residuals -> [1, 1]
    ValueCase{"lsqnonlin(@(x) [10*(x(2)-x(1)^2); 1-x(1)], [-1.2 1])", {{1, 1}}, 1e-7},
    // a line through the data: np.linalg.lstsq -> [0.9904761904761901, 1.0171428571428573]
    ValueCase{"lsqnonlin(@(p) p(1) + p(2)*" XD_ " - " YD_ ", [0 0])", {{0.9904761904761905, 1.0171428571428571}}, 1e-8},
    // least_squares(p0*exp(p1*t)-y, [1,-1]) -> [5.005464367332458, -0.49086026619144246]
    ValueCase{"lsqnonlin(" EXPRES_ ", [1 -1])", {{5.005464367332458, -0.49086026619144246}}, 1e-7},
    // with bounds [0, -0.4] .. [10, 0]: least_squares -> [4.706074132258018, -0.4]
    ValueCase{"lsqnonlin(" EXPRES_ ", [1 -0.2], [0 -0.4], [10 0])",
              {{4.706074132258018, -0.4}}, 1e-7},
    ValueCase{"lsqnonlin(@(x) x - 3, 0, [], 2)", {{2}}, 1e-12},
    // curve_fit(a*exp(b*x), t, y, p0=[1,-1]) -> [5.005464367507428, -0.4908602661760108]
    ValueCase{"lsqcurvefit(@(p, t) p(1)*exp(p(2)*t), [1 -1], [0 1 2 3 4], " Y_ ")", {{5.005464367332458, -0.49086026619144246}}, 1e-7},
    // curve_fit(a x^2 + b x + c); np.linalg.lstsq -> [0.0017857142857140742, 1.0082142857142864, 0.9964285714285706]
    ValueCase{"lsqcurvefit(@(p, x) p(1)*x.^2 + p(2)*x + p(3), [0 0 0], " XD_ ", " YD_ ")",
              {{0.0017857142857142, 1.0082142857142857, 0.9964285714285714}}, 1e-7},
    ValueCase{"lsqcurvefit(@(p, x) p(1)*x.^2 + p(2)*x + p(3), [0; 0; 0], " XD_ "', " YD_ "')",
              {{0.0017857142857142}, {1.0082142857142857}, {0.9964285714285714}}, 1e-7},
    // np.linalg.lstsq and nnls
    ValueCase{"lsqlin([1; 1], [1; 3])", {{2}}, 1e-12},
    ValueCase{"lsqlin([0.0372 0.2869; 0.6861 0.7071; 0.6233 0.6245; 0.6344 0.6170], [0.8587; 0.1781; 0.0747; 0.8405])",
              {{-2.5627465417829733}, {3.1107766131645422}}, 1e-10},
    ValueCase{"lsqlin([1 1; 1 1], [2; 2])", {{1}, {1}}, 1e-12},
    ValueCase{"lsqlin([1 0; 0 1; 1 1], [2; -1; 1], [], [], [], [], [0 0], [])", {{1.5}, {0}}, 1e-9},
    ValueCase{"lsqnonneg(eye(2), [1; -1])", {{1}, {0}}, 1e-12},
    ValueCase{"lsqnonneg([0.0372 0.2869; 0.6861 0.7071; 0.6233 0.6245; 0.6344 0.6170], [0.8587; 0.1781; 0.0747; 0.8405])",
              {{0}, {0.6929343971302934}}, 1e-10},
    // clipping the unconstrained answer [1.7333, -0.85, -0.6667] would give [1.7333, 0, 0]; nnls -> [0.8333, 0, 0]
    ValueCase{"lsqnonneg([1 2 0; 0 1 1; 1 0 1; 2 1 1], [1; -2; 3; 0.5])", {{0.8333333333333335}, {0}, {0}}, 1e-10},
    ValueCase{"lsqnonneg([1 0; 0 1; 1 1], [2; -1; 1])", {{1.5}, {0}}, 1e-10},
    // Many passes, columns leaving and coming back: nnls(sin(i*j + i), cos(i)),
    // i = 1..200, j = 1..60, 44 positive -> sum 1.6111992604665786, residual
    // 5.765643334252529; 30 rows and 40 columns, i = 1..30, j = 1..40,
    // d = i/7 -> sum 154.9996445333511 (30 positive, an exact fit).
    ValueCase{"sum(lsqnonneg(sin((1:200)' * (1:60) + (1:200)'), cos(1:200)'))", {{1.6111992604665786}}, 1e-10},
    ValueCase{"norm(sin((1:200)' * (1:60) + (1:200)') * lsqnonneg(sin((1:200)' * (1:60) + (1:200)'), cos(1:200)') "
              "- cos(1:200)')",
              {{5.765643334252529}}, 1e-10},
    ValueCase{"sum(lsqnonneg(sin((1:30)' * (1:40) + (1:30)'), (1:30)'/7))", {{154.9996445333511}}, 1e-10},
    // No unknowns: an empty answer; no equations: the minimum norm, zero.
    ValueCase{"lsqlin(ones(3,0), ones(3,1))", {}},
    ValueCase{"lsqlin(ones(1,0), -2^31)", {}},
    ValueCase{"lsqlin(zeros(0,2), zeros(0,1))", {{0}, {0}}},
    ValueCase{"lsqnonneg(ones(3,0), ones(3,1))", {}},
    ValueCase{"lsqnonneg(zeros(0,2), zeros(0,1))", {{0}, {0}}});

// The names in the second field pick which outputs are read, and the expected values follow in
// that order. Flag 1 goes with a solved problem and 0 with a run cut off by MaxIter = 1. fsolve
// gives -2 when it settles where F is not zero: x^2 + 1 is smallest at x = 0, where it is still 1.
NVR_OUTPUTS_TABLE(LeastSquaresOutputs,
    // least_squares(...).cost * 2 is the resnorm
    OutputsCase{"[x, resnorm, residual, flag] = lsqnonlin(@(p) p(1) + p(2)*" XD_ " - " YD_ ", [0 0])",
                {"resnorm", "flag"}, {{{0.12819047619047638}}, {{1}}}, 1e-8},
    OutputsCase{"[x, resnorm, residual, flag] = lsqcurvefit(@(p, t) p(1)*exp(p(2)*t), [1 -1], [0 1 2 3 4], " Y_ ")",
                {"resnorm", "flag"}, {{{0.009738445844197535}}, {{1}}}, 1e-7},
    OutputsCase{"[x, fval, flag] = fsolve(@(x) x^2 - 4, 1)", {"x", "fval", "flag"}, {{{2}}, {{0}}, {{1}}}, 1e-8},
    // x^2 + 1 has no real zero: the smallest |F| is reached but not 0.
    OutputsCase{"[x, fval, flag] = fsolve(@(x) x^2 + 1, 1)", {"flag"}, {{{-2}}}},
    OutputsCase{"[x, fval, flag] = fsolve(@(x) [x(1)^2 + x(2)^2 - 4; x(1) - x(2)], [1 0.5], optimset('MaxIter', 1))",
                {"flag"}, {{{0}}}},
    OutputsCase{"[x, resnorm, residual, flag] = lsqnonlin(@(x) [10*(x(2)-x(1)^2); 1-x(1)], [-1.2 1], [], [], optimset('MaxIter', 1))",
                {"flag"}, {{{0}}}});

// Code 4 marks arguments refused as given, and code 5 a function whose returned values cannot be
// used. So Inf inside xdata gives 4, while the finite xdata [0 1 2] under log(t) gives 5, because
// the model is -Inf at t = 0. One bad component is enough: [x - 1; Inf*x] at 1 starts with a
// finite 0 and is still refused. Orientation counts as well: d = [1 3] has two values for a C of
// two rows, but as a row it does not match.
NVR_ERROR_TABLE(LeastSquaresMessages,
    ErrorCase{"fsolve(@(x) x)", 4, "fsolve函数需要至少2个参数: fsolve(fun, x0)"},
    // Undefined values at the start point and NaN data are refused.
    ErrorCase{"fsolve(@(x) NaN, 1)", 5, "目标函数在初始点返回未定义的值(NaN或Inf)，fsolve无法继续"},
    ErrorCase{"fsolve(@(x) [x - 1; Inf*x], 1)", 5, "目标函数在初始点返回未定义的值(NaN或Inf)，fsolve无法继续"},
    ErrorCase{"lsqnonlin(@(x) log(x) - 2, 0)", 5, "目标函数在初始点返回未定义的值(NaN或Inf)，lsqnonlin无法继续"},
    ErrorCase{"lsqcurvefit(@(p, t) p(1)*t, 1, [1 2 3], [1 NaN 3])", 4, "xdata和ydata不能含NaN或Inf"},
    ErrorCase{"lsqcurvefit(@(p, t) p(1)*t, 1, [1 Inf 3], [1 2 3])", 4, "xdata和ydata不能含NaN或Inf"},
    ErrorCase{"lsqcurvefit(@(p, t) p(1)*log(t), 1, [0 1 2], [1 2 3])", 5, "目标函数在初始点返回未定义的值(NaN或Inf)，lsqcurvefit无法继续"},
    ErrorCase{"fsolve(@(x) x, [])", 4, "x0必须是向量或标量"},
    ErrorCase{"fsolve(@(x) 'a', 1)", 5, "函数返回值无法转换为向量: @(x) 'a'"},
    ErrorCase{"lsqnonlin(@(x) x)", 4, "lsqnonlin函数需要至少2个参数: lsqnonlin(fun, x0)"},
    ErrorCase{"lsqnonlin(@(x) x, [1 2], [0 0 0])", 4, "lb长度必须与x0一致"},
    ErrorCase{"lsqnonlin(@(x) x, [1 2], [], 1)", 4, "ub长度必须与x0一致"},
    ErrorCase{"lsqcurvefit(@(p, x) p*x, 1, [1 2])", 4, "lsqcurvefit函数需要至少4个参数: lsqcurvefit(fun, x0, xdata, ydata)"},
    ErrorCase{"lsqcurvefit(@(p, x) p*x, 1, [1 2], [])", 4, "ydata必须是非空向量"},
    ErrorCase{"lsqcurvefit(@(p, x) p*x, 1, [1 2], [1 2 3])", 4, "xdata和ydata的长度必须一致"},
    ErrorCase{"lsqcurvefit(@(p, x) p*x(1:3), 1, [1 2 3 4 5], [1 2 3 4 5])", 5, "模型输出大小(3)与ydata大小(5)不匹配"},
    ErrorCase{"lsqlin([1; 1])", 4, "lsqlin函数需要至少2个参数: lsqlin(C, d)"},
    ErrorCase{"lsqnonneg([1; 1])", 4, "lsqnonneg函数需要至少2个参数: lsqnonneg(C, d)"},
    ErrorCase{"lsqlin('a', 1)", 4, "C必须是矩阵"},
    ErrorCase{"lsqlin([1; 1], 'a')", 4, "d必须是向量"},
    ErrorCase{"lsqlin([1; 1], [1 3])", 4, "C和d的维度不匹配"},
    ErrorCase{"lsqnonneg([1; 1], [1; 2; 3])", 4, "C和d的维度不匹配"});

}  // namespace
