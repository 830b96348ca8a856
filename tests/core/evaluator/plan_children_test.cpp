// A statement evaluated again is not read again: its tree is kept with its
// text, whatever its depth. What a name is (variable or function) is decided when the
// statement runs, never kept with its reading.
#include "EvaluatorTestSupport.h"
#include "core/SyntaxEvaluator.h"

#include <string>

namespace {

struct Readings {
    qint64 trees = 0;
};

Readings readingsNow()
{
    return Readings{SyntaxEvaluator::readings()};
}

Readings since(const Readings& before)
{
    const Readings now = readingsNow();
    return Readings{now.trees - before.trees};
}

struct Repeated {
    const char* setup;
    const char* statement;
};

// Each statement holds operands several levels down: chains, calls with
// arguments, indexes with `end`, ranges, transposes, texts.
const Repeated kRepeated[] = {
    {"s = 2;", "n = s + numel(num2str(7))"},
    {"v = [1 2 3 4];", "y = v(end) * 2 + v(end - 1)' - (v(1) + 3)"},
    {"t = 'ab';", "u = [t 'cd']"},
    {"x = 3;", "z = -x + abs(x - 10) .^ 2 / 4 - 1 + 2 * 3"},
    {"a = 2;", "r = sum(1:a:9) + max([a 7])"},
    {"p.q = 4;", "w = p.q + strrep('abc', 'b', 'xy')"},
    {"c = 1;", "ok = c > 0 && ~isempty(c) || c == 2"},
    {"m = 0;", "m = numel(sprintf('%d-', 1:3))"},
};

class PlanChildren : public EvaluatorFixture, public ::testing::WithParamInterface<Repeated> {};

TEST_P(PlanChildren, SecondRunReadsNothingAgain)
{
    const Repeated& c = GetParam();
    given({c.setup});
    const QString statement = QString::fromUtf8(c.statement);
    const EvaluationResult first = run(statement);
    ASSERT_EQ(first.status, 0) << first.errorMessage.toStdString();
    const Readings before = readingsNow();
    for (int k = 0; k < 5; ++k) {
        const EvaluationResult again = run(statement);
        ASSERT_EQ(again.status, 0) << again.errorMessage.toStdString();
        EXPECT_EQ(again.value, first.value);
    }
    const Readings used = since(before);
    EXPECT_EQ(used.trees, 0);
}

// The same text typed anew (new characters, same words) is not read again.
TEST_P(PlanChildren, SameWordsAnewAreLookedUpOnce)
{
    const Repeated& c = GetParam();
    given({c.setup});
    ASSERT_EQ(run(QString::fromUtf8(c.statement)).status, 0);
    const Readings before = readingsNow();
    const EvaluationResult again = run(QString::fromUtf8(c.statement));
    ASSERT_EQ(again.status, 0);
    const Readings used = since(before);
    EXPECT_EQ(used.trees, 0);
}

INSTANTIATE_TEST_SUITE_P(Statements, PlanChildren, ::testing::ValuesIn(kRepeated),
                         [](const ::testing::TestParamInfo<Repeated>& info) {
                             return "statement" + std::to_string(info.index);
                         });

class PlanNames : public EvaluatorFixture {};

// One text, run while `sin` is a variable, then a function, then a handle.
TEST_F(PlanNames, WhatANameIsIsDecidedWhenThePlanRuns)
{
    const QString statement = QStringLiteral("y = sin(2) + sin(1)");
    given({"sin = [10 20 30];"});
    EXPECT_DOUBLE_EQ(run(statement).value.toDouble(), 30.0);
    store.removeVariable(QStringLiteral("sin"));
    EXPECT_NEAR(run(statement).value.toDouble(), 0.9092974268256817 + 0.8414709848078965, 1e-15);
    given({"sin = @(x) 100 * x;"});
    EXPECT_DOUBLE_EQ(run(statement).value.toDouble(), 300.0);
}

// Inside an index `end` is the extent; the same operand text outside one is
// the end of a block: the two are kept apart.
TEST_F(PlanNames, EndInsideAndOutsideAnIndex)
{
    given({"v = [5 6 7];"});
    const QString statement = QStringLiteral("y = v(end)");
    for (int k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ(run(statement).value.toDouble(), 7.0);
    const EvaluationResult bare = run(QStringLiteral("end"));
    EXPECT_NE(bare.status, 0);
}

// A list or a block given whole is read once, by the reader, into one
// tree: its statements, heads (conditions, ranges, case values) and loop
// bodies run from that tree's nodes, and no statement text is classified.
struct WholeList {
    const char* name;
    const char* setup;
    const char* text;
    const char* variable;
    double expected;
};

const WholeList kWholeLists[] = {
    {"list", "", "a = 1; b = a + 2", "b", 3.0},
    {"commas", "", "x = 4, y = x * 2;", "y", 8.0},
    {"for_range", "", "s = 0; for k = 1:4, s = s + k; end", "s", 10.0},
    {"for_step", "", "for k = 3:-1:1, if k == 2, break; end, z = k; end", "z", 3.0},
    {"for_row", "", "for k = [2 5], m = k * 2; end", "m", 10.0},
    {"for_expression_bounds", "n = 3;", "t = 0; for k = n - 1:n + 1, t = t + k; end", "t", 9.0},
    {"while", "", "n = 0; while n < 5, n = n + 2; end", "n", 6.0},
    {"if_elseif", "v = 1;", "if v > 2, w = 1; elseif v > 0, w = 2; else, w = 3; end", "w", 2.0},
    {"switch_cell_case", "c = 2;", "switch c, case {1, 2}, r = 10; case 3, r = 30; otherwise, r = 0; end", "r", 10.0},
    {"switch_otherwise", "c = 7;", "switch c + 1, case {1, 2}, r = 10; otherwise, r = -1; end", "r", -1.0},
    {"try_catch", "", "try, q = undefined_thing + 1; catch, q = 7; end", "q", 7.0},
    {"lone_block", "p = 0;", "for k = 1:3, p = p + k * k; end", "p", 14.0},
};

class WholeLists : public EvaluatorFixture, public ::testing::WithParamInterface<WholeList> {};

TEST_P(WholeLists, ReadOnceIntoOneTree)
{
    const WholeList& c = GetParam();
    if (*c.setup)
        given({c.setup});
    const Readings before = readingsNow();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    const Readings used = since(before);
    ASSERT_EQ(r.status, 0) << r.errorMessage.toStdString();
    EXPECT_EQ(used.trees, 1);
    const EvaluationResult value = run(QString::fromUtf8(c.variable));
    ASSERT_EQ(value.status, 0) << value.errorMessage.toStdString();
    EXPECT_DOUBLE_EQ(value.value.toDouble(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, WholeLists, ::testing::ValuesIn(kWholeLists),
                         [](const ::testing::TestParamInfo<WholeList>& info) { return std::string(info.param.name); });

// A number and its imaginary unit typed apart are one literal in a list
// given whole too, as in a statement typed alone.
TEST_F(PlanNames, ImaginaryUnitTypedApartInAList)
{
    for (const char* text : {"z = [1 2 i]", "a = 0; z = [1 2 i]", "for k = 1, z = [1 2 i]; end"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        ASSERT_EQ(r.status, 0) << text << ": " << r.errorMessage.toStdString();
        EXPECT_DOUBLE_EQ(run(QStringLiteral("numel(z)")).value.toDouble(), 2.0) << text;
        EXPECT_DOUBLE_EQ(run(QStringLiteral("imag(z(2))")).value.toDouble(), 2.0) << text;
    }
}

}  // namespace
