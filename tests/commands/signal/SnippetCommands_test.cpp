// Signal-processing, statistical-analysis and convolution commands computed
// by numpy/scipy snippets: the stored "ans" (and further results) against the
// real libraries, in both call forms and with workspace variables.
#include "core/NVRComplexMatrix.h"
#include "SignalTestSupport.h"
#include "tests/support/ParamNames.h"

using namespace signaltest;

namespace {

// One command line with the shape and elements "ans" must have. The last three fields have
// defaults, so a row that needs only a looser tolerance still has to spell out nullptr, {} before
// it.
struct Computed {
    const char* line;
    int rows;
    int cols;
    std::vector<double> values;   // row by row
    const char* extra = nullptr;  // a further result: the second output, never stored by the command
    std::vector<double> extraValues = {};
    // Scaled by the larger of 1 and the expected magnitude: 120.0 may be off by 1.2e-8, while an
    // expected 0 or 0.001 gets the plain 1e-10. Rounding residue such as -1.1e-16 in a coefficient
    // therefore does not matter.
    double tol = 1e-10;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Computed; without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Computed& c, std::ostream* os) { *os << c.line; }

class SnippetCommandValues : public ::testing::TestWithParam<Computed>
{
};

// Runs the line as a command and compares "ans"; where a row names a further result, the same line
// is evaluated again as a two-output call and that second output is compared too.
TEST_P(SnippetCommandValues, StoreWhatScipyComputes)
{
    const Computed& c = GetParam();
    RecordingConsole console;
    // Rows may use x as an argument, as the filtfilt one does. The console is new for each row, so
    // results of an earlier row cannot satisfy a later one.
    console.workspace.setVariable(QStringLiteral("x"), MatrixType,
                                  QVariant::fromValue(NVRMatrixDouble({{1, 2, 3, 4, 5, 6, 7, 8}})),
                                  QStringLiteral("1x8"));
    ASSERT_TRUE(run(QString::fromUtf8(c.line), &console)) << transcript(console);
    EXPECT_TRUE(console.errors.isEmpty()) << transcript(console);
    // The ASSERTs inside expectValues leave only that helper, so after a wrong shape the
    // second-output check below still runs and reports its own failures.
    expectValues(stored(console), c.rows, c.cols, c.values, c.tol, c.line);
    // The name in extra is only looked up to show that the command did not store it; the values
    // come from secondOutput, which writes to nvr_first and nvr_second in this same workspace.
    if (c.extra) {
        EXPECT_FALSE(console.workspace.hasVariable(QString::fromUtf8(c.extra))) << c.line;
        // Command syntax is turned into a call first: "butter 3 0.5 high" becomes butter(3, 0.5,
        // 'high'), with the bare word quoted so that it is not read as a variable.
        const Stored extra = secondOutput(console, c.line);
        // Only the number of elements is compared, not rows and columns, so a row and a column
        // with the same elements both pass. The ASSERT also keeps the loop inside extra.values,
        // which is empty when nothing was stored.
        ASSERT_EQ(extra.values.size(), c.extraValues.size()) << c.line;
        for (size_t i = 0; i < c.extraValues.size(); ++i)
            EXPECT_NEAR(extra.values[i], c.extraValues[i], c.tol * std::max(1.0, std::fabs(c.extraValues[i])));
    }
}

// The windows come back as columns. hanning leaves out the zero end points: for length 4 it takes
// the inner samples of a 6-point Hann window, the first being 0.5 * (1 - cos(2 * pi / 5)) =
// 0.3455. bartlett keeps its zeros: with 5 points the values are 1 - |n - 2| / 2, giving 0, 0.5,
// 1, 0.5, 0.
INSTANTIATE_TEST_SUITE_P(
    Windows, SnippetCommandValues,
    ::testing::Values(
        // scipy.signal.windows.hann(6)[1:-1]
        Computed{"hanning(4)", 4, 1, {0.3454915028125263, 0.9045084971874737, 0.9045084971874737, 0.3454915028125263}},
        Computed{"rectwin 3", 3, 1, {1, 1, 1}},
        // np.bartlett(5)
        Computed{"bartlett 5", 5, 1, {0, 0.5, 1, 0.5, 0}},
        // np.kaiser(4, 8.6)
        Computed{"kaiser(4, 8.6)", 4, 1, {0.0013325139979024198, 0.6304119273359405, 0.6304119273359405, 0.0013325139979024198}}),
    nvrtest::namedBy(&Computed::line));

// "ans" is the numerator and the "a" rows check the denominator. Two cutoffs make cheby1 a
// bandpass and double its order, so order 3 gives 7 coefficients. besself is analog: s^3 + 6s^2 +
// 15s + 15 with s replaced by s / 2 and scaled by 8 is s^3 + 12s^2 + 60s + 120, with 120 on top
// for a gain of 1 at zero frequency. The FIR rows take the order, one less than the number of taps
// scipy takes: fir1(10, ...) has 11 taps, which sum to 1.
INSTANTIATE_TEST_SUITE_P(
    FilterDesign, SnippetCommandValues,
    ::testing::Values(
        // scipy.signal.butter(2, 0.3)
        Computed{"butter(2, 0.3)", 1, 3, {0.13110643991662593, 0.26221287983325187, 0.13110643991662593},
                 "a", {1.0, -0.7477891782585034, 0.27221493792500717}},
        // scipy.signal.butter(3, 0.5, 'high')
        Computed{"butter 3 0.5 high", 1, 4, {0.16666666666666669, -0.5, 0.5, -0.16666666666666669},
                 "a", {1.0, -1.1102230246251568e-16, 0.3333333333333333, 0.0}},
        // scipy.signal.cheby1(3, 1, [0.2, 0.4], btype='bandpass')
        Computed{"cheby1(3, 1, [0.2 0.4])", 1, 7,
                 {0.011474656882020874, 0.0, -0.034423970646062625, 0.0, 0.034423970646062625, 0.0, -0.011474656882020874},
                 "a", {1.0, -3.175328798164815, 5.592643988092194, -6.115322222781889, 4.556076371629187, -2.0942827067236434, 0.5397583563966977}},
        // scipy.signal.cheby2(4, 40, 0.3)
        Computed{"cheby2(4, 40, 0.3)", 1, 5,
                 {0.018267424020139672, -0.009311100530913257, 0.02566926612221274, -0.009311100530913255, 0.018267424020139672},
                 "a", {1.0, -2.6566257090265157, 2.8076073961961803, -1.3628990956390827, 0.25549932157008337}},
        // scipy.signal.ellip(2, 1, 40, 0.3)
        Computed{"ellip(2, 1, 40, 0.3)", 1, 3, {0.14447571250105185, 0.26725736994574967, 0.1444757125010518},
                 "a", {1.0, -0.772664486629426, 0.3967410190059744}},
        // scipy.signal.bessel(3, 2.0, analog=True, norm='delay')
        Computed{"besself(3, 2)", 1, 1, {120.0}, "a", {1.0, 12.0, 59.99999999999999, 119.99999999999996}},
        // scipy.signal.firwin(11, 0.3)
        Computed{"fir1(10, 0.3)", 1, 11,
                 {-0.005215537578805756, -0.00804016169677062, 0.013358630903322725, 0.10573868864477398, 0.2405481183953142,
                  0.30722052266433086, 0.2405481183953142, 0.10573868864477398, 0.013358630903322725, -0.00804016169677062,
                  -0.005215537578805756}},
        // scipy.signal.firwin(7, [0.2, 0.5], pass_zero='bandstop')
        Computed{"fir1(6, [0.2 0.5], 'stop')", 1, 7,
                 {0.0265018803123475, 0.0750889670282461, -0.16167853182223813, 1.1201753689632892, -0.16167853182223815,
                  0.07508896702824619, 0.0265018803123475}},
        // scipy.signal.firwin2(7, [0, 0.5, 1], [1, 1, 0])
        Computed{"fir2 6 [0 0.5 1] [1 1 0]", 1, 7,
                 {0.0020248930055272183, -0.03307519388548937, 0.15805538768904617, 0.75, 0.15805538768904606,
                  -0.03307519388548938, 0.0020248930055272213}}),
    nvrtest::namedBy(&Computed::line));

// medfilt1 pads with zeros: the first window of [1 4 2 5 3] is [0 1 4] with median 1, the last [5
// 3 0] with median 3. sgolayfilt takes the degree before the window length, the reverse of
// savgol_filter. detrend with 'constant' subtracts the mean, 18 / 5 = 3.6, so the first element
// becomes -2.6; without it a fitted line goes, 0.8 at the first point, leaving 0.2. resample gives
// 4 * 3 / 2 = 6 samples and decimate 40 / 4 = 10; decimate and chirp are held to 1e-9.
INSTANTIATE_TEST_SUITE_P(
    Conditioning, SnippetCommandValues,
    ::testing::Values(
        // scipy.signal.filtfilt([0.2, 0.3], [1, -0.5], x, padtype='odd', padlen=3) on the workspace x = 1:8
        Computed{"filtfilt([0.2 0.3], [1 -0.5], x)", 1, 8,
                 {1.0917709350585936, 2.0435418701171875, 3.017083740234375, 3.9991674804687505, 4.980834960937501,
                  5.952919921875001, 6.90146484375, 7.8007421875}},
        // scipy.signal.medfilt([1, 4, 2, 5, 3], 3)
        Computed{"medfilt1([1 4 2 5 3], 3)", 1, 5, {1, 2, 4, 3, 3}},
        // even window: np.median of [0 0 1 4], [0 1 4 2], [1 4 2 5], [4 2 5 3], [2 5 3 0]
        Computed{"medfilt1([1;4;2;5;3], 4)", 5, 1, {0.5, 1.5, 3, 3.5, 2.5}},
        // scipy.signal.savgol_filter([1, 3, 2, 5, 4, 7, 6], 5, 2, mode='interp')
        Computed{"sgolayfilt([1 3 2 5 4 7 6], 2, 5)", 1, 7,
                 {1.114285714285714, 2.342857142857143, 3.285714285714284, 3.6285714285714263, 5.371428571428568,
                  6.0857142857142845, 6.228571428571427}},
        // scipy.signal.detrend([1, 2, 4, 4, 7])
        Computed{"detrend([1 2 4 4 7])", 1, 5,
                 {0.20000000000000295, -0.1999999999999975, 0.40000000000000213, -0.9999999999999991, 0.6000000000000005}},
        // scipy.signal.detrend([1, 2, 4, 4, 7], type='constant')
        Computed{"detrend [1;2;4;4;7] constant", 5, 1, {-2.6, -1.6, 0.4, 0.4, 3.4}},
        // scipy.signal.resample_poly([1., 2, 3, 4], 3, 2, window=('kaiser', 5.0))
        Computed{"resample([1 2 3 4], 3, 2)", 1, 6,
                 {1.0006061735537775, 1.8822698981093335, 2.059129453786059, 3.001818520661332, 4.307797172532537, 2.8502940670345}},
        // scipy.signal.decimate(np.arange(40.0) ** 0.5, 4)
        Computed{"decimate(sqrt(0:39), 4)", 1, 10,
                 {0.0003209139014155142, 2.080257909977854, 2.776364374877018, 3.4365985613684957, 3.98514300557098,
                  4.406849900490496, 4.88012384448241, 5.211254136271957, 5.610459360897785, 5.92540313146981}, nullptr, {}, 1e-9},
        // mean + abs(scipy.signal.hilbert(x - mean)) for x = [1 2 3 2 1 0]
        Computed{"envelope([1 2 3 2 1 0])", 1, 6,
                 {2.7583057392117913, 2.7583057392117913, 3.0, 2.7583057392117913, 2.7583057392117913, 2.9999999999999996}},
        // scipy.signal.chirp([0, 0.25, 0.5], 0, 1, 10)
        Computed{"chirp([0 0.25 0.5], 0, 1, 10)", 1, 3, {1.0, -0.3826834323650897, 3.061616997868383e-16}, nullptr, {}, 1e-9}),
    nvrtest::namedBy(&Computed::line));

// x = [1 3 2 5 4 7 6 2 1 3 0 4], m = x.mean()
INSTANTIATE_TEST_SUITE_P(
    EnvelopeAndDetrend, SnippetCommandValues,
    ::testing::Values(
        // m +/- np.sqrt(np.convolve((x - m) ** 2, np.ones(3) / 3, 'same'))
        Computed{"envelope([1 3 2 5 4 7 6 2 1 3 0 4], 'rms', 3)", 1, 12,
                 {4.421287754515134, 4.590667290886255, 4.424972405878458, 4.510376291383091, 5.666666666666666,
                  5.9605091023733685, 6.0, 5.333333333333333, 4.590667290886255, 5.384022449275012, 5.059636115266757,
                  5.057188836352617},
                 "lower",
                 {1.9120455788181983, 1.7426660424470781, 1.908360927454875, 1.8229570419502417, 0.6666666666666665,
                  0.37282423095996453, 0.33333333333333304, 1.0, 1.7426660424470781, 0.9493108840583213,
                  1.2736972180665755, 1.276144496980716}},
        // the same window given first, as envelope(x, wl, 'rms')
        Computed{"envelope([1 3 2 5 4 7 6 2 1 3 0 4], 3, 'rms')", 1, 12,
                 {4.421287754515134, 4.590667290886255, 4.424972405878458, 4.510376291383091, 5.666666666666666,
                  5.9605091023733685, 6.0, 5.333333333333333, 4.590667290886255, 5.384022449275012, 5.059636115266757,
                  5.057188836352617}},
        // k = np.unique(np.r_[0, scipy.signal.find_peaks(x, distance=2)[0], 11]);
        // scipy.interpolate.CubicSpline(k, x[k])(np.arange(12)); the lower line from the peaks of -x
        Computed{"envelope([1 3 2 5 4 7 6 2 1 3 0 4], 2, 'peak')", 1, 12,
                 {1.0, 3.0, 4.084812623274162, 5.0, 6.203155818540434, 7.0, 6.666420118343195, 5.510848126232741,
                  4.099852071005918, 3.0, 2.7778599605522682, 4.0},
                 "lower",
                 {1.0, 1.0998376623376622, 2.0, 3.150162337662338, 4.0, 4.118100649350649, 3.5487012987012987,
                  2.4549512987012987, 1.0, -0.3603896103896106, 0.0, 4.0}},
        Computed{"envelope([1 -3 2], 'abs')", 1, 3, {1, 3, 2}},
        // The second argument is the polynomial degree: x less np.polyfit(t, x, n) for
        // x = [1, 2, 4, 4, 7]; a matrix down each column, as scipy.signal.detrend(A, axis=0)
        // for A = [[1, 2], [2, 0], [4, 3], [4, 7]].
        Computed{"detrend([1 2 4 4 7], 2)", 1, 5,
                 {-0.0857142857142863, -0.05714285714285783, 0.685714285714285, -0.8571428571428577, 0.31428571428571317}},
        Computed{"detrend([1 2 4 4 7], 3)", 1, 5,
                 {0.11428571428571299, -0.45714285714285685, 0.6857142857142842, -0.45714285714286174, 0.11428571428570766},
                 nullptr, {}, 1e-9},
        Computed{"detrend([1 2 4 4 7], 0)", 1, 5, {-2.6, -1.6, 0.4, 0.4, 3.4}},
        // (elements row by row)
        Computed{"detrend([1 2; 2 0; 4 3; 4 7], 1)", 4, 2,
                 {-0.0999999999999992, 1.700000000000001, -0.19999999999999973, -2.099999999999999,
                  0.6999999999999997, -0.899999999999999, -0.40000000000000124, 1.3000000000000007}},
        Computed{"detrend([1 2; 2 0; 4 3; 4 7])", 4, 2,
                 {-0.0999999999999992, 1.700000000000001, -0.19999999999999973, -2.099999999999999,
                  0.6999999999999997, -0.899999999999999, -0.40000000000000124, 1.3000000000000007}},
        // Two rows: a line through each column leaves nothing.
        Computed{"detrend([1 2 4 4; 2 0 3 7], 1)", 2, 4, {0, 0, 0, 0, 0, 0, 0, 0}, nullptr, {}, 1e-12}),
    nvrtest::namedBy(&Computed::line));

// filter2 does not flip its kernel: [1 0] over [1 2 3] gives [0 1 2 3], where convolution would
// give [1 2 3 0]. medfilt2 pads with zeros by default, so a corner window holds five zeros out of
// nine and its median is 0; with 'symmetric' the top left window is 1 1 9, 1 1 9, 4 4 5 and gives
// 4. ordfilt2 counts ranks from 1 and scipy from 0, so 9 here is 8 there, the maximum of a 3 x 3
// window.
INSTANTIATE_TEST_SUITE_P(
    ImageFiltering, SnippetCommandValues,
    ::testing::Values(
        // scipy.signal.correlate2d(magic-like A, Sobel kernel, mode='same')
        Computed{"filter2([1 0 -1; 2 0 -2; 1 0 -1], [1 2 3; 4 5 6; 7 8 9])", 3, 3, {-9, -6, 9, -20, -8, 20, -21, -6, 21}},
        // scipy.signal.correlate2d([[1, 2, 3]], [[1, 0]], mode='full'): correlation, not convolution
        Computed{"filter2([1 0], [1 2 3], 'full')", 1, 4, {0, 1, 2, 3}},
        // scipy.ndimage.median_filter(A, size=(3, 3), mode='constant', cval=0)
        Computed{"medfilt2([1 9 3; 4 5 6; 7 8 2])", 3, 3, {0, 3, 0, 4, 5, 3, 0, 4, 0}},
        // scipy.ndimage.median_filter(A, size=(3, 3), mode='reflect')
        Computed{"medfilt2([1 9 3; 4 5 6; 7 8 2], [3 3], 'symmetric')", 3, 3, {4, 4, 5, 5, 5, 5, 7, 6, 5}},
        // scipy.signal.order_filter(A, np.ones((3, 3)), 8)
        Computed{"ordfilt2([1 9 3; 4 5 6; 7 8 2], 9, ones(3))", 3, 3, {9, 9, 9, 9, 9, 9, 8, 8, 8}},
        // scipy.signal.wiener(A, (3, 3), 0.1)
        Computed{"wiener2([1 9 3; 4 5 6; 7 8 2], [3 3], 0.1)", 3, 3,
                 {1.0120643431635388, 8.934478021978023, 2.9956626506024095, 3.9981404958677684, 5.0, 5.978571428571429,
                  6.956666666666667, 7.950138504155125, 2.00375}}),
    nvrtest::namedBy(&Computed::line));

// The full result has rows + rows - 1 by cols + cols - 1 elements, 'valid' only those where the
// kernel lies wholly inside: 3 - 2 + 1 = 2 each way, the first being 1 + 2 + 4 + 5 = 12. xcorr2
// with one matrix correlates it with itself, so the centre is the sum of squares, 1 + 4 + 9 + 16 =
// 30, and the result is unchanged by a half turn.
INSTANTIATE_TEST_SUITE_P(
    Convolution, SnippetCommandValues,
    ::testing::Values(
        // scipy.signal.convolve2d([[1, 2], [3, 4]], [[1, 1], [1, 1]])
        Computed{"conv2([1 2; 3 4], [1 1; 1 1])", 3, 3, {1, 3, 2, 4, 10, 6, 3, 7, 4}},
        // scipy.signal.convolve2d(A, [[1, 1], [1, 1]], mode='valid')
        Computed{"conv2([1 2 3; 4 5 6; 7 8 9], ones(2), 'valid')", 2, 2, {12, 16, 24, 28}},
        // central part of the full np.convolve([1, 2, 3], [1, 1]) = [1 3 5 3], starting at floor(2 / 2)
        Computed{"conv2([1 2 3], [1 1], 'same')", 1, 3, {3, 5, 3}},
        Computed{"convn([1 2 3], [1 1])", 1, 4, {1, 3, 5, 3}},
        // scipy.signal.correlate2d([[1, 2], [3, 4]], [[1, 2], [3, 4]])
        Computed{"xcorr2([1 2; 3 4])", 3, 3, {4, 11, 6, 14, 30, 14, 6, 11, 4}}),
    nvrtest::namedBy(&Computed::line));

INSTANTIATE_TEST_SUITE_P(
    StatisticalAnalysis, SnippetCommandValues,
    ::testing::Values(
        // scipy.stats.norm.pdf([0, 1, 2], loc=1, scale=2)
        Computed{"normpdf([0 1 2], 1, 2)", 1, 3, {0.17603266338214973, 0.19947114020071635, 0.17603266338214973}},
        // scipy.stats.norm.cdf(1.96)
        Computed{"normcdf 1.96", 1, 1, {0.9750021048517795}},
        // scipy.stats.norm.ppf([0.025, 0.5, 0.975])
        Computed{"norminv([0.025 0.5 0.975])", 1, 3, {-1.9599639845400545, 0.0, 1.959963984540054}},
        // scipy.stats.ttest_1samp([1.2, 1.1, 1.3, 1.0, 1.2], 1.0).pvalue
        Computed{"ttest [1.2,1.1,1.3,1.0,1.2] 1.0", 1, 1, {1}, "p", {0.03491970667453909}},
        // scipy.stats.ttest_ind([1.2, 1.1, 1.3], [1.0, 0.9, 1.1]).pvalue
        Computed{"ttest2([1.2 1.1 1.3], [1.0 0.9 1.1])", 1, 1, {0}, "p", {0.07048399691021993}},
        // scipy.stats.kstest([0.1, -0.4, 1.2, 0.3, -0.8], 'norm').pvalue
        Computed{"kstest([0.1 -0.4 1.2 0.3 -0.8])", 1, 1, {0}, "p", {0.9410860169858752}},
        // scipy.stats.chisquare([10, 20, 30], [20, 20, 20]).pvalue
        Computed{"chi2test([10 20 30], [20 20 20])", 1, 1, {1}, "p", {0.006737946999085468}},
        // np.linalg.lstsq([1 x], y) with x = 1:4, y = [2 4.1 5.9 8.2]
        Computed{"fitlm([1 2 3 4], [2 4.1 5.9 8.2])", 2, 1, {-0.04999999999999853, 2.039999999999999}},
        Computed{"regress([2;4;6], [1;2;3])", 1, 1, {2}},
        // np.percentile(1:9, [25, 75], method='hazen'): 7.25 - 2.75
        Computed{"iqr(1:9)", 1, 1, {4.5}},
        // scipy.stats.kurtosis(A, axis=0, fisher=False)
        Computed{"kurtosis([1 2; 2 5; 3 1; 10 0])", 1, 2, {2.2304, 2.0}},
        // scipy.stats.skew([1, 2, 3, 10])
        Computed{"skewness([1 2 3 10])", 1, 1, {1.0182337649086284}},
        // sum((y_t - m)(y_t+k - m)) / sum((y - m)^2) for y = 1:5, k = 0, 1, 2
        Computed{"autocorr(1:5, 2)", 3, 1, {1.0, 0.4, -0.1}, "lags", {0, 1, 2}},
        // scipy.stats.wilcoxon([1.5, 2.1, -0.3, 4.2, 3.3]).pvalue
        Computed{"signrank([1.5 2.1 -0.3 4.2 3.3])", 1, 1, {0.125}},
        // scipy.stats.mannwhitneyu([1, 2, 3], [4, 5, 6, 7], alternative='two-sided').pvalue
        Computed{"ranksum([1 2 3], [4 5 6 7])", 1, 1, {0.05714285714285714}}),
    nvrtest::namedBy(&Computed::line));

// A command line that must fail, and a piece of the message it must report.
struct Refused {
    const char* line;
    // Matched as a substring, so a row can pin the prefix with the command's name, only the
    // reason, or, as for butter(4, 1.5), only the prefix. The text is decoded as UTF-8, so this
    // source has to stay saved in that encoding.
    const char* error;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.line; }

class SnippetCommandRefusals : public ::testing::TestWithParam<Refused>
{
};

// A refusal has three parts that must hold together: run returns false, "ans" is not created, and
// the expected text is among the reported errors rather than the ordinary output.
TEST_P(SnippetCommandRefusals, FailWithTheirErrorAndStoreNothing)
{
    RecordingConsole console;
    EXPECT_FALSE(run(QString::fromUtf8(GetParam().line), &console));
    // The console is new, so an "ans" here could only be a partial result of the refused line.
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("ans")));
    EXPECT_TRUE(console.errors.join(QLatin1Char('\n')).contains(QString::fromUtf8(GetParam().error)))
        << transcript(console);
}

