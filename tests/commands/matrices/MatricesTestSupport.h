#pragma once
// Shared pieces of the matrix, math and data command tests: the recording
// console and runner of every command test, the "ans" it keeps, and tables
// of typed lines with their values or refusals.
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "tests/support/CommandTestSupport.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace matricestest {

using commandtest::RecordingConsole;
using commandtest::run;

// "ans" as a matrix (a number is 1 x 1).
inline NVRMatrixDouble ans(const RecordingConsole& console)
{
    const QVariant data = console.workspace.getVariable(QStringLiteral("ans")).data;
    NVRMatrixDouble m;
    if (VariantValues::toMatrix(data, &m))
        return m;
    if (const std::optional<double> x = VariantValues::toDouble(data))
        return NVRMatrixDouble(1, 1, *x);
    ADD_FAILURE() << "ans is not numeric";
    return m;
}

inline bool near(double a, double b, double tol)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::fabs(a - b) <= tol * std::max(1.0, std::fabs(b));
}

// A matrix row by row.
inline NVRMatrixDouble rows(int r, int c, const std::vector<double>& rowMajor)
{
    NVRMatrixDouble m(r, c);
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < c; ++j)
            m(i, j) = rowMajor[static_cast<std::size_t>(i * c + j)];
    return m;
}

inline void expectNear(const NVRMatrixDouble& got, const NVRMatrixDouble& want, double tol)
{
    ASSERT_EQ(got.rows(), want.rows());
    ASSERT_EQ(got.cols(), want.cols());
    for (int i = 0; i < want.rows(); ++i)
        for (int j = 0; j < want.cols(); ++j)
            EXPECT_TRUE(near(got(i, j), want(i, j), tol))
                << "(" << i + 1 << "," << j + 1 << ") = " << got(i, j) << ", expected " << want(i, j);
}

// One typed line and the "ans" it must leave.
struct Valued {
    const char* line;
    NVRMatrixDouble value;
    double tol = 1e-12;
};

inline void PrintTo(const Valued& c, std::ostream* os) { *os << c.line; }

// One typed line that must fail with exactly this first error line (or,
// when `plain`, print it as a plain line).
struct Refused {
    const char* line;
    const char* message;
    bool plain = false;
};

inline void PrintTo(const Refused& c, std::ostream* os) { *os << c.line; }

inline void expectValue(const Valued& c)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QString::fromUtf8(c.line), &console))
        << console.errors.join(QLatin1Char('\n')).toStdString() << console.all().toStdString();
    expectNear(ans(console), c.value, c.tol);
}

inline void expectRefusal(const Refused& c)
{
    RecordingConsole console;
    console.workspace.addScalarVariable(QStringLiteral("ans"), 42);
    EXPECT_FALSE(run(QString::fromUtf8(c.line), &console)) << console.all().toStdString();
    const QString want = QString::fromUtf8(c.message);
    if (c.plain) {
        EXPECT_TRUE(console.lines.contains(want)) << console.all().toStdString();
    } else {
        ASSERT_FALSE(console.errors.isEmpty()) << console.all().toStdString();
        EXPECT_EQ(console.errors.first(), want);
    }
    EXPECT_EQ(ans(console)(0, 0), 42.0) << "a refused command changed ans";
}

} // namespace matricestest

// Declares a value table and a refusal table for one family.
#define NVR_VALUE_TABLE(Suite, ...)                                                                      \
    class Suite : public ::testing::TestWithParam<matricestest::Valued> {};                              \
    TEST_P(Suite, LeavesTheValueAsAns) { matricestest::expectValue(GetParam()); }                       \
    INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(std::vector<matricestest::Valued>{__VA_ARGS__}), \
                             nvrtest::namedBy(&matricestest::Valued::line))

#define NVR_REFUSAL_TABLE(Suite, ...)                                                                    \
    class Suite : public ::testing::TestWithParam<matricestest::Refused> {};                             \
    TEST_P(Suite, ReportsItsMessageAndKeepsAns) { matricestest::expectRefusal(GetParam()); }            \
    INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(std::vector<matricestest::Refused>{__VA_ARGS__}), \
                             nvrtest::namedBy(&matricestest::Refused::line))
