// The one-pass extreme of a row (blocks of 2048, over the cores from 2^18
// elements), the column-by-column extremes of a matrix's rows and the
// pairwise sum split over the cores give what the plain definitions give:
// the extreme at a block's edge, a tie in a later block, zeros of both
// signs, NaN and infinities around it, lengths either side of the split;
// the sum bit for bit the one-thread PairwiseSum, on the window's thread
// and on another.
#include "builtins/statistics/ExtremaScan.h"
#include "builtins/statistics/LongPairwiseSum.h"
#include "builtins/statistics/PairwiseSum.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The first non-NaN element that no later one beats; 0 when all are NaN.
long long firstBest(const std::vector<double>& x, bool largest)
{
    long long best = -1;
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (std::isnan(x[k]))
            continue;
        if (best < 0 || (largest ? x[k] > x[std::size_t(best)] : x[k] < x[std::size_t(best)]))
            best = static_cast<long long>(k);
    }
    return best < 0 ? 0 : best;
}

// What surrounds the extreme: values in (-1, 1) with NaN among them, the
// same all NaN but the extreme, or -inf (+inf for min) everywhere else.
enum class Around { Plain, NaNs, Infinite };

struct RowCase {
    long long n;
    long long at;     // where the extreme is placed
    long long tieAt;  // a later equal one, or -1
    double extreme;   // 2 (-2 for min) or a zero of either sign
    Around around;
};

std::ostream& operator<<(std::ostream& os, const RowCase& c)
{
    return os << c.n << " at " << c.at << " tie " << c.tieAt << " of " << c.extreme << " around "
              << int(c.around);
}

std::vector<RowCase> rowCases()
{
    std::vector<RowCase> cases;
    for (long long n : {1LL, 2047LL, 2048LL, 2049LL, (1LL << 18) + 1, 600001LL}) {
        for (long long at : {0LL, 2047LL, 2048LL, n / 2, n - 1}) {
            if (at >= n)
                continue;
            for (long long tieAt : {-1LL, at + 1, at + 2048, n - 1}) {
                if (tieAt >= n || (tieAt >= 0 && tieAt <= at))
                    continue;
                for (double extreme : {2.0, 0.0, -0.0})
                    for (Around around : {Around::Plain, Around::NaNs, Around::Infinite})
                        cases.push_back({n, at, tieAt, extreme, around});
            }
        }
    }
    // Around the length from which a row is read over the cores: the
    // places where a split between threads could pick the wrong one.
    for (long long n : {(1LL << 21) - 1, 1LL << 21, (1LL << 21) + 1})
        for (long long at : {0LL, n / 2 - 1, n - 1})
            for (long long tieAt : {-1LL, at + 1, n - 1}) {
                if (tieAt >= n || (tieAt >= 0 && tieAt <= at))
                    continue;
                cases.push_back({n, at, tieAt, 0.0, Around::Plain});
                cases.push_back({n, at, tieAt, 2.0, Around::NaNs});
            }
    return cases;
}

std::vector<double> rowOf(const RowCase& c, bool largest)
{
    std::mt19937 g(static_cast<std::uint32_t>(c.n + 7 * c.at));
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> x(static_cast<std::size_t>(c.n));
    for (double& v : x) {
        if (c.around == Around::NaNs)
            v = kNaN;
        else if (c.around == Around::Infinite)
            v = largest ? -kInf : kInf;
        else
            v = u(g) < -0.9 ? kNaN : u(g);
    }
    // A zero extreme needs all else beyond it.
    const double extreme = c.extreme == 2.0 ? (largest ? 2.0 : -2.0) : c.extreme;
    if (c.extreme != 2.0 && c.around == Around::Plain)
        for (double& v : x)
            v = std::isnan(v) ? v : (largest ? -std::abs(v) - 1.0 : std::abs(v) + 1.0);
    x[std::size_t(c.at)] = extreme;
    if (c.tieAt >= 0)
        x[std::size_t(c.tieAt)] = c.extreme == 0.0 ? -extreme : extreme;  // the other zero for a zero
    return x;
}

TEST(ExtremaScan, FirstBestOfRowsAnyLengthAnyPlace)
{
    for (const RowCase& c : rowCases()) {
        for (bool largest : {true, false}) {
            const std::vector<double> x = rowOf(c, largest);
            const long long want = firstBest(x, largest);
            ASSERT_EQ(ExtremaScan::bestIndex(x.data(), c.n, largest), want) << c << (largest ? " max" : " min");
            const double value = ExtremaScan::bestValue(x.data(), c.n, largest);
            // A zero may come back with either sign; no value means ±inf.
            const double wanted = std::isnan(x[std::size_t(want)]) ? (largest ? -kInf : kInf) : x[std::size_t(want)];
            ASSERT_EQ(value, wanted) << c << (largest ? " max" : " min");
        }
    }
}

