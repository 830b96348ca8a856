// Long generated lines: their value, one parse per typed line on the text
// path, and a parse the user can stop.
#include "LanguageTestHelpers.h"

#include "core/EvaluatorHooks.h"
#include "core/NVRExpressionEvaluator.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

namespace {

using langtest::Session;

QString plusOnes(int terms)
{
    return QStringLiteral("+1").repeated(terms);
}

// The grammar path with a count of the texts offered to it.
class CountingGrammar final : public GrammarPath {
public:
    CountingGrammar(std::unique_ptr<GrammarPath> inner, int* offered)
        : m_inner(std::move(inner)), m_offered(offered)
    {
    }
    void setWorkspace(WorkspaceStore* workspace) override { m_inner->setWorkspace(workspace); }
    bool evaluate(const QString& text, QVariant& value, QString& error) override
    {
        ++*m_offered;
        return m_inner->evaluate(text, value, error);
    }

private:
    std::unique_ptr<GrammarPath> m_inner;
    int* m_offered;
};

class CountedGrammar : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_real = EvaluatorHooks::grammarFactory();
        ASSERT_TRUE(m_real);
        EvaluatorHooks::setGrammarFactory(
            [this] { return std::make_unique<CountingGrammar>(m_real(), &offered); });
    }
    void TearDown() override { EvaluatorHooks::setGrammarFactory(m_real); }

    int offered = 0;

private:
    EvaluatorHooks::GrammarFactory m_real;
};

struct LongLine {
    const char* name;
    QString text;
    int status;
    const char* valueOrError;
};

void PrintTo(const LongLine& c, std::ostream* os)
{
    *os << c.name;
}

class TypedLongLine : public CountedGrammar, public ::testing::WithParamInterface<LongLine> {};

// The text path splits a line the grammar path failed on at its operators;
// each piece used to be parsed again, one parse of the rest of the line per
// operator.
TEST_P(TypedLongLine, GivesItsResultWithOneParse)
{
    const LongLine& c = GetParam();
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ASSERT_EQ(ev.evaluate(QStringLiteral("A = magic(4);")).status, 0);
    offered = 0;
    const EvaluationResult r = ev.evaluate(c.text);
    EXPECT_EQ(r.status, c.status) << r.errorMessage.toStdString();
    if (c.status == 0)
        EXPECT_DOUBLE_EQ(r.value.toDouble(), QString::fromUtf8(c.valueOrError).toDouble());
    else
        EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.valueOrError));
    EXPECT_LE(offered, 2);
}

// sum(1:16) / 16 = 8.5 for magic(4); each "+1" adds one.
INSTANTIATE_TEST_SUITE_P(
    LongLines, TypedLongLine,
    ::testing::Values(
        LongLine{"MeanPlusOnes", QStringLiteral("w = sum(A(:)) / numel(A)") + plusOnes(2000), 0, "2008.5"},
        LongLine{"UndefinedCallPlusOne", QStringLiteral("t(A(:)) / numel1 + 1"), 1,
                 "Undefined function or variable 'numel1'"},
        // A long flat sum is no nesting: the fault named is the unknown name.
        LongLine{"UndefinedCallPlusOnes", QStringLiteral("t(A(:)) / numel1") + plusOnes(2000), 1,
                 "Undefined function or variable 'numel1'"}),
    [](const ::testing::TestParamInfo<LongLine>& info) { return std::string(info.param.name); });

// Long flat lines of every operator level on the grammar path: the value is
// exact, whatever the length (how long they take is measured in the benchmarks).
struct FlatLine {
    const char* name;
    QString text;
    double value;
};

void PrintTo(const FlatLine& c, std::ostream* os)
{
    *os << c.name;
}

QString joined(const QString& first, const QString& separator, const QString& term, int terms)
{
    QStringList parts(first);
    for (int k = 1; k < terms; ++k)
        parts << term;
    return parts.join(separator);
}

class GrammarFlatLine : public ::testing::TestWithParam<FlatLine> {};

TEST_P(GrammarFlatLine, HasItsExactValue)
{
    Session s;
    ASSERT_TRUE(s.run(GetParam().text)) << s.error.toStdString();
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("r")), GetParam().value);
}

constexpr int kTerms = 16000;

INSTANTIATE_TEST_SUITE_P(
    LongLines, GrammarFlatLine,
    ::testing::Values(
        // 1 - 1 - ... - 1 with one 3 first: 3 - 15999
        FlatLine{"Differences", QStringLiteral("r = ") + joined(QStringLiteral("3"), QStringLiteral(" - "), QStringLiteral("1"), kTerms), 3.0 - (kTerms - 1)},
        FlatLine{"SignedTerms", QStringLiteral("r = ") + joined(QStringLiteral("-1"), QStringLiteral(" + "), QStringLiteral("-1"), kTerms), -double(kTerms)},
        FlatLine{"Product", QStringLiteral("r = ") + joined(QStringLiteral("3"), QStringLiteral(" * "), QStringLiteral("1"), kTerms), 3.0},
        // (1 == 1) == 1 ... stays true
        FlatLine{"Comparisons", QStringLiteral("r = ") + joined(QStringLiteral("1"), QStringLiteral(" == "), QStringLiteral("1"), kTerms), 1.0},
        FlatLine{"AndChain", QStringLiteral("r = ") + joined(QStringLiteral("1"), QStringLiteral(" && "), QStringLiteral("1"), kTerms), 1.0},
        FlatLine{"OrChain", QStringLiteral("r = ") + joined(QStringLiteral("0"), QStringLiteral(" || "), QStringLiteral("0"), kTerms) + QStringLiteral(" || 1"), 1.0},
        FlatLine{"LiteralSum", QStringLiteral("r = sum([") + joined(QStringLiteral("5"), QStringLiteral(", "), QStringLiteral("1"), kTerms) + QStringLiteral("])"), 5.0 + (kTerms - 1)},
        FlatLine{"SumInsideIf", QStringLiteral("if 1, r = ") + joined(QStringLiteral("2"), QStringLiteral(" + "), QStringLiteral("1"), kTerms) + QStringLiteral(", end"), 2.0 + (kTerms - 1)},
        FlatLine{"SumAsLoopRange", QStringLiteral("for r = ") + joined(QStringLiteral("2"), QStringLiteral(" + "), QStringLiteral("1"), kTerms) + QStringLiteral(" end"), 2.0 + (kTerms - 1)}),
    [](const ::testing::TestParamInfo<FlatLine>& info) { return std::string(info.param.name); });

TEST(LongLines, ParseStopsOnInterrupt)
{
    // The trailing "+" is a syntax error only a parse that reads to the end
    // would report.
    const QString text = QStringLiteral("x = 1") + plusOnes(2000) + QStringLiteral("+");
    Session s;
    NVRExpressionEvaluator::requestInterrupt();
    const bool ok = s.run(text);
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_FALSE(ok);
    EXPECT_EQ(s.error, NVRExpressionEvaluator::interruptedMessage());
    EXPECT_FALSE(s.store.hasVariable(QStringLiteral("x")));
    // Without the request the same text is a parse error.
    EXPECT_FALSE(s.run(text));
    EXPECT_TRUE(s.error.startsWith(QStringLiteral("Parse error: "))) << s.error.toStdString();
}

} // namespace