// Several rows sit right at a limit. A degree of 5 with a window of 5 is refused because the
// degree must be smaller; rank 10 is refused for ones(3), which has 9 elements; decimate refuses
// the factor 1. When adding a limit to a command, put the first refused value here and an accepted
// one in the tables above.
INSTANTIATE_TEST_SUITE_P(
    Table, SnippetCommandRefusals,
    ::testing::Values(
        Refused{"kaiser 0", "Error in kaiser: 窗长度必须大于 0"},
        Refused{"bartlett(-4)", "窗长度必须大于 0"},
        Refused{"butter(4, 0.3, 'notch')", "滤波器类型必须是"},
        Refused{"butter(4, 1.5)", "Error in butter: "},
        Refused{"cheby2(4, 0, 0.3)", "参数无效"},
        Refused{"fir1(0, 0.3)", "滤波器阶数必须为正"},
        Refused{"fir2(30, [0 1], [1 1 0])", "频率和幅值向量长度必须一致且非空"},
        Refused{"detrend([1 2 4 4], 'constant', 2)", "detrend 不支持断点参数"},
        Refused{"detrend([1 2 4 4], -1)", "多项式阶次必须不小于 0"},
        Refused{"sgolayfilt([1 2 3 4 5], 5, 5)", "多项式阶次必须小于窗口长度"},
        Refused{"resample([1 2 3], 0, 2)", "p 和 q 必须为正整数"},
        Refused{"decimate([1 2 3], 1)", "factor 必须大于 1"},
        Refused{"ordfilt2(magic(5), 10, ones(3))", "排序值必须在 1 到 9 之间"},
        Refused{"ordfilt2(magic(5), 1, zeros(3))", "域模板必须包含至少一个非零元素"},
        Refused{"wiener2(magic(5), [3 3], -1)", "噪声参数必须非负"},
        Refused{"medfilt2(magic(5), [3 3], 'circular')", "padopt必须是"},
        Refused{"conv2([1 2], [1 1], 'circular')", "shape必须是"},
        Refused{"filter2([], magic(3))", "滤波核不能为空"},
        Refused{"normpdf(0, 0, -1)", "sigma 必须为正"},
        Refused{"hanning(nosuchvariable + 1)", "参数1无法求值"},
        Refused{"hanning", "参数错误"},
        // The second argument is a degree now, no longer a dimension.
        Refused{"detrend([1 2; 3 4], 1.5)", "多项式阶次必须是整数"},
        Refused{"detrend([1 2; 3 4], 'quadratic')", "去趋势类型必须是 constant, linear 之一"},
        Refused{"envelope([1 2 3], 'spline')", "method必须是"},
        Refused{"envelope([1 2 3], 4, 'analytic')", "不支持 FIR 希尔伯特滤波器长度"}),
    nvrtest::namedBy(&Refused::line));

} // namespace

