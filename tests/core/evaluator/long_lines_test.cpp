// Long generated lines through the text evaluator: each has its exact value
// or names its fault, whatever its length (how long they take is measured
// in the benchmarks).
#include "EvaluatorTestSupport.h"

#include <ostream>
#include <string>

namespace {

// Builds statements with thousands of terms and evaluates each with a fresh store and evaluator,
// so no case sees another's variables. TypedLongLine checks the returned value or the exact error
// message, while FlatLongLine checks what the statement left in the variable r.
QString plusOnes(int terms)
{
    return QStringLiteral("+1").repeated(terms);
}

QString joined(const QString& first, const QString& separator, const QString& term, int terms)
{
    // The first term counts towards the total, so the loop starts at 1: three terms of "3", " - ",
    // "1" give "3 - 1 - 1". A count below one still yields the first term.
    QStringList parts(first);
    for (int k = 1; k < terms; ++k)
        parts << term;
    return parts.join(separator);
}

struct LongLine {
    const char* name;
    QString text;
    int status;
    // Holds a number as text when status is 0, otherwise the whole expected error message.
    const char* valueOrError;
};

void PrintTo(const LongLine& c, std::ostream* os)
{
    *os << c.name;
}

class TypedLongLine : public ::testing::TestWithParam<LongLine> {};

TEST_P(TypedLongLine, GivesItsResult)
{
    const LongLine& c = GetParam();
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    // A has to exist before the tested line runs, because every row refers to it.
    ASSERT_EQ(ev.evaluate(QStringLiteral("A = magic(4);")).status, 0);
    const EvaluationResult r = ev.evaluate(c.text);
    EXPECT_EQ(r.status, c.status) << r.errorMessage.toStdString();
    // The expected text is parsed to a double here: 8.5 plus 2000 ones must give 2008.5.
    if (c.status == 0)
        EXPECT_DOUBLE_EQ(r.value.toDouble(), QString::fromUtf8(c.valueOrError).toDouble());
    else
        EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.valueOrError));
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

// Long flat lines of every operator level.
struct FlatLine {
    const char* name;
    QString text;
    double value;
};

void PrintTo(const FlatLine& c, std::ostream* os)
{
    *os << c.name;
}

class FlatLongLine : public ::testing::TestWithParam<FlatLine> {};

TEST_P(FlatLongLine, HasItsExactValue)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    const EvaluationResult r = ev.evaluate(GetParam().text);
    ASSERT_EQ(r.status, 0) << r.errorMessage.toStdString();
    // The result is read from the store because some rows assign r inside an if or as a loop
    // variable. A row must therefore use exactly this name.
    EXPECT_DOUBLE_EQ(store.getVariable(QStringLiteral("r")).value.toDouble(), GetParam().value);
}

// Includes the first term, so 15999 terms follow it. The totals stay small whole numbers that a
// double holds exactly, so a lost or repeated term in a sum shows as a difference of one.
constexpr int kTerms = 16000;

// In SumAsLoopRange the range is the single number 2 + 15999 = 16001. The empty loop runs once and
// leaves r at that value.
INSTANTIATE_TEST_SUITE_P(
    LongLines, FlatLongLine,
    ::testing::Values(
        // 1 - 1 - ... - 1 with one 3 first: 3 - 15999
        FlatLine{"Differences", QStringLiteral("r = ") + joined(QStringLiteral("3"), QStringLiteral(" - "), QStringLiteral("1"), kTerms), 3.0 - (kTerms - 1)},
        FlatLine{"SignedTerms", QStringLiteral("r = ") + joined(QStringLiteral("-1"), QStringLiteral(" + "), QStringLiteral("-1"), kTerms), -double(kTerms)},
        FlatLine{"Product", QStringLiteral("r = ") + joined(QStringLiteral("3"), QStringLiteral(" * "), QStringLiteral("1"), kTerms), 3.0},
        // (1 == 1) == 1 ... stays true
        FlatLine{"Comparisons", QStringLiteral("r = ") + joined(QStringLiteral("1"), QStringLiteral(" == "), QStringLiteral("1"), kTerms), 1.0},
        FlatLine{"LiteralSum", QStringLiteral("r = sum([") + joined(QStringLiteral("5"), QStringLiteral(", "), QStringLiteral("1"), kTerms) + QStringLiteral("])"), 5.0 + (kTerms - 1)},
        FlatLine{"SumInsideIf", QStringLiteral("if 1, r = ") + joined(QStringLiteral("2"), QStringLiteral(" + "), QStringLiteral("1"), kTerms) + QStringLiteral(", end"), 2.0 + (kTerms - 1)},
        FlatLine{"SumAsLoopRange", QStringLiteral("for r = ") + joined(QStringLiteral("2"), QStringLiteral(" + "), QStringLiteral("1"), kTerms) + QStringLiteral(", end"), 2.0 + (kTerms - 1)}),
    [](const ::testing::TestParamInfo<FlatLine>& info) { return std::string(info.param.name); });

} // namespace
