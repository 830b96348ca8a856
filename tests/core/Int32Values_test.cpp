// The one-pass int32 kernels (Int32Values::saturateMany, ::elementwise)
// against an exact reference over edge values: the int32 limits and their
// neighbours, halves on both sides of zero, the doubles just below a half,
// NaN, both infinities and negative zero. The reference is the language's
// rule written plainly: the double result of the operation, rounded half
// away from zero (std::round is exact), held to the int32 range, NaN as 0,
// with no negative zero. Results are compared bit for bit. Generated over
// the operator table (Int32Values::arithmeticOperators): an operator the
// kernel does not take must leave the pair to the general route, and the
// typed matrix form of every operator must give what its element-by-element
// scalar form gives.
#include "evaluator/EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include "core/Int32Values.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kMax = 2147483647.0;
constexpr double kMin = -2147483648.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Doubles that test the rounding and the limits.
std::vector<double> edgeValues()
{
    return {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, std::nextafter(0.5, 0.0), -std::nextafter(0.5, 0.0),
            std::nextafter(1.5, 2.0), 1.0, -1.0, 3.7, -3.7, 1e-300, -1e-300, kMax, kMin, kMax - 0.5, kMax + 0.5,
            kMin + 0.5, kMin - 0.5, kMax - 1.0, kMin + 1.0, std::nextafter(kMax + 0.5, 0.0),
            std::nextafter(kMin - 0.5, 0.0), kMax + 1.0, kMin - 1.0, 4503599627370495.5, -4503599627370495.5, 1e10,
            -1e10, 1e300, -1e300, kInf, -kInf, kNaN};
}

// int32 values: the limits, their neighbours, the square root of the
// limit (products either side of it), small values and zero.
std::vector<double> int32Values()
{
    return {0.0, 1.0, -1.0, 2.0, -2.0, 3.0, -7.0, 46340.0, 46341.0, -46341.0, 65536.0, kMax, kMin, kMax - 1.0,
            kMin + 1.0};
}

