// Statistics, signal-processing, convolution and symbolic commands typed into
// the command window. Values from numpy/scipy/sympy as in the tables of
// tests/commands/signal.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {

constexpr unsigned kRoutes = sessiontest::AllRoutes;

} // namespace

NVR_SESSION_TABLE(SignalCommandsTyped,
    // np.fft.fft([1, 2, 3, 2]) on a workspace variable, command syntax
    Case{"fft x", {"x = [1 2 3 2];"}, {}, {{"ans", {8, -2, 0, -2}, 1, 4}}, {}, {}, kRoutes},
    Case{"median([1,2,3,4])", {}, {}, {{"ans", {2.5}}}, {}, {}, kRoutes},
    Case{"cumsum(v, 2)", {"v = [1 2 3; 4 5 6];"}, {}, {{"ans", {1, 4, 3, 9, 6, 15}, 2, 3}}, {}, {}, kRoutes},
    // centred window: np.mean(x[max(0, j - 1):j + 2]) for x = 1:5
    Case{"movmean(1:5, 3)", {}, {}, {{"ans", {1.5, 2, 3, 4, 4.5}, 1, 5}}, {}, {}, kRoutes},
    Case{"range [1 5 3; 2 2 8]", {}, {}, {{"ans", {1, 3, 5}, 1, 3}}, {}, {}, kRoutes},
    // np.correlate([1, 2, 3], [1, 2, 3], 'full')
    // the lags are an output of [r, lags] = xcorr(v) only
    Case{"xcorr(v)", {"v = [1 2 3];"}, {},
         {{"ans", {3, 8, 14, 8, 3}, 1, 5}}, {"lags 已保存到变量 lags"}, {"lags"}, kRoutes},
    // scipy.signal.windows.hann(5)[1:-1]
    Case{"hanning(n)", {"n = 3;"}, {}, {{"ans", {0.5, 1, 0.5}, 3, 1}}, {}, {}, kRoutes},
    // scipy.signal.butter(2, 0.3)
    Case{"butter(2, 0.3)", {}, {},
         {{"ans", {0.13110643991662593, 0.26221287983325187, 0.13110643991662593}, 1, 3}},
         {"分母系数已保存到变量 a"}, {"a"}, kRoutes, 1e-10},
    // scipy.signal.medfilt([1, 4, 2, 5, 3], 3)
    Case{"medfilt1(v, 3)", {"v = [1 4 2 5 3];"}, {}, {{"ans", {1, 2, 4, 3, 3}, 1, 5}}, {}, {}, kRoutes},
    // scipy.signal.convolve2d([[1, 2], [3, 4]], np.ones((2, 2)))
    Case{"conv2(A, ones(2))", {"A = [1 2; 3 4];"}, {}, {{"ans", {1, 4, 3, 3, 10, 7, 2, 6, 4}, 3, 3}}, {}, {}, kRoutes},
    // scipy.stats.norm.cdf(1.96)
    Case{"normcdf 1.96", {}, {}, {{"ans", {0.9750021048517795}}}, {}, {}, kRoutes, 1e-12},
    Case{"kaiser 0", {}, {"Error in kaiser: 窗长度必须大于 0"}, {}, {}, {"ans"}, kRoutes},
    // sympy.expand((x + 1)*(x - 1)), sympy.diff(sin(x)*x, x)
    Case{"expand '(x+1)*(x-1)'", {}, {"结果: x^2 - 1"}, {}, {}, {}, kRoutes},
    Case{"diff('sin(x)*x', x)", {}, {"结果: x*cos(x) + sin(x)"}, {}, {}, {}, kRoutes},
    // The symbolic integral is a value of an assignment and of an expression too.
    Case{"A = int('x^2', 'x')", {}, {"A = \"x^3/3\""}, {}, {}, {"ans"}, kRoutes},
    Case{"s = ['I = ' int('x^2', 'x')]", {}, {"s = \"I = x^3/3\""}, {}, {}, {"ans"}, kRoutes},
    Case{"diff(v)", {"v = [1 4 9 16];"}, {}, {{"ans", {3, 5, 7}, 1, 3}}, {}, {}, kRoutes},
    // An assignment takes the command's result: scipy.signal.windows.hann(5)[1:-1]
    Case{"w = hanning(3)", {}, {}, {{"w", {0.5, 1, 0.5}, 3, 1}}, {}, {}, kRoutes},
    // scipy.stats.ttest_1samp([1.2, 1.1, 1.3, 1.0, 1.2], 1.0).pvalue
    Case{"ttest [1.2,1.1,1.3,1.0,1.2] 1.0", {}, {}, {{"ans", {1}}}, {"p 已保存到变量 p"}, {"p"}, kRoutes, 1e-12},
    // (x**2 + 2*x + 1).subs(x, 3)
    Case{"subs x^2+2*x+1 x 3", {}, {"结果: 16"}, {}, {}, {}, kRoutes},
    // A number no one could print is refused at once, also once substituted.
    Case{"simplify 9^9^9", {}, {"Error in simplify: 符号计算错误: 数字太大，无法写出（超过 4300 位）"}, {}, {}, {},
         kRoutes},
    Case{"subs factorial(x) x 10^7", {}, {"Error in subs: 符号计算错误: 数字太大，无法写出（超过 4300 位）"}, {},
         {}, {}, kRoutes},
    // a quoted payload stays a string: refused as a filter type, nothing stored
    Case{"butter(2, 0.3, '__import__(\"os\")')", {}, {}, {}, {}, {"ans"}, kRoutes});
