// The signal functions' standard conventions and the running-window
// statistics typed into the command window on every route. Values from
// scipy.signal (sawtooth, square, welch, medfilt), scipy.fft (dct with
// norm='ortho', dst type 1 halved), numpy (polyfit residuals, convolve,
// cumulative trapezoids, kron, nonzero in column order).
#include "SessionRoutes.h"

#include <limits>

using sessiontest::Case;

namespace {

// Expected value for a window that holds a NaN. It can sit in a row because near() accepts two
// NaNs as equal and rejects a NaN against a number, where a plain == would fail even on the right
// answer.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Expected values are column-major, so D from dct2 lists D(2,1) = -2.5 before D(1,2) = -1.5. An
// even window reaches one element further back than ahead: movmean(1:6, 4) at element 3 averages 1
// to 4, giving 2.5. At the ends the mov* rows shrink the window, so element 1 averages 1 and 2 to
// 1.5, while medfilt1 pads with zeros: its first window 0, 0, 1, 4 has median 0.5. Rows compare
// with the default tolerance of 1e-12 except detrend, which passes 1e-10 after its route mask.
NVR_SESSION_TABLE(SignalConventionsTyped,
    Case{"d = dct([1 1 1 1])", {}, {}, {{"d", {2, 0, 0, 0}, 1, 4}}},
    Case{"y = dct(x, 5);", {"x = [1 2 3];"}, {},
         {{"y", {2.6832815729997477, 1.3449970239279145, -1.7765783376690447, -0.8312538755549068, 1.0694715564824966}, 1, 5}}},
    Case{"z = idct(dct(x))", {"x = [4 -1 2 7];"}, {}, {{"z", {4, -1, 2, 7}, 1, 4}}},
    Case{"s = dst([1 2 3])", {}, {}, {{"s", {4.82842712474619, -2.0, 0.8284271247461898}, 1, 3}}},
    Case{"D = dct2([1 2; 3 5])", {}, {}, {{"D", {5.5, -2.5, -1.5, 0.5}, 2, 2}}},
    Case{"q = square(t, 50)", {"t = [0 1 pi 4];"}, {}, {{"q", {1, 1, -1, -1}, 1, 4}}},
    Case{"w = sawtooth([0 1 pi])", {}, {}, {{"w", {-1.0, -0.6816901138162093, 0.0}, 1, 3}}},
    Case{"r = rectpuls([-0.5 0 0.5])", {}, {}, {{"r", {1, 1, 0}, 1, 3}}},
    Case{"[p, f] = pwelch(x, 8, 4, 8, 1000);", {"x = [0.3 1.2 -0.7 2.1 0.4 -1.5 0.8 1.9 -0.2 0.6 1.1 -0.9 0.5 1.4 -1.2 0.7];"}, {},
         {{"p", {0.0011529820305029056, 0.0016641063486188964, 0.0037577234573682046, 0.004311718205112067,
                 0.0004075846623889224}, 5, 1},
          {"f", {0.0, 125.0, 250.0, 375.0, 500.0}, 5, 1}}},
    Case{"y = detrend([1 2 4 4 7], 2)", {}, {},
         {{"y", {-0.0857142857142863, -0.05714285714285783, 0.685714285714285, -0.8571428571428577, 0.31428571428571317}, 1, 5}},
         {}, {}, sessiontest::AllRoutes, 1e-10},
    Case{"m = medfilt1(v, 4)", {"v = [1 4 2 5 3];"}, {}, {{"m", {0.5, 1.5, 3, 3.5, 2.5}, 1, 5}}},
    Case{"m = medfilt1([1 NaN 3 4 5], 3, 'omitnan')", {}, {}, {{"m", {0.5, 2, 3.5, 4, 4}, 1, 5}}},
    Case{"a = movmean(1:6, 4)", {}, {}, {{"a", {1.5, 2, 2.5, 3.5, 4.5, 5}, 1, 6}}},
    Case{"b = movsum([1 NaN 3 4], 2)", {}, {}, {{"b", {1, kNaN, kNaN, 7}, 1, 4}}},
    Case{"c = movmax([1 3 2 5 4], 10)", {}, {}, {{"c", {5, 5, 5, 5, 5}, 1, 5}}},
    Case{"e = movmedian([4 1 3 2 8], 4)", {}, {}, {{"e", {2.5, 3, 2.5, 2.5, 3}, 1, 5}}},
    Case{"c = cumtrapz(0.5, [0 1 4 9 16])", {}, {}, {{"c", {0, 0.25, 1.5, 4.75, 11}, 1, 5}}},
    Case{"[r, c, v] = find([0 2; 3 0])", {}, {}, {{"r", {2, 1}, 2, 1}, {"c", {1, 2}, 2, 1}, {"v", {3, 2}, 2, 1}}},
    Case{"k = find([0 1 1 0 1], 2, 'last')", {}, {}, {{"k", {3, 5}, 1, 2}}},
    Case{"K = kron([1 2; 3 4], [1 1])", {}, {}, {{"K", {1, 3, 1, 3, 2, 4, 2, 4}, 2, 4}}});
