#include "../core/evaluator/EvaluatorTestSupport.h"

#include "builtins/matrices/RandomSource.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

// Built-ins whose kernels read their operands in place, write each element
// of the result once and split long ones over the cores: char of codes,
// toeplitz, findpeaks, hist and histcounts, and the random streams of randi
// and randperm. Long cases pass the sizes from which the work is split, with
// a telling value (a plateau, NaN, Inf, an extreme) where pieces meet.
// Expected values: scipy.linalg.toeplitz, scipy.signal.find_peaks (where
// no plateau is met) and, under /usr/bin/python3, the definitions written
// out (a plateau's peak at its first sample, a hist bin by a search of its
// edges lo + (hi - lo) * k / n); the random streams are std::mt19937 with
// std::uniform_int_distribution, draw by draw.

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Exact {
    const char* text;
    int rows;
    int cols;
    std::vector<double> columnMajor;
};

inline void PrintTo(const Exact& c, std::ostream* os) { *os << c.text; }

class SplitKernels : public EvaluatorFixture, public ::testing::WithParamInterface<Exact> {};

bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

TEST_P(SplitKernels, GivesExactValues)
{
    const Exact& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    NVRMatrixDouble m;
    if (r.value.userType() == qMetaTypeId<NVRMatrixDouble>())
        m = matrixOf(r);
    else
        m = NVRMatrixDouble(1, 1, r.value.toDouble());
    ASSERT_EQ(m.rows(), c.rows);
    ASSERT_EQ(m.cols(), c.cols);
    const double* got = std::as_const(m).eigen().data();
    for (std::size_t k = 0; k < c.columnMajor.size(); ++k)
        EXPECT_TRUE(same(got[k], c.columnMajor[k])) << "element " << k << ": " << got[k] << " expected "
                                                    << c.columnMajor[k];
}

// Codes to text: a row is judged and written in one pass, as bytes from a
// million characters on; a matrix's rows are joined by newlines (code 10).
INSTANTIATE_TEST_SUITE_P(
    Chars, SplitKernels,
    ::testing::Values(Exact{"size(char(zeros(1, 0)))", 1, 2, {0, 0}}, Exact{"double(char(65))", 1, 1, {65}},
                      Exact{"double(char([72 105]))", 1, 2, {72, 105}},
                      Exact{"double(char([72; 105]))", 1, 3, {72, 10, 105}},
                      Exact{"double(char([65.9 0 65535]))", 1, 3, {65, 0, 65535}},
                      Exact{"double(char(int32([72 105])))", 1, 2, {72, 105}},
                      Exact{"double(char([true false]))", 1, 2, {1, 0}},
                      Exact{"s = char(mod(0:299999, 26) + 97); [numel(s) double(s([1 8192 8193 262144 262145 300000]))]",
                            1, 7, {300000, 97, 98, 99, 108, 109, 108}},
                      Exact{"s = char([mod(0:299998, 26) + 97, 1000]); [numel(s) double(s([1 299999 300000]))]", 1, 4,
                            {300000, 97, 107, 1000}},
                      Exact{"s = char(reshape(mod(0:599999, 26) + 97, 600, 1000)); "
                            "[numel(s) double(s([1 1000 1001 1002 300300 600599]))]",
                            1, 7, {600599, 97, 119, 10, 98, 10, 120}},
                      Exact{"s = char(reshape([mod(0:599998, 26) + 97, 300], 600, 1000)); double(s([1 1001 600599]))",
                            1, 3, {97, 10, 300}},
                      Exact{"s = char(mod(0:1099999, 26) + 97); [numel(s) double(s([1 524288 524289 1100000]))]", 1, 5,
                            {1100000, 97, 120, 121, 114}},
                      Exact{"s = char([300, mod(0:1099998, 26) + 97]); [numel(s) double(s([1 2 1100000]))]", 1, 4,
                            {1100000, 300, 97, 113}},
                      Exact{"s = char([mod(0:1099998, 26) + 97, 300]); double(s([1 1099999 1100000]))", 1, 3,
                            {97, 113, 300}}));

