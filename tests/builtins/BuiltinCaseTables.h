/*
 * Runs each case's text through the evaluator fixture as a parameterized googletest and compares
 * what comes back. A macro at the bottom derives a suite from one of the table classes, whose
 * check() takes the case from GetParam() and calls run(). Numeric results go to matches(), which
 * settles the shape before it compares elements with sameNumber(), while refused calls are
 * compared by status and message. Variables stored by a statement stay in the fixture, which is
 * how outputs and struct fields are read back afterwards.
 */
#pragma once
// Case tables shared by the statistics, calculus and signal built-in tests:
// a typed expression with its expected value, a refused call with its
// status and message, and a multiple assignment with the values it stores.
#include "../core/evaluator/EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include "core/VariantValues.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace builtincases {

using Rows = std::vector<std::vector<double>>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ValueCase {
    const char* text;
    Rows expected;  // {} for an empty result of any shape
    double tol = 1e-12;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ValueCase; without it a failing case prints as raw bytes. The null test is needed because
// streaming a null char pointer is undefined.
inline void PrintTo(const ValueCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

struct ErrorCase {
    const char* text;
    int status;
    // Compared whole, not as a substring. It must not be null, since check() builds a std::string
    // from it.
    const char* message;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

// Stored values after a statement such as "[m, k] = max(v)".
struct OutputsCase {
    const char* text;
    std::vector<const char*> names;
    // Parallel to names: expected[k] belongs to names[k], so it needs at least as many entries.
    std::vector<Rows> expected;
    double tol = 1e-12;
};

inline void PrintTo(const OutputsCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

// The tolerance scales with b, the expected value, so the arguments are not interchangeable. With
// tol 1e-12 an expected 1000 allows a difference of 1e-9, while an expected 0.001 still allows
// 1e-12.
inline bool sameNumber(double a, double b, double tol)
{
    // NaN compares unequal even to itself, so it is settled before the subtraction.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // An infinite b would make the bound below infinite and accept any finite a, and inf - inf is
    // NaN, which would reject equal infinities. Plain equality avoids both and checks the sign.
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::abs(a - b) <= tol * std::max(1.0, std::abs(b));
}

inline ::testing::AssertionResult matches(const QVariant& value, const Rows& expected, double tol)
{
    NVRMatrixDouble m;
    // A plain number becomes 1x1, so the code below has one form to compare.
    if (!VariantValues::toMatrix(value, &m)) {
        const std::optional<double> x = VariantValues::toDouble(value);
        if (!x)
            return ::testing::AssertionFailure() << "not numeric";
        m = NVRMatrixDouble(1, 1, *x);
    }
    // This must come before front(), which needs at least one row. To demand exactly 1x0 instead
    // of any empty shape, give expected one empty row.
    if (expected.empty()) {
        if (m.numel() == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "expected empty, got " << m.rows() << "x" << m.cols();
    }
    const int rows = static_cast<int>(expected.size());
    // The first row sets the width. The others must be as long, because the element loop indexes
    // them without a bounds check.
    const int cols = static_cast<int>(expected.front().size());
    if (m.rows() != rows || m.cols() != cols)
        return ::testing::AssertionFailure() << "size " << m.rows() << "x" << m.cols() << " expected " << rows << "x"
                                             << cols;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if (!sameNumber(m(i, j), expected[std::size_t(i)][std::size_t(j)], tol))
                return ::testing::AssertionFailure() << "(" << i + 1 << "," << j + 1 << ") = " << m(i, j)
                                                     << " expected " << expected[std::size_t(i)][std::size_t(j)];
    return ::testing::AssertionSuccess();
}

class ValueTable : public EvaluatorFixture, public ::testing::WithParamInterface<ValueCase> {
protected:
    void check()
    {
        const ValueCase& c = GetParam();
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        // ASSERT returns from check(), so the value of a failed run is never compared.
        ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
        EXPECT_TRUE(matches(r.value, c.expected, c.tol)) << c.text;
    }
};

class ErrorTable : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {
protected:
    void check()
    {
        const ErrorCase& c = GetParam();
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        // Both checks are EXPECT, so a wrong status does not hide a wrong message.
        EXPECT_EQ(r.status, c.status) << c.text << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(r.errorMessage.toStdString(), std::string(c.message)) << c.text;
    }
};

class OutputsTable : public EvaluatorFixture, public ::testing::WithParamInterface<OutputsCase> {
protected:
    void check()
    {
        const OutputsCase& c = GetParam();
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
        for (std::size_t k = 0; k < c.names.size(); ++k) {
            const QString name = QString::fromUtf8(c.names[k]);
            // Stops at the first missing name, before getVariable() is asked for it.
            ASSERT_TRUE(store.hasVariable(name)) << c.text << ": no " << c.names[k];
            EXPECT_TRUE(matches(store.getVariable(name).data, c.expected[k], c.tol)) << c.text << ": " << c.names[k];
        }
    }
};

// A statement, then an expression read from what it stored (a struct
// field of an output, say).
struct FieldCase {
    const char* statement;
    // NVR_FIELD_TABLE names the case by this text, while PrintTo shows the statement.
    const char* read;
    Rows expected;
    double tol = 1e-9;
};

inline void PrintTo(const FieldCase& c, std::ostream* os) { *os << (c.statement ? c.statement : ""); }

class FieldTable : public EvaluatorFixture, public ::testing::WithParamInterface<FieldCase> {
protected:
    void check()
    {
        const FieldCase& c = GetParam();
        // The statement has to run first and in the same fixture, because read refers to the
        // variables it stores.
        const EvaluationResult first = run(QString::fromUtf8(c.statement));
        ASSERT_EQ(first.status, Success) << c.statement << ": " << first.errorMessage.toStdString();
        const EvaluationResult r = run(QString::fromUtf8(c.read));
        ASSERT_EQ(r.status, Success) << c.read << ": " << r.errorMessage.toStdString();
        EXPECT_TRUE(matches(r.value, c.expected, c.tol)) << c.statement << " -> " << c.read;
    }
};

}  // namespace builtincases

// Suite must be a new class name, since the macro defines it. The cases arrive as __VA_ARGS__
// because commas inside braces split macro arguments, and the typed vector lets a plain {"1 + 1",
// {{2.0}}} become a ValueCase. Rows is only the instantiation prefix here, not the type.
#define NVR_VALUE_TABLE(Suite, ...)                                                                      \
    class Suite : public builtincases::ValueTable {};                                                    \
    TEST_P(Suite, MatchesOracle) { check(); }                                                            \
    INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(std::vector<builtincases::ValueCase>{__VA_ARGS__}), \
                             nvrtest::namedBy(&builtincases::ValueCase::text))

#define NVR_ERROR_TABLE(Suite, ...)                                                                      \
    class Suite : public builtincases::ErrorTable {};                                                    \
    TEST_P(Suite, AnswersStatusAndMessage) { check(); }                                                  \
    INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(std::vector<builtincases::ErrorCase>{__VA_ARGS__}), \
                             nvrtest::namedBy(&builtincases::ErrorCase::text))

#define NVR_OUTPUTS_TABLE(Suite, ...)                                                                    \
    class Suite : public builtincases::OutputsTable {};                                                  \
    TEST_P(Suite, StoresEveryOutput) { check(); }                                                        \
    INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(std::vector<builtincases::OutputsCase>{__VA_ARGS__}), \
                             nvrtest::namedBy(&builtincases::OutputsCase::text))

#define NVR_FIELD_TABLE(Suite, ...)                                                                      \
    class Suite : public builtincases::FieldTable {};                                                    \
    TEST_P(Suite, ReadsStoredValue) { check(); }                                                         \
    INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(std::vector<builtincases::FieldCase>{__VA_ARGS__}), \
                             nvrtest::namedBy(&builtincases::FieldCase::read))
