#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/EvaluatorResults.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// issorted and isequal scan their operands a block at a time, two elements
// at a time: checked against their one-pair definitions over generated
// operands, short ones (every place of the lanes' tails) and long ones (a
// break at the edges of the blocks).
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The order of one pair: NaN sorts last ascending and first descending.
bool inOrder(double previous, double next, bool descending)
{
    if (descending)
        return std::isnan(previous) || (!std::isnan(next) && !(previous < next));
    return std::isnan(next) || (!std::isnan(previous) && !(next < previous));
}

bool sortedByDefinition(const std::vector<double>& xs, bool descending)
{
    for (std::size_t k = 1; k < xs.size(); ++k)
        if (!inOrder(xs[k - 1], xs[k], descending))
            return false;
    return true;
}

class OrderAndEquality : public EvaluatorFixture {
protected:
    void put(const char* name, const std::vector<double>& xs, bool column = false)
    {
        NVRMatrixDouble v(column ? int(xs.size()) : 1, column ? 1 : int(xs.size()));
        for (std::size_t k = 0; k < xs.size(); ++k)
            v.eigen().data()[k] = xs[k];
        store.addMatrixVariable(QString::fromLatin1(name), v);
    }

    bool answer(const char* line)
    {
        const EvaluationResult r = run(QString::fromLatin1(line));
        EXPECT_EQ(r.status, Success) << line << ": " << r.errorMessage.toStdString();
        return r.value.toDouble() != 0.0;
    }
};

TEST_F(OrderAndEquality, SortednessOfGeneratedShortOperands)
{
    const double pool[] = {kNaN, -kInf, -1.0, -0.0, 0.0, 1.0, 2.5, kInf};
    QRandomGenerator g(5);
    for (int trial = 0; trial < 4000; ++trial) {
        std::vector<double> xs(std::size_t(g.bounded(13)));
        for (double& x : xs)
            x = pool[g.bounded(8)];
        // Sorted runs too, else nearly every longer operand is unsorted.
        if (trial % 3 == 0)
            std::sort(xs.begin(), xs.end(), [](double a, double b) { return !std::isnan(a) && (std::isnan(b) || a < b); });
        if (trial % 6 == 0)
            std::reverse(xs.begin(), xs.end());
        const bool column = trial % 2 == 1;
        put("v", xs, column);
        const std::string shown = std::to_string(trial) + " of " + std::to_string(xs.size());
        EXPECT_EQ(answer("issorted(v)"), sortedByDefinition(xs, false)) << shown;
        EXPECT_EQ(answer("issorted(v, 'descend')"), sortedByDefinition(xs, true)) << shown;
    }
}

// One pair out of order wherever it stands in a long operand, one read
// by one core block by block (below 2^18 pairs) and the longer ones scanned
// over the cores: at the edges of the blocks (4096 pairs) and of the steps.
TEST_F(OrderAndEquality, OneBreakAnywhereInALongOperand)
{
    for (const std::size_t n : {(std::size_t(1) << 17) + 7, (std::size_t(1) << 18) + 2, (std::size_t(1) << 19) + 7,
                                (std::size_t(1) << 22) + 7}) {
        std::vector<double> xs(n);
        for (std::size_t k = 0; k < n; ++k)
            xs[k] = double(k);
        std::vector<double> down(xs.rbegin(), xs.rend());
        put("v", xs);
        EXPECT_TRUE(answer("issorted(v)"));
        const bool longest = n > (std::size_t(1) << 22);
        for (std::size_t at : {std::size_t(1), std::size_t(2), std::size_t(4095), std::size_t(4096), std::size_t(4097),
                               std::size_t(8192), std::size_t(8193), std::size_t(1u << 17), std::size_t(1u << 18),
                               n / 2 + 1, n - 2, n - 1}) {
            if (at >= n || (longest && at != 1 && at != 4096 && at != 4097 && at != n / 2 + 1 && at != n - 1))
                continue;
            const std::string shown = std::to_string(at) + " of " + std::to_string(n);
            const double kept = xs[at];
            xs[at] = xs[at - 1] - 0.5;
            put("v", xs);
            EXPECT_FALSE(answer("issorted(v)")) << shown;
            // NaN ends an ascending order and may only follow NaN descending.
            xs[at] = kNaN;
            put("v", xs);
            EXPECT_EQ(answer("issorted(v)"), at == n - 1) << shown;
            xs[at] = kept;
            const double keptDown = down[at];
            down[at] = kNaN;
            put("v", down);
            EXPECT_FALSE(answer("issorted(v, 'descend')")) << shown;
            down[at] = keptDown;
        }
    }
}

