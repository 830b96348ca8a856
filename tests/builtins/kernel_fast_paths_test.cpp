/*
 * Runs short expressions through the evaluator and compares each answer with an exact table of
 * shape and elements, or checks that the expression is refused. Each accepted row is a text plus
 * its expected matrix; the text goes through run(), its answer is brought into one matrix form,
 * and shape and then elements are compared bit-sensitively. The refused rows only need a status
 * other than Success. One further test recomputes a whole Pascal matrix in C++ instead of listing
 * it. Rows do not lean on one another: a text that needs variables assigns them itself before its
 * last statement.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/CompactText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

// Built-ins whose kernels read storage directly (shifts, mirrors, structured
// matrices, extremes, truths, masks, codes, groups, windows, texts). Expected values are exact: the
// shifts from np.fft.fftshift / ifftshift under /usr/bin/python3, the Pascal
// entries from math.comb, the rest from their definitions. Zeros are
// compared with their sign and NaN matches NaN only.

namespace {

// One accepted expression and its exact answer. Shape and elements are kept apart so that an empty
// result can be told by its shape alone: rmmissing(NaN(1, 3)) expects 1 by 0 with no elements at
// all.
struct Exact {
    // The whole program of the row. It may hold several statements, and the value compared is that
    // of the last one: "P = pascal(25); P(25, 25)" is judged by the single entry, not by P.
    const char* text;
    int rows;
    int cols;
    // Holds rows * cols numbers, column after column: the 2 by 3 matrix [2 4 6; 1 3 5] is {2, 1,
    // 4, 3, 6, 5}. The test loops over this list, so its length must agree with the shape. A
    // negative zero has to be written -0.0, because -0 is the integer zero and would turn into +0.
    std::vector<double> columnMajor;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of Exact.
// With it a failing row is reported by its expression; without it the parameter would be dumped as
// raw bytes.
inline void PrintTo(const Exact& c, std::ostream* os) { *os << c.text; }

// Stands for NaN in the expected lists. It has to be compared through same(), since == is false
// for NaN even against itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// EvaluatorFixture is already a googletest fixture, as its use with TEST_F shows, so only the
// parameter interface is added here. Deriving from TestWithParam as well would bring in a second
// ::testing::Test base.
class KernelFastPaths : public EvaluatorFixture, public ::testing::WithParamInterface<Exact> {};

// The same double, -0 apart from +0, NaN equal to NaN.
bool same(double a, double b)
{
    // Must come before the == below: with NaN on both sides == would answer false and every row
    // expecting NaN would fail. NaN on one side only is a mismatch, so a kernel that turns NaN
    // into 0 is caught.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // == alone takes -0 and +0 for equal, so the sign bits are compared too. For -0.0 against 0.0
    // the first half is true, the sign bits differ, and the answer is false. There is no
    // tolerance: a result one rounding step away fails.
    return a == b && std::signbit(a) == std::signbit(b);
}

// The checks go from coarse to fine: status, shape, elements. The first two are ASSERTs because
// the later steps rely on them, while the elements use EXPECT so that one run lists every wrong
// position.
TEST_P(KernelFastPaths, GivesExactValues)
{
    const Exact& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // Stops here on failure, since the value of a failed run is no answer to compare. The
    // evaluator's own message is printed to show why the expression was not accepted.
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    NVRMatrixDouble m;
    // canConvert is also true for a type that merely has a conversion to a matrix, so userType is
    // asked as well and only a value stored as this very matrix type takes the matrix route. Any
    // other value is read as one number and wrapped as 1 by 1, which lets a row such as trace([1
    // 2; 3 4]) expect {5} with the same checks as a matrix.
    if (r.value.canConvert<NVRMatrixDouble>() && r.value.userType() == qMetaTypeId<NVRMatrixDouble>())
        m = matrixOf(r);
    else
        m = NVRMatrixDouble(1, 1, r.value.toDouble());
    // The shape tells a row from a column, which the flat element list cannot: smooth of a row of
    // seven is expected as 7 by 1. It must be an ASSERT ahead of the loop, because the loop reads
    // raw storage without bounds checks and relies on the sizes being as listed.
    ASSERT_EQ(m.rows(), c.rows);
    ASSERT_EQ(m.cols(), c.cols);
    // as_const selects the const access to the storage, as the test only reads. The pointer
    // belongs to m, so m must stay alive and unchanged while got is in use.
    const double* got = std::as_const(m).eigen().data();
    // k counts in storage order, so the reported element sits at row k % rows and column k / rows,
    // both from 0: element 5 of a 3 by 4 answer is row 2, column 1. For an empty list the loop
    // does not run, and the shape check has already settled the row.
    for (std::size_t k = 0; k < c.columnMajor.size(); ++k)
        EXPECT_TRUE(same(got[k], c.columnMajor[k])) << "element " << k << ": " << got[k] << " expected "
                                                    << c.columnMajor[k];
}

// Odd lengths tell the two shifts apart: for 1:5 fftshift brings the last two elements to the
// front and ifftshift the last three. Without a dimension both directions move: in the 3 by 4 case
// column 3, which is 7 8 9, comes first and is itself turned to 9 7 8. Dimension 3 has length 1,
// so nothing moves. Exact holds plain doubles, so a complex answer takes two rows, one for its
// real and one for its imaginary part. Each suite on this fixture needs its own prefix, here
// Shifts, to keep test names distinct.
INSTANTIATE_TEST_SUITE_P(
    Shifts, KernelFastPaths,
    ::testing::Values(
        Exact{"fftshift(1:5)", 1, 5, {4, 5, 1, 2, 3}}, Exact{"ifftshift(1:5)", 1, 5, {3, 4, 5, 1, 2}},
        Exact{"fftshift((1:6)')", 6, 1, {4, 5, 6, 1, 2, 3}},
        Exact{"fftshift(reshape(1:12, 3, 4))", 3, 4, {9, 7, 8, 12, 10, 11, 3, 1, 2, 6, 4, 5}},
        Exact{"ifftshift(reshape(1:12, 3, 4))", 3, 4, {8, 9, 7, 11, 12, 10, 2, 3, 1, 5, 6, 4}},
        Exact{"fftshift(reshape(1:12, 3, 4), 1)", 3, 4, {3, 1, 2, 6, 4, 5, 9, 7, 8, 12, 10, 11}},
        Exact{"fftshift(reshape(1:12, 3, 4), 2)", 3, 4, {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}},
        Exact{"ifftshift(reshape(1:15, 5, 3), 1)", 5, 3, {3, 4, 5, 1, 2, 8, 9, 10, 6, 7, 13, 14, 15, 11, 12}},
        Exact{"fftshift(reshape(1:12, 3, 4), 3)", 3, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        Exact{"real(fftshift([1+2i 3 4i 5]))", 1, 4, {0, 5, 1, 3}},
        Exact{"imag(fftshift([1+2i 3 4i 5]))", 1, 4, {4, 0, 2, 0}}));

// A mirror only moves elements, so the -0 in the fliplr row must arrive with its sign. The last
// row builds its reference in the expression itself: the columns of 1:40 in two rows are (1, 2),
// (3, 4) and so on, flipped they are (2, 1), (4, 3), which is what [2:2:40; 1:2:40] holds, and the
// difference sums to 0.
INSTANTIATE_TEST_SUITE_P(
    Mirrors, KernelFastPaths,
    ::testing::Values(Exact{"flip(1:5)", 1, 5, {5, 4, 3, 2, 1}}, Exact{"fliplr([1 -0 3])", 1, 3, {3, -0.0, 1}},
                      Exact{"flipud((1:4)')", 4, 1, {4, 3, 2, 1}},
                      Exact{"flipud(reshape(1:6, 2, 3))", 2, 3, {2, 1, 4, 3, 6, 5}},
                      Exact{"sum(flipud(reshape(1:40, 2, 20)) - reshape([2:2:40; 1:2:40], 2, 20), 'all')", 1, 1, {0}}));

// Pascal entries are C(i + j - 2, i - 1) counted from 1: P(13, 20) and P(20, 13) are both C(31,
// 12), and P(1000, 1000) overflows to infinity. Hilbert entries are 1 / (i + j - 1), so H(2, 6) is
// 1/7. Indices run down the columns: row 3, column 4 of a 3 by 4 matrix is 3 + 3 * 3 = 12. With
// fewer outputs than dimensions, the last output of ind2sub takes in the rest: 300 in [10 10 3] is
// row 10, column 30. nonzeros drops -0 but keeps NaN.
INSTANTIATE_TEST_SUITE_P(
    Structured, KernelFastPaths,
    ::testing::Values(Exact{"sum(sum(pascal(20)))", 1, 1, {137846528819.0}},
                      Exact{"P = pascal(25); P(25, 25)", 1, 1, {32247603683100.0}},
                      Exact{"P = pascal(25); P(13, 20)", 1, 1, {141120525.0}},
                      Exact{"P = pascal(25); P(20, 13)", 1, 1, {141120525.0}},
                      Exact{"P = pascal(1000); P(1000, 1000)", 1, 1, {HUGE_VAL}},
                      Exact{"P = pascal(1000); P(2, 1000)", 1, 1, {1000}}, Exact{"pascal(1)", 1, 1, {1}},
                      Exact{"H = hilb(7); H(7, 7)", 1, 1, {1.0 / 13.0}}, Exact{"H = hilb(7); H(2, 6)", 1, 1, {1.0 / 7.0}},
                      Exact{"hilb(2)", 2, 2, {1.0, 1.0 / 2.0, 1.0 / 2.0, 1.0 / 3.0}},
                      // np.vander([1.1, -0.7, 3.3], 8): products, not pow
                      Exact{"V = vander([1.1 -0.7 3.3 0 0 0 0 0]); V(1:3, :)", 3, 8,
                            {1.9487171000000014, -0.08235429999999996, 4261.8442976999995, 1.771561000000001,
                             0.11764899999999995, 1291.4679689999998, 1.6105100000000008, -0.16806999999999994,
                             391.35392999999993, 1.4641000000000006, 0.24009999999999992, 118.59209999999999,
                             1.3310000000000004, -0.3429999999999999, 35.937, 1.2100000000000002,
                             0.48999999999999994, 10.889999999999999, 1.1, -0.7, 3.3, 1.0, 1.0, 1.0}},
                      Exact{"V = vander([-0 NaN]); V", 2, 2, {-0.0, kNaN, 1, 1}},
                      Exact{"sub2ind([3 4], [1 3 2], [1 4 2])", 1, 3, {1, 12, 5}},
                      Exact{"sub2ind([3 4], [1; 3], 2)", 2, 1, {4, 6}},
                      Exact{"[r, c] = ind2sub([3 4], [1 12 5]); [r; c]", 2, 3, {1, 1, 3, 4, 2, 2}},
                      Exact{"ind2sub([3 4], [7 2])", 1, 2, {7, 2}},
                      Exact{"sub2ind([3 4], 2.0000000001, 1)", 1, 1, {2}},
                      Exact{"nonzeros([0 -0 NaN 3])", 2, 1, {kNaN, 3}},
                      Exact{"size(nonzeros(zeros(2, 0)))", 1, 2, {0, 1}},
                      Exact{"z = nonzeros(mod(0:299999, 3)); [size(z) z(1) z(2) z(end) sum(z)]", 1, 6,
                            {200000, 1, 1, 2, 2, 300000}},
                      Exact{"v = zeros(1, 300000); v([1 65536 65537 300000]) = [5 NaN -0 7]; nonzeros(v)", 3, 1,
                            {5, kNaN, 7}},
                      Exact{"k = sub2ind([1000 1000], mod(0:299999, 1000) + 1, floor((0:299999) / 1000) + 1); "
                            "[isequal(k, 1:300000) size(k)]",
                            1, 3, {1, 1, 300000}},
                      Exact{"k = sub2ind([1000 1000 3], mod(0:299999, 1000)' + 1, 7, 3); [k(1) k(end) numel(k)]", 1, 3,
                            {2006001, 2007000, 300000}},
                      Exact{"[r, c] = ind2sub([1000 1000], 1:300000); "
                            "isequal(r, mod(0:299999, 1000) + 1) + isequal(c, floor((0:299999) / 1000) + 1)",
                            1, 1, {2}},
                      Exact{"[r, c] = ind2sub([10 10 3], [1 300 101]); [r; c]", 2, 3, {1, 1, 10, 30, 1, 11}}));

// bounds passes over NaN unless there is nothing else, and of equal zeros the first one met gives
// both answers: [-0 0] yields -0 twice, [0 -0] yields +0 twice. rescale maps least to 0 and
// greatest to 1, so 2 in [1 2 NaN 5] becomes (2 - 1) / (5 - 1) = 0.25, while a constant vector
// gives zeros. dot conjugates its first argument: (1 - 1i) * 3 + 2 * 4 = 11 - 3i. On matrices it
// works by column: 1 * 5 + 3 * 7 = 26.
INSTANTIATE_TEST_SUITE_P(
    Extremes, KernelFastPaths,
    ::testing::Values(Exact{"[lo, hi] = bounds([3 NaN -0 0 -2 7]); [lo hi]", 1, 2, {-2, 7}},
                      Exact{"[lo, hi] = bounds([NaN NaN]); [lo hi]", 1, 2, {kNaN, kNaN}},
                      Exact{"[lo, hi] = bounds([-0 0]); [lo hi]", 1, 2, {-0.0, -0.0}},
                      Exact{"[lo, hi] = bounds([0 -0]); [lo hi]", 1, 2, {0.0, 0.0}},
                      Exact{"[lo, hi] = bounds([1 2; -Inf 4]); [lo; hi]", 2, 2, {-HUGE_VAL, 1, 2, 4}},
                      Exact{"rescale([1 2 NaN 5])", 1, 4, {0, 0.25, kNaN, 1}},
                      Exact{"rescale([NaN NaN])", 1, 2, {kNaN, kNaN}},
                      Exact{"rescale([2 2 2])", 1, 3, {0, 0, 0}},
                      Exact{"rescale([1 Inf 3])", 1, 3, {kNaN, kNaN, kNaN}},
                      Exact{"rescale([0 -0 4], -1, 1)", 1, 3, {-1, -1, 1}},
                      Exact{"dot(1:4, 5:8)", 1, 1, {70}},
                      Exact{"dot([1 2; 3 4], [5 6; 7 8])", 1, 2, {26, 44}},
                      Exact{"real(dot([1+1i 2], [3 4]))", 1, 1, {11}},
                      Exact{"imag(dot([1+1i 2], [3 4]))", 1, 1, {-3}}));

// any does not count NaN as true, yet all does not count it as false, hence 0 for zeros with a NaN
// and 1 for ones with a NaN. The long runs of zeros or ones put the deciding value at the very
// end, so a scan that stops short gives the wrong answer. On empty input all is 1 and any is 0. A
// column against a row in xor expands to a 2 by 2 answer. rmmissing drops elements from a vector
// but whole rows from a matrix, so [1 NaN; 2 3] leaves [2 3].
INSTANTIATE_TEST_SUITE_P(
    Truths, KernelFastPaths,
    ::testing::Values(Exact{"any([zeros(1, 3000) NaN 0 0 5])", 1, 1, {1}},
                      Exact{"any([zeros(1, 3000) NaN])", 1, 1, {0}},
                      Exact{"any([zeros(1, 3000) -Inf])", 1, 1, {1}},
                      Exact{"all([ones(1, 3000) NaN])", 1, 1, {1}},
                      Exact{"all([ones(1, 5000) -0])", 1, 1, {0}}, Exact{"all(zeros(1, 0))", 1, 1, {1}},
                      Exact{"any(zeros(1, 0))", 1, 1, {0}},
                      Exact{"xor([1 0 2 0], [1 1 0 0])", 1, 4, {0, 1, 1, 0}},
                      Exact{"xor(ones(2, 3), 0)", 2, 3, {1, 1, 1, 1, 1, 1}},
                      Exact{"xor(0, [0 -0 3])", 1, 3, {0, 0, 1}}, Exact{"xor(5, 0)", 1, 1, {1}},
                      Exact{"xor([1 0]', [1 0])", 2, 2, {0, 1, 1, 0}},
                      Exact{"ismissing([1 NaN 3])", 1, 3, {0, 1, 0}},
                      Exact{"ismissing(reshape([NaN 1 2 NaN], 2, 2))", 2, 2, {1, 0, 0, 1}},
                      Exact{"rmmissing([1 NaN 3 NaN])", 1, 2, {1, 3}},
                      Exact{"rmmissing([1; NaN; -0])", 2, 1, {1, -0.0}}, Exact{"rmmissing(NaN(1, 3))", 1, 0, {}},
                      Exact{"rmmissing([1 NaN; 2 3])", 1, 2, {2, 3}}));

// A character matrix becomes one text whose rows are parted by a newline, so the 2 by 2 codes give
// five characters with 10 in the middle. Fractions are cut, 65.7 to 65, and codes above 255 such
// as 1000 must survive. The searched texts are 600 characters long. The pattern with an accented
// letter cannot occur in plain ASCII text and must answer 0, even though its first letter does
// occur.
INSTANTIATE_TEST_SUITE_P(
    Texts, KernelFastPaths,
    ::testing::Values(Exact{"double(char([72 105; 33 63]))", 1, 5, {72, 105, 10, 33, 63}},
                      Exact{"double(char([65.7 200 1000]))", 1, 3, {65, 200, 1000}},
                      Exact{"contains(repmat('ab cd ', 1, 100), 'cd')", 1, 1, {1}},
                      Exact{"contains(repmat('ab cd ', 1, 100), 'zz')", 1, 1, {0}},
                      Exact{"contains(repmat('ab cd ', 1, 100), 'CD', 'IgnoreCase', true)", 1, 1, {1}},
                      Exact{"contains(repmat('ab cd ', 1, 100), 'c\u00e9')", 1, 1, {0}},
                      Exact{"startsWith(repmat('ab cd ', 1, 100), 'ab')", 1, 1, {1}},
                      Exact{"endsWith(repmat('ab cd ', 1, 100), 'cd ')", 1, 1, {1}},
                      Exact{"endsWith(repmat('ab cd ', 1, 100), 'ab')", 1, 1, {0}}));

// Group sums in subscript order (np.bincount for the long ones, whose
// terms are quarters and eighths: exact in any order); splitapply's sums
// are the pairwise sums sum() gives each group's values.
INSTANTIATE_TEST_SUITE_P(
    Groups, KernelFastPaths,
    ::testing::Values(Exact{"accumarray([1; 3; 1], [10; 20; 30])", 3, 1, {40, 0, 20}},
                      Exact{"accumarray([1 1; 2 2; 1 1], [1; 2; 3])", 2, 2, {4, 0, 0, 2}},
                      Exact{"accumarray([2; 2], [1; 2], [4 1])", 4, 1, {0, 3, 0, 0}},
                      Exact{"accumarray([1; 3], [1; 2], [], [], 7)", 3, 1, {1, 7, 2}},
                      Exact{"accumarray([1 1; 2 3], [5; 6], [2 3], [], -1)", 2, 3, {5, -1, -1, -1, -1, 6}},
                      Exact{"accumarray([1; 2; 2], 5)", 2, 1, {5, 10}},
                      Exact{"accumarray([1; 1], [-0; -0])", 1, 1, {0.0}},
                      Exact{"accumarray([2; 2], [NaN; 1])", 2, 1, {0, kNaN}},
                      Exact{"accumarray([1; 1; 2], [3; 5; 4], [], @max)", 2, 1, {5, 4}},
                      Exact{"z = accumarray(mod(0:299999, 5)' + 1, (1:300000)' / 4); z'", 1, 5,
                            {2249977500.0, 2249992500.0, 2250007500.0, 2250022500.0, 2250037500.0}},
                      Exact{"z = accumarray(mod((0:299999)' * 7, 1000) + 1, (0:299999)' / 4); [size(z) z([1 2 1000])']",
                            1, 5, {1000, 1, 11212500, 11223225, 11276775}},
                      Exact{"z = accumarray(mod((0:299999)' * 7, 1000) + 1, (0:299999)' / 4, [1002 1]); "
                            "[size(z) z([1 2 1000 1002])']",
                            1, 6, {1002, 1, 11212500, 11223225, 11276775, 0}},
                      Exact{"accumarray(int32([1; 3; 1]), [10; 20; 30])", 3, 1, {40, 0, 20}},
                      Exact{"accumarray([1; 1; 2], [true; true; false])", 2, 1, {2, 0}},
                      Exact{"accumarray([1; 1; 3], int32([4; -5; 6]))", 3, 1, {-1, 0, 6}},
                      Exact{"size(accumarray(zeros(0, 1), zeros(0, 1)))", 1, 2, {0, 0}},
                      Exact{"splitapply(@sum, [1 2 3 4 5], [2 1 2 1 3])", 3, 1, {6, 4, 5}},
                      Exact{"splitapply(@sum, [1 2 3], [1 3 3])", 2, 1, {1, 5}},
                      Exact{"splitapply(@max, [1 2 3 4], [NaN 1 0 1])", 1, 1, {4}},
                      Exact{"splitapply(@sum, [1 2 3], [0.5 1.4 2.5])", 2, 1, {3, 3}},
                      Exact{"splitapply(@sum, [1 2 3], [1e12 5 1e12])", 2, 1, {2, 4}},
                      Exact{"splitapply(@mean, [1 2 3 6], [1 1 2 2])", 2, 1, {1.5, 4.5}},
                      Exact{"splitapply(@numel, [1 2 3 6], [1 1 2 1])", 2, 1, {3, 1}},
                      Exact{"splitapply(@prod, [2 3 4], [1 1 2])", 2, 1, {6, 4}},
                      Exact{"s = splitapply(@sum, mod(0:299999, 7) / 8, mod((0:299999) * 13, 1000) + 1); "
                            "[numel(s) s([1 2 3 999 1000])']",
                            1, 6, {1000, 112.75, 112.75, 112.75, 112.875, 112.875}},
                      Exact{"x = sin(1:300000); s = splitapply(@sum, x, mod(0:299999, 3) + 1); "
                            "s' - [sum(x(1:3:end)) sum(x(2:3:end)) sum(x(3:3:end))]",
                            1, 3, {0, 0, 0}},
                      Exact{"[m, f] = mode([repmat([5 -2 7], 1, 30) NaN 7]); [m f]", 1, 2, {7, 31}},
                      Exact{"[m, f] = mode([repmat([5 -2 7], 1, 30) NaN]); [m f]", 1, 2, {-2, 30}},
                      Exact{"[m, f] = mode(NaN(1, 100)); [m f]", 1, 2, {kNaN, 0}},
                      Exact{"[m, f] = mode(-zeros(1, 80)); [m f]", 1, 2, {-0.0, 80}},
                      Exact{"mode([repmat(0.5, 1, 70) 1 1])", 1, 1, {0.5}},
                      Exact{"mode([1e9 1e9 repmat(1:3, 1, 30)])", 1, 1, {1}},
                      Exact{"[m, f] = mode([repmat([1; 2; 2], 30, 1) repmat([4; 4; 3], 30, 1)]); [m; f]", 2, 2,
                            {2, 60, 4, 60}},
                      Exact{"mode([repmat([1 2 2], 1, 30); repmat([4 4 3], 1, 30)], 2)", 2, 1, {2, 4}}));

// Squares from a diagonal (np.diag) and the trace (np.trace): every
// element is written once, the long ones a column at a time over the cores.
INSTANTIATE_TEST_SUITE_P(
    Diagonals, KernelFastPaths,
    ::testing::Values(Exact{"diag([1 -0 NaN])", 3, 3, {1, 0, 0, 0, -0.0, 0, 0, 0, kNaN}},
                      Exact{"diag([1 2], 1)", 3, 3, {0, 0, 0, 1, 0, 0, 0, 2, 0}},
                      Exact{"diag([1; 2], -2)", 4, 4, {0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
                      Exact{"diag(5, 1)", 2, 2, {0, 0, 5, 0}},
                      Exact{"diag(zeros(1, 0), 2)", 2, 2, {0, 0, 0, 0}},
                      Exact{"size(diag(zeros(1, 0)))", 1, 2, {0, 0}},
                      Exact{"D = diag(1:600); [sum(D(:)) nnz(D) D(600, 600) D(1, 600) D(600, 1)]", 1, 5,
                            {180300, 600, 600, 0, 0}},
                      Exact{"D = diag(-(1:600), -3); [size(D) sum(D(:)) nnz(D) D(4, 1) D(603, 600) D(1, 1)]", 1, 7,
                            {603, 603, -180300, 600, -1, -600, 0}},
                      Exact{"D = diag(1:600, 5); isequal(D(1:600, 6:605), diag(1:600)) + nnz(D(:, 1:5))", 1, 1, {1}},
                      Exact{"diag(int32([1 -2]))", 2, 2, {1, 0, 0, -2}},
                      Exact{"isa(diag(int32([1 -2])), 'int32')", 1, 1, {1}},
                      Exact{"diag([true false])", 2, 2, {1, 0, 0, 0}},
                      Exact{"real(diag([1+2i 3]))", 2, 2, {1, 0, 0, 3}},
                      Exact{"imag(diag([1+2i 3]))", 2, 2, {2, 0, 0, 0}},
                      Exact{"imag(diag([1+2i 3; 4 5-6i]))", 2, 1, {2, -6}},
                      Exact{"imag(diag([1+2i 3], -1))", 3, 3, {0, 2, 0, 0, 0, 0, 0, 0, 0}},
                      Exact{"diag(reshape(1:6, 2, 3), 1)", 2, 1, {3, 6}},
                      Exact{"blkdiag([1 2], 3)", 2, 3, {1, 0, 2, 0, 0, 3}},
                      Exact{"blkdiag(zeros(0, 2), 5)", 1, 3, {0, 0, 5}},
                      Exact{"blkdiag(-0, NaN)", 2, 2, {-0.0, 0, 0, kNaN}},
                      Exact{"blkdiag(true, [2; 3])", 3, 2, {1, 0, 0, 0, 2, 3}},
                      Exact{"B = blkdiag(ones(300), 2*ones(300), [7 8]); "
                            "[size(B) sum(B(:)) B(300, 300) B(301, 301) B(1, 301) B(301, 1) B(601, 602)]",
                            1, 8, {601, 602, 270015, 1, 2, 0, 0, 8}},
                      Exact{"convmtx([-0 NaN], 2)", 2, 3, {-0.0, 0, kNaN, -0.0, 0, kNaN}},
                      Exact{"convmtx([-0; NaN], 2)", 3, 2, {-0.0, kNaN, 0, 0, -0.0, kNaN}},
                      Exact{"convmtx(5, 3)", 3, 3, {5, 0, 0, 0, 5, 0, 0, 0, 5}},
                      Exact{"T = convmtx((1:1000)', 600); [size(T) T(1, 1) T(1000, 1) T(1001, 1) T(600, 600) "
                            "T(1599, 600) T(1, 600) sum(T(:))]",
                            1, 9, {1599, 600, 1, 1000, 0, 1, 1000, 0, 300300000}},
                      Exact{"T = convmtx(1:1000, 600); [size(T) T(1, 1) T(1, 1000) T(600, 600) T(600, 1599) "
                            "T(600, 1) sum(T(:))]",
                            1, 8, {600, 1599, 1, 1000, 1, 1000, 0, 300300000}},
                      Exact{"X = corrmtx([-0 NaN 4], 1); X * sqrt(3) == [0 0; NaN 0; 4 NaN; 0 4]", 4, 2,
                            {1, 0, 1, 1, 1, 1, 0, 1}},
                      Exact{"X = corrmtx([-0 NaN 4], 1); [X(1, 1) X(2, 2)]", 1, 2, {-0.0, -0.0}},
                      Exact{"s = 1/sqrt(100000); X = corrmtx(1:100000, 3); [size(X) X(1, 1) == s, "
                            "X(100000, 1) == 100000*s, X(100003, 4) == 100000*s, X(1, 4), X(100001, 1), X(4, 4) == s]",
                            1, 8, {100003, 4, 1, 1, 1, 0, 0, 1}},
                      Exact{"[X, Y] = meshgrid(1:3, [10 -0 NaN]); [X; Y]", 6, 3,
                            {1, 1, 1, 10, -0.0, kNaN, 2, 2, 2, 10, -0.0, kNaN, 3, 3, 3, 10, -0.0, kNaN}},
                      Exact{"X = meshgrid(1:3, 1:2)", 2, 3, {1, 1, 2, 2, 3, 3}},
                      Exact{"[X, Y] = meshgrid(1:2); [X Y]", 2, 4, {1, 1, 2, 2, 1, 2, 1, 2}},
                      Exact{"[X, Y] = meshgrid(1:600, 1:700); "
                            "[size(X) size(Y) X(700, 600) Y(700, 600) X(1, 600) Y(700, 1) sum(X(:)) sum(Y(:))]",
                            1, 10, {700, 600, 700, 600, 600, 700, 600, 700, 126210000, 147210000}},
                      Exact{"trace([1 2; 3 4])", 1, 1, {5}},
                      Exact{"trace([-0 1; 2 -0])", 1, 1, {-0.0}},
                      Exact{"trace([1 NaN; 3 4])", 1, 1, {5}},
                      Exact{"trace([NaN 1; 1 2])", 1, 1, {kNaN}},
                      Exact{"trace(zeros(0, 0))", 1, 1, {0}},
                      Exact{"trace(7)", 1, 1, {7}},
                      Exact{"trace(int32([1 2; 3 4]))", 1, 1, {5}},
                      Exact{"trace([true false; true true])", 1, 1, {2}},
                      Exact{"A = reshape(1:1e6, 1000, 1000); trace(A)", 1, 1, {500000500}}));

// Groups whose numbers are not findgroups' whole numbers from 1: halves
// round away from zero, -0, NaN and Inf are in no group; data of other
// classes.
INSTANTIATE_TEST_SUITE_P(
    GroupNumbers, KernelFastPaths,
    ::testing::Values(Exact{"splitapply(@sum, [1 2 3 4], [2.5 -0 3 1])", 2, 1, {4, 4}},
                      Exact{"splitapply(@sum, [1 2 4], [1 Inf NaN])", 1, 1, {1}},
                      Exact{"splitapply(@sum, [-0 -0 5], [2 2 1])", 2, 1, {5, 0.0}},
                      Exact{"splitapply(@sum, [1 NaN 4], [1 1 2])", 2, 1, {kNaN, 4}},
                      Exact{"splitapply(@sum, int32([1 2 3]), [1 1 2])", 2, 1, {3, 3}},
                      Exact{"isa(splitapply(@sum, int32([1 2 3]), [1 1 2]), 'int32')", 1, 1, {1}},
                      Exact{"splitapply(@sum, [true false true], [1 1 2])", 2, 1, {1, 1}},
                      Exact{"splitapply(@sum, 1:6, [3 1 3 1 2 2] + 0.25)", 3, 1, {6, 11, 4}},
                      Exact{"g = mod((0:299999) * 7, 1000) + 1; g(5) = 0.5; g(6) = 1e7; "
                            "s = splitapply(@sum, ones(1, 300000), g); [numel(s) s(1) s(2) s(end)]",
                            1, 4, {1001, 301, 300, 1}}));

// Windows: smooth's centred means of quarters are exact (numpy's sums of
// the same windows); the folds of movstd and movprod over the cores give
// what the same slice gives alone.
INSTANTIATE_TEST_SUITE_P(
    Windows, KernelFastPaths,
    ::testing::Values(Exact{"smooth([1 4 9 16 25 36 49])", 7, 1, {1, 14.0 / 3.0, 11, 18, 27, 110.0 / 3.0, 49}},
                      Exact{"smooth([1 NaN 3 4 5 6 7])", 7, 1, {1, kNaN, kNaN, kNaN, 5, 6, 7}},
                      Exact{"smooth([1 Inf 3 4 5 6 7])", 7, 1, {1, HUGE_VAL, HUGE_VAL, HUGE_VAL, 5, 6, 7}},
                      Exact{"smooth([1 4 9 16], 1)", 4, 1, {1, 4, 9, 16}},
                      Exact{"smooth([1 4 9 16], 99)", 4, 1, {1, 14.0 / 3.0, 29.0 / 3.0, 16}},
                      Exact{"z = smooth(mod((1:100000)', 17) / 4); z([1 2 3 50000 99999 100000])'", 1, 6,
                            {0.25, 0.5, 0.75, 0.75, 1.25, 1.5}},
                      Exact{"movstd([1 2 3 4 5], 3)", 1, 5, {0.7071067811865476, 1, 1, 1, 0.7071067811865476}},
                      Exact{"x = sin(1:300000); a = movstd(x, 7); b = movstd(x(1:1000), 7); "
                            "c = movstd(x(140001:141000), 7); [isequal(a(1:997), b(1:997)) "
                            "isequal(a(140004:140997), c(4:997))]",
                            1, 2, {1, 1}},
                      Exact{"x = 1 + sin(1:300000) / 100; a = movprod(x, 6); b = movprod(x(1:1000), 6); "
                            "isequal(a(1:990), b(1:990))",
                            1, 1, {1}}));

// Element-wise: np.sqrt and np.hypot.
INSTANTIATE_TEST_SUITE_P(
    Elementwise, KernelFastPaths,
    ::testing::Values(Exact{"realsqrt([4 0 -0 Inf NaN])", 1, 5, {2, 0, -0.0, HUGE_VAL, kNaN}},
                      Exact{"z = realsqrt((0:99999) .^ 2); isequal(z, 0:99999)", 1, 1, {1}},
                      Exact{"hypot([3 -5 -0 Inf NaN], [4 12 -0 NaN Inf])", 1, 5, {5, 13, 0, HUGE_VAL, HUGE_VAL}},
                      Exact{"hypot([3 4], 4)", 1, 2, {5, 5.656854249492381}},
                      Exact{"hypot(3, [4; 0])", 2, 1, {5, 3}},
                      Exact{"hypot([1 2; 3 4], [1 2])", 2, 2,
                            {1.4142135623730951, 3.1622776601683795, 2.8284271247461903, 4.47213595499958}},
                      Exact{"hypot([3+4i 1], [0 1])", 1, 2, {5, 1.4142135623730951}}));

// Texts joined and justified a byte a character when long (character codes).
INSTANTIATE_TEST_SUITE_P(
    Justified, KernelFastPaths,
    ::testing::Values(Exact{"z = strcat(repmat('ab ', 1, 200), 'cd  '); [numel(z) double(z(end-5:end))]", 1, 7,
                            {601, 98, 32, 97, 98, 99, 100}},
                      Exact{"numel(strcat([repmat('x', 1, 300) char([9 32 0])], 'y'))", 1, 1, {301}},
                      Exact{"z = strcat(repmat('a', 1, 300), 5); double(z(end))", 1, 1, {53}},
                      Exact{"z = strjust([repmat('ab', 1, 200) '   '], 'right'); [numel(z) double(z(1:5))]", 1, 6,
                            {403, 32, 32, 32, 97, 98}},
                      Exact{"z = strjust(['  ' repmat('ab', 1, 200)], 'left'); double(z([1 end-1 end]))", 1, 3,
                            {97, 32, 32}},
                      Exact{"z = strjust([repmat('ab', 1, 200) '     '], 'center'); double(z([1 2 3 end-2 end]))", 1,
                            5, {32, 32, 97, 32, 32}},
                      Exact{"z = strjust([char(9) repmat('ab', 1, 200)], 'left'); double(z(end))", 1, 1, {32}},
                      Exact{"z = strjust(repmat('ab', 1, 200)); double(z([1 end]))", 1, 2, {97, 98}}));

// Past 2^53 the entries round: each is still C(i + j, min(i, j)) built a
// factor and a divisor at a time, as the element alone gives it.
TEST_F(EvaluatorFixture, PascalEntriesRoundAsTheirOwnProducts)
{
    // Size 80 goes far past the exact range of a double: the last entry is C(158, 79), about 2e46,
    // against 2^53 at about 9e15. The small entries, still exact, are checked in the same pass.
    const EvaluationResult r = run(QStringLiteral("pascal(80)"));
    ASSERT_EQ(r.status, Success);
    const NVRMatrixDouble p = matrixOf(r);
    for (int i = 0; i < 80; ++i)
        for (int j = 0; j < 80; ++j) {
            // Starting from 1 also covers the first row and column: there min(i, j) is 0, the
            // inner loop does not run, and the expected entry is 1.
            double c = 1.0;
            // Stopping at the smaller index uses C(n, i) = C(n, j) for n = i + j. It also fixes
            // how many roundings there are, so entries mirrored across the diagonal get the same
            // expected value to the last bit.
            for (int k = 1; k <= std::min(i, j); ++k) {
                // Multiplying before dividing is part of the expected result. After step k, c is
                // C(i + j, k), a whole number, so the division leaves no fraction as long as the
                // product is exact. For i = 2, j = 3: 1 * 5 / 1 = 5, then 5 * 4 / 2 = 10. Once
                // products round, another order, or adding neighbouring entries, could end in
                // different last bits.
                c *= (i + j - k + 1);
                c /= k;
            }
            // Compared with plain equality, since the rounding itself is under test. ASSERT ends
            // the test at the first wrong entry instead of reporting up to 6400 of them; i and j
            // in the message count from 0.
            ASSERT_EQ(p(i, j), c) << "(" << i << ", " << j << ")";
        }
}

// Takes bare texts, as a refused expression has no shape or elements to list. It is a separate
// fixture so that its rows do not run through GivesExactValues.
class KernelRefusals : public EvaluatorFixture, public ::testing::WithParamInterface<const char*> {};

// Looks at the status alone, neither at the message nor at a value. Failure of any kind satisfies
// it, so a new row must be valid apart from the one thing to be refused; a misspelt name would
// pass as well.
TEST_P(KernelRefusals, RefuseTheValue)
{
    EXPECT_NE(run(QString::fromUtf8(GetParam())).status, Success);
}

// Many rows sit just beyond a limit: 1001 for 1000 rows, index 1000001 in a million elements,
// subscripts up to 1000 for a size of 999. In the long inputs the bad value is often the last one,
// so checking only the beginning is not enough. Several have an accepted neighbour above: sub2ind
// takes 2.0000000001 but not 1.5, char takes 1000 but not 70000, and splitapply rounds fractional
// group numbers where accumarray refuses fractional subscripts. A kernel change must keep both
// sides of each such pair.
INSTANTIATE_TEST_SUITE_P(Kernels, KernelRefusals,
                         ::testing::Values("xor([1 0 NaN], 1)", "xor(ones(1, 40000), [ones(1, 39999) NaN])",
                                           "char([65 NaN])", "char([65 -1])", "char(70000)", "realsqrt([4 -1])",
                                           "realsqrt([ones(1, 100000) -1])", "accumarray([1.5; 2], [1; 2])",
                                           "accumarray([0; 2], [1; 2])", "accumarray([1; 2], [1; 2; 3])",
                                           "accumarray([NaN; 1], [1; 2])", "accumarray([Inf; 1], [1; 2])",
                                           "accumarray([3e9; 1], [1; 2])", "accumarray([2; 1], [1; 2], 1)",
                                           "accumarray([1 4; 2 1], [1; 2], [2 3])", "strcat(repmat('a', 1, 300), true)",
                                           "strjust(repmat('a', 1, 300), 5)", "diag()", "diag(1, 2, 3)",
                                           "diag('ab')", "trace()", "trace(1, 2)", "trace(ones(2, 3))",
                                           "trace('ab')", "splitapply(@sum, [1 2])",
                                           "splitapply(@sum, [1 2], [1 2 3])",
                                           "accumarray(mod((0:299999)', 1000) + 1, 1, [999 1])",
                                           "accumarray([ones(299999, 1); 1.5], 1)", "accumarray([ones(299999, 1); 0], 1)",
                                           "accumarray([ones(299999, 1); NaN], 1)", "accumarray([ones(299999, 1); -3], 1)",
                                           "accumarray([1; 2])", "accumarray()", "blkdiag()", "blkdiag('ab', 1)", "convmtx([1 2])",
                                           "convmtx([], 2)", "convmtx([1 2], 0)",
                                           "sub2ind([1000 1000], [ones(1, 299999) 1001], ones(1, 300000))",
                                           "sub2ind([1000 1000], [ones(1, 299999) 0], ones(1, 300000))",
                                           "sub2ind([1000 1000], [ones(1, 299999) 1.5], ones(1, 300000))",
                                           "sub2ind([1000 1000], ones(1, 300000), [ones(1, 299999) NaN])",
                                           "ind2sub([1000 1000], [ones(1, 299999) 1000001])",
                                           "[r, c] = ind2sub([1000 1000], [ones(1, 299999) 1000001])",
                                           "ind2sub([3 4], NaN)", "sub2ind([3 4], 1)", "meshgrid()",
                                           "meshgrid(1, 2, 3)"));

}  // namespace
