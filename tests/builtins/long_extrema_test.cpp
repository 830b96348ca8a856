#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/EvaluatorResults.h"

#include <cmath>
#include <limits>

// max and min of long rows, searched several values a step:
// the extreme, its first position, NaN left out, and the sign of a zero
// extreme, each against values built so that the answer is known exactly.

namespace {

class LongExtrema : public EvaluatorFixture {
protected:
    double number(const char* text)
    {
        const EvaluationResult r = run(QString::fromLatin1(text));
        EXPECT_EQ(r.status, Success) << text << ": " << r.errorMessage.toStdString();
        if (const NVRMatrixDouble* m = heldMatrix(r))
            return m->numel() == 1 ? (*m)(0, 0) : std::numeric_limits<double>::quiet_NaN();
        return r.value.toDouble();
    }
};

// 600,000 values in (0, 1) with the largest and smallest placed in late
// pieces, NaN scattered, and an exact tie of the largest.
TEST_F(LongExtrema, FindTheExtremeInAnyPiece)
{
    given({"x = mod((1:600000) * 0.6180339887498949, 1) * 0.5 + 0.25;",
           "x(1:9973:end) = NaN; x(455555) = 2.5; x(599999) = 2.5; x(333333) = -7;", "c = x';",
           "[m, k] = max(x);", "[s, j] = min(c);"});
    EXPECT_EQ(number("max(x)"), 2.5);
    EXPECT_EQ(number("min(x)"), -7.0);
    EXPECT_EQ(number("max(c)"), 2.5);
    EXPECT_EQ(number("min(c)"), -7.0);
    EXPECT_EQ(number("m"), 2.5);
    EXPECT_EQ(number("k"), 455555.0);
    EXPECT_EQ(number("s"), -7.0);
    EXPECT_EQ(number("j"), 333333.0);
}

TEST_F(LongExtrema, ExtremeAtEitherEnd)
{
    given({"x = zeros(1, 300000) + 0.5;", "x(1) = 9; x(end) = -9;"});
    EXPECT_EQ(number("max(x)"), 9.0);
    EXPECT_EQ(number("min(x)"), -9.0);
}

TEST_F(LongExtrema, NaNIsLeftOutAndAllNaNGivesNaN)
{
    given({"x = NaN(1, 300000);", "y = x; y(123457) = -Inf;", "z = x; z(299000) = 4;"});
    EXPECT_TRUE(std::isnan(number("max(x)")));
    EXPECT_TRUE(std::isnan(number("min(x)")));
    EXPECT_EQ(number("max(y)"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(number("min(y)"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(number("max(z)"), 4.0);
}

// A zero extreme takes the sign of the first zero: atan2(0, -0) is pi,
// atan2(0, +0) is 0.
TEST_F(LongExtrema, AZeroExtremeKeepsTheSignOfItsFirstPosition)
{
    given({"x = -ones(1, 300000);", "x(5) = -0; x(290000) = 0;", "y = ones(1, 300000);",
           "y(7) = 0; y(280000) = -0;"});
    EXPECT_DOUBLE_EQ(number("atan2(0, max(x))"), M_PI);
    EXPECT_EQ(number("atan2(0, min(y))"), 0.0);
}

TEST_F(LongExtrema, EachColumnOfAMatrix)
{
    given({"A = reshape(mod((1:600000) * 0.7548776662466927, 1), 300000, 2);", "A(299999, 1) = 3; A(17, 2) = -3;",
           "m = max(A);", "s = min(A);"});
    EXPECT_EQ(number("m(1)"), 3.0);
    EXPECT_EQ(number("s(2)"), -3.0);
    EXPECT_LT(number("m(2)"), 1.0);
    EXPECT_GE(number("s(1)"), 0.0);
}

}  // namespace