TEST(SnippetCommandResults, ComplexMatrixIsKeptWhole)
{
    // scipy.signal.hilbert([1, 2, 3, 4]): real part [1 2 3 4], imaginary part [1 -1 -1 1]
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("hilbert([1 2 3 4])"), &console)) << transcript(console);
    NVRComplexMatrix c;
    // Read with toComplexMatrix because stored() holds one real number per element and could not
    // show the imaginary part.
    ASSERT_TRUE(toComplexMatrix(console.workspace.getVariable(QStringLiteral("ans")).data, &c)) << transcript(console);
    ASSERT_EQ(c.rows(), 1);
    ASSERT_EQ(c.cols(), 4);
    const double re[] = {1, 2, 3, 4};
    // By hand: the transform of [1 2 3 4] is 10, -2+2i, -2, -2-2i. Doubling the positive frequency
    // and dropping the negative one leaves 10, -4+4i, -2, 0, whose inverse starts with (4 + 4i) /
    // 4 = 1 + 1i.
    const double im[] = {1, -1, -1, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(c.real()(0, k), re[k], 1e-12);
        EXPECT_NEAR(c.imag()(0, k), im[k], 1e-12);
    }
    // The text says that the imaginary part was dropped; it must not be printed when the complex
    // result is kept.
    EXPECT_FALSE(console.lines.join(QLatin1Char('\n')).contains(QStringLiteral("已丢弃虚部"))) << transcript(console);
}

