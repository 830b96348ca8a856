// Filter designs and the envelope with several outputs, and the conditioning
// options, typed into the command window on every route. Values from
// scipy.signal under /usr/bin/python3 (oracle named beside each row).
#include "SessionRoutes.h"

using sessiontest::Case;
using sessiontest::AllRoutes;

NVR_SESSION_TABLE(SignalDesignOutputsTyped,
    // scipy.signal.butter(2, 0.3)
    Case{"[b, a] = butter(2, 0.3)", {}, {},
         {{"b", {0.13110643991662593, 0.26221287983325187, 0.13110643991662593}, 1, 3},
          {"a", {1.0, -0.7477891782585034, 0.27221493792500717}, 1, 3}},
         {}, {"ans"}, AllRoutes, 1e-10},
    // scipy.signal.butter(2, 0.4, btype='highpass'), arguments from variables
    Case{"[num, den] = butter(n, w, 'high');", {"n = 2;", "w = 0.4;"}, {},
         {{"num", {0.39133577250176854, -0.7826715450035371, 0.39133577250176854}, 1, 3},
          {"den", {1.0, -0.3695273773512414, 0.19581571265583306}, 1, 3}},
         {}, {"ans", "a"}, AllRoutes, 1e-10},
    // scipy.signal.cheby1(2, 1, 0.4)
    Case{"[num, den] = cheby1(2, 1, 0.4);", {}, {},
         {{"num", {0.21797879650711316, 0.4359575930142263, 0.21797879650711316}, 1, 3},
          {"den", {1.0, -0.351350980988748, 0.32965591029880126}, 1, 3}},
         {}, {"ans", "a"}, AllRoutes, 1e-10},
    // scipy.signal.cheby2(2, 40, 0.3)
    Case{"[num, den] = cheby2(2, 40, 0.3);", {}, {},
         {{"num", {0.01372899650618155, -0.008689200270501244, 0.013728996506181547}, 1, 3},
          {"den", {1.0, -1.7979752677722867, 0.8167440605141486}, 1, 3}},
         {}, {"ans", "a"}, AllRoutes, 1e-10},
    // scipy.signal.ellip(2, 1, 40, 0.4)
    Case{"[num, den] = ellip(2, 1, 40, 0.4);", {}, {},
         {{"num", {0.22342897973904005, 0.43003664370334155, 0.22342897973904002}, 1, 3},
          {"den", {1.0, -0.3491198251132512, 0.3330117523606038}, 1, 3}},
         {}, {"ans", "a"}, AllRoutes, 1e-10},
    // scipy.signal.bessel(2, 0.3, analog=True, norm='delay')
    Case{"[num, den] = besself(2, 0.3);", {}, {},
         {{"num", {0.27}}, {"den", {1.0, 0.9, 0.27}, 1, 3}}, {}, {"ans", "a"}, AllRoutes, 1e-10},
    // x = [1 3 2 5 4 7 6 2 1 3 0 4], m = x.mean(): m +/- sqrt(np.convolve((x - m)**2, ones(3)/3, 'same'))
    Case{"[up, lo] = envelope(x, 3, 'rms');", {"x = [1 3 2 5 4 7 6 2 1 3 0 4];"}, {},
         {{"up", {4.421287754515134, 4.590667290886255, 4.424972405878458, 4.510376291383091, 5.666666666666666,
                  5.9605091023733685, 6.0, 5.333333333333333, 4.590667290886255, 5.384022449275012,
                  5.059636115266757, 5.057188836352617}, 1, 12},
          {"lo", {1.9120455788181983, 1.7426660424470781, 1.908360927454875, 1.8229570419502417,
                  0.6666666666666665, 0.37282423095996453, 0.33333333333333304, 1.0, 1.7426660424470781,
                  0.9493108840583213, 1.2736972180665755, 1.276144496980716}, 1, 12}},
         {}, {"ans", "lower"}, AllRoutes, 1e-10},
    // the command form keeps "ans" only; the denominator is an output of [b, a] = butter(...)
    Case{"butter(2, 0.3)", {}, {},
         {{"ans", {0.13110643991662593, 0.26221287983325187, 0.13110643991662593}, 1, 3}},
         {"分母系数已保存到变量 a"}, {"a"}, AllRoutes, 1e-10},
    Case{"[b, a] = butter(0, 0.3)", {}, {"butter: 阶数必须为正整数"}, {}, {}, {"b", "a"}},
    // np.correlate(v, v, 'full') for v = [1 2 3]; xcov with the mean removed first
    Case{"[r, L] = xcorr(v);", {"v = [1 2 3];"}, {},
         {{"r", {3, 8, 14, 8, 3}, 1, 5}, {"L", {-2, -1, 0, 1, 2}, 1, 5}}, {}, {"ans", "lags"}},
    Case{"[r, L] = xcov(v, 1);", {"v = [1 2 3];"}, {}, {{"r", {0, 2, 0}, 1, 3}, {"L", {-1, 0, 1}, 1, 3}}, {},
         {"ans", "lags"}},
    // scipy.stats.ttest_1samp([1.2, 1.1, 1.3, 1.0, 1.2], 1.0).pvalue
    Case{"[h, p] = ttest([1.2 1.1 1.3 1.0 1.2], 1.0);", {}, {}, {{"h", {1}}, {"p", {0.03491970667453909}}}, {},
         {"ans"}, AllRoutes, 1e-12},
    // sample autocorrelation of y = [1 3 2 5 4] at lags 0..2
    Case{"[acf, k] = autocorr([1 3 2 5 4], 2);", {}, {}, {{"acf", {1, 0, 0.1}, 3, 1}, {"k", {0, 1, 2}, 3, 1}}, {},
         {"ans", "lags"}},
    // scipy.signal.freqz([1, 1], [1], worN=2): w = [0, pi/2], h = [2, 1-1j]
    Case{"[h, w] = freqz([1 1], 1, 2);", {}, {}, {{"h", {2, 1}, 2, 1, {0, -1}}, {"w", {0, 1.5707963267948966}, 2, 1}}, {},
         {"ans"}});

