#include "../core/evaluator/EvaluatorTestSupport.h"

#include "builtins/elementary/ConversionBuiltins.h"
#include "core/EvaluatorResults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

// The element conversions over many elements (vector lanes, blocks over
// the cores) against their one-element definitions: every edge value at
// every place of short operands (the lanes' tails) and through a long one
// (the blocks), compared bit for bit, the sign of a zero included. int32 is
// the one integer class; its expected values were computed with numpy under
// /usr/bin/python3 as np.clip(np.copysign(np.abs(t) + (np.abs(x - t) >= 0.5),
// x), int32 limits) with t = np.trunc(x), NaN giving 0 (np.round itself
// rounds halves to even).
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Int32Reference {
    double x, int32;
};

const Int32Reference kInt32[] = {
    {0.5, 1.0}, {-0.5, -1.0}, {1.5, 2.0}, {-1.5, -2.0}, {2.5, 3.0}, {-2.5, -3.0},
    {0.49999999999999994, 0.0}, {-0.49999999999999994, -0.0},
    {2147483646.5, 2147483647.0}, {2147483647.5, 2147483647.0},  // 2^31 - 0.5
    {-2147483647.5, -2147483648.0}, {-2147483648.5, -2147483648.0}, {-2147483649.0, -2147483648.0},
    {2147483648.0, 2147483647.0}, {kInf, 2147483647.0}, {-kInf, -2147483648.0}, {kNaN, 0.0},
    {-0.0, -0.0}, {0.0, 0.0}, {5e-324, 0.0}, {-5e-324, -0.0},
    {2.2250738585072014e-308, 0.0}, {-2.2250738585072014e-308, -0.0}, {-0.3, -0.0}, {0.3, 0.0},
    {4503599627370497.0, 2147483647.0}, {-4503599627370497.0, -2147483648.0},
    {1e300, 2147483647.0}, {-1e300, -2147483648.0}, {3.7, 4.0}, {-3.7, -4.0},
};

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<double> edgeValues()
{
    std::vector<double> xs;
    for (const Int32Reference& r : kInt32)
        xs.push_back(r.x);
    return xs;
}

// A conversion as the language names it, with its one-element definition
// (the one it had before it ran over many elements); refusesNaN: a NaN
// anywhere refuses the call.
struct Conversion {
    const char* name;
    std::function<double(double)> value;
    bool refusesNaN = false;
    bool logical = true;
};

std::ostream& operator<<(std::ostream& os, const Conversion& c) { return os << c.name; }

const Conversion kConversions[] = {
    // An int32 value has no negative zero.
    {"int32", [](double x) { return ConversionBuiltins::toInt32(x) + 0.0; }, false, false},
    {"logical", [](double x) { return x != 0.0 ? 1.0 : 0.0; }, true},
    {"isnan", [](double x) { return std::isnan(x) ? 1.0 : 0.0; }},
    {"isinf", [](double x) { return std::isinf(x) ? 1.0 : 0.0; }},
    {"isfinite", [](double x) { return std::isfinite(x) ? 1.0 : 0.0; }},
};

class ConversionOverElements : public EvaluatorFixture, public ::testing::WithParamInterface<Conversion> {
protected:
    EvaluationResult convert(const std::vector<double>& xs)
    {
        NVRMatrixDouble v(1, int(xs.size()));
        for (std::size_t k = 0; k < xs.size(); ++k)
            v(0, int(k)) = xs[k];
        store.addMatrixVariable(QStringLiteral("v"), v);
        return run(QStringLiteral("%1(v)").arg(QLatin1String(GetParam().name)));
    }

    // The result of xs, each element bit for bit its definition's.
    void expectElements(const std::vector<double>& xs, const std::string& where)
    {
        const EvaluationResult r = convert(xs);
        ASSERT_EQ(r.status, Success) << where << ": " << r.errorMessage.toStdString();
        const NVRMatrixDouble z = matrixOf(r);
        ASSERT_EQ(z.cols(), int(xs.size())) << where;
        EXPECT_EQ(z.isLogical(), GetParam().logical) << where;
        for (std::size_t k = 0; k < xs.size(); ++k) {
            const double expected = GetParam().value(xs[k]);
            ASSERT_TRUE(sameBits(z(0, int(k)), expected))
                << where << " element " << k << ": " << xs[k] << " gave " << z(0, int(k)) << ", expected " << expected;
        }
    }

