/*
 * Feeds one-line statements for optimisation solvers and an option lookup through a fresh
 * langtest::Session and compares the variable each one assigns with a reference value. A
 * GrammarCase row goes from the table at the end into the parameterised test, which runs the
 * statement, looks the variable up in the session's store and flattens it to a vector. Rows share
 * no session, so their order does not matter.
 */
#include "tests/language/LanguageTestHelpers.h"
#include "tests/support/ParamNames.h"

#include "core/VariantValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

// The optimisation built-ins reached from the grammar path (which takes
// commas between elements): the same statements as the text-evaluator tables, with values from scipy.optimize
// (named beside each row).

namespace {

struct GrammarCase {
    const char* statement;
    const char* name;                // the variable it assigns
    std::vector<double> expected;    // column-major
    double tol;
};

inline void PrintTo(const GrammarCase& c, std::ostream* os) { *os << (c.statement ? c.statement : ""); }

class OptimisationOnGrammarPath : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(OptimisationOnGrammarPath, AssignsTheOracleValue)
{
    const GrammarCase& c = GetParam();
    langtest::Session s;
    ASSERT_TRUE(s.run(QString::fromUtf8(c.statement))) << c.statement << ": " << s.error.toStdString();
    ASSERT_TRUE(s.store.hasVariable(QString::fromUtf8(c.name))) << c.statement;
    NVRMatrixDouble m;
    // A value that does not convert to a matrix is read as a number and wrapped as 1x1, so scalar
    // and matrix results share the comparison below.
    const QVariant v = s.store.getVariable(QString::fromUtf8(c.name)).data;
    if (!VariantValues::toMatrix(v, &m))
        m = NVRMatrixDouble(1, 1, v.toDouble());
    const std::vector<double> got = m.toStdVector();
    ASSERT_EQ(got.size(), c.expected.size()) << c.statement;
    // The tolerance is relative above magnitude 1 and absolute below it: an expected 6 with tol
    // 1e-9 allows 6e-9, an expected 0 allows 1e-9. A tol of 0, as in the optimget row, demands
    // equality.
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_NEAR(got[k], c.expected[k], c.tol * std::max(1.0, std::abs(c.expected[k]))) << c.statement;
}

INSTANTIATE_TEST_SUITE_P(Rows, OptimisationOnGrammarPath, ::testing::ValuesIn(std::vector<GrammarCase>{
    // linprog(method='highs') -> [2, 6]
    {"x = linprog([-3, -5], [1, 0; 0, 2; 3, 2], [4; 12; 18], [], [], [0, 0]);", "x", {2, 6}, 1e-9},
    // milp -> [2, 2]
    {"x = intlinprog([-1, -1], [1, 2], [-1, 1; 3, 2; 2, 3], [1; 12; 12], [], [], [0, 0], []);", "x", {2, 2}, 1e-12},
    // minimize(method='SLSQP') -> [2/3, 4/3]
    {"x = quadprog([1, -1; -1, 2], [-2; -6], [1, 1; -1, 2; 2, 1], [2; 2; 3], [], [], [0; 0], []);", "x",
     {2.0 / 3, 4.0 / 3}, 1e-9},
    // nnls -> [0.8333, 0, 0]
    {"x = lsqnonneg([1, 2, 0; 0, 1, 1; 1, 0, 1; 2, 1, 1], [1; -2; 3; 0.5]);", "x", {0.8333333333333335, 0, 0}, 1e-10},
    {"x = lsqlin([1; 1], [1; 3]);", "x", {2}, 1e-12},
    {"t = optimget(optimset('TolX', 1e-3), 'TolX');", "t", {1e-3}, 0},
}), nvrtest::namedBy(&GrammarCase::statement));

}  // namespace
