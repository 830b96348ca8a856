#include "EvaluatorTestSupport.h"

#include "core/CompiledLoopRunner.h"
#include "core/ElementCapacity.h"
#include "core/IndexedWrite.h"
#include "core/WorkspaceStore.h"

#include "tests/support/ParamNames.h"

#include <set>
#include <string>

// Growing a value one element (or one column) at a time: the results are
// those of a plain table, and the steps reuse the spare room at the end of
// the value's block instead of copying the value each time.
namespace {

struct GrowthRow {
    const char* name;
    std::vector<const char*> steps;  // statements, in order
    const char* variable;
    const char* expected;            // the value it must then hold
    const char* type;                // its class
};

const GrowthRow kGrowth[] = {
    {"EmptyByIndexGivesARow", {"y = [];", "y(1) = 1;", "y(2) = 2;", "y(3) = 3;"}, "y", "[1 2 3]", "double"},
    {"RowByEndPlusOne", {"w = zeros(1, 0);", "w(end+1) = 4;", "w(end+1) = 5;"}, "w", "[4 5]", "double"},
    {"ScalarBecomesARow", {"q = 0;", "q(2) = 7;", "q(3) = 8;"}, "q", "[0 7 8]", "double"},
    {"ColumnStaysAColumn", {"c = [1; 2];", "c(3) = 3;", "c(end+1) = 4;"}, "c", "[1; 2; 3; 4]", "double"},
    {"ColumnByTwoSubscripts", {"c = [1; 2];", "c(end+1, 1) = 3;", "c(end+1, 1) = 4;"}, "c", "[1; 2; 3; 4]",
     "double"},
    {"RowByTwoSubscripts", {"r = [1 2];", "r(1, end+1) = 3;", "r(1, 5) = 5;"}, "r", "[1 2 3 0 5]", "double"},
    {"GapsAreZeros", {"g = [1 2 3];", "g(4) = 4;", "g(10) = 1;"}, "g", "[1 2 3 4 0 0 0 0 0 1]", "double"},
    {"GapsAfterRoomAreZeros", {"g = [];", "g(1) = 1;", "g(2) = 2;", "g(3) = 3;", "g(4) = 4;", "g(3) = [];",
                               "g(6) = 6;"}, "g", "[1 2 4 0 0 6]", "double"},
    {"MatrixGainsColumns", {"A = zeros(2, 0);", "A(:, end+1) = [1; 2];", "A(:, end+1) = [3; 4];",
                            "A(:, end+1) = [5; 6];"}, "A", "[1 3 5; 2 4 6]", "double"},
    {"MatrixGainsRows", {"A = [1 2];", "A(end+1, :) = [3 4];", "A(end+1, :) = [5 6];"}, "A", "[1 2; 3 4; 5 6]",
     "double"},
    {"SharedValueStaysAsItWas", {"y = [];", "y(1) = 1;", "y(2) = 2;", "y(3) = 3;", "b = y;", "y(end+1) = 4;"}, "b",
     "[1 2 3]", "double"},
    {"GrownCopyOfASharedValue", {"y = [];", "y(1) = 1;", "y(2) = 2;", "y(3) = 3;", "b = y;", "y(end+1) = 4;"}, "y",
     "[1 2 3 4]", "double"},
    {"ShareAfterGrowthThenGrowBoth", {"y = [1 2];", "y(3) = 3;", "b = y;", "b(4) = 9;", "y(4) = 4;"}, "b",
     "[1 2 3 9]", "double"},
    {"LogicalGrownByTrueStaysLogical", {"t = [true false];", "t(3) = true;"}, "t", "[1 0 1]", "logical"},
    {"LogicalGrownByLogicalStaysLogical", {"t = [true false];", "t(3) = 1 > 0;", "t(4) = 1 > 0;"}, "t", "[1 0 1 1]",
     "logical"},
    {"LogicalGrownByANumberStaysLogical", {"t = [true false];", "t(3) = 1;"}, "t", "[1 0 1]", "logical"},
};

std::string growthName(const ::testing::TestParamInfo<GrowthRow>& info) { return info.param.name; }

// `variable` holds exactly what `expected` gives, of class `type`; returns
// the expected value.
class HoldsFixture : public EvaluatorFixture {
protected:
    NVRMatrixDouble expectHolds(const char* variable, const char* expectedLine, const std::string& type)
    {
        const QString name = QString::fromUtf8(variable);
        NVRMatrixDouble got;
        NVRMatrixDouble expected;
        EXPECT_TRUE(run(name).toMatrix(&got, true)) << variable;
        EXPECT_TRUE(run(QString::fromUtf8(expectedLine)).toMatrix(&expected, true)) << expectedLine;
        EXPECT_TRUE(matrixNear(got, expected, 0.0)) << variable;
        EXPECT_EQ(run(QStringLiteral("class(%1)").arg(name)).value.toString().toStdString(), type);
        return expected;
    }
};

class Growth : public HoldsFixture, public ::testing::WithParamInterface<GrowthRow> {};

TEST_P(Growth, MatchesThePlainTable)
{
    const GrowthRow& row = GetParam();
    for (const char* step : row.steps) {
        const EvaluationResult r = run(QString::fromUtf8(step));
        ASSERT_EQ(r.status, 0) << step << ": " << r.errorMessage.toStdString();
    }
    expectHolds(row.variable, row.expected, row.type);
}

INSTANTIATE_TEST_SUITE_P(Patterns, Growth, ::testing::ValuesIn(kGrowth), growthName);

// The blocks the variable held while growing by one element `steps` times.
class GrowthBlocks : public EvaluatorFixture {
protected:
    std::set<const double*> blocksWhileGrowing(const char* start, const char* step, int steps)
    {
        std::set<const double*> blocks;
        EXPECT_EQ(run(QString::fromUtf8(start)).status, 0);
        for (int k = 1; k <= steps; ++k) {
            const EvaluationResult r = run(QString::fromUtf8(step).arg(k));
            EXPECT_EQ(r.status, 0) << r.errorMessage.toStdString();
            const NVRMatrixDouble m = store.getVariable(QStringLiteral("y")).data.value<NVRMatrixDouble>();
            blocks.insert(std::as_const(m).eigen().data());
        }
        return blocks;
    }
};

// Half as much room again at each new block: 20000 steps need about
// log(20000) / log(1.5) = 25 blocks, where a copy per step would need 20000.
TEST_F(GrowthBlocks, AppendsReuseTheRoom)
{
    EXPECT_LT(blocksWhileGrowing("y = [];", "y(%1) = %1;", 20000).size(), 40u);
    EXPECT_LT(blocksWhileGrowing("y = zeros(0, 1);", "y(end+1) = %1;", 20000).size(), 40u);
    EXPECT_LT(blocksWhileGrowing("y = [1; 2];", "y(end+1) = %1;", 20000).size(), 40u);
    EXPECT_LT(blocksWhileGrowing("y = zeros(3, 0);", "y(:, end+1) = [%1; 1; 2];", 5000).size(), 40u);
}

// The room is nobody else's business: a copy has none, and size, numel,
// equality and whos see only the elements.
TEST_F(GrowthBlocks, RoomIsInvisible)
{
    blocksWhileGrowing("y = [];", "y(%1) = %1;", 1000);
    const NVRMatrixDouble y = store.getVariable(QStringLiteral("y")).data.value<NVRMatrixDouble>();
    EXPECT_GT(y.capacity(), y.numel());
    EXPECT_EQ(y.numel(), 1000);
    // (malloc rounds a block up to 16 bytes)
    EXPECT_LE(ElementCapacity::of(Eigen::MatrixXd(std::as_const(y).eigen())), 1001);
    EXPECT_EQ(run(QStringLiteral("isequal(y, 1:1000)")).value.toDouble(), 1.0);
    EXPECT_EQ(run(QStringLiteral("numel(y)")).value.toDouble(), 1000.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("y")).rows, 1);
    EXPECT_EQ(store.getVariable(QStringLiteral("y")).cols, 1000);
}

