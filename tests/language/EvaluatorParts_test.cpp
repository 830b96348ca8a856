// The parts of the tree evaluator on their own: variables of a run, the
// operator and function evaluators, and the run's status.
#include "LanguageTestHelpers.h"

#include "language/EvalStatus.h"
#include "language/FunctionCallEvaluator.h"
#include "language/OperatorEvaluator.h"
#include "language/ValueIndexer.h"
#include "language/VariableSlots.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

TEST(VariableSlots, RunVariablesShadowTheWorkspaceAndOnlyAssignedOnesAreLocal)
{
    WorkspaceStore store;
    store.addScalarVariable(QStringLiteral("a"), 7.0);
    // The underscore keeps the name apart from slots, which Qt defines as an empty macro unless
    // its keywords are switched off.
    VariableSlots slots_(&store);
    const int a = slots_.slotFor(QStringLiteral("a"));
    const int b = slots_.slotFor(QStringLiteral("b"));
    // Asking again for a known name must return the same slot, or a later read would miss the
    // value assigned through the first one.
    EXPECT_EQ(slots_.slotFor(QStringLiteral("a")), a);

    QVariant value;
    ASSERT_TRUE(slots_.lookup(a, QStringLiteral("a"), value));
    EXPECT_DOUBLE_EQ(value.toDouble(), 7.0);
    // b has a slot but no value in the run or the workspace; owning a slot does not make a
    // variable defined.
    EXPECT_FALSE(slots_.lookup(b, QStringLiteral("b"), value));
    EXPECT_TRUE(slots_.locals().isEmpty()) << "a value read from the workspace is no local";

    slots_.assign(a, 1.5);
    ASSERT_TRUE(slots_.lookup(a, QStringLiteral("a"), value));
    EXPECT_DOUBLE_EQ(value.toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(store.getVariable(QStringLiteral("a")).value.toDouble(), 7.0)
        << "the workspace is only read while a program runs";
    EXPECT_EQ(slots_.locals().keys(), QStringList{QStringLiteral("a")});
}

TEST(VariableSlots, UnassignedImaginaryUnitNames)
{
    // Without a workspace the lookup can fall back only on built-in meanings, which isolates the
    // handling of i and j.
    VariableSlots slots_(nullptr);
    for (const char* name : {"I", "J"}) {
        QVariant value;
        EXPECT_FALSE(slots_.lookup(slots_.slotFor(QLatin1String(name)), QLatin1String(name), value))
            << name << " is a name like any other; only i and j are the imaginary unit";
    }
    for (const char* name : {"i", "j"}) {
        QVariant value;
        ASSERT_TRUE(slots_.lookup(slots_.slotFor(QLatin1String(name)), QLatin1String(name), value)) << name;
        ASSERT_TRUE(langtest::isComplex(value)) << name;
        EXPECT_DOUBLE_EQ(value.value<NVRComplex>().imag, 1.0) << name;
    }
    // The whole name has to match; starting with i is not enough.
    QVariant value;
    EXPECT_FALSE(slots_.lookup(slots_.slotFor(QStringLiteral("ii")), QStringLiteral("ii"), value));
}

struct OperatorCase {
    // Serves as the test's name, because symbols such as ./ are not allowed in GoogleTest names.
    const char* name;
    double left;
    const char* op;
    double right;
    double expected;
};

inline void PrintTo(const OperatorCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class OperatorByText : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(OperatorByText, ScalarResult)
{
    // The status has to exist before the two objects built on it, and outlive them: they report
    // errors into it, and the test reads them back from here.
    EvalStatus status;
    ValueIndexer indexer(status);
    OperatorEvaluator operators(status, indexer);
    const OperatorCase& c = GetParam();
    const QVariant result = operators.binary(c.left, QLatin1String(c.op), c.right);
    // An invalid QVariant is how an operator signals failure; the reason is then in the status.
    ASSERT_TRUE(result.isValid()) << status.errorText().toStdString();
    EXPECT_DOUBLE_EQ(result.toDouble(), c.expected);
    EXPECT_TRUE(status.errorText().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EvaluatorParts, OperatorByText,
    ::testing::Values(OperatorCase{"Add", 2, "+", 3, 5}, OperatorCase{"ElemDiv", 1, "./", 4, 0.25},
                      OperatorCase{"LeftDiv", 4, "\\", 2, 0.5}, OperatorCase{"Power", 2, "^", 10, 1024},
                      OperatorCase{"LessEqual", 3, "<=", 3, 1}, OperatorCase{"Or", 0, "||", 0, 0}),
    [](const ::testing::TestParamInfo<OperatorCase>& info) { return std::string(info.param.name); });

TEST(OperatorEvaluator, FailuresGoToTheRunStatus)
{
    EvalStatus status;
    ValueIndexer indexer(status);
    OperatorEvaluator operators(status, indexer);
    // The symbol ~ is unary only, so using it between two operands must be refused, and the
    // message repeats both of them.
    EXPECT_FALSE(operators.binary(1.0, QStringLiteral("~"), 2.0).isValid());
    EXPECT_EQ(status.errorText(), QStringLiteral("Unsupported operation: 1 ~ 2"));

    const QVariant a = QVariant::fromValue(langtest::matrix({{1, 2}}));
    const QVariant b = QVariant::fromValue(langtest::matrix({{1, 2, 3}}));
    EXPECT_FALSE(operators.binary(a, QStringLiteral("+"), b).isValid());
    // The status still holds the text of the first failure at this point, and the newer message
    // has to replace it.
    EXPECT_EQ(status.errorText(),
              QStringLiteral("Matrix dimensions must agree: 1x2 + 1x3"));
    // An evaluation error sets the text only; it does not mark the run as stopped.
    EXPECT_FALSE(status.stopped());
}

TEST(FunctionCallEvaluator, ComplexWhereTheRealFunctionLeavesItsDomain)
{
    EvalStatus status;
    FunctionCallEvaluator functions(status);
    // -4 lies outside the domain of the real square root, so the call must switch to a complex
    // result, 0 + 2i, instead of giving NaN.
    const QVariant root = functions.call(QStringLiteral("sqrt"), {-4.0});
    ASSERT_TRUE(langtest::isComplex(root));
    EXPECT_DOUBLE_EQ(root.value<NVRComplex>().real, 0.0);
    EXPECT_DOUBLE_EQ(root.value<NVRComplex>().imag, 2.0);

    // Called directly, an unknown name gives this text; a whole program that uses one reports an
    // undefined function or variable instead.
    EXPECT_FALSE(functions.call(QStringLiteral("nosuch"), {1.0}).isValid());
    EXPECT_EQ(status.errorText(), QStringLiteral("Unknown function: nosuch"));
}

TEST(ValueIndexer, LinearIndexOutOfRangeIsReported)
{
    EvalStatus status;
    ValueIndexer indexer(status);
    const QVariant m = QVariant::fromValue(langtest::matrix({{1, 2, 3}}));
    // Indices start at 1, so 3 is the last valid one for a 1x3 matrix and 4 is the first to be
    // refused.
    EXPECT_DOUBLE_EQ(indexer.index(m, {3.0}).toDouble(), 3.0);
    EXPECT_FALSE(indexer.index(m, {4.0}).isValid());
    EXPECT_EQ(status.errorText(), QStringLiteral("Index exceeds matrix dimensions: 4 > 3"));
}

} // namespace
