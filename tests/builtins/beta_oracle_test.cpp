// beta against scipy.special.beta under /usr/bin/python3, asked once for the
// whole table: every pair of a wide set of arguments (tiny, fractional,
// whole, large, negative fractions and negative integers, zero), and a
// spread of pairs over the range the polynomial route covers (sums up to
// 8). Each answer is within 16 units of 2^-52 of scipy's, relative, or no
// farther from it than the route it replaced (three lgamma and an exp,
// whose error grows with the logarithms) was.
#include "tests/support/TestSupport.h"
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "builtins/special/GammaRatio.h"
#include "builtins/special/SpecialFunctions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

struct BetaCase {
    double a;
    double b;
};

std::vector<BetaCase> makeCases()
{
    const double arguments[] = {1e-300, 1e-141, 1e-139, 1e-10, 0.001, 0.1,  0.5,  0.75, 1.0,   1.5,  2.0,
                                3.0,    3.999,  4.0,    4.001, 5.5,   7.25, 10.0, 33.3, 100.0, 1e3,  1e5,
                                1e10,   -0.5,   -1.5,   -2.3,  -7.9,  -1.0, -2.0, -5.0, 0.0};
    std::vector<BetaCase> cases;
    for (double a : arguments)
        for (double b : arguments)
            cases.push_back({a, b});
    std::mt19937_64 draw(2024);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int k = 0; k < 600; ++k) {
        const double a = k % 2 ? unit(draw) : 8.0 * unit(draw);
        const double b = k % 2 ? unit(draw) : (8.0 - a) * unit(draw);
        cases.push_back({a, b});
        cases.push_back({std::pow(10.0, -12.0 * unit(draw)), 2.0 * unit(draw)});
    }
    return cases;
}

const std::vector<BetaCase>& cases()
{
    static const std::vector<BetaCase> list = makeCases();
    return list;
}

const char* const kOracle = R"(
import json, sys
import scipy.special as sc
out = []
for a, b in json.load(sys.stdin):
    v = float(sc.beta(float(a), float(b)))
    out.append(repr(v))
print(json.dumps(out))
)";

const std::vector<double>& oracle()
{
    static const std::vector<double> answers = [] {
        QJsonArray request;
        for (const BetaCase& c : cases())
            request.append(QJsonArray{nvrtest::exactText(c.a), nvrtest::exactText(c.b)});
        std::vector<double> values;
        for (const QJsonValue& v : nvrtest::askPythonOracle(kOracle, request, 120000))
            values.push_back(v.toString().toDouble());
        return values;
    }();
    return answers;
}

// The route beta took before: the library's lgamma form for positive
// arguments; the others are unchanged.
double previousRoute(double a, double b)
{
    return a > 0.0 && b > 0.0 ? std::beta(a, b) : SpecialFunctions::beta(a, b);
}

double relativeGap(double got, double want)
{
    if (got == want)
        return 0.0;
    return std::abs(got - want) / std::abs(want);
}

TEST(BetaOracle, WithinAFewUnitsOfScipyOrNoFartherThanBefore)
{
    ASSERT_EQ(oracle().size(), cases().size()) << "scipy under /usr/bin/python3 gave no answers";
    const double units = std::ldexp(1.0, -52);
    int covered = 0;
    for (std::size_t k = 0; k < cases().size(); ++k) {
        const BetaCase& c = cases()[k];
        const double want = oracle()[k];
        const double got = SpecialFunctions::beta(c.a, c.b);
        const std::string call = "beta(" + nvrtest::exactText(c.a).toStdString() + ", " + nvrtest::exactText(c.b).toStdString() + ")";
        covered += GammaRatio::covers(c.a, c.b) ? 1 : 0;
        if (std::isnan(want) || std::isinf(want)) {
            // scipy answers the poles of gamma(a) without gamma(a + b) with
            // an infinity of either sign; ours has its own sign there. Where
            // a + b rounds onto a negative integer (1e-300 - 1), the poles
            // of gamma(b) and gamma(a + b) are taken to cancel.
            const double sum = c.a + c.b;
            if (std::isinf(want) && !(sum < 0.0 && sum == std::trunc(sum))) {
                EXPECT_TRUE(std::isinf(got)) << call << " = " << got << ", scipy " << want;
            }
            continue;
        }
        const double before = relativeGap(previousRoute(c.a, c.b), want);
        EXPECT_LE(relativeGap(got, want), std::max(16 * units, 1.01 * before))
            << call << " = " << nvrtest::exactText(got).toStdString() << ", scipy " << nvrtest::exactText(want).toStdString();
    }
    EXPECT_GT(covered, 1000) << "the table should reach the polynomial route";
}

// The spread over the polynomial's range, through the typed call.
TEST_F(EvaluatorFixture, BetaOverLongOperandsIsThePairwiseValue)
{
    ASSERT_EQ(run(QStringLiteral("a = 0.001 + 3 * rand(1, 50000); b = 0.002 + 4 * rand(1, 50000);")).status, Success);
    const EvaluationResult r = run(QStringLiteral("beta(a, b)"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    const NVRMatrixDouble z = matrixOf(r);
    const NVRMatrixDouble a = matrixOf(run(QStringLiteral("a")));
    const NVRMatrixDouble b = matrixOf(run(QStringLiteral("b")));
    ASSERT_EQ(z.cols(), 50000);
    for (int j = 0; j < z.cols(); ++j)
        ASSERT_EQ(z(0, j), SpecialFunctions::beta(a(0, j), b(0, j))) << j;
    // A row paired with a column goes through the index.
    const NVRMatrixDouble grid = matrixOf(run(QStringLiteral("beta([0.5 1.5 2.5], [0.25; 3])")));
    ASSERT_EQ(grid.rows(), 2);
    ASSERT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid(1, 2), SpecialFunctions::beta(2.5, 3.0));
    EXPECT_EQ(grid(0, 1), SpecialFunctions::beta(1.5, 0.25));
}

}  // namespace