double reference(double x)
{
    if (std::isnan(x))
        return 0.0;
    const double r = std::round(x);
    if (r >= kMax)
        return kMax;
    if (r <= kMin)
        return kMin;
    return r == 0.0 ? 0.0 : r;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string shown(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The double operation an operator stands for between two elements; false
// for one the one-pass kernel leaves to the general route.
bool worked(const QString& op, bool leftScalar, bool rightScalar, double a, double b, double* out)
{
    if (op == QLatin1String("+"))
        *out = a + b;
    else if (op == QLatin1String("-"))
        *out = a - b;
    else if (op == QLatin1String(".*") || (op == QLatin1String("*") && (leftScalar || rightScalar)))
        *out = a * b;
    else if (op == QLatin1String("./") || (op == QLatin1String("/") && rightScalar))
        *out = a / b;
    else
        return false;
    return true;
}

QVariant int32Row(const std::vector<double>& values)
{
    NVRMatrixDouble m(1, int(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k)
        m(0, int(k)) = values[k];
    m.setInt32(true);
    return QVariant::fromValue(m);
}

QVariant doubleRow(const std::vector<double>& values)
{
    NVRMatrixDouble m(1, int(values.size()));
    for (std::size_t k = 0; k < values.size(); ++k)
        m(0, int(k)) = values[k];
    return QVariant::fromValue(m);
}

// Every element of the answer against the reference of its pair.
void expectKernel(const QVariant& left, const QString& op, const QVariant& right, const std::vector<double>& a,
                  const std::vector<double>& b, bool leftScalar, bool rightScalar)
{
    QVariant out;
    const bool taken = Int32Values::elementwise(left, op, right, &out);
    double probe = 0.0;
    ASSERT_EQ(taken, worked(op, leftScalar, rightScalar, 1.0, 1.0, &probe)) << op.toStdString();
    if (!taken)
        return;
    ASSERT_TRUE(Int32Values::isInt32(out));
    NVRMatrixDouble m;
    ASSERT_TRUE(VariantValues::toMatrix(out, &m));
    const std::size_t n = std::max(a.size(), b.size());
    ASSERT_EQ(std::size_t(m.numel()), n);
    int wrong = 0;
    for (std::size_t k = 0; k < n && wrong < 10; ++k) {
        const double x = a[a.size() == 1 ? 0 : k];
        const double y = b[b.size() == 1 ? 0 : k];
        double exact = 0.0;
        worked(op, leftScalar, rightScalar, x, y, &exact);
        const double expected = reference(exact);
        if (!sameBits(m(0, int(k)), expected)) {
            ++wrong;
            ADD_FAILURE() << shown(x) << " " << op.toStdString() << " " << shown(y) << " gave " << shown(m(0, int(k)))
                          << ", expected " << shown(expected);
        }
    }
}

// Pairs of every int32 value with every edge value (and every int32
// value), repeated past the size from which the kernels split the work
// over the cores, so both the single and the shared loops are checked.
struct Pairs {
    std::vector<double> ints;
    std::vector<double> others;
};

Pairs allPairs(bool otherIsInt32, int repeats)
{
    const std::vector<double> ints = int32Values();
    const std::vector<double> others = otherIsInt32 ? int32Values() : edgeValues();
    Pairs p;
    for (int r = 0; r < repeats; ++r)
        for (double a : ints)
            for (double b : others) {
                p.ints.push_back(a);
                p.others.push_back(b);
            }
    return p;
}

constexpr int kRepeats = 600;  // over 2^18 elements with the edge values

TEST(Int32Saturation, EveryEdgeValueMatchesTheReference)
{
    std::vector<double> values;
    for (int r = 0; r < kRepeats * 20; ++r)
        for (double x : edgeValues())
            values.push_back(x);
    // An odd count: the last element falls outside the vector lanes' pairs.
    values.push_back(-2.5);
    std::vector<double> done = values;
    Int32Values::saturateMany(done.data(), static_cast<long long>(done.size()));
    for (std::size_t k = 0; k < edgeValues().size(); ++k) {
        EXPECT_TRUE(sameBits(done[k], reference(values[k]))) << shown(values[k]) << " gave " << shown(done[k]);
        EXPECT_TRUE(sameBits(Int32Values::saturate(values[k]), reference(values[k]))) << shown(values[k]);
    }
    for (std::size_t k = 0; k < done.size(); ++k)
        ASSERT_TRUE(sameBits(done[k], reference(values[k]))) << "element " << k << ": " << shown(values[k]);
}

class Int32Kernel : public ::testing::TestWithParam<QString> {};

TEST_P(Int32Kernel, MatrixWithMatrix)
{
    for (const bool bothInt32 : {true, false}) {
        const Pairs p = allPairs(bothInt32, kRepeats);
        const QVariant others = bothInt32 ? int32Row(p.others) : doubleRow(p.others);
        expectKernel(int32Row(p.ints), GetParam(), others, p.ints, p.others, false, false);
        expectKernel(others, GetParam(), int32Row(p.ints), p.others, p.ints, false, false);
    }
}

TEST_P(Int32Kernel, MatrixWithScalar)
{
    const std::vector<double> ints = int32Values();
    for (double s : edgeValues()) {
        expectKernel(int32Row(ints), GetParam(), QVariant(s), ints, {s}, false, true);
        expectKernel(QVariant(s), GetParam(), int32Row(ints), {s}, ints, true, false);
    }
    for (double s : int32Values()) {
        expectKernel(int32Row(ints), GetParam(), int32Row({s}), ints, {s}, false, true);
        expectKernel(int32Row({s}), GetParam(), int32Row(ints), {s}, ints, true, false);
        expectKernel(doubleRow(edgeValues()), GetParam(), int32Row({s}), edgeValues(), {s}, false, true);
    }
}

// Shapes the kernel leaves to the general route.
TEST_P(Int32Kernel, LeavesOtherShapesAlone)
{
    QVariant out;
    EXPECT_FALSE(Int32Values::elementwise(int32Row({1.0}), GetParam(), QVariant(2.0), &out));
    EXPECT_FALSE(Int32Values::elementwise(int32Row({1.0, 2.0}), GetParam(), int32Row({1.0, 2.0, 3.0}), &out));
    EXPECT_FALSE(Int32Values::elementwise(doubleRow({1.0, 2.0}), GetParam(), QVariant(2.0), &out));
    EXPECT_FALSE(out.isValid());
}

class Int32Routes : public EvaluatorFixture, public ::testing::WithParamInterface<QString> {};

// The typed matrix form against the same pairs typed one by one, where
// both operands are scalars and the general route works them.
TEST_P(Int32Routes, MatrixFormMatchesElementByElement)
{
    const std::vector<double> ints = int32Values();
    std::vector<double> edges = edgeValues();
    std::string intText, edgeText;
    for (double a : ints)
        intText += shown(a) + " ";
    for (double b : edges)
        edgeText += (std::isnan(b) ? std::string("NaN") : std::isinf(b) ? (b > 0 ? "Inf" : "-Inf") : shown(b)) + " ";
    const std::string op = GetParam().toStdString();
    ASSERT_EQ(run(QString::fromStdString("I = int32([" + intText + "]);")).status, Success);
    ASSERT_EQ(run(QString::fromStdString("E = [" + edgeText + "];")).status, Success);
    for (std::size_t i = 0; i < ints.size(); ++i) {
        const std::string row = "I(" + std::to_string(i + 1) + ")";
        const EvaluationResult whole = run(QString::fromStdString(row + " " + op + " E"));
        if (whole.status != Success)
            continue;  // a refused form (a matrix power, say) is refused both ways
        const NVRMatrixDouble m = matrixOf(whole);
        ASSERT_EQ(std::size_t(m.numel()), edges.size()) << row << " " << op << " E";
        for (std::size_t k = 0; k < edges.size(); ++k) {
            const std::string single = row + " " + op + " E(" + std::to_string(k + 1) + ")";
            const EvaluationResult one = run(QString::fromStdString(single));
            ASSERT_EQ(one.status, Success) << single;
            EXPECT_TRUE(sameBits(m(0, int(k)), matrixOf(one)(0, 0)))
                << single << ": " << shown(m(0, int(k))) << " against " << shown(matrixOf(one)(0, 0));
        }
    }
}

std::string opName(const ::testing::TestParamInfo<QString>& info)
{
    std::string name;
    for (const QChar c : info.param) {
        const char* word = nvrtest::operatorWord(char(c.unicode()));
        name += word ? word : "x";
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Operators, Int32Kernel, ::testing::ValuesIn(Int32Values::arithmeticOperators()), opName);
INSTANTIATE_TEST_SUITE_P(Operators, Int32Routes, ::testing::ValuesIn(Int32Values::arithmeticOperators()), opName);

}  // namespace