// Sorted operands of every length up to past two eight-pair steps with
// one element changed anywhere: made smaller, larger, NaN, -0 for +0, or
// an infinity; ascending and descending, as a row and as a column, with
// the dimension given and not.
TEST_F(OrderAndEquality, OneChangeAnywhereInShortSortedOperands)
{
    for (int n = 0; n <= 41; ++n) {
        std::vector<double> up(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k)
            up[std::size_t(k)] = k - 20.0;
        for (int at = -1; at < n; ++at) {
            for (double changed : {-100.0, 100.0, kNaN, -0.0, kInf, -kInf, 0.5}) {
                for (bool descending : {false, true}) {
                    std::vector<double> xs = up;
                    if (descending)
                        std::reverse(xs.begin(), xs.end());
                    if (at >= 0)
                        xs[std::size_t(at)] = changed == 0.5 ? xs[std::size_t(at)] + 0.5 : changed;
                    const bool want = sortedByDefinition(xs, descending);
                    const std::string shown = std::to_string(n) + " changed at " + std::to_string(at) + " to "
                                              + std::to_string(changed) + (descending ? " descending" : "");
                    const char* line = descending ? "issorted(v, 'descend')" : "issorted(v)";
                    const char* along = descending ? "issorted(v, 1, 'descend')" : "issorted(v, 1)";
                    put("v", xs);
                    EXPECT_EQ(answer(line), want) << shown;
                    put("v", xs, true);
                    EXPECT_EQ(answer(line), want) << shown << " column";
                    EXPECT_EQ(answer(along), want) << shown << " column along 1";
                }
            }
        }
    }
}

TEST_F(OrderAndEquality, EqualityOfShortOperandsWithADifferenceAnywhere)
{
    for (int n = 1; n <= 11; ++n) {
        std::vector<double> xs(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k)
            xs[std::size_t(k)] = k % 2 ? -0.0 : 0.25 * k;
        put("a", xs);
        std::vector<double> same = xs;
        for (double& x : same)
            x = x == 0.0 ? 0.0 : x;  // +0 equals -0
        put("b", same);
        EXPECT_TRUE(answer("isequal(a, b)")) << n;
        for (int at = 0; at < n; ++at) {
            std::vector<double> other = xs;
            other[std::size_t(at)] += 1.0;
            put("b", other);
            EXPECT_FALSE(answer("isequal(a, b)")) << at << " of " << n;
            // NaN equals nothing, itself included.
            other = xs;
            other[std::size_t(at)] = kNaN;
            put("b", other);
            EXPECT_FALSE(answer("isequal(b, b)")) << at << " of " << n;
        }
    }
}

TEST_F(OrderAndEquality, EqualityOfLongOperandsWithADifferenceAnywhere)
{
    const std::size_t n = (1u << 19) + 5;
    std::vector<double> xs(n);
    for (std::size_t k = 0; k < n; ++k)
        xs[k] = std::sin(double(k));
    put("a", xs);
    put("b", xs);
    EXPECT_TRUE(answer("isequal(a, b)"));
    EXPECT_TRUE(answer("isequal(a, b, a)"));
    for (std::size_t at : {std::size_t(0), std::size_t(4095), std::size_t(4096), std::size_t(8191), n / 2, n - 1}) {
        std::vector<double> other = xs;
        other[at] = std::nextafter(other[at], kInf);
        put("b", other);
        EXPECT_FALSE(answer("isequal(a, b)")) << at;
        other[at] = kNaN;
        put("b", other);
        EXPECT_FALSE(answer("isequal(b, b)")) << at;
    }
}

}  // namespace