// A block nobody shares grows where it stands, its elements kept and the
// new ones zeros; a shared one is copied, and the sharer keeps its value.
TEST(GrowthInPlace, UnsharedRegrowsSharedIsCopied)
{
    for (const int n : {3, 5000, 400000}) {
        NVRMatrixDouble own(1, n, 0.0);
        for (int k = 0; k < n; ++k)
            own.eigen()(0, k) = k + 0.5;
        ASSERT_TRUE(IndexedWrite::grow(own, 1, 2 * n + 7, true)) << n;
        ASSERT_EQ(own.cols(), 2 * n + 7) << n;
        EXPECT_GE(own.capacity(), 2LL * n + 7) << n;
        for (int k = 0; k < n; ++k)
            ASSERT_EQ(std::as_const(own)(0, k), k + 0.5) << n << " at " << k;
        for (int k = n; k < 2 * n + 7; ++k)
            ASSERT_EQ(std::as_const(own)(0, k), 0.0) << n << " at " << k;

        NVRMatrixDouble column(n, 1, 2.0);
        const NVRMatrixDouble sharer = column;
        EXPECT_FALSE(column.regrowInPlace(n + 1, 1, 2LL * n)) << n;
        ASSERT_TRUE(IndexedWrite::grow(column, n + 1, 1, true)) << n;
        EXPECT_FALSE(column.sharesElementsWith(sharer)) << n;
        EXPECT_EQ(sharer.rows(), n);
        EXPECT_EQ(std::as_const(column)(n, 0), 0.0) << n;
        EXPECT_EQ(std::as_const(column)(n - 1, 0), 2.0) << n;
    }
}

// Compiled passes grow too, and a pass left to the general way gives the
// size back with its values.
struct CompiledGrowthRow {
    const char* name;
    const char* setup;
    const char* body;
    int passes;      // of k = 1:5 that run compiled
    const char* variable;
    const char* expected;
    const char* type;
};