// scipy.linalg.toeplitz(c, r): c down the first column, r along the first
// row, c's first element on the diagonal.
INSTANTIATE_TEST_SUITE_P(
    Toeplitz, SplitKernels,
    ::testing::Values(Exact{"size(toeplitz([]))", 1, 2, {0, 0}}, Exact{"toeplitz(5)", 1, 1, {5}},
                      Exact{"toeplitz(1:3)", 3, 3, {1, 2, 3, 2, 1, 2, 3, 2, 1}},
                      Exact{"toeplitz((1:3)')", 3, 3, {1, 2, 3, 2, 1, 2, 3, 2, 1}},
                      Exact{"toeplitz([1 2 3], [1 4 5 6])", 3, 4, {1, 2, 3, 4, 1, 2, 5, 4, 1, 6, 5, 4}},
                      Exact{"toeplitz([7 2 3], [9 4])", 3, 2, {7, 2, 3, 4, 7, 2}},
                      Exact{"toeplitz([1 NaN 3])", 3, 3, {1, kNaN, 3, kNaN, 1, kNaN, 3, kNaN, 1}},
                      Exact{"toeplitz([-0 1])", 2, 2, {-0.0, 1, 1, -0.0}},
                      Exact{"toeplitz(int32([1 2]))", 2, 2, {1, 2, 2, 1}},
                      Exact{"toeplitz([true false])", 2, 2, {1, 0, 0, 1}},
                      Exact{"toeplitz(1:20, 5)", 20, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
                      Exact{"T = toeplitz((1:20)', [0 7 8]); T(:, 3)'", 1, 20,
                            {8, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
                      Exact{"T = toeplitz(-(1:600), 1:700); [size(T) sum(T(:)) sum(T(:) .* (1:420000)') T(1, 1) "
                            "T(600, 700) T(600, 1) T(17, 18) T(16, 700)]",
                            1, 9, {600, 700, 21059400, 14732245504800, -1, 101, -600, 2, 685}}));

// findpeaks: a plateau is a peak at its first sample when the sample after
// it is lower. The long vector is mod((0:299999) * 7919, 1000) with a
// plateau from the last sample of the first piece into the second, a
// plateau that rises on, NaN and Inf where pieces meet.
#define NVR_PEAK_DATA                                                                                                  \
    "x = mod((0:299999) * 7919, 1000); x(65537:65539) = 5000; x(131073:131075) = 4000; x(131076) = 4500; "           \
    "x(196610) = NaN; x(262146) = Inf; "
#define NVR_PEAK_SPREAD "y = mod((0:19999) * 7919, 1000) + mod(0:19999, 7) / 8; "
INSTANTIATE_TEST_SUITE_P(
    Peaks, SplitKernels,
    ::testing::Values(Exact{"[p, l] = findpeaks([1 3 2]); [p l]", 1, 2, {3, 2}},
                      Exact{"[p, l] = findpeaks([1; 3; 2; 5; 4]); [p l]", 2, 2, {3, 5, 2, 4}},
                      Exact{"[p, l] = findpeaks([]); [size(p) size(l)]", 1, 4, {1, 0, 1, 0}},
                      Exact{"[p, l] = findpeaks(5); [size(p) size(l)]", 1, 4, {1, 0, 1, 0}},
                      Exact{"[p, l] = findpeaks([1 2 2 1]); [p l]", 1, 2, {2, 2}},
                      Exact{"[p, l] = findpeaks([1 2 2 3 1]); [p l]", 1, 2, {3, 4}},
                      Exact{"[p, l] = findpeaks([1 2 2]); size(p)", 1, 2, {1, 0}},
                      Exact{"[p, l] = findpeaks([1 NaN 3 1 4 NaN]); size(p)", 1, 2, {1, 0}},
                      Exact{"[p, l] = findpeaks([1 NaN 3 1 4 2 NaN]); [p l]", 1, 2, {4, 5}},
                      Exact{"[p, l] = findpeaks([0 Inf 0 -0 -Inf -1]); [p l]", 1, 2, {HUGE_VAL, 2}},
                      Exact{"[p, l] = findpeaks(int32([1 3 2 4 1])); [p; l]", 2, 2, {3, 2, 4, 4}},
                      Exact{"[p, l] = findpeaks([false true false]); [p l]", 1, 2, {1, 2}},
                      Exact{"[p, l] = findpeaks([1 5 1 4 1 6 1], 'MinPeakDistance', 3); [p; l]", 2, 2, {5, 2, 6, 6}},
                      Exact{"[p, l] = findpeaks([1 5 1 4 1 6 1], 'MinPeakHeight', 4.5, 'NPeaks', 1); [p l]", 1, 2,
                            {5, 2}},
                      Exact{NVR_PEAK_DATA "[p, l] = findpeaks(x); "
                                          "[numel(l) sum(l) sum(p(isfinite(p))) l(l > 65530 & l < 65545) "
                                          "l(l > 131065 & l < 131085) l(l > 196600 & l < 196620) l(l > 262140 & l < 262150)]",
                            1, 9, {24302, 3645214283, 23312275, 65532, 65537, 131076, 196606, 196619, 262146}},
                      Exact{"[p, l] = findpeaks(mod((0:299999)' * 7919, 1000)); [size(l) sum(l)]", 1, 3,
                            {24300, 1, 3644886600}},
                      Exact{NVR_PEAK_DATA "[p, l] = findpeaks(x, 'MinPeakHeight', 990); [numel(l) sum(l)]", 1, 2,
                            {3003, 450658259}},
                      Exact{NVR_PEAK_SPREAD "[p, l] = findpeaks(y, 'MinPeakDistance', 25); "
                                            "[numel(l) sum(l) sum(p) l(1) l(end)]",
                            1, 5, {560, 5607080, 552089.5, 26, 19989}},
                      Exact{NVR_PEAK_SPREAD "[p, l] = findpeaks(y, 'MinPeakDistance', 1000.5); "
                                            "[numel(l) sum(l) sum(p) l(1) l(end)]",
                            1, 5, {12, 121827, 11989.5, 322, 19643}}));

// hist: n equal bins between the finite extremes, the outer ones reaching
// to infinity, NaN not counted; histcounts counts within the edges only.
// The long data are mod((0:299999) * 7919, 1000) / 7 (1502 values on an
// edge) with NaN, Inf, -Inf, the largest and the smallest value where
// pieces meet.
#define NVR_HIST_DATA                                                                                                  \
    "x = mod((0:299999) * 7919, 1000) / 7; x(65536) = NaN; x(65537) = Inf; x(131073) = -Inf; x(65538) = 200; "       \
    "x(131074) = -3; "
INSTANTIATE_TEST_SUITE_P(
    Histograms, SplitKernels,
    ::testing::Values(Exact{"[c, m] = hist([1 2 2 3 NaN Inf -Inf], 3); [c; m]", 2, 3,
                            {2, 1.3333333333333333, 2, 1.9999999999999998, 2, 2.6666666666666665}},
                      Exact{"hist(5)", 1, 10, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
                      Exact{"[c, m] = hist(5); m", 1, 10, {4.55, 4.65, 4.75, 4.85, 4.95, 5.05, 5.15, 5.25, 5.35, 5.45}},
                      Exact{"hist([1 2; 3 4; 5 6])", 10, 2, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1}},
                      Exact{"hist((1:3)', 3)", 1, 3, {1, 1, 1}},
                      Exact{"hist(int32([1 2 3]), 3)", 1, 3, {1, 1, 1}},
                      Exact{"hist([true false true], 2)", 1, 2, {1, 2}},
                      Exact{"hist('aab')", 1, 10, {2, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
                      Exact{"hist([NaN NaN], 2)", 1, 2, {0, 0}},
                      Exact{NVR_HIST_DATA "[c, m] = hist(x, 7); [c; m]", 2, 7,
                            {54600, 11.5, 60900, 40.5, 60898, 69.5, 60899, 98.5, 60900, 127.5, 1800, 156.5, 2, 185.5}},
                      Exact{NVR_HIST_DATA "[c, m] = hist(x', 7); c", 1, 7, {54600, 60900, 60898, 60899, 60900, 1800, 2}},
                      Exact{NVR_HIST_DATA "[n, e] = histcounts(x, 7); [n 0; e]", 2, 8,
                            {54599, -3, 60900, 26, 60898, 55, 60899, 84, 60900, 113, 1800, 142, 1, 171, 0, 200}}));

class SplitKernelRefusals : public EvaluatorFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SplitKernelRefusals, RefuseTheValue)
{
    EXPECT_NE(run(QString::fromUtf8(GetParam())).status, Success);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, SplitKernelRefusals,
    ::testing::Values("char()", "char(1, 2)", "char([65 * ones(1, 299999) -1])", "char([65 * ones(1, 299999) NaN])",
                      "char([65 * ones(1, 1099999) NaN])", "char([300 65 * ones(1, 1099998) 70000])",
                      "char(reshape([65 * ones(1, 599999) NaN], 600, 1000))", "toeplitz()", "toeplitz(1, 2, 3)",
                      "toeplitz('ab')", "findpeaks()", "findpeaks(1:5, 'MinPeakHeight')",
                      "findpeaks(1:5, 'Width', 2)", "findpeaks(ones(2))", "findpeaks('aba')", "hist()",
                      "hist(1, 2, 3)", "hist([])", "hist(1:5, 0)", "randi()", "randi([3 1])", "randperm()",
                      "randperm(1, 2, 3)", "randperm(3, 4)"));

// The random built-ins keep the stream one draw at a time gave: seeded,
// a run of calls long and short (drawn in bulk or from the engine), with
// ranges that reject many words (2^31 + 1 values), that take two words a
// draw (2^33 + 1) and that take a word as it is (2^32), gives what the
// engine and std::uniform_int_distribution give draw by draw.
struct Draws {
    const char* text;
    bool permutation;  // randperm(a, b); otherwise randi([a b], ...) of `count` values
    long long a;
    long long b;
    long long count;
};

std::vector<double> expectedDraws(const Draws& d, std::mt19937& engine)
{
    std::vector<double> out;
    if (!d.permutation) {
        for (long long k = 0; k < d.count; ++k)
            out.push_back(double(std::uniform_int_distribution<long long>(d.a, d.b)(engine)));
        return out;
    }
    std::vector<double> p(static_cast<std::size_t>(d.a));
    for (long long i = 0; i < d.a; ++i)
        p[std::size_t(i)] = double(i + 1);
    for (long long i = 0; i < d.b; ++i)
        std::swap(p[std::size_t(i)],
                  p[std::size_t(std::uniform_int_distribution<long long>(i, d.a - 1)(engine))]);
    return std::vector<double>(p.begin(), p.begin() + d.b);
}

TEST_F(EvaluatorFixture, RandomBuiltinsKeepTheStreamOfOneDrawAtATime)
{
    const Draws calls[] = {
        {"randi(100, 1000)", false, 1, 100, 1000000},
        {"randi(6, 1, 5)", false, 1, 6, 5},
        {"randi([-10 10], 70, 90)", false, -10, 10, 6300},
        {"randi([0 2^31], 1, 10000)", false, 0, 2147483648LL, 10000},
        {"randi([0 2^33], 1, 5000)", false, 0, 8589934592LL, 5000},
        {"randi([0 2^32 - 1], 5000, 1)", false, 0, 4294967295LL, 5000},
        {"randi(10, 0, 3)", false, 1, 10, 0},
        {"randperm(1000000)", true, 1000000, 1000000, 0},
        {"randperm(10, 3)", true, 10, 3, 0},
        {"randperm(0)", true, 0, 0, 0},
        {"randperm(5000, 4999)", true, 5000, 4999, 0},
        {"randi(3)", false, 1, 3, 1},
    };
    RandomSource::seed(20261218);
    std::mt19937 engine(20261218);
    for (const Draws& d : calls) {
        const EvaluationResult r = run(QString::fromUtf8(d.text));
        ASSERT_EQ(r.status, Success) << d.text << ": " << r.errorMessage.toStdString();
        const std::vector<double> expected = expectedDraws(d, engine);
        NVRMatrixDouble m = r.value.userType() == qMetaTypeId<NVRMatrixDouble>() ? matrixOf(r)
                                                                                 : NVRMatrixDouble(1, 1, r.value.toDouble());
        ASSERT_EQ(static_cast<std::size_t>(m.numel()), expected.size()) << d.text;
        const double* got = std::as_const(m).eigen().data();
        for (std::size_t k = 0; k < expected.size(); ++k)
            ASSERT_EQ(got[k], expected[k]) << d.text << ", element " << k;
    }
}

}  // namespace