NVR_SESSION_TABLE(SignalConditioningTyped,
    // k = unique([0, find_peaks(x, distance=2), 11]); CubicSpline(k, x[k])(arange(12))
    Case{"envelope(x, 'peak', 2)", {"x = [1 3 2 5 4 7 6 2 1 3 0 4];"}, {},
         {{"ans", {1.0, 3.0, 4.084812623274162, 5.0, 6.203155818540434, 7.0, 6.666420118343195,
                   5.510848126232741, 4.099852071005918, 3.0, 2.7778599605522682, 4.0}, 1, 12}},
         {"lower 已保存到变量 lower"}, {"lower"}, AllRoutes, 1e-10},
    // The second argument is the polynomial degree, down each column:
    // scipy.signal.detrend(A, axis=0) and type='constant' for A = [[1, 2], [2, 0], [4, 3], [4, 7]]
    // (elements column by column).
    Case{"detrend(A, 1)", {"A = [1 2; 2 0; 4 3; 4 7];"}, {},
         {{"ans", {-0.1, -0.2, 0.7, -0.4, 1.7, -2.1, -0.9, 1.3}, 4, 2}}, {}, {}, AllRoutes, 1e-10},
    Case{"detrend A constant", {"A = [1 2; 2 0; 4 3; 4 7];"}, {},
         {{"ans", {-1.75, -0.75, 1.25, 1.25, -1, -3, 0, 4}, 4, 2}}, {}, {}, AllRoutes, 1e-10},
    Case{"detrend(A, 'constant', 3)", {"A = [1 2; 3 4];"}, {"Error in detrend: detrend 不支持断点参数"}, {}, {}, {"ans"}});
