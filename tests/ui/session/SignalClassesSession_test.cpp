// The signal names' class rules on every route (alone, in a list, in a
// block, in a script; bare, assigned, inside an expression): transforms,
// spectra, filters and windows take int32 and logical data as double and
// answer double; an empty array alone is its own transform; a window of no
// length is an empty column; fillmissing and rmmissing keep the class and
// smoothdata the sides. Values from scipy (scipy.fft, scipy.signal).
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {
const char* const kDouble = "c = \"double\"";
const char* const kInt32 = "c = \"int32\"";
const char* const kLogical = "c = \"logical\"";
const double kRoot3 = 0.5773502691896258;  // 1/sqrt(3)
} // namespace

class SignalClasses : public ::testing::TestWithParam<Case> {};

TEST_P(SignalClasses, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SignalClasses,
    ::testing::ValuesIn(std::vector<Case>{
        // Transforms of int32 and logical data are double.
        Case{"c = class(fft2(int32([1 2 3])))", {}, {kDouble}},
        Case{"class(ifftn([true false true]))", {}, {"ans = \"double\""}},
        Case{"d = dct(int32([1 2 3]))", {}, {}, {{"d", {3.4641016151377544, -1.4142135623730951, 0}, 1, 3}}},
        Case{"y = idct(m) + 1", {"m = [true false true];"}, {}, {{"y", {1.9855985596534889, 0.7608536882618998, 1.9855985596534889}, 1, 3}}},
        Case{"f = fftn(m); c = class(f)", {"m = [true false true];"}, {kDouble},
             {{"f", {2, 0.5, 0.5}, 1, 3, {0, 0.8660254037844386, -0.8660254037844386}}}},
        Case{"h = hilbert(int32([1 2 3]))", {}, {}, {{"h", {1, 2, 3}, 1, 3, {kRoot3, -2 * kRoot3, kRoot3}}}},
        // An empty array alone is its own transform.
        Case{"s = size(fftn(zeros(0, 3)))", {}, {}, {{"s", {0, 3}, 1, 2}}},
        Case{"s = size(dct([]))", {}, {}, {{"s", {0, 0}, 1, 2}}},
        Case{"n = numel(ifft2(zeros(1, 0))) + 1", {}, {"n = 1"}, {{"n", {1}}}},
        Case{"c = class(idct2(int32(zeros(0, 3))))", {}, {kDouble}},
        // A filter's answer is double, of the data's sides.
        Case{"y = filter(1, [1 -0.5], int32([1 2 3])); c = class(y)", {}, {kDouble}, {{"y", {1, 2.5, 4.25}, 1, 3}}},
        Case{"s = size(filter(1, 1, zeros(0, 3)))", {}, {}, {{"s", {0, 3}, 1, 2}}},
        Case{"d = del2(m)", {"m = [true false true];"}, {}, {{"d", {0.5, 0.5, 0.5}, 1, 3}}},
        Case{"c = class(curl(m, m))", {"m = [true false true];"}, {kDouble}},
        // Spectra read int32 data as the double numbers it holds.
        Case{"p = pwelch(repmat(int32([1 2 3]), 1, 4)); c = class(p)", {}, {kDouble}},
        Case{"d = max(abs(pwelch(repmat(int32([1 2 3]), 1, 4)) - pwelch(repmat([1 2 3], 1, 4))))", {}, {"d = 0"}, {{"d", {0}}}},
        Case{"s = size(pburg(repmat(m, 1, 4), 2))", {"m = [true false true];"}, {}, {{"s", {129, 1}, 1, 2}}},
        // Windows: a double column; no length gives none.
        Case{"w = hamming(int32(3))", {}, {}, {{"w", {0.08, 1, 0.08}, 3, 1}}},
        Case{"class(hann(3))", {}, {"ans = \"double\""}},
        Case{"s = size(blackman([]))", {}, {}, {{"s", {0, 1}, 1, 2}}},
        Case{"s = size(hamming(0)) + 1", {}, {}, {{"s", {1, 2}, 1, 2}}},
        Case{"w = hamming(true)", {}, {"hamming函数的参数N必须是正整数"}, {}, {}, {"w"}},
        // Missing values filled or removed keep the class; smoothing keeps the sides.
        Case{"c = class(rmmissing(int32([1 2 3])))", {}, {kInt32}},
        Case{"r = rmmissing(m); c = class(r)", {"m = [true false true];"}, {kLogical}, {{"r", {1, 0, 1}, 1, 3}}},
        Case{"f = fillmissing(int32([1 2]), 'constant', 0) + 1; c = class(f)", {}, {kInt32}, {{"f", {2, 3}, 1, 2}}},
        Case{"s = size(smoothdata(zeros(0, 3)))", {}, {}, {{"s", {0, 3}, 1, 2}}},
        // Command syntax of a transform is the call.
        Case{"fft2 []", {}, {"ans = []"}},
        Case{"fft2 x", {"x = int32([1 2 3]);"}, {}, {{"ans", {6, -1.5, -1.5}, 1, 3, {0, 0.8660254037844386, -0.8660254037844386}}}},
        Case{"hamming n", {"n = int32(3);"}, {}, {{"ans", {0.08, 1, 0.08}, 3, 1}}},
        // The command of hilbert computes in the Python child.
        Case{"hilbert x", {"x = int32([1 2 3]);"}, {}, {{"ans", {1, 2, 3}, 1, 3, {kRoot3, -2 * kRoot3, kRoot3}}}},
        Case{"hilbert x", {"x = zeros(0, 3);"}, {}, {{"ans", {}, 0, 3}}},
        Case{"c = class(ans)", {"x = int32([1 2 3]);", "hilbert x"}, {kDouble}},
    }),
    nvrtest::namedBy(&Case::line));
