// Complex values of any size through the transforms, the operators, the
// element-wise functions, eig and indexing. Expected values from numpy and
// scipy under /usr/bin/python3 (np.fft, scipy.signal.hilbert, np.arccosh
// and friends on complex input, np.linalg).
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"

#include <cmath>
#include <complex>
#include <ostream>
#include <string>
#include <vector>

namespace {

using C = std::complex<double>;
using CRows = std::vector<std::vector<C>>;

struct ComplexCase {
    const char* text;
    CRows expected;
    // Left out by rows that are content with the default. It scales with the expected magnitude
    // once that passes 1; see complexMatches.
    double tol = 1e-12;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ComplexCase. A failing row is then shown by its text instead of a dump of the struct's bytes.
inline void PrintTo(const ComplexCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

::testing::AssertionResult complexMatches(const QVariant& value, const CRows& expected, double tol)
{
    // Real scalars, real matrices and complex values are brought to one form here, so a real
    // answer such as numel(z) = 3 matches an expected 3.0 with zero imaginary part. For the same
    // reason a match says nothing about whether the value is stored as complex; tests that care
    // about that ask the store or isComplexMatrix.
    NVRComplexMatrix m;
    if (!toComplexMatrix(value, &m))
        return ::testing::AssertionFailure() << "not numeric: " << value.typeName();
    // The first row sets the column count, so the rows of an expected value must be equally long:
    // the lookup in the loop has no bounds check of its own. An empty expected value stands for 0
    // x 0.
    const int rows = int(expected.size());
    const int cols = rows ? int(expected.front().size()) : 0;
    // Sizes are settled before any element is read, both to keep the indices below inside expected
    // and to tell rows from columns. fft([1; 2; 3], 5) has to come back 5 x 1 and fft([1 2 3], 5)
    // 1 x 5, though their numbers are the same.
    if (m.rows() != rows || m.cols() != cols)
        return ::testing::AssertionFailure() << "size " << m.rows() << "x" << m.cols() << " expected " << rows << "x"
                                             << cols;
    // The loop stops at the first element that is off and reports its position counted from 1, as
    // the language indexes.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const C want = expected[std::size_t(i)][std::size_t(j)];
            const C got = m.at(i, j);
            // The distance is taken in the complex plane, so an error in either part counts. The
            // bound is absolute up to magnitude 1 and relative above it: with tol 1e-12 an
            // expected 0 allows 1e-12, while the expected 46341.6 of norm(abs(fft(x))) allows
            // about 4.6e-8. A tol of 0 asks for exact equality.
            if (std::abs(got - want) > tol * std::max(1.0, std::abs(want)))
                return ::testing::AssertionFailure() << "(" << i + 1 << "," << j + 1 << ") = " << got.real() << "+"
                                                     << got.imag() << "i expected " << want.real() << "+"
                                                     << want.imag() << "i";
        }
    return ::testing::AssertionSuccess();
}

// Shared by the tables below, each of which adds its rows to the one test body. googletest makes a
// new fixture object for each row, so the variables the rows read are assigned in the body and not
// by an earlier row.
class ComplexValues : public EvaluatorFixture, public ::testing::WithParamInterface<ComplexCase> {};

TEST_P(ComplexValues, MatchOracle)
{
    const ComplexCase& c = GetParam();
    // The tables use these names freely: z is a row of three, M a 2 x 2 matrix, x a long real
    // sine. Changing a value here changes the expected numbers of many rows in several suites. The
    // length of x is a prime, which the two fft(x) rows at the end of Transforms depend on.
    given({"z = [1+2i, 3-1i, -2+0.5i]", "M = [1+1i, 2; 3, 4-2i]", "x = sin(1:65537);"});
    // The text may hold several statements, as in the row that assigns X and then indexes it; the
    // value compared is that of the last one.
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // A failed run has no value worth comparing, so the row ends here with the evaluator's
    // message.
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    // Success alone is not enough: a run that succeeds but leaves a message behind fails the row
    // as well.
    EXPECT_TRUE(r.errorMessage.isEmpty()) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_TRUE(complexMatches(r.value, c.expected, c.tol)) << c.text;
}

// The imaginary unit, for expected values such as the square root of -1. It stands ahead of the
// tables because their rows use it.
const C i1(0.0, 1.0);

// The forward transform has the negative exponent and no scaling: for [1 2 3 4], bin 0 is the sum
// 10 and bin 1 is 1 - 2i - 3 + 4i = -2+2i. The inverse divides by the length, so ifft([4 1 2 1])
// starts with 8/4 = 2. The second argument pads with zeros or cuts, and [] keeps the length when a
// dimension follows. For hilbert([1 2 3], 4) the bins 6, -2-2i, 2, -2+2i become 6, -4-4i, 2, 0,
// and their inverse starts with (4-4i)/4 = 1-1i; the real parts repeat the padded input.
INSTANTIATE_TEST_SUITE_P(Transforms, ComplexValues, ::testing::ValuesIn(std::vector<ComplexCase>{
    ComplexCase{"fft([1 2 3 4])", {{10.0, C(-2, 2), -2.0, C(-2, -2)}}},
    // The inverse of real data (np.fft.ifft), through the forward real transform.
    ComplexCase{"ifft([1 2 3])", {{C(2.0, 0.0), C(-0.5, -0.28867513459481287), C(-0.5, 0.28867513459481287)}}},
    ComplexCase{"ifft([1 2 3 4 5], 7)", {{C(2.142857142857143, 0.0), C(-0.9327575727533213, 0.5792232803377103), C(0.49477996358695925, 0.2042908699255718), C(-0.1334509622622096, -0.3503792687643995), C(-0.1334509622622096, 0.3503792687643995), C(0.49477996358695925, -0.2042908699255718), C(-0.9327575727533213, -0.5792232803377103)}}},
    ComplexCase{"ifft([4 1 2 1])", {{C(2.0, 0.0), C(0.5, 0.0), C(1.0, 0.0), C(0.5, 0.0)}}},
    ComplexCase{"ifft([1 2; 3 5; 4 -1])", {{C(2.6666666666666665, 0.0), C(2.0, 0.0)}, {C(-0.8333333333333333, -0.28867513459481287), C(0.0, 1.7320508075688772)}, {C(-0.8333333333333333, 0.28867513459481287), C(0.0, -1.7320508075688772)}}},
    ComplexCase{"ifft([1 2; 3 5; 4 -1], [], 2)", {{C(1.5, 0.0), C(-0.5, 0.0)}, {C(4.0, 0.0), C(-1.0, 0.0)}, {C(1.5, 0.0), C(2.5, 0.0)}}},
    ComplexCase{"ifft([1 2 3 4], 2)", {{C(1.5, 0.0), C(-0.5, 0.0)}}},
    ComplexCase{"abs(fft([1 2 3 4]))", {{10.0, 2.8284271247461903, 2.0, 2.8284271247461903}}},
    ComplexCase{"ifft(fft([1 2 3 4]))", {{1.0, 2.0, 3.0, 4.0}}},
    ComplexCase{"2*fft([1 2 3 4])", {{20.0, C(-4, 4), -4.0, C(-4, -4)}}},
    ComplexCase{"fft(3)", {{3.0}}},
    ComplexCase{"ifft(5)", {{5.0}}},
    ComplexCase{"fft([1 2 3], 1)", {{1.0}}},
    ComplexCase{"fft([2; 3], [], 2)", {{2.0}, {3.0}}},
    ComplexCase{"fft([1 3 2 5 4 1 6 2])", {{24.0, C(-3.707106781186548, 0.46446609406726225), C(-3, 3),
                                            C(-2.292893218813452, -7.535533905932738), 2.0,
                                            C(-2.292893218813452, 7.535533905932738), C(-3, -3),
                                            C(-3.707106781186548, -0.46446609406726225)}}},
    ComplexCase{"fft([1; 2; 3], 5)", {{6.0}, {C(-0.8090169943749475, -3.6654687894677265)},
                                       {C(0.30901699437494745, 1.6775990443005142)},
                                       {C(0.30901699437494745, -1.6775990443005142)},
                                       {C(-0.8090169943749475, 3.6654687894677265)}}},
    ComplexCase{"fft([1 2 3], 5)", {{6.0, C(-0.8090169943749475, -3.6654687894677265),
                                     C(0.30901699437494745, 1.6775990443005142),
                                     C(0.30901699437494745, -1.6775990443005142),
                                     C(-0.8090169943749475, 3.6654687894677265)}}},
    ComplexCase{"fft(z)", {{C(2, 1.5), C(-0.799038105676658, -2.0801270189221928),
                            C(1.799038105676658, 6.580127018922193)}}},
    ComplexCase{"ifft(z)", {{C(0.6666666666666666, 0.5), C(0.5996793685588859, 2.193375672974064),
                             C(-0.26634603522555267, -0.6933756729740642)}}},
    ComplexCase{"fft([1 2; 3 5; 4 -1])", {{8.0, 6.0}, {C(-2.5, 0.8660254037844386), C(0, -5.196152422706632)},
                                           {C(-2.5, -0.8660254037844386), C(0, 5.196152422706632)}}},
    ComplexCase{"fft([1 2 7; 3 5 -2], [], 2)", {{10.0, C(-3.5, 4.330127018922193), C(-3.5, -4.330127018922193)},
                                                 {6.0, C(1.5, -6.06217782649107), C(1.5, 6.06217782649107)}}},
    ComplexCase{"fft2([1 2; 3 4], 3, 2)", {{10.0, -2.0}, {C(-0.5, -6.06217782649107), C(-0.5, 0.8660254037844386)},
                                            {C(-0.5, 6.06217782649107), C(-0.5, -0.8660254037844386)}}},
    // Real input cut to fewer points, and rows padded or cut along dim 2 (np.fft.fft(.., n, axis=1)).
    ComplexCase{"fft([1 2 3 4 5], 3)", {{6.0, C(-1.5, 0.8660254037844386), C(-1.5, -0.8660254037844386)}}},
    ComplexCase{"fft([1 2; 3 4], 3, 2)", {{3.0, C(0, -1.7320508075688772), C(0, 1.7320508075688772)},
                                           {7.0, C(1, -3.4641016151377544), C(1, 3.4641016151377544)}}},
    ComplexCase{"fft([1 2 3 4; 5 6 7 9], 3, 2)", {{6.0, C(-1.5, 0.8660254037844386), C(-1.5, -0.8660254037844386)},
                                                   {18.0, C(-1.5, 0.8660254037844386), C(-1.5, -0.8660254037844386)}}},
    ComplexCase{"ifft2([1 2; 3 4])", {{2.5, -0.5}, {-1.0, 0.0}}},
    // Columns cut off before the column transforms (np.fft.fft2(a, s=(3, 2)), np.fft.ifft2(a, s=(4, 1))).
    ComplexCase{"fft2([1 2 3; 4 5 6], 3, 2)", {{12.0, -2.0}, {C(-1.5, -7.794228634059948), C(-0.5, 0.8660254037844386)},
                                                {C(-1.5, 7.794228634059948), C(-0.5, -0.8660254037844386)}}},
    ComplexCase{"ifft2([1 2 3; 4 5 6], 4, 1)", {{1.25}, {C(0.25, 1.0)}, {-0.75}, {C(0.25, -1.0)}}},
    ComplexCase{"fftshift(fft([1 2 3 4]))", {{-2.0, C(-2, -2), 10.0, C(-2, 2)}}},
    ComplexCase{"hilbert([1 2 3 4 5])", {{C(1, 1.7013016167040798), C(2, -1.3763819204711736),
                                          C(3, -0.6498393924658127), C(4, -1.3763819204711734),
                                          C(5, 1.70130161670408)}}},
    ComplexCase{"hilbert([1 4; 2 -1; 0 3])", {{C(1, -1.1547005383792515), C(4, 2.309401076758503)},
                                               {C(2, 0.5773502691896257), C(-1, 0.5773502691896258)},
                                               {C(0, 0.5773502691896257), C(3, -2.886751345948128)}}},
    // scipy.signal.hilbert: an even length (Nyquist once), the columns of
    // a matrix, one sample, a length that pads.
    ComplexCase{"hilbert([1 2 3 4 5 7])", {{C(1, 2.886751345948128), C(2, -1.1547005383792515), C(3, -1.1547005383792515),
                                            C(4, -1.1547005383792515), C(5, -1.732050807568877), C(7, 2.309401076758503)}}},
    ComplexCase{"hilbert([1 4 0; 2 -1 1; 0 3 2; 5 1 -2])", {{C(1, 1.5), C(4, 1), C(0, -1.5)},
                                                           {C(2, 0.5), C(-1, 0.5), C(1, -1)},
                                                           {C(0, -1.5), C(3, -1), C(2, 1.5)},
                                                           {C(5, -0.5), C(1, -0.5), C(-2, 1)}}},
    ComplexCase{"hilbert([1 2 3 4 5 7], 6)", {{C(1, 2.886751345948128), C(2, -1.1547005383792515), C(3, -1.1547005383792515),
                                               C(4, -1.1547005383792515), C(5, -1.732050807568877), C(7, 2.309401076758503)}}},
    ComplexCase{"hilbert(5)", {{5.0}}},
    ComplexCase{"hilbert([1 2 3], 4)", {{C(1, -1), C(2, -1), C(3, 1), C(0, 1)}}},
    // A prime length runs in O(n log n): bins 1, 2, 32769 and 65537 of np.fft.fft(sin(1:65537)).
    ComplexCase{"X = fft(x); X([1 2 32769 65537])",
                {{C(1.6884529738861132, 0), C(1.6884529818394303, 0.00018622250219091526),
                  C(0.655492349023512, -2.778871845798836e-05), C(1.6884529818393659, -0.00018622250211091203)}},
                1e-9},
    ComplexCase{"norm(abs(fft(x)))", {{46341.62485359349}}, 1e-12},
}), nvrtest::namedBy(&ComplexCase::text));

// A row combined with a column expands to a matrix: [1+2i, 3-1i] + [2; 1i] is 2 x 2, its second
// row being the first operand plus 1i. M' conjugates while it transposes and M.' does not, so
// their first elements are 1-1i and 1+1i. A negative base with a fractional power takes the
// principal root: (-8)^(1/3) is 1+1.732i, not -2, while an exponent of 1 in the same call still
// gives -8. hypot works on magnitudes, so 3+4i with 1i gives sqrt(25 + 1) = 5.099.
INSTANTIATE_TEST_SUITE_P(Arithmetic, ComplexValues, ::testing::ValuesIn(std::vector<ComplexCase>{
    ComplexCase{"z(2)", {{C(3, -1)}}},
    ComplexCase{"z([3 1])", {{C(-2, 0.5), C(1, 2)}}},
    ComplexCase{"[1 2 3] + 2i", {{C(1, 2), C(2, 2), C(3, 2)}}},
    ComplexCase{"[1+2i, 3-1i] + [2; 1i]", {{C(3, 2), C(5, -1)}, {C(1, 3), C(3, 0)}}},
    ComplexCase{"[1+2i, 3-1i] .* [2; 1i]", {{C(2, 4), C(6, -2)}, {C(-2, 1), C(1, 3)}}},
    ComplexCase{"M * M", {{C(6, 2), C(10, -2)}, {C(15, -3), C(18, -16)}}},
    ComplexCase{"M \\ [1; 2i]", {{C(-3, -2)}, {C(1, 2.5)}}},
    ComplexCase{"M'", {{C(1, -1), 3.0}, {2.0, C(4, 2)}}},
    ComplexCase{"M.'", {{C(1, 1), 3.0}, {2.0, C(4, -2)}}},
    ComplexCase{"-z", {{C(-1, -2), C(-3, 1), C(2, -0.5)}}},
    ComplexCase{"z - z", {{0.0, 0.0, 0.0}}},
    ComplexCase{"[1+1i, -2] .^ 0.5", {{C(1.09868411346781, 0.45508986056222733), C(0, 1.4142135623730951)}}},
    ComplexCase{"[-1 4] .^ 0.5", {{i1, 2.0}}},
    // Negative bases with fractional powers on every form of power.
    ComplexCase{"[-8 8] .^ (1/3)", {{C(1.0000000000000002, 1.7320508075688772), 2.0}}},
    ComplexCase{"[-8; 8] .^ [1/3, 1]", {{C(1.0000000000000002, 1.7320508075688772), -8.0}, {2.0, 8.0}}},
    ComplexCase{"(-2) .^ [0.5 2]", {{C(0, 1.414213562373095), 4.0}}},
    ComplexCase{"power([-1 4], 0.5)", {{i1, 2.0}}},
    ComplexCase{"power(-1, 0.5)", {{i1}}},
    ComplexCase{"power([1 2], [0.5; 1i])", {{1.0, 1.4142135623730951}, {1.0, C(0.7692389013639721, 0.6389612763136348)}}},
    ComplexCase{"hypot([3 4], [4; 3])", {{5.0, 5.656854249492381}, {4.242640687119285, 5.0}}},
    ComplexCase{"hypot([3+4i, 1], 1i)", {{5.0990195135927845, 1.4142135623730951}}},
    ComplexCase{"[1 2 3] + [10; 20]", {{11.0, 12.0, 13.0}, {21.0, 22.0, 23.0}}},
    ComplexCase{"mod([1 2 3], [2; 3])", {{1.0, 0.0, 1.0}, {1.0, 2.0, 0.0}}},
    ComplexCase{"real(z)", {{1.0, 3.0, -2.0}}},
    ComplexCase{"imag(z)", {{2.0, -1.0, 0.5}}},
    ComplexCase{"conj(z)", {{C(1, -2), C(3, 1), C(-2, -0.5)}}},
    ComplexCase{"abs([3+4i, -5])", {{5.0, 5.0}}},
}), nvrtest::namedBy(&ComplexCase::text));

// Real arguments outside a function's real domain give complex answers, and neighbours inside it
// keep their real value: sqrt([-4 4 -1]) has 2 in the middle. The signs of the imaginary parts fix
// the side of the branch cut. acos(2) = -1.317i and asin(2) = 1.571+1.317i add up to pi/2, and
// asec(0.5), acsc(0.5) and acoth(0.5) must repeat acos(2), asin(2) and atanh(2). The degree forms
// scale both parts by 180/pi, turning 1.317 into 75.456. round treats the parts separately and
// takes halves away from zero, so -0.5 becomes -1.
INSTANTIATE_TEST_SUITE_P(ElementFunctions, ComplexValues, ::testing::ValuesIn(std::vector<ComplexCase>{
    ComplexCase{"sqrt(-4)", {{C(0, 2)}}},
    ComplexCase{"abs(sqrt(-4))", {{2.0}}},
    ComplexCase{"sqrt([-4 4 -1])", {{C(0, 2), 2.0, i1}}},
    ComplexCase{"sqrt([4 -1])", {{2.0, i1}}},
    ComplexCase{"log([1 -1])", {{0.0, C(0, 3.141592653589793)}}},
    ComplexCase{"acos([2 0])", {{C(0, -1.3169578969248166), 1.5707963267948966}}},
    ComplexCase{"log(-1)", {{C(0, 3.141592653589793)}}},
    ComplexCase{"acosh(0.5)", {{C(0, 1.0471975511965976)}}},
    ComplexCase{"atanh(2)", {{C(0.5493061443340549, 1.5707963267948966)}}},
    ComplexCase{"asec(0.5)", {{C(0, -1.3169578969248166)}}},
    ComplexCase{"asin(2)", {{C(1.5707963267948966, 1.3169578969248166)}}},
    ComplexCase{"acsc(0.5)", {{C(1.5707963267948966, 1.3169578969248166)}}},
    ComplexCase{"acoth(0.5)", {{C(0.5493061443340549, 1.5707963267948966)}}},
    // The inverse hyperbolic and reciprocal functions take complex values.
    ComplexCase{"asinh(1i)", {{C(0, 1.5707963267948966)}}},
    ComplexCase{"asinh([1 1i])", {{0.8813735870195429, C(0, 1.5707963267948966)}}},
    ComplexCase{"acosh(1i)", {{C(0.8813735870195429, 1.5707963267948966)}}},
    ComplexCase{"atanh(1i)", {{C(0, 0.7853981633974483)}}},
    ComplexCase{"acsch(2i)", {{C(0, -0.5235987755982989)}}},
    ComplexCase{"asech(2i)", {{C(0.48121182505960347, -1.5707963267948966)}}},
    ComplexCase{"acoth(2i)", {{C(0, -0.4636476090008061)}}},
    ComplexCase{"acot(2i)", {{C(0, -0.5493061443340549)}}},
    ComplexCase{"sec(1+1i)", {{C(0.4983370305551869, 0.5910838417210451)}}},
    ComplexCase{"coth(1i)", {{C(0, -0.6420926159343308)}}},
    // np.arcsin(2+0j) * 180 / np.pi and the other inverses in degrees
    ComplexCase{"asind(2)", {{C(90, 75.4561292902169)}}},
    ComplexCase{"acosd([2 0.5])", {{C(0, -75.4561292902169), 60.0}}},
    ComplexCase{"asecd(0.5)", {{C(0, -75.4561292902169)}}},
    ComplexCase{"acscd(0.5)", {{C(90, 75.4561292902169)}}},
    ComplexCase{"atand(1i/2)", {{C(0, 31.472923730945382)}}},
    ComplexCase{"exp(1i*pi)", {{C(-1, 1.2246467991473532e-16)}}, 1e-15},
    ComplexCase{"sin(1+2i)", {{C(3.165778513216168, 1.9596010414216063)}}},
    ComplexCase{"abs(3+4i)", {{5.0}}},
    ComplexCase{"round([1.4+2.6i, -0.5])", {{C(1, 3), -1.0}}},
    ComplexCase{"exp(z)", {{C(-1.1312043837568135, 2.4717266720048188), C(10.852261914197959, -16.901396535150095),
                            C(0.11876788457694579, 0.06488319105786541)}}},
}), nvrtest::namedBy(&ComplexCase::text));

// Eigenvalues come back as a column and are compared by position, so their order is part of what
// is expected. [1 2; -2 1] has trace 2 and determinant 5, hence the roots 1+2i and 1-2i of e^2 -
// 2e + 5, with the positive imaginary part first. The diagonal matrix gives 2 before 3.
INSTANTIATE_TEST_SUITE_P(Eigen, ComplexValues, ::testing::ValuesIn(std::vector<ComplexCase>{
    ComplexCase{"eig([1 2; -2 1])", {{C(1, 2)}, {C(1, -2)}}},
    ComplexCase{"eig([2 0; 0 3])", {{2.0}, {3.0}}},
}), nvrtest::namedBy(&ComplexCase::text));

// Reductions of complex data (np.sum, np.prod, np.mean, np.cumsum,
// np.cumprod, np.vdot, np.linalg.norm); max and min order by magnitude,
// then by phase angle.
INSTANTIATE_TEST_SUITE_P(Reductions, ComplexValues, ::testing::ValuesIn(std::vector<ComplexCase>{
    ComplexCase{"sum(z)", {{C(2, 1.5)}}},
    ComplexCase{"prod(z)", {{C(-12.5, -7.5)}}},
    ComplexCase{"mean(z)", {{C(0.6666666666666666, 0.5)}}},
    ComplexCase{"cumsum(z)", {{C(1, 2), C(4, 1), C(2, 1.5)}}},
    ComplexCase{"cumprod(z)", {{C(1, 2), C(5, 5), C(-12.5, -7.5)}}},
    ComplexCase{"sum(M)", {{C(4, 1), C(6, -2)}}},
    ComplexCase{"sum(M, 2)", {{C(3, 1)}, {C(7, -2)}}},
    ComplexCase{"sum(M, 'all')", {{C(10, -1)}}},
    ComplexCase{"prod(M)", {{C(3, 3), C(8, -4)}}},
    ComplexCase{"mean(M, 2)", {{C(1.5, 0.5)}, {C(3.5, -1)}}},
    ComplexCase{"cumsum(M, 2)", {{C(1, 1), C(3, 1)}, {3.0, C(7, -2)}}},
    ComplexCase{"sum([1+2i, NaN, 3], 'omitnan')", {{C(4, 2)}}},
    ComplexCase{"sum([1+2i, 1-2i])", {{2.0}}},
    ComplexCase{"max(z)", {{C(3, -1)}}},
    ComplexCase{"min(z)", {{C(-2, 0.5)}}},
    ComplexCase{"max(M)", {{3.0, C(4, -2)}}},
    ComplexCase{"min(M)", {{C(1, 1), 2.0}}},
    ComplexCase{"max(M, [], 2)", {{2.0}, {C(4, -2)}}},
    ComplexCase{"max([1i, -1])", {{-1.0}}},
    ComplexCase{"min([1i, -1])", {{C(0, 1)}}},
    ComplexCase{"max([NaN, 1i, 2])", {{2.0}}},
    ComplexCase{"max(z, 2)", {{C(1, 2), C(3, -1), C(-2, 0.5)}}},
    ComplexCase{"min(z, 2)", {{2.0, 2.0, 2.0}}},
    ComplexCase{"max(-3, 2i)", {{-3.0}}},
    ComplexCase{"dot(z, [1 2 3])", {{C(1, -1.5)}}},
    ComplexCase{"dot(M, M)", {{11.0, 24.0}}},
    ComplexCase{"dot(M, [1 1i; 2 0], 2)", {{C(1, 1)}, {6.0}}},
    ComplexCase{"norm(z)", {{4.387482193696061}}},
    ComplexCase{"norm(z, 1)", {{7.4598984504770005}}},
    ComplexCase{"norm(z, Inf)", {{3.1622776601683795}}},
    ComplexCase{"norm(z, -Inf)", {{2.0615528128088303}}},
    ComplexCase{"norm(z, 3)", {{3.722067200556808}}},
    ComplexCase{"norm(M)", {{5.90638118061421}}},
    ComplexCase{"norm(M, 1)", {{6.47213595499958}}},
    ComplexCase{"norm(M, Inf)", {{7.47213595499958}}},
    ComplexCase{"norm(M, 'fro')", {{5.916079783099616}}},
    // sorted(z, key=lambda c: (abs(c), np.angle(c))), reversed for descend.
    ComplexCase{"sort(z)", {{C(-2, 0.5), C(1, 2), C(3, -1)}}},
    ComplexCase{"sort(z, 'descend')", {{C(3, -1), C(1, 2), C(-2, 0.5)}}},
    ComplexCase{"sort([1i, -1, 1, -1i, 2])", {{C(0, -1), 1.0, C(0, 1), -1.0, 2.0}}},
    ComplexCase{"sort(M, 2)", {{C(1, 1), 2.0}, {3.0, C(4, -2)}}},
    ComplexCase{"sort([NaN, 1i, 2], 'descend')", {{std::nan(""), 2.0, C(0, 1)}}},
    // np.any, np.all
    ComplexCase{"any([0, 1i])", {{1.0}}},
    ComplexCase{"all([1, 1i])", {{1.0}}},
    ComplexCase{"all([0, 1i])", {{0.0}}},
    ComplexCase{"any(M)", {{1.0, 1.0}}},
    ComplexCase{"numel(z)", {{3.0}}},
    ComplexCase{"numel(M)", {{4.0}}},
    ComplexCase{"length(z)", {{3.0}}},
    ComplexCase{"length(M)", {{2.0}}},
    // np.real, np.imag, np.conj, np.angle
    ComplexCase{"real(z)", {{1.0, 3.0, -2.0}}},
    ComplexCase{"imag(z)", {{2.0, -1.0, 0.5}}},
    ComplexCase{"conj(z)", {{C(1, -2), C(3, 1), C(-2, -0.5)}}},
    ComplexCase{"angle(z)", {{1.1071487177940904, -0.3217505543966422, 2.896613990462929}}},
    ComplexCase{"angle(-1)", {{3.141592653589793}}},
}), nvrtest::namedBy(&ComplexCase::text));

// double and full keep both parts; a size whose imaginary parts are zero is
// its real number.
INSTANTIATE_TEST_SUITE_P(Conversions, ComplexValues, ::testing::ValuesIn(std::vector<ComplexCase>{
    ComplexCase{"double(z)", {{C(1, 2), C(3, -1), C(-2, 0.5)}}},
    ComplexCase{"double(3+4i)", {{C(3, 4)}}},
    ComplexCase{"double(M)", {{C(1, 1), 2.0}, {3.0, C(4, -2)}}},
    ComplexCase{"full(M)", {{C(1, 1), 2.0}, {3.0, C(4, -2)}}},
    ComplexCase{"full(2i)", {{C(0, 2)}}},
    ComplexCase{"double(z) + 1", {{C(2, 2), C(4, -1), C(-1, 0.5)}}},
    ComplexCase{"zeros(2+0i)", {{0.0, 0.0}, {0.0, 0.0}}},
    ComplexCase{"ones(1, 2+0i)", {{1.0, 1.0}}},
}), nvrtest::namedBy(&ComplexCase::text));

// The cosine and sine transforms are linear: both parts transformed
// (scipy.fft.dct/idct(norm='ortho'), dctn/idctn, scipy.fft.dst(type=1) / 2).
INSTANTIATE_TEST_SUITE_P(CosineSine, ComplexValues, ::testing::ValuesIn(std::vector<ComplexCase>{
    ComplexCase{"dct(z)", {{C(1.1547005383792517, 0.8660254037844386), C(2.1213203435596424, 1.0606601717798214),
                            C(-2.8577380332470406, 1.8371173070873836)}}},
    ComplexCase{"idct(z)", {{C(1.8821740318215419, 0.6517179024246357), C(2.210343431045078, 0.7464522479153887),
                             C(-2.360466655297742, 2.0659314647977305)}}},
    ComplexCase{"dst(z)", {{C(2.2928932188134525, 0.7677669529663689), C(3.0, 1.5),
                            C(-3.7071067811865475, 2.767766952966369)}}},
    ComplexCase{"idst(z)", {{C(1.1464466094067263, 0.38388347648318444), C(1.5, 0.75),
                             C(-1.8535533905932737, 1.3838834764831844)}}},
    ComplexCase{"dct(M)", {{C(2.8284271247461903, 0.7071067811865476), C(4.242640687119286, -1.4142135623730951)},
                           {C(-1.414213562373095, 0.7071067811865475), C(-1.414213562373095, 1.414213562373095)}}},
    ComplexCase{"dct2(M)", {{C(5, -0.5), C(-1, 1.5)}, {C(-2, 1.5), C(0, -0.5)}}},
    ComplexCase{"idct2(M)", {{C(5, -0.5), C(-1, 1.5)}, {C(-2, 1.5), C(0, -0.5)}}},
    ComplexCase{"idct(dct(z))", {{C(1, 2), C(3, -1), C(-2, 0.5)}}},
}), nvrtest::namedBy(&ComplexCase::text));

// np.linspace with complex ends.
INSTANTIATE_TEST_SUITE_P(Spacing, ComplexValues, ::testing::ValuesIn(std::vector<ComplexCase>{
    ComplexCase{"linspace(1i, 2, 3)", {{C(0, 1), C(1, 0.5), 2.0}}},
    ComplexCase{"linspace(1+2i, 3-1i, 4)", {{C(1, 2), C(1.6666666666666667, 1), C(2.3333333333333335, 0), C(3, -1)}}},
    ComplexCase{"linspace(0, 1i, 5)", {{0.0, C(0, 0.25), C(0, 0.5), C(0, 0.75), C(0, 1)}}},
    ComplexCase{"linspace(2i, 2i, 1)", {{C(0, 2)}}},
    ComplexCase{"linspace(z(1), z(2), 2)", {{C(1, 2), C(3, -1)}}},
}), nvrtest::namedBy(&ComplexCase::text));

// For what a table row cannot express: the type and size of a stored variable, calls with several
// outputs, refusals and their messages, and infinite results.
class ComplexStore : public EvaluatorFixture {};

TEST_F(ComplexStore, AssignedElementsKeepTheirImaginaryParts)
{
    // z starts out real. Storing 5i has to turn the whole variable complex without disturbing 1
    // and 3, and writing to position 4, one past the end, has to lengthen the row.
    given({"z = [1 2 3]", "z(2) = 5i", "z(4) = 1 - 1i"});
    const EvaluationResult r = run(QStringLiteral("z"));
    ASSERT_EQ(r.status, Success);
    EXPECT_TRUE(complexMatches(r.value, {{1.0, C(0, 5), 3.0, C(1, -1)}}, 1e-15));
    // A real number overwrites the imaginary part of the element it replaces: 5i becomes 7 and not
    // 7+5i. The variable stays complex because element 4 is still 1-1i.
    given({"z(2) = 7"});
    EXPECT_TRUE(complexMatches(run(QStringLiteral("z")).value, {{1.0, 7.0, 3.0, C(1, -1)}}, 1e-15));
    // The type is read from the store since complexMatches accepts real and complex values alike.
    EXPECT_EQ(store.getVariable(QStringLiteral("z")).type, ComplexType);
    EXPECT_EQ(store.getVariable(QStringLiteral("z")).cols, 4);
}

TEST_F(ComplexStore, EigenvectorsComeBackComplex)
{
    // A real matrix whose eigenvalues are the pair 1+2i and 1-2i, so both outputs have to be
    // complex although no input is.
    given({"[V, D] = eig([1 2; -2 1])"});
    NVRComplexMatrix v;
    NVRComplexMatrix d;
    // These two stop the test on failure because v and d are used in the product below.
    ASSERT_TRUE(toComplexMatrix(store.getVariable(QStringLiteral("V")).data, &v));
    ASSERT_TRUE(toComplexMatrix(store.getVariable(QStringLiteral("D")).data, &d));
    const Eigen::MatrixXcd a = (Eigen::MatrixXcd(2, 2) << 1.0, 2.0, -2.0, 1.0).finished();
    // Eigenvectors are fixed only up to a complex factor, so they are not compared with set
    // numbers. A V = V D holds for whatever factor was chosen, and it also ties each column of V
    // to the eigenvalue in the same column of D.
    EXPECT_LT((a * v.toEigen() - v.toEigen() * d.toEigen()).norm(), 1e-12);
    // Asks separately that D really carries imaginary parts, which its conversion to a complex
    // matrix does not show.
    EXPECT_TRUE(d.hasImaginaryPart());
}

TEST_F(ComplexStore, MaxAndMinGiveThePositionsOfTheirElements)
{
    // Ordering is by magnitude. In the columns of M, 3 beats |1+1i| = 1.41 and |4-2i| = 4.47 beats
    // 2, so both maxima sit in row 2. In the second call the magnitudes are 3, 4 and 2.83, which
    // makes the third element the minimum; ordering by real part would have picked -4.
    given({"M = [1+1i, 2; 3, 4-2i]", "[m, k] = max(M)", "[n, j] = min([3, -4, 2+2i])"});
    EXPECT_TRUE(complexMatches(store.getVariable(QStringLiteral("m")).data, {{3.0, C(4, -2)}}, 1e-15));
    // Positions count from 1 and run down each column. They are whole numbers, so the tolerance is
    // 0.
    EXPECT_TRUE(complexMatches(store.getVariable(QStringLiteral("k")).data, {{2.0, 2.0}}, 0.0));
    EXPECT_TRUE(complexMatches(store.getVariable(QStringLiteral("n")).data, {{C(2, 2)}}, 0.0));
    EXPECT_TRUE(complexMatches(store.getVariable(QStringLiteral("j")).data, {{3.0}}, 0.0));
}

TEST_F(ComplexStore, ReductionsWithoutAComplexFormRefuseComplexValues)
{
    // median and cummax are refused for the complex element. The dot row differs in that its
    // vectors have 2 and 3 elements; with equal lengths dot does take complex values, as the
    // Reductions table shows with dot(z, [1 2 3]). Any status other than Success will do here.
    for (const char* text : {"median([1+2i, 3])", "cummax([1+2i, 3])", "dot([1 2], [1 2 3] + 1i)"})
        EXPECT_NE(run(QString::fromUtf8(text)).status, Success) << text;
}

TEST_F(ComplexStore, ComplexSizesAreRefusedByName)
{
    // The imaginary part appears as a lone size, as the second of two, as the first of two and
    // inside a size vector. The constants pi, e, inf and nan are here because they take sizes too.
    // What is refused is a nonzero imaginary part, not the complex notation: zeros(2+0i) is a
    // valid 2 x 2 call in the Conversions table.
    for (const char* text : {"zeros(2i)", "ones(2, 1+1i)", "eye(1i)", "zeros([2 1i])", "pi(1i)", "e(2, 3i)",
                             "inf(1i)", "nan(2, 1i)", "eye(2-0.5i, 2)"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        EXPECT_EQ(r.status, ArgumentError) << text;
        // The message has to contain the word for complex number, so that a refusal for some other
        // reason does not count.
        EXPECT_TRUE(r.errorMessage.contains(QStringLiteral("复数"))) << text << ": " << r.errorMessage.toStdString();
    }
}

TEST_F(ComplexStore, LinspaceRefusesEndsThatAreNotScalars)
{
    given({"z = [1+2i, 3-1i]"});
    // The vector stands once as the start, once as the end and once as a real start, and the last
    // row has an empty start: what matters is the number of elements, not whether they are
    // complex. Complex scalars are accepted as ends, as the Spacing table shows.
    for (const char* text : {"linspace(z, 2)", "linspace(1, [1+2i, 3], 3)", "linspace([1 2], 3)", "linspace([], 1)"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        EXPECT_EQ(r.status, ArgumentError) << text;
        // The message has to contain the word for scalar, which ties the refusal to the shape of
        // the ends.
        EXPECT_TRUE(r.errorMessage.contains(QStringLiteral("标量"))) << text << ": " << r.errorMessage.toStdString();
    }
}

// np.isnan, np.isinf and np.isfinite of complex values look at both parts.
TEST_F(ComplexStore, NanInfAndFiniteTestsSeeBothParts)
{
    // An ordinary complex number, one with NaN, one with Inf and a purely imaginary one. The NaN
    // and the Inf sit beside a finite imaginary part, and the element still has to count as NaN or
    // infinite.
    given({"w = [1+2i, NaN+1i, Inf-1i, 2i]"});
    EXPECT_TRUE(complexMatches(run(QStringLiteral("isnan(w)")).value, {{0.0, 1.0, 0.0, 0.0}}, 0.0));
    EXPECT_TRUE(complexMatches(run(QStringLiteral("isinf(w)")).value, {{0.0, 0.0, 1.0, 0.0}}, 0.0));
    // On these four elements the answer is 1 exactly where both isnan and isinf gave 0.
    EXPECT_TRUE(complexMatches(run(QStringLiteral("isfinite(w)")).value, {{1.0, 0.0, 0.0, 1.0}}, 0.0));
    // The last two calls pass a scalar instead of a matrix, and a finite 3+4i must answer 0 and 1.
    EXPECT_TRUE(complexMatches(run(QStringLiteral("isnan(3+4i)")).value, {{0.0}}, 0.0));
    EXPECT_TRUE(complexMatches(run(QStringLiteral("isfinite(3+4i)")).value, {{1.0}}, 0.0));
}

// np.arcsinh(np.inf) is inf: acsch(0) is Inf, not NaN.
TEST_F(ComplexStore, AcschOfZeroIsInfinite)
{
    // acsch(x) is asinh(1/x): 0 leads to asinh(Inf) = Inf, and -0.5 to asinh(-2) = -1.4436. Having
    // both in one call shows that the infinite element leaves its neighbour intact.
    const EvaluationResult r = run(QStringLiteral("acsch([0 -0.5])"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    NVRComplexMatrix m;
    ASSERT_TRUE(toComplexMatrix(r.value, &m));
    // Checked by class and sign rather than through complexMatches, because Inf minus Inf is NaN
    // and a difference cannot measure it.
    EXPECT_TRUE(std::isinf(m.at(0, 0).real()) && m.at(0, 0).real() > 0);
    EXPECT_NEAR(m.at(0, 1).real(), -1.4436354751788103, 1e-15);
}

// numpy refuses the eigenvalues of a matrix holding NaN or Inf.
TEST_F(ComplexStore, EigRefusesNonFiniteMatrices)
{
    // The last row uses the two-output form, which has to refuse the same kind of matrix as the
    // plain call.
    for (const char* text : {"eig([Inf 0; 0 1])", "eig([NaN 1; 1 2])", "[V, D] = eig([1 Inf; 0 1])"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        EXPECT_NE(r.status, Success) << text;
        // The message must mention NaN even where the matrix holds Inf and no NaN, as in the first
        // and third rows.
        EXPECT_TRUE(r.errorMessage.contains(QStringLiteral("NaN"))) << text << ": " << r.errorMessage.toStdString();
    }
}

TEST_F(ComplexStore, RealOnlyFunctionsRefuseComplexValues)
{
    // A single complex element is enough for the refusal, even though the 3 beside it has a real
    // root. sqrt, by contrast, answers with complex values.
    given({"z = [1+2i, 3]"});
    const EvaluationResult r = run(QStringLiteral("realsqrt(z)"));
    EXPECT_NE(r.status, Success);
}

}  // namespace

// The inverse of an even real slice (x(k) = x(n - k)) is real, exactly: the
// value is no complex one.
TEST_F(EvaluatorFixture, InverseOfEvenRealDataIsReal)
{
    // In [4 1 2 1] the second and fourth elements agree, which is the evenness meant above. A
    // slice of one or two points is even whatever it holds, since k and n - k then name the same
    // element; that covers the row cut to [1 2], the rows of the 3 x 2 matrix along dimension 2,
    // and the single 7.
    for (const char* even : {"ifft([4 1 2 1])", "ifft([1 2 3 4], 2)", "ifft([1 2; 3 5; 4 -1], [], 2)", "ifft(7)"}) {
        const EvaluationResult r = run(QString::fromUtf8(even));
        ASSERT_EQ(r.status, Success) << even;
        // Complex values come as a matrix or as a scalar type, so both have to be ruled out;
        // ifft(7) has just one element.
        EXPECT_FALSE(isComplexMatrix(r.value) || r.value.metaType().id() == nvrComplexTypeId()) << even;
    }
    // The counterpart, so that real answers are not given where they do not belong: [1 2 3] has 2
    // against 3, the padded [1 2 3 4 5 0 0] has 2 against 0, and the matrix columns have 3 against
    // 4 and 5 against -1.
    for (const char* odd : {"ifft([1 2 3])", "ifft([1 2 3 4 5], 7)", "ifft([1 2; 3 5; 4 -1])"}) {
        const EvaluationResult r = run(QString::fromUtf8(odd));
        ASSERT_EQ(r.status, Success) << odd;
        // These answers have several elements, so the matrix test is enough here.
        EXPECT_TRUE(isComplexMatrix(r.value)) << odd;
    }
}
