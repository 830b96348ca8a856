// A matrix literal joining a text with numbers is a text (the numbers are
// character codes), and a colon range whose ends are texts is a text; both
// stay numbers where a text cannot hold them (more than one row, a code
// that is no character).
#include "EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include "core/CompactText.h"

#include <ostream>

namespace {

struct JoinCase {
    const char* typed;
    const char* text;  // the text it gives; null when it gives numbers
    std::vector<double> codes;
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.typed; }

class LiteralTextJoins : public EvaluatorFixture, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(LiteralTextJoins, GiveTextOrNumbers)
{
    const JoinCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.typed));
    ASSERT_EQ(r.status, Success) << c.typed << ": " << r.errorMessage.toStdString();
    if (c.text) {
        ASSERT_TRUE(CompactText::isText(r.value)) << c.typed;
        EXPECT_EQ(r.value.toString().toStdString(), c.text) << c.typed;
        return;
    }
    ASSERT_FALSE(CompactText::isText(r.value)) << c.typed;
    EXPECT_EQ(matrixOf(r).toStdVector(), c.codes) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LiteralTextJoins,
    ::testing::Values(JoinCase{"['x', 65, 'y']", "xAy", {}}, JoinCase{"['ab', [99 100]]", "abcd", {}},
                      JoinCase{"[72, 'i']", "Hi", {}}, JoinCase{"['', 65]", "A", {}},
                      JoinCase{"['a', 'b']", "ab", {}}, JoinCase{"'a':'e'", "abcde", {}},
                      JoinCase{"'a' : 'c'", "abc", {}}, JoinCase{"'a':2:'e'", "ace", {}},
                      JoinCase{"'z':-5:'k'", "zupk", {}}, JoinCase{"'c':'a'", "", {}},
                      // Numbers alone, and arithmetic on a text, stay numbers.
                      JoinCase{"[65 66]", nullptr, {65, 66}}, JoinCase{"('a':'c') + 1", nullptr, {98, 99, 100}},
                      // Two rows are no text (a text is one row): their codes.
                      JoinCase{"['ab'; 'cd']", nullptr, {97, 99, 98, 100}}),
    nvrtest::namedBy(&JoinCase::typed));

class TextCodesNone : public EvaluatorFixture {};

// Codes that are no characters keep their numbers.
TEST_F(TextCodesNone, KeepTheNumbers)
{
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("['a', -1]"))), rows({{97, -1}})));
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("['a', 1.5]"))), rows({{97, 1.5}})));
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("'a':0.5:'b'"))), rows({{97, 97.5, 98}})));
}

} // namespace