    static std::vector<double> withoutRefused(std::vector<double> xs)
    {
        if (GetParam().refusesNaN)
            xs.erase(std::remove_if(xs.begin(), xs.end(), [](double x) { return std::isnan(x); }), xs.end());
        return xs;
    }
};

// Each edge value at each place of operands of 1 to 11 elements; the
// others are ordinary values.
TEST_P(ConversionOverElements, EdgeValuesAtEveryPlaceOfShortOperands)
{
    for (double x : withoutRefused(edgeValues()))
        for (int n = 1; n <= 11; ++n)
            for (int at = 0; at < n; ++at) {
                std::vector<double> xs(std::size_t(n), 1.25);
                xs[std::size_t(at)] = x;
                expectElements(xs, "value " + std::to_string(x) + " at " + std::to_string(at) + " of " + std::to_string(n));
            }
}

// Long enough to be converted over the cores, in many blocks.
TEST_P(ConversionOverElements, EdgeValuesThroughALongOperand)
{
    const std::vector<double> edges = withoutRefused(edgeValues());
    std::vector<double> xs;
    for (std::size_t k = 0; k < (1u << 19) + 3; ++k)
        xs.push_back(edges[(k * 7) % edges.size()]);
    expectElements(xs, "long operand");
}

TEST_P(ConversionOverElements, NaNAnywhereIsRefusedOrConverted)
{
    for (std::size_t n : {std::size_t(1), std::size_t(5), std::size_t(9), std::size_t(1u << 19) + 1})
        for (std::size_t at : {std::size_t(0), n / 2, n - 1}) {
            std::vector<double> xs(n, -2.5);
            xs[at] = kNaN;
            const std::string where = std::to_string(at) + " of " + std::to_string(n);
            if (!GetParam().refusesNaN) {
                expectElements(xs, where);
                continue;
            }
            const EvaluationResult r = convert(xs);
            EXPECT_EQ(r.status, ArgumentError) << where;
            EXPECT_EQ(r.errorMessage, QStringLiteral("NaN不能转换为逻辑值")) << where;
        }
}

INSTANTIATE_TEST_SUITE_P(Conversions, ConversionOverElements, ::testing::ValuesIn(kConversions),
                         [](const ::testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

// int32's values are numpy's, whether one element at a time or many.
TEST(Int32Rounding, MatchesNumpyOneAndManyAtATime)
{
    std::vector<double> xs = edgeValues();
    std::vector<double> many(xs.size());
    ConversionBuiltins::toInt32(xs.data(), many.data(), static_cast<long long>(xs.size()));
    for (std::size_t k = 0; k < xs.size(); ++k) {
        EXPECT_TRUE(sameBits(ConversionBuiltins::toInt32(kInt32[k].x), kInt32[k].int32))
            << kInt32[k].x << " one at a time gave " << ConversionBuiltins::toInt32(kInt32[k].x);
        EXPECT_TRUE(sameBits(many[k], kInt32[k].int32)) << kInt32[k].x << " many at a time gave " << many[k];
    }
}

// A single value keeps the 1 x 1 matrix form that carries the int32 class;
// an integer has no negative zero.
TEST_F(EvaluatorFixture, Int32OfOneValueGivesANumber)
{
    for (const Int32Reference& ref : kInt32) {
        store.addScalarVariable(QStringLiteral("x"), ref.x);
        const EvaluationResult r = run(QStringLiteral("int32(x)"));
        ASSERT_EQ(r.status, Success);
        EXPECT_EQ(r.valueType, MatrixType);
        const NVRMatrixDouble m = matrixOf(r);
        ASSERT_EQ(m.numel(), 1);
        EXPECT_TRUE(m.isInt32()) << ref.x;
        EXPECT_TRUE(sameBits(m(0, 0), ref.int32 + 0.0)) << ref.x << " gave " << m(0, 0);
    }
}

}  // namespace