TEST(ExtremaScan, EveryElementNaNOrTheWorstInfinity)
{
    for (long long n : {1LL, 5LL, 2049LL, (1LL << 18) + 3, (1LL << 21) + 3}) {
        std::vector<double> x(static_cast<std::size_t>(n), kNaN);
        EXPECT_EQ(ExtremaScan::bestIndex(x.data(), n, true), 0) << n;
        EXPECT_EQ(ExtremaScan::bestValue(x.data(), n, true), -kInf) << n;
        x[std::size_t(n - 1)] = -kInf;
        EXPECT_EQ(ExtremaScan::bestIndex(x.data(), n, true), n - 1) << n;
        x[std::size_t(n - 1)] = kNaN;
        x[std::size_t(n / 2)] = kInf;
        EXPECT_EQ(ExtremaScan::bestIndex(x.data(), n, false), n / 2) << n;
        EXPECT_EQ(ExtremaScan::bestValue(x.data(), n, false), kInf) << n;
    }
}

// Each row of a matrix as the row read alone: rows of NaN only, of -inf
// and NaN, ties and both zeros, two rows a step and four with a tail.
TEST(ExtremaScan, RowsOfAMatrixColumnByColumn)
{
    std::mt19937 g(11);
    const double pool[] = {kNaN, -kInf, -1.0, -0.0, 0.0, 1.0, 2.5, kInf};
    for (int rows : {2, 3, 4, 5, 7, 9, 33}) {
        for (int cols : {1, 2, 5, 17}) {
            for (int trial = 0; trial < 40; ++trial) {
                NVRMatrixDouble m(rows, cols);
                for (Eigen::Index k = 0; k < m.eigen().size(); ++k)
                    m.eigen().data()[k] = pool[g() % (trial % 4 == 0 ? 3 : 8)];
                for (bool largest : {true, false}) {
                    std::vector<double> values(std::size_t(rows), 7.0);
                    std::vector<double> positions(std::size_t(rows), 7.0);
                    std::vector<double> alone(std::size_t(rows), 7.0);
                    ExtremaScan::alongRows(m, largest, values.data(), positions.data());
                    ExtremaScan::alongRows(m, largest, alone.data(), nullptr);
                    for (int i = 0; i < rows; ++i) {
                        std::vector<double> row(static_cast<std::size_t>(cols));
                        for (int j = 0; j < cols; ++j)
                            row[std::size_t(j)] = std::as_const(m)(i, j);
                        const long long want = firstBest(row, largest);
                        const std::string shown = std::to_string(rows) + "x" + std::to_string(cols) + " trial "
                                                  + std::to_string(trial) + " row " + std::to_string(i)
                                                  + (largest ? " max" : " min");
                        EXPECT_EQ(positions[std::size_t(i)], double(want)) << shown;
                        EXPECT_TRUE(nvrtest::sameBits(values[std::size_t(i)], row[std::size_t(want)])) << shown;
                        EXPECT_TRUE(nvrtest::sameBits(alone[std::size_t(i)], row[std::size_t(want)])) << shown;
                    }
                }
            }
        }
    }
}

TEST(LongPairwiseSum, SameBitsAsOneThreadEitherSideOfTheSplit)
{
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> x(std::size_t(1) << 21);
    // Magnitudes far apart, so a change of order shows in the last bits.
    for (std::size_t k = 0; k < x.size(); ++k)
        x[k] = u(g) * std::ldexp(1.0, int(k % 41) - 20);
    for (long long n : {(1LL << 15) + 1, (1LL << 18) - 1, 1LL << 18, (1LL << 18) + 1, (1LL << 18) + 129, 1000000LL,
                        (1LL << 21) - 3}) {
        const double one = PairwiseSum::of(x.data(), n);
        EXPECT_TRUE(nvrtest::sameBits(LongPairwiseSum::of(x.data(), n), one)) << n;
        double elsewhere = 0.0;
        std::thread([&] { elsewhere = LongPairwiseSum::of(x.data(), n); }).join();
        EXPECT_TRUE(nvrtest::sameBits(elsewhere, one)) << n << " off the window's thread";
    }
}

}  // namespace
