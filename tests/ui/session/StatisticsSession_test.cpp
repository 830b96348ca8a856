// Statistics, calculus and signal built-ins typed into the command window,
// on every route. Values as in the numpy/scipy tables of tests/builtins.
// Inside a block the statement router still misses these calls; the rows
// run alone and in a list until the routing mend lands.
#include "SessionRoutes.h"

using sessiontest::AllRoutes;
using sessiontest::Case;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

NVR_SESSION_TABLE(StatisticsTyped,
    // Reductions
    Case{"s = sum(A, 2)", {"A = [1 2 3; 4 5 6.5];"}, {}, {{"s", {6, 15.5}, 2, 1}}},
    Case{"m = mean([1 2 3 4])", {}, {}, {{"m", {2.5}}}},
    Case{"sd = std([4 1 3 2]);", {}, {}, {{"sd", {1.2909944487358056}}}},
    Case{"[mx, k] = max([3 7 7 1])", {}, {}, {{"mx", {7}}, {"k", {2}}}},
    // Rows of a matrix column by column: NaN left out, a row of NaN, ties
    Case{"[mr, kr] = max(A, [], 2)", {"A = [1 NaN 3 3; NaN NaN NaN NaN; -5 0 -1 0];"}, {},
         {{"mr", {3, kNaN, 0}, 3, 1}, {"kr", {3, 1, 2}, 3, 1}}},
    Case{"mn = min(B, [], 2)", {"B = [4 2 2; NaN 5 1];"}, {}, {{"mn", {2, 1}, 2, 1}}},
    Case{"mu = mean(C, 2)", {"C = [1 2; 3 5];"}, {}, {{"mu", {1.5, 4}, 2, 1}}},
    Case{"pr = prod(P, 2)", {"P = [1 2 3; 4 NaN 6];"}, {}, {{"pr", {6, kNaN}, 2, 1}}},
    Case{"po = prod(P, 2, 'omitnan')", {"P = [1 2 3; 4 NaN 6];"}, {}, {{"po", {6, 24}, 2, 1}}},
    Case{"an = any(Q, 2)", {"Q = [1 NaN 2; 0 NaN 0];"}, {}, {{"an", {1, 0}, 2, 1}}},
    Case{"al = all(Q, 2)", {"Q = [1 NaN 2; 0 NaN 0];"}, {}, {{"al", {1, 0}, 2, 1}}},
    // Rows long enough to be read over the cores
    Case{"[ml, kl] = max(xl)", {"xl = mod((1:600000) * 0.6180339887498949, 1); xl(400001) = 2; xl(500000) = 2;"}, {},
         {{"ml", {2}}, {"kl", {400001}}}},
    // Just over the length from which a row is read over the cores, the tie
    // in the first half and the last element.
    Case{"[mw, kw] = max(xw)", {"xw = mod((1:2097153) * 0.6180339887498949, 1); xw(1048576) = 3; xw(2097153) = 3;"}, {},
         {{"mw", {3}}, {"kw", {1048576}}}},
    Case{"sl = sum(1:600000)", {}, {}, {{"sl", {180000300000}}}},
    Case{"ts = issorted([1:600000 5])", {}, {}, {{"ts", {0}}}},
    Case{"md = median(v)", {"v = [4 1 3 2];"}, {}, {{"md", {2.5}}}},
    Case{"t = all([1 2; 0 3])", {}, {}, {{"t", {0, 1}, 1, 2}}},
    // Cumulative, order, dependence
    Case{"c = cumsum([1 2 3])", {}, {}, {{"c", {1, 3, 6}, 1, 3}}},
    Case{"[q, i] = sort([3 NaN 1])", {}, {}, {{"q", {1, 3, kNaN}}, {"i", {3, 1, 2}}}},
    Case{"p = prctile([3 1 4 1 5 9 2 6], 50)", {}, {}, {{"p", {3.5}}}},
    Case{"r = corrcoef([1 2 3 4], [2 1 4 3])", {}, {}, {{"r", {1, 0.6, 0.6, 1}, 2, 2}}, {}, {}, AllRoutes, 1e-12},
    Case{"n = histcounts([1 2 2 3 3 3 4 10], 3)", {}, {}, {{"n", {6, 1, 1}}}},
    // Moving windows and missing data
    Case{"w = movmax([1 3 2 5 4], 3)", {}, {}, {{"w", {3, 3, 5, 5, 5}}}},
    Case{"f = fillmissing([NaN 1 NaN NaN 4 NaN], 'previous')", {}, {}, {{"f", {kNaN, 1, 1, 1, 4, 4}}}},
    Case{"z = rmmissing([1 NaN 3])", {}, {}, {{"z", {1, 3}}}},
    // Calculus
    Case{"d = diff([1 4 9 16])", {}, {}, {{"d", {3, 5, 7}}}},
    Case{"[gx, gy] = gradient([1 4 9; 2 5 11])", {}, {}, {{"gx", {3, 3, 4, 4.5, 5, 6}}, {"gy", {1, 1, 1, 1, 2, 2}}}},
    Case{"q2 = integral(@(x) x.^2, 0, 3)", {}, {}, {{"q2", {9}}}, {}, {}, AllRoutes, 1e-10},
    Case{"yi = interp1([1 2 3], [10 20 30], [1.5 4])", {}, {}, {{"yi", {15, kNaN}}}},
    // Signal
    Case{"cv = conv([1 2 3], [1 1])", {}, {}, {{"cv", {1, 3, 5, 3}}}},
    Case{"y = filter(1, [1 -0.5], [1 1 1])", {}, {}, {{"y", {1, 1.5, 1.75}}}},
    Case{"h = hamming(n)", {"n = 3;"}, {}, {{"h", {0.08, 1, 0.08}, 3, 1}}},
    Case{"F = fft([1 2 3 2])", {}, {}, {{"F", {8, -2, 0, -2}}}},
    // scipy.signal.welch(x, fs=2*pi, window=hamming(8), noverlap=4, nfft=8, detrend=False)
    Case{"[P, w] = pwelch(x, 8, 4, 8);", {"x = [0.3 1.2 -0.7 2.1 0.4 -1.5 0.8 1.9 -0.2 0.6 1.1 -0.9 0.5 1.4 -1.2 0.7];"}, {},
         {{"P", {0.18350278945066786, 0.2648507512133021, 0.5980602630125168, 0.6862312655629, 0.0648691137476383}, 5, 1},
          {"w", {0.0, 0.7853981633974483, 1.5707963267948966, 2.356194490192345, 3.141592653589793}, 5, 1}}},
    Case{"[pk, loc] = findpeaks([1 3 2 5 4])", {}, {}, {{"pk", {3, 5}}, {"loc", {2, 4}}}},
    // Refusals print the message
    Case{"quantile([1 2], 1.5)", {}, {"分位数p必须在[0,1]范围内"}});
