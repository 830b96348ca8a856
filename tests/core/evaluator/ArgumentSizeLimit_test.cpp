// A built-in's size limit on its argument judges a range typed as the whole
// argument before the range is made, and nothing else.
#include "EvaluatorTestSupport.h"

#include "core/ArgumentSizeLimit.h"
#include "core/EvaluatorResults.h"

namespace {

class ArgumentSizeLimitTest : public EvaluatorFixture
{
protected:
    long long askedRows = -1;
    long long askedCols = -1;

    ArgumentSizeLimit::Check refuseAbove(long long elements)
    {
        return [this, elements](long long rows, long long cols, EvaluationResult* failure) {
            askedRows = rows;
            askedCols = cols;
            if (rows * cols <= elements)
                return true;
            *failure = makeResult(ComputationError, QStringLiteral("refused by the caller"));
            return false;
        };
    }
};

TEST_F(ArgumentSizeLimitTest, RangeOfTheWholeArgumentIsJudgedBeforeItIsMade)
{
    // 2e9 elements (16 GB): the caller answers before any allocation is tried.
    const ArgumentSizeLimit::Scope limit(QStringLiteral(" 1:2e9 "), refuseAbove(100));
    const EvaluationResult r = run(QStringLiteral("1:2e9"));
    EXPECT_EQ(r.status, ComputationError);
    EXPECT_EQ(r.errorMessage, QStringLiteral("refused by the caller"));
    EXPECT_EQ(askedRows, 1);
    EXPECT_EQ(askedCols, 2000000000LL);
}

TEST_F(ArgumentSizeLimitTest, AcceptedRangeIsMadeAsUsual)
{
    const ArgumentSizeLimit::Scope limit(QStringLiteral("2:2:10"), refuseAbove(100));
    const EvaluationResult r = run(QStringLiteral("2:2:10"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_TRUE(matrixNear(matrixOf(r), rows({{2, 4, 6, 8, 10}})));
    EXPECT_EQ(askedCols, 5);
}

TEST_F(ArgumentSizeLimitTest, PartsOfTheArgumentAreNotJudged)
{
    // The range inside sum() is not the argument's value.
    const ArgumentSizeLimit::Scope limit(QStringLiteral("sum(1:1000)"), refuseAbove(10));
    const EvaluationResult r = run(QStringLiteral("sum(1:1000)"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_EQ(r.value.toDouble(), 500500);
    EXPECT_EQ(askedRows, -1);
}

TEST_F(ArgumentSizeLimitTest, ScopesNestAndRestore)
{
    {
        const ArgumentSizeLimit::Scope outer(QStringLiteral("1:50"), refuseAbove(10));
        {
            const ArgumentSizeLimit::Scope inner(QStringLiteral("1:5"), refuseAbove(100));
            EXPECT_EQ(run(QStringLiteral("1:5")).status, Success);
        }
        EXPECT_EQ(run(QStringLiteral("1:50")).status, ComputationError);
    }
    EXPECT_EQ(run(QStringLiteral("1:50")).status, Success);
}

TEST_F(ArgumentSizeLimitTest, DiagRefusesAVectorTooLongForItsSquareBeforeMakingIt)
{
    // An argument is evaluated before the call: a range too large for
    // memory is refused where it is built, before diag runs.
    const EvaluationResult r = run(QStringLiteral("diag(1:2e9)"));
    EXPECT_EQ(r.status, ComputationError);
    EXPECT_TRUE(r.errorMessage.startsWith(QStringLiteral("Matrix too large to allocate: 1 x 2000000000")))
        << r.errorMessage.toStdString();
    const EvaluationResult fits = run(QStringLiteral("diag(1:3, 1)"));
    ASSERT_EQ(fits.status, Success) << fits.errorMessage.toStdString();
    EXPECT_TRUE(matrixNear(matrixOf(fits), rows({{0, 1, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 3}, {0, 0, 0, 0}})));
}

} // namespace