const CompiledGrowthRow kCompiledGrowth[] = {
    {"EmptyGivesARow", "y = [];", "y(k) = k;", 5, "y", "[1 2 3 4 5]", "double"},
    {"EndPlusOne", "y = zeros(1, 0);", "y(end+1) = 2*k;", 5, "y", "[2 4 6 8 10]", "double"},
    {"EmptyColumnGivesARow", "y = zeros(0, 1);", "y(end+1) = k;", 5, "y", "[1 2 3 4 5]", "double"},
    {"ColumnStaysAColumn", "y = [7; 8];", "y(end+1) = k;", 5, "y", "[7; 8; 1; 2; 3; 4; 5]", "double"},
    {"ScalarBecomesARow", "y = 9;", "y(k + 1) = k;", 5, "y", "[9 1 2 3 4 5]", "double"},
    {"GapsAreZeros", "y = [];", "y(2*k) = k;", 5, "y", "[0 1 0 2 0 3 0 4 0 5]", "double"},
    {"OneElementIsAScalar", "y = [];", "y(1) = k;", 5, "y", "5", "double"},
    {"LogicalGrownStaysLogical", "y = [true false];", "y(end+1) = k > 2;", 5, "y", "[1 0 0 0 1 1 1]", "logical"},
    // sqrt(3 - k) leaves the real numbers at k = 4: three passes stay.
    {"UndoneGrowthGivesTheSizeBack", "y = [];", "y(end+1) = k;\nr = sqrt(3 - k);", 3, "y", "[1 2 3]", "double"},
    {"UndoneInAMovedBlock", "y = [0 0];", "y(1) = -k;\ny(end+1) = k;\nr = sqrt(3 - k);", 3, "y",
     "[-3 0 1 2 3]", "double"},
    // Appends within the block's room set the size only when the matrix is
    // read whole: two in a pass, read back through end, then undone.
    {"TwoAppendsInAPassUndone", "y = [];", "y(end+1) = k;\ny(end+1) = -k;\nr = sqrt(3 - k);", 3, "y",
     "[1 -1 2 -2 3 -3]", "double"},
    {"UndoneWithinTheRoom", "y = 1:50;", "y(end+1) = k;\nr = sqrt(3 - k);", 3, "y", "[1:50 1 2 3]", "double"},
    {"AppendReadBackThroughEnd", "y = [];", "y(end+1) = k;\ny(end) = y(end) * 2;", 5, "y",
     "[2 4 6 8 10]", "double"},
    {"MatrixIsLeftToTheGeneralWay", "y = [1 2; 3 4];", "y(end+1) = k;", 0, "y", "[1 2; 3 4]", "double"},
    // Two subscripts grow rows and columns from any start, zeros in the gaps.
    {"TwoSubscriptsFromEmpty", "A = [];", "A(k, k) = k;", 5, "A",
     "[1 0 0 0 0; 0 2 0 0 0; 0 0 3 0 0; 0 0 0 4 0; 0 0 0 0 5]", "double"},
    {"RowGrowthByTwoSubscripts", "A = [];", "A(1, k) = k;", 5, "A", "[1 2 3 4 5]", "double"},
    {"ColumnGrowthByTwoSubscripts", "A = [];", "A(k, 1) = k;", 5, "A", "[1; 2; 3; 4; 5]", "double"},
    {"RowsGrownOnAWideStart", "A = zeros(0, 3);", "A(k, 3) = k;", 5, "A", "[0 0 1; 0 0 2; 0 0 3; 0 0 4; 0 0 5]",
     "double"},
    {"TwoSubscriptGrowthReadInThePass", "A = [];", "A(k, 2) = k;\nA(k, 1) = 10*A(k, 2) + A(end, end);", 5, "A",
     "[11 1; 22 2; 33 3; 44 4; 55 5]", "double"},
    {"UndoneTwoSubscriptGrowth", "A = [];", "A(k, k) = k;\nr = sqrt(3 - k);", 3, "A", "[1 0 0; 0 2 0; 0 0 3]",
     "double"},
    {"UndoneColumnsOfAGrownRow", "A = zeros(2, 0);", "A(2, k) = k;\nr = sqrt(3 - k);", 3, "A", "[0 0 0; 1 2 3]",
     "double"},
};

std::string compiledGrowthName(const ::testing::TestParamInfo<CompiledGrowthRow>& info) { return info.param.name; }

class CompiledGrowth : public HoldsFixture, public ::testing::WithParamInterface<CompiledGrowthRow> {};

TEST_P(CompiledGrowth, MatchesThePlainTable)
{
    const CompiledGrowthRow& row = GetParam();
    ASSERT_EQ(run(QString::fromUtf8(row.setup)).status, 0);
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    const NVRMatrixDouble values({{1, 2, 3, 4, 5}});
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QString::fromUtf8(row.body), values, 5, &stop),
              row.passes);
    const QString name = QString::fromUtf8(row.variable);
    const NVRMatrixDouble expected = expectHolds(row.variable, row.expected, row.type);
    if (expected.numel() == 1) {
        EXPECT_EQ(store.getVariable(name).type, DoubleType);
    }
}

INSTANTIATE_TEST_SUITE_P(Passes, CompiledGrowth, ::testing::ValuesIn(kCompiledGrowth), compiledGrowthName);

}  // namespace
