/*
 * Runs short expressions through the evaluator and checks what the conversion builtins and xor
 * answer. Two tables drive two parameterized tests: one lists expressions that must succeed, with
 * their result type and value, the other lists expressions that must be refused, with status and
 * message. Each row becomes its own test on the evaluator fixture, so a new case needs only a new
 * row.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include <cmath>
#include <ostream>

// Expected values follow numpy: np.isnan/np.isinf/np.isfinite, np.logical_xor,
// and int32 as np.clip(np.round-half-away(x), int32 range) with NaN as 0; an
// int32 scalar keeps the 1 x 1 matrix form that carries its class.

namespace {

struct ValueCase {
    const char* text;
    int valueType;
    // Rows of the result. It must hold at least one element even for a scalar, because the scalar
    // branch reads expected[0][0] unchecked.
    std::vector<std::vector<double>> expected;  // one element for a single value
};

// GoogleTest finds this by argument-dependent lookup and prints the expression for a failing
// parameter instead of its raw bytes.
inline void PrintTo(const ValueCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class Conversion : public EvaluatorFixture, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(Conversion, GivesTheStandardValue)
{
    const ValueCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // Fatal on purpose: after a failed run there is no value worth comparing, and the message
    // shows why it failed.
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(r.valueType, c.valueType) << c.text;
    // Matrix results are compared as a whole, scalars by exact equality. A logical matrix also
    // reports MatrixType, so its element class is not checked here.
    if (c.valueType == MatrixType)
        EXPECT_TRUE(matrixNear(matrixOf(r), rows(c.expected))) << c.text;
    else
        EXPECT_EQ(r.value.toDouble(), c.expected[0][0]) << c.text;
}

// Edge cases worth keeping: 0.49999999999999994 must give 0, though adding 0.5 in double
// arithmetic already rounds to 1; 1e-16 and 1e-300 count as true, so truth has no tolerance;
// xor([1 0 2], 1) pairs the scalar with each element, giving 0 1 0. Test names come from the
// index, so inserting a row renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Values, Conversion,
    ::testing::Values(
        ValueCase{"isnan(NaN)", BoolType, {{1}}}, ValueCase{"isnan(1)", BoolType, {{0}}},
        ValueCase{"isinf(-inf)", BoolType, {{1}}}, ValueCase{"isinf(NaN)", BoolType, {{0}}},
        ValueCase{"isfinite([1 inf NaN])", MatrixType, {{1, 0, 0}}},
        ValueCase{"isnan([1 NaN; NaN 2])", MatrixType, {{0, 1}, {1, 0}}},
        ValueCase{"logical(1e-16)", BoolType, {{1}}}, ValueCase{"logical(-5)", BoolType, {{1}}},
        ValueCase{"logical(0)", BoolType, {{0}}}, ValueCase{"logical([0 2 -0.1])", MatrixType, {{0, 1, 1}}},
        ValueCase{"logical(true)", BoolType, {{1}}},
        ValueCase{"int32(2.5)", MatrixType, {{3}}}, ValueCase{"int32(-2.5)", MatrixType, {{-3}}},
        ValueCase{"int32(3.7)", MatrixType, {{4}}}, ValueCase{"int32(3e9)", MatrixType, {{2147483647}}},
        ValueCase{"int32(-3e9)", MatrixType, {{-2147483648.0}}}, ValueCase{"int32(NaN)", MatrixType, {{0}}},
        ValueCase{"int32([1.5 -2.5 0.4])", MatrixType, {{2, -3, 0}}},
        ValueCase{"double(2.5)", DoubleType, {{2.5}}}, ValueCase{"double('ab')", MatrixType, {{97, 98}}},
        ValueCase{"double(true)", DoubleType, {{1}}},
        ValueCase{"xor([1 0], [1 1])", MatrixType, {{0, 1}}}, ValueCase{"xor([1 0 2], 1)", MatrixType, {{0, 1, 0}}},
        ValueCase{"xor(1, 0)", BoolType, {{1}}}, ValueCase{"xor(2, 3)", BoolType, {{0}}},
        ValueCase{"xor(1e-300, 0)", BoolType, {{1}}},
        ValueCase{"int32([-1.5 -0.5 0.5 0.49999999999999994 -0.49999999999999994 4503599627370497 -Inf Inf NaN])",
                  MatrixType, {{-2, -1, 1, 0, 0, 2147483647, -2147483648.0, 2147483647, 0}}}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return "case" + std::to_string(info.index); });

struct ErrorCase {
    const char* text;
    int status;
    const char* message;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class ConversionErrors : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ConversionErrors, AnswerStatusAndMessage)
{
    const ErrorCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // Both checks are non-fatal, so one run reports a wrong status and a wrong message together.
    EXPECT_EQ(r.status, c.status) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
}

// The message is matched in full, so rewording one in the builtins means changing its row here.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ConversionErrors,
    ::testing::Values(ErrorCase{"logical(NaN)", 4, "NaN不能转换为逻辑值"},
                      ErrorCase{"logical([1 NaN])", 4, "NaN不能转换为逻辑值"},
                      ErrorCase{"logical('a')", 4, "不支持的类型转换"},
                      ErrorCase{"xor(NaN, 0)", 4, "NaN不能转换为逻辑值"},
                      ErrorCase{"xor([1 0], [1 0 1])", 4, "矩阵维度不匹配"},
                      ErrorCase{"xor(1)", 4, "xor函数需要2个参数"},
                      ErrorCase{"isnan(1, 2)", 4, "isnan函数需要1个参数"},
                      ErrorCase{"int32()", 4, "int32函数需要1个参数"},
                      ErrorCase{"double(1, 2)", 4, "double函数需要1个参数"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