TEST(SnippetCommandResults, FrequencyResponseGivesTheFrequenciesAsItsSecondOutput)
{
    // scipy.signal.freqz([1], [1], worN=4): h = 1 everywhere, w = k*pi/4
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("freqz(1, 1, 4)"), &console)) << transcript(console);
    expectValues(stored(console), 4, 1, {1, 1, 1, 1}, 1e-12, "freqz");
    // the frequencies are the second output of [h, w] = freqz(...), never a variable of the command's
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("w")));
    // Four points cover the upper half circle from 0 in steps of pi / 4, so the last is 3 * pi / 4
    // and pi itself is not included. Both outputs are columns.
    expectValues(secondOutput(console, "freqz(1, 1, 4)"), 4, 1, {0, M_PI / 4, M_PI / 2, 3 * M_PI / 4}, 1e-12,
                 "freqz w");
}

TEST(SnippetCommandResults, PeriodogramUsesAtLeast256Points)
{
    // scipy.signal.periodogram([1, 2, 3, 4], fs=2*np.pi, window='boxcar', nfft=256, detrend=False)
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("periodogram([1 2 3 4])"), &console)) << transcript(console);
    const Stored p = stored(console);
    // Four samples are padded with zeros to 256, and the one-sided spectrum then has 256 / 2 + 1 =
    // 129 rows. The ASSERT also protects the three indexed reads below.
    ASSERT_EQ(p.rows, 129);
    // The scale uses the 4 real samples, not the padded length: 10^2 / (2 * pi * 4) = 3.9789. The
    // zero frequency is not doubled, while the next ones are, which is why they are about twice as
    // large.
    EXPECT_NEAR(p.values[0], 3.978873577297384, 1e-12);
    EXPECT_NEAR(p.values[1], 7.952954715786724, 1e-12);
    EXPECT_NEAR(p.values[2], 7.93859240477293, 1e-12);
}

// Only the shape is checked, since the drawn values are random: the last two arguments are the
// rows and columns, after the distribution and its two parameters.
TEST(SnippetCommandResults, RandomDrawsTheAskedShape)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("random('normal', 0, 1, 2, 3)"), &console)) << transcript(console);
    const Stored r = stored(console);
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(r.cols, 3);
}

TEST(SnippetCommandResults, SilentRunStoresNothing)
{
    // This test does not go through run(), so it initializes the registry itself before asking for
    // a command by name.
    CommandRegistry::instance().initialize();
    auto command = CommandRegistry::instance().createCommand(QStringLiteral("bartlett"));
    ASSERT_TRUE(command);
    // With a null second argument there is no workspace here to inspect, so the return value is
    // the check: the command must finish and report success.
    EXPECT_TRUE(command->execute(QStringLiteral("bartlett 5"), nullptr));
}
