/*
 * Supplies typed case rows for matrix tests, a way to read a result as a matrix, a tolerance
 * comparison and readable test names. It defines no fixture: the macro at the end attaches cases
 * to a parameterized one, whose body can pass a result through valueOf() and then valuesNear().
 */
#pragma once

#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/EvaluatorResults.h"

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace linalgtest {

using Rows = std::vector<std::vector<double>>;

constexpr double kInf = std::numeric_limits<double>::infinity();

// A typed call and the value it must give (a number is a 1 x 1 row).
struct ValueCase {
    const char* text;
    Rows expected;
    double tol = 1e-12;
};

inline void PrintTo(const ValueCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

// A typed call and the refusal it must give.
struct ErrorCase {
    const char* text;
    int status;
    const char* message;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

inline NVRMatrixDouble valueOf(const EvaluationResult& r)
{
    if (const NVRMatrixDouble* m = heldMatrix(r))
        return *m;
    return NVRMatrixDouble(1, 1, r.value.toDouble());
}

// Relative closeness with infinities compared exactly.
inline ::testing::AssertionResult valuesNear(const NVRMatrixDouble& actual, const Rows& expected, double tol)
{
    // An empty list means the shape of a default-constructed matrix, not an empty result of any
    // shape.
    const NVRMatrixDouble e = expected.empty() ? NVRMatrixDouble() : NVRMatrixDouble(expected);
    if (actual.rows() != e.rows() || actual.cols() != e.cols())
        return ::testing::AssertionFailure() << "size " << actual.rows() << "x" << actual.cols() << " expected "
                                             << e.rows() << "x" << e.cols();
    for (int i = 0; i < e.rows(); ++i)
        for (int j = 0; j < e.cols(); ++j) {
            const double a = actual(i, j);
            const double x = e(i, j);
            // An expected 200 with tol 1e-12 allows 2e-10. An expected NaN never passes, since
            // comparisons with it are false.
            const bool ok = std::isinf(x) ? a == x : std::abs(a - x) <= tol * std::max(1.0, std::abs(x));
            if (!ok)
                return ::testing::AssertionFailure() << "(" << i << "," << j << ") = " << a << " expected " << x;
        }
    return ::testing::AssertionSuccess();
}

inline std::string caseName(const char* text, std::size_t index)
{
    // googletest takes only letters, digits and underscores and needs unique names, so the index
    // is added after the cut at 40: "det([1 2])" at index 3 gives det__1_2___3.
    std::string name;
    for (const char* c = text; *c && name.size() < 40; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_" + std::to_string(index);
}

}  // namespace linalgtest

// Each case needs its type written out, as in ValueCase{...}, because Values() cannot deduce a
// bare brace list. Suite is the instantiation prefix, so one fixture can serve several tables.
#define NVR_VALUE_TABLE(Fixture, Suite, ...)                                                                   \
    INSTANTIATE_TEST_SUITE_P(Suite, Fixture, ::testing::Values(__VA_ARGS__),                                   \
                             [](const auto& info) { return linalgtest::caseName(info.param.text, info.index); })
