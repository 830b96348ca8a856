// A loop's statements run by the evaluator itself (the loop compiler off)
// take shortcuts on the usual operands: a call whose operands are all
// double skips the class table, and a name read pass after pass is found
// through the workspace's recent reads. Each case changes what a name
// stands for between passes, or calls with operands of the other classes,
// and the answer must be what the rules give, pass after pass.
#include "EvaluatorTestSupport.h"

#include "core/CompiledLoopRunner.h"

#include <cmath>
#include <string>

namespace {

struct PassCase {
    const char* name;
    const char* setup;     // run before, typed alone
    const char* loop;      // run with the loop compiler off
    const char* kind;      // class(y) after the loop; "error" when the loop fails
    double value;          // y after the loop (NaN: y is NaN)
    const char* message;   // part of the loop's error, when it fails
};

std::ostream& operator<<(std::ostream& os, const PassCase& c) { return os << c.name; }

const PassCase kCases[] = {
    // A double call, then the same name rebound to int32: the class table acts again.
    {"ReboundToInt32", "x = -0.5;", "for k = 1:2, y = abs(x); x = int32(-3); end", "int32", 3.0, ""},
    {"Int32RefusedAfterDoubles", "x = 0.5;", "for k = 1:2, y = sin(x); x = int32(2); end", "error", 0.0,
     "sin is not defined for int32 values"},
    {"ReboundToLogical", "x = 2;", "for k = 1:2, y = max(x, x); x = true; end", "logical", 1.0, ""},
    {"ReboundToText", "x = 2;", "for k = 1:2, y = sec(x); x = 'a'; end", "double", 1.0 / std::cos(97.0), ""},
    {"ComplexOperand", "x = 3 + 4i;", "for k = 1:2, y = abs(x); end", "double", 5.0, ""},
    {"NaNOperand", "x = NaN;", "for k = 1:3, y = sin(x) + k; end", "double", NAN, ""},
    {"NaNAmongDoubles", "x = NaN;", "for k = 1:3, y = max(x, k); end", "double", 3.0, ""},
    {"EmptyDoubleTransform", "x = zeros(0, 3);", "for k = 1:2, y = fft(x); end", "double", 0.0, ""},
    // Reads of a name that is cleared, made again or made for the first time in the loop.
    {"ClearedInLoop", "x = 4; y = 0;", "for k = 1:3, y = y + sqrt(x); clear('x'); x = 9; end", "double", 8.0, ""},
    {"ClearedAndNotMadeAgain", "x = 4; y = 0;", "for k = 1:2, y = y + sqrt(x); clear('x'); end", "error", 0.0,
     "'x'"},
    {"MadeInLoop", "y = 0;", "for k = 1:3, if k > 1, y = y + x; end, x = k * 10; end", "double", 30.0, ""},
    // A variable named like a built-in wins over it, from the pass it is made on.
    {"ShadowedBuiltin", "sin = [7 8];", "for k = 1:2, y = sin(2); end", "double", 8.0, ""},
    {"ShadowedFromSecondPass", "", "for k = 1:2, y = sin(1) + k; sin = [7 8]; end", "double", 9.0, ""},
    {"ShadowClearedInLoop", "sin = [7 8];", "for k = 1:2, y = sin(1); clear('sin'); end", "double", std::sin(1.0),
     ""},
    {"NumelOfRebound", "A = rand(3);", "for k = 1:2, y = numel(A); A = 'abcd'; end", "double", 4.0, ""},
    {"PairOfCounter", "", "for k = 1:3, v = [k k]; y = v(1) + v(2); end", "double", 6.0, ""},
    // A name in a literal read as its number, until it holds another class.
    {"PairReboundToLogical", "x = 2;", "for k = 1:2, v = [x x]; y = v(2); x = true; end", "logical", 1.0, ""},
    {"PairReboundToInt32", "x = 2.5;", "for k = 1:2, v = [x 1.4]; y = v(1); x = int32(7); end", "int32", 7.0, ""},
    {"PairReboundToText", "x = 66;", "for k = 1:2, v = [x 'a']; y = v(1); x = 'b'; end", "char", 98.0, ""},
    {"PairReboundToComplex", "x = 1;", "for k = 1:2, v = [x 2]; y = imag(v(1)); x = 3i; end", "double", 3.0, ""},
    {"PairClearedInLoop", "x = 1;", "for k = 1:2, v = [x k]; y = v(2); clear('x'); end", "error", 0.0, "'x'"},
    {"PairOfAConstantName", "", "for k = 1:2, v = [pi k]; y = v(1); end", "double", 3.141592653589793, ""},
};

class GeneralPassEdges : public EvaluatorFixture, public ::testing::WithParamInterface<PassCase> {
protected:
    void TearDown() override { CompiledLoopRunner::setEnabled(true); }
};

TEST_P(GeneralPassEdges, AnswersAsTheRulesGive)
{
    const PassCase& c = GetParam();
    if (*c.setup)
        given({c.setup});
    CompiledLoopRunner::setEnabled(false);
    const EvaluationResult loop = run(QString::fromUtf8(c.loop));
    CompiledLoopRunner::setEnabled(true);
    if (std::string(c.kind) == "error") {
        EXPECT_NE(loop.status, Success);
        EXPECT_TRUE(loop.errorMessage.contains(QString::fromUtf8(c.message))) << loop.errorMessage.toStdString();
        return;
    }
    ASSERT_EQ(loop.status, Success) << loop.errorMessage.toStdString();
    const EvaluationResult kind = run(QStringLiteral("class(y)"));
    ASSERT_EQ(kind.status, Success) << kind.errorMessage.toStdString();
    EXPECT_EQ(kind.value.toString().toStdString(), c.kind);
    const EvaluationResult y = run(QStringLiteral("double(y)"));
    ASSERT_EQ(y.status, Success) << y.errorMessage.toStdString();
    if (std::string(c.name) == "EmptyDoubleTransform") {
        const NVRMatrixDouble m = matrixOf(y);
        EXPECT_EQ(m.rows(), 0);
        EXPECT_EQ(m.cols(), 3);
        return;
    }
    double got = 0.0;
    ASSERT_TRUE(y.toDouble(&got));
    if (std::isnan(c.value))
        EXPECT_TRUE(std::isnan(got)) << got;
    else
        EXPECT_DOUBLE_EQ(got, c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, GeneralPassEdges, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

}  // namespace
