// The grammar path works int32 values as the text evaluator does: arithmetic
// rounded half away from zero and held to the int32 range (numpy:
// np.clip(round_half_away(a op b), int32 range)), indexing and transpose
// keeping the class, complex partners refused.
#include "LanguageTestHelpers.h"
#include "core/Int32Values.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <ostream>

using langtest::Session;

namespace {

struct GrammarCase {
    const char* text;
    std::vector<double> values; // column-major
};

inline void PrintTo(const GrammarCase& c, std::ostream* os) { *os << c.text; }

class Int32Grammar : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(Int32Grammar, KeepsTheClassAndRounds)
{
    const GrammarCase& c = GetParam();
    Session s;
    ASSERT_TRUE(s.run(QString::fromUtf8(c.text))) << c.text << ": " << s.error.toStdString();
    ASSERT_TRUE(Int32Values::isInt32(s.value)) << c.text << " " << s.value.typeName();
    const std::vector<double> got = s.value.value<NVRMatrixDouble>().toStdVector();
    ASSERT_EQ(got.size(), c.values.size()) << c.text;
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_EQ(got[k], c.values[k]) << c.text << " element " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Numpy, Int32Grammar,
    ::testing::Values(GrammarCase{"x = int32(7); y = x / 2", {4}}, GrammarCase{"y = int32(-7) / 2", {-4}},
                      GrammarCase{"y = int32(2147483647) + 1", {2147483647}},
                      GrammarCase{"y = -int32(5) / 0", {-2147483648.0}}, GrammarCase{"y = int32(0) / 0", {0}},
                      GrammarCase{"m = int32([5, -5, 7]); y = m ./ 2", {3, -3, 4}},
                      GrammarCase{"m = int32([1, 2; 3, 4]); y = m'", {1, 2, 3, 4}},
                      GrammarCase{"m = int32([1, 2, 3]); y = m(2:3) * 2.6", {5, 8}},
                      GrammarCase{"m = int32([1, 2, 3]); y = -m", {-1, -2, -3}}),
    nvrtest::namedBy(&GrammarCase::text));

TEST(Int32Grammar, RefusesComplexPartners)
{
    Session s;
    EXPECT_FALSE(s.run(QStringLiteral("y = int32(5) + i")));
    EXPECT_EQ(s.error, QStringLiteral("int32 values cannot be combined with complex values"));
}

} // namespace
