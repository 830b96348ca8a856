// A call typed again and again (a loop's pass, a line run once more) is
// resolved each time as the workspace stands then: a name that becomes a
// variable indexes it, one cleared calls the built-in again, a handle is
// called, and the class table still settles what a built-in answers. Each
// case runs its lines through the evaluator (a line "-name" removes the
// variable, as clear does) and reads one variable.
#include "EvaluatorTestSupport.h"

#include <string>

namespace {

struct CallPathCase {
    const char* name;
    std::vector<const char*> lines;
    const char* variable;     // read after the lines ran
    std::vector<double> values; // its elements, column by column
    const char* className;    // class(variable)
};

std::ostream& operator<<(std::ostream& os, const CallPathCase& c) { return os << c.name; }

const std::vector<CallPathCase>& callPathCases()
{
    static const std::vector<CallPathCase> cases = {
        {"BuiltinEachPass", {"A = ones(3, 4);", "for k = 1:3, n = numel(A); end"}, "n", {12}, "double"},
        {"FunctionThenVariable", {"a = numel([1 2 3]);", "numel = [5 6 7];", "b = numel(2);", "c = a + b;"},
         "c", {9}, "double"},
        {"VariableThenCleared", {"sin = [4 5];", "a = sin(2);", "-sin", "b = sin(0) + a;"}, "b", {5}, "double"},
        {"BecomesVariableInLoop",
         {"r = zeros(1, 3);", "for k = 1:3, if k == 2, numel = [7 8]; end, r(k) = numel(1); end"}, "r",
         {1, 7, 7}, "double"},
        {"ClearedBetweenRuns",
         {"numel = [7 8];", "for k = 1:2, r = numel(2); end", "-numel", "for k = 1:2, r = numel(2); end"}, "r",
         {1}, "double"},
        {"VariableBetweenRuns",
         {"for k = 1:2, r = numel(2); end", "numel = [7 8];", "for k = 1:2, r = numel(2); end"}, "r", {8},
         "double"},
        {"HandleVariable", {"f = @(x) x + 1;", "for k = 1:2, y = f(k); end"}, "y", {3}, "double"},
        {"HandleReplacesBuiltin", {"y = abs(-2);", "abs = @(x) 10 * x;", "y = y + abs(-2);"}, "y", {-18},
         "double"},
        {"KeepsInt32", {"for k = 1:2, y = abs(int32(-3)); end"}, "y", {3}, "int32"},
        {"TextAsCodes", {"for k = 1:2, y = sum('ab'); end"}, "y", {195}, "double"},
        {"UnlistedTextArgument", {"for k = 1:2, y = numel('abc'); end"}, "y", {3}, "double"},
        {"ArgumentsLeftToRight", {"x = 1;", "y = max(x, 2) + numel([x x]);"}, "y", {4}, "double"},
        {"SeveralArguments", {"for k = 1:2, y = size(zeros(2, 5), 2); end"}, "y", {5}, "double"},
        {"PairOfLoopVariable", {"for k = 1:3, v = [k k]; end"}, "v", {3, 3}, "double"},
        {"SinPlusOne", {"x = 0;", "for k = 1:2, z = sin(x) + 1; end"}, "z", {1}, "double"},
    };
    return cases;
}

class CallPath : public EvaluatorFixture, public ::testing::WithParamInterface<CallPathCase> {};

TEST_P(CallPath, ResolvedAsTheWorkspaceStands)
{
    const CallPathCase& c = GetParam();
    for (const char* line : c.lines) {
        if (line[0] == '-') {
            store.removeVariable(QString::fromUtf8(line + 1));
            continue;
        }
        const EvaluationResult r = run(QString::fromUtf8(line));
        ASSERT_EQ(r.status, Success) << line << ": " << r.errorMessage.toStdString();
    }
    const EvaluationResult read = run(QString::fromUtf8(c.variable));
    ASSERT_EQ(read.status, Success) << read.errorMessage.toStdString();
    NVRMatrixDouble m;
    ASSERT_TRUE(read.toMatrixOrScalar(&m));
    ASSERT_EQ(m.numel(), int(c.values.size()));
    for (int k = 0; k < int(c.values.size()); ++k)
        EXPECT_EQ(m(k % m.rows(), k / m.rows()), c.values[size_t(k)]) << "element " << k;
    const EvaluationResult cls = run(QStringLiteral("class(%1)").arg(QString::fromUtf8(c.variable)));
    EXPECT_EQ(cls.value.toString().toStdString(), c.className);
}

INSTANTIATE_TEST_SUITE_P(Table, CallPath, ::testing::ValuesIn(callPathCases()),
                         [](const ::testing::TestParamInfo<CallPathCase>& info) { return std::string(info.param.name); });

// A name no table answers fails with the same message each pass, and an
// argument that fails ends the call before the callee runs.
TEST_F(EvaluatorFixture, UnknownCalleeAndFailingArgumentEachPass)
{
    for (int pass = 0; pass < 2; ++pass) {
        const EvaluationResult unknown = run(QStringLiteral("y = nosuchfunction(2)"));
        EXPECT_EQ(unknown.status, Unsupported);
        EXPECT_EQ(unknown.errorMessage, QStringLiteral("Undefined function or variable 'nosuchfunction'"));
        const EvaluationResult failing = run(QStringLiteral("y = numel(undefinedname)"));
        EXPECT_NE(failing.status, Success);
        EXPECT_TRUE(failing.errorMessage.contains(QStringLiteral("undefinedname")))
            << failing.errorMessage.toStdString();
    }
    EXPECT_FALSE(store.hasVariable(QStringLiteral("y")));
}

}  // namespace
