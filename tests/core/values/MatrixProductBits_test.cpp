// A * B gives Eigen's product to the bit (a.noalias() = a * b, the route it
// took through dgemm with a zeroed result) for every shape: Eigen's own
// loops, dgemv for a vector result, dgemm written straight into the result,
// short and long ones (AbandonableCall), with NaN, Inf and signed zeros,
// on any number of BLAS threads.
#include "core/BlasThreads.h"
#include "core/NVRMatrixDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

extern "C" void openblas_set_num_threads(int num_threads);

namespace {

struct ProductCase {
    std::string name;
    int m, k, n;
    bool specials;  // NaN, Inf, -0 and zeros sprinkled in
    bool negativeZeroRow = false;  // a's first row all -0: sums of -0 alone
};

void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.name; }

const std::vector<ProductCase>& cases()
{
    static const std::vector<ProductCase> list = {
        {"square1000", 1000, 1000, 1000, false},
        {"square1000Specials", 1000, 1000, 1000, true},
        {"square300", 300, 300, 300, false},
        {"negativeZeroRow", 400, 300, 500, false, true},
        {"tallTimesWide", 2000, 3, 1500, true},
        {"wideTimesTall", 5, 4000, 7, true},
        {"rowResult", 1, 3000, 2000, true},
        {"columnResult", 2000, 3000, 1, true},
        {"twoRows", 2, 500, 600, false},
        {"small", 6, 5, 7, true},
        {"justGemm", 7, 7, 7, false},
        {"emptyRows", 0, 5, 4, false},
    };
    return list;
}

// Deterministic numbers in [-1, 1), with specials at fixed strides.
Eigen::MatrixXd filled(int rows, int cols, double seed, bool specials)
{
    Eigen::MatrixXd m(rows, cols);
    for (Eigen::Index i = 0; i < m.size(); ++i) {
        const double x = std::sin(double(i) * 12.9898 + seed) * 43758.5453;
        m.data()[i] = 2.0 * (x - std::floor(x)) - 1.0;
        if (specials && i % 997 == 3)
            m.data()[i] = -0.0;
        if (specials && i % 1499 == 5)
            m.data()[i] = 0.0;
        if (specials && i % 104729 == 11)
            m.data()[i] = std::numeric_limits<double>::quiet_NaN();
        if (specials && i % 130003 == 17)
            m.data()[i] = -std::numeric_limits<double>::infinity();
    }
    return m;
}

class MatrixProductBits : public ::testing::TestWithParam<ProductCase> {};

TEST_P(MatrixProductBits, SameAsEigensProduct)
{
    const ProductCase& c = GetParam();
    Eigen::MatrixXd a = filled(c.m, c.k, 0.25, c.specials);
    if (c.negativeZeroRow)
        a.row(0).setConstant(-0.0);
    const Eigen::MatrixXd b = filled(c.k, c.n, 0.75, c.specials);
    const int fitted = BlasThreads::current();
    for (int threads : {1, 3, 4}) {
        openblas_set_num_threads(threads);
        Eigen::MatrixXd before(c.m, c.n);
        before.noalias() = a * b;
        const NVRMatrixDouble product = NVRMatrixDouble(a) * NVRMatrixDouble(b);
        ASSERT_EQ(product.rows(), c.m);
        ASSERT_EQ(product.cols(), c.n);
        const Eigen::MatrixXd& now = product.eigen();
        EXPECT_EQ(std::memcmp(now.data(), before.data(), std::size_t(before.size()) * sizeof(double)), 0)
            << c.name << " on " << threads << " threads";
    }
    openblas_set_num_threads(fitted);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MatrixProductBits, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ProductCase>& info) { return info.param.name; });

}  // namespace
