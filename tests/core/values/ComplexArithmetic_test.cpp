// Element-wise sums, differences, products and quotients with a complex side
// give, element by element, what the complex operation of each pair gives:
// every pairing shape (single value, row, column, matrix), a real or complex
// value on either side. Sums and differences are the same bits; a product
// with a real factor or a quotient by a real divisor scales each part, so
// an infinite part stays infinite instead of turning the other into NaN.
#include "core/ComplexArithmetic.h"
#include "core/NVRComplexMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Complex = std::complex<double>;

struct Shape {
    const char* name;
    int rows;
    int cols;
};

struct PairCase {
    const char* op;
    Shape x;
    bool xComplex;
    Shape y;
    bool yComplex;
};

// Test names may hold letters, digits and underscores, so the operators become words. A complex
// 4x1 times a real 1x5 is named times_complex_4x1_by_real_1x5. An operator not listed here falls
// through to ldivide, so a new one needs its own branch to keep the names unique.
std::string caseName(const PairCase& c)
{
    const std::string op = c.op;
    const std::string name = op == "+" ? "plus" : op == "-" ? "minus" : op == ".*" ? "times" : op == "./" ? "rdivide" : "ldivide";
    return name + "_" + (c.xComplex ? "complex_" : "real_") + c.x.name + "_by_" + (c.yComplex ? "complex_" : "real_")
           + c.y.name;
}

// GoogleTest finds this by argument type, so it must stay in the namespace of PairCase. Failures
// then show the case name instead of raw bytes.
inline void PrintTo(const PairCase& c, std::ostream* os) { *os << caseName(c); }

// The same seed and shape give the same matrix on each run, so a failing case can be repeated.
Eigen::MatrixXd randomPart(const Shape& s, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> value(-4.0, 4.0);
    Eigen::MatrixXd m(s.rows, s.cols);
    for (Eigen::Index k = 0; k < m.size(); ++k)
        m.data()[k] = value(gen);
    return m;
}

// For a real operand the imaginary part passed in is ignored, which lets the caller draw both
// parts in any case.
QVariant operand(const Eigen::MatrixXd& re, const Eigen::MatrixXd& im, bool complex)
{
    if (!complex)
        return QVariant::fromValue(NVRMatrixDouble(re));
    return QVariant::fromValue(NVRComplexMatrix(NVRMatrixDouble(re), NVRMatrixDouble(im)));
}

// The expected value of one pair. uReal and vReal tell how the operand is stored, not whether its
// imaginary part happens to be 0, because the storage decides which formula applies.
Complex pairValue(const std::string& op, const Complex& u, const Complex& v, bool uReal, bool vReal)
{
    if (op == "+")
        return u + v;
    if (op == "-")
        return u - v;
    if (op == ".*")
        return uReal ? Complex(u.real() * v.real(), u.real() * v.imag())
                     : vReal ? Complex(u.real() * v.real(), u.imag() * v.real()) : u * v;
    if (op == "./")
        return vReal ? Complex(u.real() / v.real(), u.imag() / v.real()) : u / v;
    return uReal ? Complex(v.real() / u.real(), v.imag() / u.real()) : v / u;
}

class ComplexPairing : public ::testing::TestWithParam<PairCase> {};

TEST_P(ComplexPairing, EachElementIsItsPairsOperation)
{
    const PairCase& c = GetParam();
    // Four different seeds, so mixing up two operands or their parts changes the result.
    const Eigen::MatrixXd xr = randomPart(c.x, 1), xi = randomPart(c.x, 2);
    const Eigen::MatrixXd yr = randomPart(c.y, 3), yi = randomPart(c.y, 4);
    QVariant out;
    QString error;
    ASSERT_TRUE(ComplexArithmetic::binary(operand(xr, xi, c.xComplex), QString::fromLatin1(c.op),
                                          operand(yr, yi, c.yComplex), false, &out, &error))
        << error.toStdString();
    NVRComplexMatrix z;
    ASSERT_TRUE(toComplexMatrix(out, &z));
    // A side of size 1 is stretched to the other's size, so 4x1 with 1x5 gives 4x5.
    const int rows = std::max(c.x.rows, c.y.rows);
    const int cols = std::max(c.x.cols, c.y.cols);
    ASSERT_EQ(z.rows(), rows);
    ASSERT_EQ(z.cols(), cols);
    for (int j = 0; j < cols; ++j) {
        for (int i = 0; i < rows; ++i) {
            // A side of size 1 is read at index 0 throughout. With x 4x1 and y 1x5, element (2, 3)
            // of the result pairs x(2, 0) with y(0, 3).
            const int xi_ = c.x.rows == 1 ? 0 : i, xj = c.x.cols == 1 ? 0 : j;
            const int yi_ = c.y.rows == 1 ? 0 : i, yj = c.y.cols == 1 ? 0 : j;
            const Complex u(xr(xi_, xj), c.xComplex ? xi(xi_, xj) : 0.0);
            const Complex v(yr(yi_, yj), c.yComplex ? yi(yi_, yj) : 0.0);
            const Complex want = pairValue(c.op, u, v, !c.xComplex, !c.yComplex);
            const Complex got = z.at(i, j);
            // Each part of a full complex product joins two rounded products, and the last bits
            // depend on how these are evaluated. The error is therefore measured against the size
            // of the expected value, while the other cases must match exactly.
            if (std::string(c.op) == ".*" && c.xComplex && c.yComplex) {
                EXPECT_NEAR(std::abs(got - want), 0.0, 1e-14 * std::abs(want)) << i << "," << j;
            } else {
                ASSERT_EQ(got.real(), want.real()) << i << "," << j;
                ASSERT_EQ(got.imag(), want.imag()) << i << "," << j;
            }
        }
    }
}

