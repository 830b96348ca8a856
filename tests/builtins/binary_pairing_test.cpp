// Every built-in of two element-wise operands, walked from its family's
// table: a single value beside a matrix (on either side) and two matrices
// of one size give, element by element, what the single-value call gives;
// sizes that do not pair are refused. complex() checked against numpy
// (a + 1j * b under /usr/bin/python3).
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "builtins/elementary/ElementaryBinaryBuiltins.h"
#include "core/NVRComplexMatrix.h"
#include "tests/support/ParamNames.h"

#include <cmath>
#include <complex>
#include <string>

namespace {

// Positive, fractional and whole values that every function of the family
// answers without refusing (no negative base, no even root of one).
const char* const kMatrix = "[0.5 1.5 3; 2 4 7]";
// The same numbers as kMatrix, held as doubles so that each element can also be put into a
// single-value call. The two must change together: if only one is edited, the matrix call and the
// single calls work on different operands and every function of the family can seem to fail.
const double kElements[2][3] = {{0.5, 1.5, 3}, {2, 4, 7}};
const char* const kPartner = "[1.25 2 0.5; 3 1 2.5]";
const double kPartnerElements[2][3] = {{1.25, 2, 0.5}, {3, 1, 2.5}};
// The single operand on either side. It is both written into the matrix call and returned by
// singleValue() for the matching single calls, so one constant serves both routes.
constexpr double kSingle = 2.5;

QString number(double x)
{
    // Seventeen significant digits are enough for any finite double to be read back unchanged, so
    // the call text carries exactly the value held in the table.
    return QString::number(x, 'g', 17);
}

QString call(const QString& name, const QString& a, const QString& b)
{
    return name + u'(' + a + QStringLiteral(", ") + b + u')';
}

// The answer as complex elements (a real answer has zero imaginary parts).
::testing::AssertionResult complexAnswer(const EvaluationResult& r, const QString& text, NVRComplexMatrix* out)
{
    if (r.status != Success)
        return ::testing::AssertionFailure() << text.toStdString() << ": " << r.errorMessage.toStdString();
    if (!toComplexMatrix(r.value, out))
        return ::testing::AssertionFailure() << text.toStdString() << ": no numeric answer";
    return ::testing::AssertionSuccess();
}

// The allowance is 1e-15 in absolute terms up to a magnitude of 1 and relative above it: for y =
// 1000 each part may differ by 1e-12. A NaN on either side makes the comparisons false, so it
// never counts as equal.
bool same(const std::complex<double>& x, const std::complex<double>& y)
{
    const double scale = std::max(1.0, std::abs(y));
    return std::abs(x.real() - y.real()) <= 1e-15 * scale && std::abs(x.imag() - y.imag()) <= 1e-15 * scale;
}

class BinaryPairing : public EvaluatorFixture, public ::testing::WithParamInterface<QString> {
protected:
    // Uses EXPECT because a function that returns a value cannot use ASSERT. After a failed call,
    // or an answer of another size, it returns NaN, which same() rejects, so the element check
    // fails too and nothing is read outside the matrix.
    std::complex<double> single(const QString& text)
    {
        NVRComplexMatrix m;
        EXPECT_TRUE(complexAnswer(run(text), text, &m));
        EXPECT_EQ(m.numel(), 1) << text.toStdString();
        return m.numel() == 1 ? m.at(0, 0) : std::complex<double>(NAN, NAN);
    }

    // The matrix answer of `text` against the single-value call of each
    // element pair.
    void expectElementwise(const QString& text, double (*left)(int, int), double (*right)(int, int))
    {
        // The size is asserted before the loops because they index a fixed 2 x 3 grid; a smaller
        // answer would otherwise be read past its end.
        NVRComplexMatrix m;
        ASSERT_TRUE(complexAnswer(run(text), text, &m));
        ASSERT_EQ(m.rows(), 2) << text.toStdString();
        ASSERT_EQ(m.cols(), 3) << text.toStdString();
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) {
                // For kSingle beside kMatrix, i = 0 and j = 2 gives the call name(2.5, 3), whose
                // answer must equal the matrix answer's element reported as (1,3).
                const QString one = call(GetParam(), number(left(i, j)), number(right(i, j)));
                const std::complex<double> want = single(one);
                EXPECT_TRUE(same(m.at(i, j), want)) << text.toStdString() << " (" << i + 1 << "," << j + 1
                                                    << ") differs from " << one.toStdString();
            }
    }
};

// These three share one signature so that expectElementwise can take either side as a plain
// function pointer. singleValue ignores the position, which is how a single operand is repeated
// over the matrix.
double element(int i, int j) { return kElements[i][j]; }
double partner(int i, int j) { return kPartnerElements[i][j]; }
double singleValue(int, int) { return kSingle; }

TEST_P(BinaryPairing, SingleValueFirstSpreadsOverTheMatrix)
{
    expectElementwise(call(GetParam(), number(kSingle), QString::fromLatin1(kMatrix)), &singleValue, &element);
}

TEST_P(BinaryPairing, SingleValueSecondSpreadsOverTheMatrix)
{
    expectElementwise(call(GetParam(), QString::fromLatin1(kMatrix), number(kSingle)), &element, &singleValue);
}

TEST_P(BinaryPairing, MatricesOfOneSizePairElementByElement)
{
    expectElementwise(call(GetParam(), QString::fromLatin1(kMatrix), QString::fromLatin1(kPartner)), &element, &partner);
}

