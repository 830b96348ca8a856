// sparse, speye, sprand, sprandn and spdiags: the stored "ans", the summary
// line and the refusals.
#include "FilesTestSupport.h"
#include "tests/support/ParamNames.h"

#include "commands/files/RandomSparseCommand.h"
#include "commands/files/SparseCreationCommand.h"
#include "core/VariantValues.h"

using namespace filestest;

namespace {

// Runs command lines on a RecordingConsole and checks what they leave behind: the matrix stored as
// ans, the printed summary and the recorded errors. The helper here fetches ans for the table test
// and the random test; if the value is no matrix it records a failure but still returns, so the
// caller goes on. Refusals get a new console per line, while the random test keeps one console
// because it compares successive draws.
NVRMatrixDouble ans(const RecordingConsole& console)
{
    NVRMatrixDouble m;
    EXPECT_TRUE(VariantValues::toMatrix(console.workspace.getVariable(QStringLiteral("ans")).data, &m));
    return m;
}

struct Created {
    const char* line;
    NVRMatrixDouble value;
    const char* summary;
};

void PrintTo(const Created& c, std::ostream* os) { *os << c.line; }

class SparseCreation : public ::testing::TestWithParam<Created>
{
};

TEST_P(SparseCreation, StoresAnsAndSummarises)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QString::fromUtf8(GetParam().line), &console)) << console.errors.join(QLatin1Char('\n')).toStdString();
    expectSame(ans(console), GetParam().value);
    EXPECT_TRUE(console.lines.contains(QString::fromUtf8(GetParam().summary))) << console.all().toStdString();
}

// The percentage is the share of nonzero elements: 2 of 6 gives 33.3% and 3 of 16 gives 18.75,
// shown as 18.8%. The entry 1e-12 does not count as nonzero, and a size of 2.9 is cut to 2.
// Diagonal -4 lies wholly outside a 4×4 matrix, which gives zeros and no error.
INSTANTIATE_TEST_SUITE_P(
    Table, SparseCreation,
    ::testing::Values(
        Created{"sparse([1 1e-12; 0 2])", NVRMatrixDouble({{1, 0}, {0, 2}}), "稀疏矩阵 (2×2)，2 个非零元素 (50.0% 稀疏度)"},
        Created{"sparse(5, 5)", NVRMatrixDouble::zeros(5, 5), "ans = 5×5 零稀疏矩阵"},
        Created{"sparse(2.9, 3)", NVRMatrixDouble::zeros(2, 3), "稀疏矩阵 (2×3)，0 个非零元素 (0.0% 稀疏度)"},
        Created{"speye(5)", NVRMatrixDouble::identity(5), "稀疏矩阵 (5×5)，5 个非零元素 (20.0% 稀疏度)"},
        Created{"speye(3, 2)", NVRMatrixDouble({{1, 0}, {0, 1}, {0, 0}}), "稀疏矩阵 (3×2)，2 个非零元素 (33.3% 稀疏度)"},
        Created{"spdiags(1, 4)", NVRMatrixDouble({{0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}}),
                "稀疏矩阵 (4×4)，3 个非零元素 (18.8% 稀疏度)"},
        Created{"spdiags(-4, 4)", NVRMatrixDouble::zeros(4, 4), "稀疏矩阵 (4×4)，0 个非零元素 (0.0% 稀疏度)"},
        Created{"sprand(3, 3, 0)", NVRMatrixDouble::zeros(3, 3), "稀疏矩阵 (3×3)，0 个非零元素 (0.0% 稀疏度)"}),
    nvrtest::namedBy(&Created::line));

} // namespace

TEST(SparseCreationRefusals, EachGivesItsMessageAndStoresNothing)
{
    // sprand(0, 3, 1.5) breaks two rules and must report the dimensions, so their check has to
    // come before the density check. A size of 1e12 gets the same message as a size that is not
    // positive.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"sparse(0, 3)", "Error in sparse: 矩阵维度必须为正整数"},
        {"sparse()", "Error in sparse: 参数错误"},
        {"speye(-1)", "Error in speye: 矩阵维度必须为正整数"},
        {"sprand(3, 3, 1.5)", "Error in sprand: 密度必须在[0, 1]范围内"},
        {"sprand(0, 3, 1.5)", "Error in sprand: 矩阵维度必须为正整数"},
        {"sprandn(3, 3)", "Error in sprandn: 参数错误：需要3个参数 (m, n, density)"},
        {"spdiags(1)", "Error in spdiags: 参数错误"},
        {"sparse(1e12, 1e12)", "Error in sparse: 矩阵维度必须为正整数"},
    };
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        // A new console per line keeps errors.first() and the search for ans free of what earlier
        // lines left.
        RecordingConsole console;
        EXPECT_FALSE(run(QString::fromUtf8(line), &console));
        // Guards first() below, which must not be called on an empty list.
        ASSERT_FALSE(console.errors.isEmpty());
        EXPECT_EQ(console.errors.first(), QString::fromUtf8(error));
        EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("ans")));
    }
}

TEST(SparseCreationRandom, DrawsTruncatedCountWithinRangeAndContinuesSequence)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("sprand(10, 10, 0.3)"), &console));
    // Kept as a copy, because the second sprand replaces ans.
    const NVRMatrixDouble first = ans(console);
    long long nonZeros = 0;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (first(r, c) != 0) {
                ++nonZeros;
                EXPECT_GT(first(r, c), 0.0);
                EXPECT_LT(first(r, c), 30.0);
            }
    // Density 0.3 of 100 cells means 30 draws; the bounds leave room for draws that share a cell,
    // which lowers the count and can raise a cell's value above 1.
    EXPECT_LE(nonZeros, 30);
    EXPECT_GE(nonZeros, 15);
    ASSERT_TRUE(run(QStringLiteral("sprand(10, 10, 0.3)"), &console));
    // A generator that started afresh for each command would repeat the first matrix here.
    EXPECT_NE(ans(console), first);
    ASSERT_TRUE(run(QStringLiteral("sprandn(4, 4, 1)"), &console));
    EXPECT_EQ(ans(console).rows(), 4);
}
