#include "builtins/signal/ConvolutionBuiltins.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

// Each output of conv adds its products in the order of the first
// operand's elements, whether the outputs are computed on one core or many:
// results are bit for bit those of the plain sum over u of u(i) v shifted.
namespace {

using Vec = std::vector<double>;

Vec shiftedSum(const Vec& u, const Vec& v)
{
    Vec c(u.size() + v.size() - 1, 0.0);
    for (std::size_t i = 0; i < u.size(); ++i)
        for (std::size_t j = 0; j < v.size(); ++j)
            c[i + j] += u[i] * v[j];
    return c;
}

Vec randomVector(std::size_t n, unsigned seed)
{
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    Vec x(n);
    for (double& e : x)
        e = d(gen);
    return x;
}

TEST(ConvolutionOrder, OutputsAreThoseOfTheShiftedSum)
{
    const std::pair<std::size_t, std::size_t> sizes[] = {{1, 1}, {1, 7}, {7, 1}, {5, 300000}, {300001, 5},
                                                         {3000, 2000}, {17, 17}};
    for (const auto& [nu, nv] : sizes) {
        const Vec u = randomVector(nu, unsigned(nu));
        const Vec v = randomVector(nv, unsigned(nv + 1));
        const Vec want = shiftedSum(u, v);
        const Vec got = ConvolutionBuiltins::convolve(u, v);
        ASSERT_EQ(got.size(), want.size()) << nu << " by " << nv;
        EXPECT_EQ(std::memcmp(got.data(), want.data(), want.size() * sizeof(double)), 0) << nu << " by " << nv;
    }
}

}  // namespace