TEST_P(BinaryPairing, SizesThatDoNotPairAreRefused)
{
    // Two rows of 2 and 3 elements: neither is a single value and the lengths differ, so no
    // pairing applies. The error must carry a message as well as a status.
    const QString text = call(GetParam(), QStringLiteral("[1 2]"), QStringLiteral("[1 2 3]"));
    const EvaluationResult r = run(text);
    EXPECT_NE(r.status, Success) << text.toStdString();
    EXPECT_FALSE(r.errorMessage.isEmpty()) << text.toStdString();
}

// The names come from the family's own list, so a function added there is tested with no edit
// here, provided it can answer for the values of kMatrix, kPartner and kSingle.
INSTANTIATE_TEST_SUITE_P(EveryFunction, BinaryPairing, ::testing::ValuesIn(ElementaryBinaryBuiltins::names()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return nvrtest::caseName(info.index, info.param.toUtf8().constData());
                         });

class ComplexConstruction : public EvaluatorFixture {
protected:
    NVRComplexMatrix answer(const char* text)
    {
        NVRComplexMatrix m;
        EXPECT_TRUE(complexAnswer(run(QString::fromUtf8(text)), QString::fromUtf8(text), &m));
        return m;
    }
};

TEST_F(ComplexConstruction, MatchesNumpy)
{
    // np.array([[1, 2], [3, 4]]) + 1j * np.array([[5, 6], [7, 8]])
    const NVRComplexMatrix m = answer("complex([1 2; 3 4], [5 6; 7 8])");
    // A tolerance of 0 asks for exact equality, which is fair because complex() only places its
    // operands side by side and computes nothing.
    EXPECT_TRUE(matrixNear(m.real(), rows({{1, 2}, {3, 4}}), 0));
    EXPECT_TRUE(matrixNear(m.imag(), rows({{5, 6}, {7, 8}}), 0));
    // 1 + 1j * np.array([1, 2, 3])
    const NVRComplexMatrix row = answer("complex(1, [1 2 3])");
    EXPECT_TRUE(matrixNear(row.real(), rows({{1, 1, 1}}), 0));
    EXPECT_TRUE(matrixNear(row.imag(), rows({{1, 2, 3}}), 0));
    // np.array([[0.25], [-3]]) + 1j * -2
    const NVRComplexMatrix column = answer("complex([0.25; -3], -2)");
    EXPECT_TRUE(matrixNear(column.real(), rows({{0.25}, {-3}}), 0));
    EXPECT_TRUE(matrixNear(column.imag(), rows({{-2}, {-2}}), 0));
}

TEST_F(ComplexConstruction, RandomColumnKeepsItsValues)
{
    given({"r = rand(3, 1);"});
    const NVRComplexMatrix z = answer("complex(r, 1)");
    ASSERT_EQ(z.rows(), 3);
    ASSERT_EQ(z.cols(), 1);
    // Reads back the very draw that complex(r, 1) used. Calling rand again would give other
    // numbers to compare with.
    const NVRMatrixDouble r = store.getVariable(QStringLiteral("r")).data.value<NVRMatrixDouble>();
    EXPECT_TRUE(matrixNear(z.real(), r, 0));
    EXPECT_TRUE(matrixNear(z.imag(), NVRMatrixDouble(3, 1, 1.0), 0));
}

TEST_F(ComplexConstruction, StaysComplexWithZeroImaginaryParts)
{
    // A single value is checked by its stored type and a matrix by isComplexMatrix. Comparing
    // numbers alone would not do, since 3 and 3 + 0i are equal.
    EXPECT_TRUE(run(QStringLiteral("complex(3, 0)")).value.userType() == nvrComplexTypeId());
    EXPECT_TRUE(isComplexMatrix(run(QStringLiteral("complex([1 2], 0)")).value));
    const EvaluationResult r = run(QStringLiteral("isreal(complex([1 2], 0))"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_EQ(r.value.toDouble(), 0.0);
}

// complex(a) is a with imaginary parts of 0, complex all the same.
TEST_F(ComplexConstruction, OfOneOperandHasImaginaryPartsOfZero)
{
    EXPECT_TRUE(run(QStringLiteral("complex(3)")).value.userType() == nvrComplexTypeId());
    const NVRComplexMatrix z = answer("complex([1 2])");
    EXPECT_TRUE(matrixNear(z.real(), NVRMatrixDouble({{1, 2}}), 0));
    EXPECT_TRUE(matrixNear(z.imag(), NVRMatrixDouble(1, 2, 0.0), 0));
    const EvaluationResult r = run(QStringLiteral("isreal(complex([1 2]))"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_EQ(r.value.toDouble(), 0.0);
}

TEST_F(ComplexConstruction, RefusesMismatchedSizesComplexPartsAndOtherCounts)
{
    const EvaluationResult sizes = run(QStringLiteral("complex([1 2], [1; 2])"));
    EXPECT_EQ(sizes.status, ArgumentError);
    // The message must name both operands' sizes, each in rows-by-columns form.
    EXPECT_TRUE(sizes.errorMessage.contains(QStringLiteral("1x2"))) << sizes.errorMessage.toStdString();
    EXPECT_TRUE(sizes.errorMessage.contains(QStringLiteral("2x1"))) << sizes.errorMessage.toStdString();
    EXPECT_EQ(run(QStringLiteral("complex(1+2i, 3)")).status, ArgumentError);
    EXPECT_EQ(run(QStringLiteral("complex(1, 2, 3)")).status, ArgumentError);
}

} // namespace
