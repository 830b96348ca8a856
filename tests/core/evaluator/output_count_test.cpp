// The output count a multiple assignment asks reaches the first built-in
// called and no call made inside it.
#include "core/OutputCount.h"

#include <gtest/gtest.h>

TEST(OutputCount, OneOutsideAnAssignment)
{
    EXPECT_EQ(OutputCount::current(), 1);
    const OutputCount::Call call;
    EXPECT_EQ(OutputCount::current(), 1);
}

TEST(OutputCount, TheFirstCallTakesTheRequestAndItsInnerCallsAskOne)
{
    {
        const OutputCount::Request asked(3);
        EXPECT_EQ(OutputCount::current(), 1);  // requested, not yet taken
        {
            const OutputCount::Call outer;
            EXPECT_EQ(OutputCount::current(), 3);
            {
                const OutputCount::Call inner;  // an argument's own call
                EXPECT_EQ(OutputCount::current(), 1);
            }
            EXPECT_EQ(OutputCount::current(), 3);
            {
                const OutputCount::Request nested(2);  // an assignment run inside
                const OutputCount::Call call;
                EXPECT_EQ(OutputCount::current(), 2);
            }
            EXPECT_EQ(OutputCount::current(), 3);
        }
        const OutputCount::Call again;  // a second try of the right side asks the same
        EXPECT_EQ(OutputCount::current(), 3);
    }
    const OutputCount::Call after;
    EXPECT_EQ(OutputCount::current(), 1);
}

// A statement that is one bare call asks none of it; the calls made while
// its arguments are evaluated ask one, as everywhere else.
TEST(OutputCount, ABareCallIsAskedNoneAndItsArgumentsOne)
{
    EXPECT_FALSE(OutputCount::noneAsked());
    {
        const OutputCount::Request none(0);
        const OutputCount::Call outer;
        EXPECT_TRUE(OutputCount::noneAsked());
        EXPECT_EQ(OutputCount::current(), 1);
        {
            const OutputCount::Call argument;
            EXPECT_FALSE(OutputCount::noneAsked());
        }
        EXPECT_TRUE(OutputCount::noneAsked());
    }
    const OutputCount::Call after;
    EXPECT_FALSE(OutputCount::noneAsked());
}