// 5 operators, 15 shape pairs and 3 mixes of real and complex give 225 cases.
std::vector<PairCase> everyPairing()
{
    const Shape shapes[] = {{"1x1", 1, 1}, {"1x5", 1, 5}, {"4x1", 4, 1}, {"4x5", 4, 5}};
    std::vector<PairCase> cases;
    for (const char* op : {"+", "-", ".*", "./", ".\\"}) {
        for (const Shape& x : shapes) {
            for (const Shape& y : shapes) {
                // The four shapes above all pair with each other. The check starts to matter once
                // a shape such as 2x5 is added, which cannot meet 4x5.
                const bool pairs = (x.rows == y.rows || x.rows == 1 || y.rows == 1)
                                   && (x.cols == y.cols || x.cols == 1 || y.cols == 1);
                if (!pairs || (x.rows * x.cols == 1 && y.rows * y.cols == 1))
                    continue;
                // Bit 1 makes x complex and bit 2 makes y complex, so 3 is both. Counting starts
                // at 1 because 0 would be two real sides.
                for (int sides = 1; sides < 4; ++sides)
                    cases.push_back({op, x, (sides & 1) != 0, y, (sides & 2) != 0});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ComplexPairing, ::testing::ValuesIn(everyPairing()),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return caseName(info.param); });

TEST(ComplexArithmetic, ARealFactorKeepsAnInfinitePartInfinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    const QVariant z = QVariant::fromValue(
        NVRComplexMatrix(NVRMatrixDouble(Eigen::MatrixXd::Constant(1, 2, inf)), NVRMatrixDouble(Eigen::MatrixXd::Ones(1, 2))));
    QVariant out;
    QString error;
    ASSERT_TRUE(ComplexArithmetic::binary(z, QStringLiteral("*"), 2.0, false, &out, &error));
    NVRComplexMatrix m;
    ASSERT_TRUE(toComplexMatrix(out, &m));
    // Scaling gives inf * 2 and 1 * 2. The full product with 2 + 0i would have inf * 0 + 1 * 2 as
    // its imaginary part, which is NaN.
    EXPECT_EQ(m.at(0, 1), Complex(inf, 2.0));
    ASSERT_TRUE(ComplexArithmetic::binary(z, QStringLiteral("./"), 2.0, false, &out, &error));
    ASSERT_TRUE(toComplexMatrix(out, &m));
    // Likewise inf / 2 stays inf and 1 / 2 is 0.5.
    EXPECT_EQ(m.at(0, 0), Complex(inf, 0.5));
}

TEST(ComplexArithmetic, SumsWhoseImaginaryPartsCancelAreReal)
{
    const QVariant z = QVariant::fromValue(
        NVRComplexMatrix(NVRMatrixDouble(Eigen::MatrixXd::Ones(2, 2)), NVRMatrixDouble(Eigen::MatrixXd::Ones(2, 2))));
    // Each element becomes (1 + 1i) + (3 - 1i) = 4 + 0i. The result must then be stored as a real
    // matrix, not as a complex one with zero imaginary parts.
    const QVariant w = QVariant::fromValue(NVRComplex{3.0, -1.0});
    QVariant out;
    QString error;
    ASSERT_TRUE(ComplexArithmetic::binary(z, QStringLiteral("+"), w, false, &out, &error));
    EXPECT_FALSE(isComplexMatrix(out));
    EXPECT_EQ(out.value<NVRMatrixDouble>().eigen(), Eigen::MatrixXd::Constant(2, 2, 4.0));
}

} // namespace
