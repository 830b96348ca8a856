#include "builtins/elementary/ElementwiseKernel.h"
#include "core/NVRComplexMatrix.h"
#include "SampleValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The loops over many elements (vectorised ones for the cheap functions,
// the cores for the others) give bit for bit what the function of one
// element gives, on edge values and on a large random operand.
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<double> operand()
{
    std::vector<double> x = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994,
                             -0.49999999999999994, 0.3, -0.3, 0.7, -0.7, 1.0, -1.0, 4503599627370495.5,
                             -4503599627370495.5, 4503599627370496.0, 4503599627370497.0, 9007199254740993.0,
                             1e300, -1e300, 5e-324, -5e-324, 2.2250738585072014e-308, kInf, -kInf,
                             std::numeric_limits<double>::quiet_NaN()};
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    // An odd count: the last element takes the loops' single-element tail.
    while (x.size() < 200001) {
        const double scale = std::pow(10.0, double(x.size() % 24) - 8.0);
        x.push_back(unit(gen) * scale);
    }
    return x;
}

// v itself when it stays in f's real domain, else a nearby value that does.
double inside(const ElementwiseKernel::Function& f, double v)
{
    if (!f.leavesDomain)
        return v;
    for (double c : {v, std::fabs(v), 1.0 + std::fabs(v), 1.0 / (1.0 + std::fabs(v))})
        if (!f.leavesDomain(c))
            return c;
    return 0.0;
}

using samplevalues::sameBits;
using samplevalues::ulpsApart;

class ElementwiseLoops : public ::testing::TestWithParam<QString> {};

TEST_P(ElementwiseLoops, GiveWhatOneElementGives)
{
    const ElementwiseKernel::Function* f = ElementwiseKernel::find(GetParam());
    ASSERT_NE(f, nullptr);
    std::vector<double> x = operand();
    for (double& v : x)
        v = inside(*f, v);
    std::vector<double> out(x.size(), -7.0);
    ASSERT_TRUE(ElementwiseKernel::applyReal(*f, x.data(), out.data(), static_cast<long long>(x.size())));
    for (std::size_t k = 0; k < x.size(); ++k) {
        const double want = f->real(x[k]);
        // Vector lanes (sin, cos, exp) answer within three ulps of the
        // library (numpy's own sine is as far from the correctly rounded).
        if (f->manyComputes)
            ASSERT_LE(ulpsApart(out[k], want), 3)
                << GetParam().toStdString() << "(" << x[k] << ") gave " << out[k] << ", one element gives " << want;
        else
            ASSERT_TRUE(sameBits(out[k], want))
                << GetParam().toStdString() << "(" << x[k] << ") gave " << out[k] << ", one element gives " << want;
    }
}

TEST_P(ElementwiseLoops, ReportAnElementOutsideTheDomain)
{
    const ElementwiseKernel::Function* f = ElementwiseKernel::find(GetParam());
    ASSERT_NE(f, nullptr);
    if (!f->leavesDomain || !f->complex)
        GTEST_SKIP() << "every real value stays real";
    std::vector<double> x = operand();
    for (double& v : x)
        v = inside(*f, v);
    double outside = 0.0;
    for (double v : {-3.0, 3.0, 0.5, -0.5, -2.0, 0.0})
        if (f->leavesDomain(v))
            outside = v;
    ASSERT_TRUE(f->leavesDomain(outside));
    x[x.size() - 3] = outside;
    std::vector<double> out(x.size());
    EXPECT_FALSE(ElementwiseKernel::applyReal(*f, x.data(), out.data(), static_cast<long long>(x.size())));
}

// A large complex operand, computed over the cores straight into the two
// parts of the result, gives each element's complex answer bit for bit.
TEST_P(ElementwiseLoops, ComplexOperandGivesWhatEachElementGives)
{
    const ElementwiseKernel::Function* f = ElementwiseKernel::find(GetParam());
    ASSERT_NE(f, nullptr);
    if (!f->complex)
        GTEST_SKIP() << "real operands only";
    const std::vector<double> x = operand();
    const long long n = static_cast<long long>(x.size()) - 1;
    Eigen::MatrixXd re(n, 1);
    Eigen::MatrixXd im(n, 1);
    for (long long k = 0; k < n; ++k) {
        re(k) = x[std::size_t(k)];
        im(k) = x[std::size_t(k + 1)];
    }
    QVariant out;
    ASSERT_EQ(ElementwiseKernel::apply(*f, QVariant::fromValue(NVRComplexMatrix(NVRMatrixDouble(re), NVRMatrixDouble(im))),
                                       false, &out),
              ElementwiseKernel::Done);
    NVRComplexMatrix got;
    ASSERT_TRUE(toComplexMatrix(out, &got));
    ASSERT_EQ(got.numel(), n);
    for (long long k = 0; k < n; ++k) {
        const std::complex<double> want = f->complex(std::complex<double>(re(k), im(k)));
        const std::complex<double> have = got.linear(k);
        ASSERT_TRUE(sameBits(have.real(), want.real()) && sameBits(have.imag(), want.imag()))
            << GetParam().toStdString() << "(" << re(k) << " + " << im(k) << "i)";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFunction, ElementwiseLoops, ::testing::ValuesIn(ElementwiseKernel::names()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

}  // namespace
