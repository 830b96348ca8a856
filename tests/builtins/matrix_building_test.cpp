/*
 * Runs lines of the evaluated language and checks their results against references built directly
 * in Eigen from the same input. A test puts matrices into the fixture's store under names such as
 * A, B or M, hands a line to run, and passes the result to same, through matrixOf or, where it may
 * be a scalar, valueOf. The comparison is exact, so a reference has to use the same floating-point
 * steps as the definition it stands for. Variables carry over between the lines of a test: L or Z
 * must be made by given before a line uses it. The random test also relies on generator state that
 * lasts from one rand to the next.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/NVRComplexMatrix.h"
#include "core/OutputCount.h"
#include "core/SizeMismatch.h"

#include <ostream>
#include <random>
#include <string>

// The kernels that build a matrix a block at a time (literals, repmat) or
// over the cores (linspace, find, zeros/ones/eye, rand) give exactly the
// elements of their definitions, for every shape: empty, 1 x 1, rows,
// columns, non-square, and sizes large enough to be split over the cores.

namespace {

struct Shape {
    int rows;
    int cols;
};

// GoogleTest finds this overload through the argument's namespace and prints a failing parameter
// as 3x4 instead of as raw bytes.
inline void PrintTo(const Shape& s, std::ostream* os) { *os << s.rows << "x" << s.cols; }

// Distinct, non-integer elements: a misplaced one cannot pass.
Eigen::MatrixXd numbered(int rows, int cols, double offset)
{
    // Element (2, 3) of a 3 x 4 matrix with offset 1.0 is 1 + 2 + 0.003 = 3.003. The column part
    // stays below 1 up to 1000 columns, so 600 x 500 cannot run into the next row's values; a
    // matrix with several rows and more columns than that would repeat some.
    Eigen::MatrixXd m(rows, cols);
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i)
            m(i, j) = offset + i + 0.001 * j;
    return m;
}

// A result as a matrix; a scalar result is its 1 x 1 matrix.
NVRMatrixDouble valueOf(const EvaluationResult& r)
{
    NVRMatrixDouble m;
    r.toMatrix(&m, true);
    return m;
}

::testing::AssertionResult same(const NVRMatrixDouble& actual, const Eigen::MatrixXd& expected)
{
    // Sizes come first because the loop below indexes expected with the actual matrix's count. It
    // also tells apart results with equal element counts, such as 2 x 3 and 3 x 2, or 0 x 0 and 1
    // x 0, where the loop alone would find nothing wrong.
    if (actual.rows() != expected.rows() || actual.cols() != expected.cols())
        return ::testing::AssertionFailure() << "size " << actual.rows() << "x" << actual.cols() << " expected "
                                             << expected.rows() << "x" << expected.cols();
    const Eigen::MatrixXd& a = actual.eigen();
    // k runs down the columns from zero: in a 3 x 4 result, element 7 is row 1, column 2. There is
    // no tolerance, and a NaN on either side fails because it is unequal even to itself.
    for (Eigen::Index k = 0; k < a.size(); ++k)
        if (a(k) != expected(k))
            return ::testing::AssertionFailure() << "element " << k << " = " << a(k) << " expected " << expected(k);
    return ::testing::AssertionSuccess();
}

// Shared by Concatenation, Repmat and Find. The last three shapes have 300000 elements each, as a
// block, a row and a column. An entry must not be repeated, since the test names are made from the
// sizes and have to be unique.
const Shape kShapes[] = {{0, 0}, {1, 1}, {1, 7}, {6, 1}, {3, 4}, {600, 500}, {1, 300000}, {300000, 1}};

class Concatenation : public EvaluatorFixture, public ::testing::WithParamInterface<Shape> {};

TEST_P(Concatenation, SideBySideAndStackedCopyEveryBlock)
{
    const Shape s = GetParam();
    const Eigen::MatrixXd a = numbered(s.rows, s.cols, 1.0);
    const Eigen::MatrixXd b = numbered(s.rows, s.cols, -5.5);
    store.addMatrixVariable(QStringLiteral("A"), NVRMatrixDouble(a));
    store.addMatrixVariable(QStringLiteral("B"), NVRMatrixDouble(b));
    // Eigen's comma initialiser fills across and then down, so the same a, b lands side by side in
    // a matrix of double width and stacked in one of single width.
    Eigen::MatrixXd side(a.rows(), a.cols() + b.cols());
    side << a, b;
    Eigen::MatrixXd stacked(a.rows() + b.rows(), a.cols());
    stacked << a, b;
    // This expectation fits 0 x 0, the one empty shape in kShapes. ConcatenationCases expects two
    // 3 x 0 blocks to join as 3 x 0, so adding such a shape to the list would need another branch
    // here.
    const bool empty = a.size() == 0;
    const EvaluationResult r = run(QStringLiteral("[A B]"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_TRUE(same(matrixOf(r), empty ? Eigen::MatrixXd(0, 0) : side));
    EXPECT_FALSE(matrixOf(r).isLogical());
    EXPECT_TRUE(same(matrixOf(run(QStringLiteral("[A; B]"))), empty ? Eigen::MatrixXd(0, 0) : stacked));
    // Two block rows of two blocks each.
    Eigen::MatrixXd four(2 * a.rows(), 2 * a.cols());
    // The second block row swaps a and b, which differ by 6.5 at equal positions, so a block
    // copied to the wrong corner shows up.
    four << a, b, b, a;
    EXPECT_TRUE(same(matrixOf(run(QStringLiteral("[A, B; B, A]"))), empty ? Eigen::MatrixXd(0, 0) : four));
    // One block is the block itself, whatever else is empty.
    EXPECT_TRUE(same(matrixOf(run(QStringLiteral("[A]"))), a));
    EXPECT_TRUE(same(matrixOf(run(QStringLiteral("[[] A zeros(0, 0)]"))), a));
}

TEST_P(Concatenation, ComplexBlocksKeepBothParts)
{
    const Shape s = GetParam();
    if (s.rows * s.cols == 0)
        return;
    const Eigen::MatrixXd a = numbered(s.rows, s.cols, 1.0);
    store.addMatrixVariable(QStringLiteral("A"), NVRMatrixDouble(a));
    given({"Z = A + 2i;"});
    const EvaluationResult r = run(QStringLiteral("[A Z; Z A]"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    NVRComplexMatrix z;
    // The type is tested before the conversion, so a result held as real fails here even if it
    // could be converted.
    ASSERT_TRUE(isComplexMatrix(r.value) && toComplexMatrix(r.value, &z));
    Eigen::MatrixXd re(2 * a.rows(), 2 * a.cols());
    re << a, a, a, a;
    const Eigen::MatrixXd two = Eigen::MatrixXd::Constant(a.rows(), a.cols(), 2.0);
    const Eigen::MatrixXd none = Eigen::MatrixXd::Zero(a.rows(), a.cols());
    Eigen::MatrixXd im(2 * a.rows(), 2 * a.cols());
    // Z has real part a and imaginary part 2 throughout, so the real parts of all four blocks
    // agree and only the imaginary parts show which block went where. The blocks from A must be
    // given zeros.
    im << none, two, two, none;
    EXPECT_TRUE(same(z.real(), re));
    EXPECT_TRUE(same(z.imag(), im));
}

TEST_P(Concatenation, LogicalBlocksStayLogicalAlone)
{
    const Shape s = GetParam();
    if (s.rows * s.cols == 0)
        return;
    // With offset 0 the 3 x 4 mask is true only at (2, 1), (2, 2) and (2, 3): element (2, 0) is
    // exactly 2 and fails A > 2, while 2.001 passes.
    store.addMatrixVariable(QStringLiteral("A"), NVRMatrixDouble(numbered(s.rows, s.cols, 0.0)));
    given({"L = A > 2;"});
    const NVRMatrixDouble mask = valueOf(run(QStringLiteral("L")));
    Eigen::MatrixXd twice(mask.rows(), 2 * mask.cols());
    twice << mask.eigen(), mask.eigen();
    const EvaluationResult logical = run(QStringLiteral("[L L]"));
    EXPECT_TRUE(same(matrixOf(logical), twice));
    EXPECT_TRUE(matrixOf(logical).isLogical());
    // One numeric block is enough to make the whole result numeric.
    EXPECT_FALSE(matrixOf(run(QStringLiteral("[L A]"))).isLogical());
    if (s.rows * s.cols > 1) {
        EXPECT_TRUE(matrixOf(run(QStringLiteral("[L]"))).isLogical());
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Concatenation, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return "r" + std::to_string(info.param.rows) + "c" + std::to_string(info.param.cols);
                         });

class ConcatenationCases : public EvaluatorFixture {};

TEST_F(ConcatenationCases, MismatchesTextsAndShapesAnswerAsBefore)
{
    const EvaluationResult wide = run(QStringLiteral("[ones(2, 2) ones(3, 3)]"));
    EXPECT_EQ(wide.status, ArgumentError);
    // The first argument is false for blocks side by side and true for stacked ones; the two sizes
    // follow in the order of the blocks. Building the expected text with the same function ties
    // the test to the sizes reported, not to the wording.
    EXPECT_EQ(wide.errorMessage, SizeMismatch::concatenation(false, 2, 2, 3, 3));
    const EvaluationResult tall = run(QStringLiteral("[ones(2, 2); ones(1, 3)]"));
    EXPECT_EQ(tall.status, ArgumentError);
    EXPECT_EQ(tall.errorMessage, SizeMismatch::concatenation(true, 2, 2, 1, 3));
    // A row that does not fit is reported before a later row is evaluated.
    const EvaluationResult first = run(QStringLiteral("[ones(2, 2) ones(3, 3); undefinedName]"));
    // Evaluating every row before joining would report the undefined name instead.
    EXPECT_EQ(first.errorMessage, SizeMismatch::concatenation(false, 2, 2, 3, 3));
    EXPECT_EQ(run(QStringLiteral("['ab' 'cd']")).value.toString(), QStringLiteral("abcd"));
    // Stacked texts are compared by character code, a being 97, and the initialiser lists them row
    // by row.
    EXPECT_TRUE(same(matrixOf(run(QStringLiteral("['ab'; 'cd']"))), (Eigen::MatrixXd(2, 2) << 97, 98, 99, 100).finished()));
    // The empty block is dropped although its 3 rows do not match the 2 of its neighbour.
    EXPECT_TRUE(same(matrixOf(run(QStringLiteral("[zeros(3, 0) ones(2, 2)]"))), Eigen::MatrixXd::Ones(2, 2)));
    // Empty blocks alone join as their shapes do, as horzcat joins them.
    EXPECT_TRUE(same(matrixOf(run(QStringLiteral("[zeros(3, 0), zeros(3, 0)]"))), Eigen::MatrixXd(3, 0)));
    // Row counts that disagree among empty blocks give 0 x 0, not an error.
    EXPECT_TRUE(same(matrixOf(run(QStringLiteral("[zeros(2, 0), zeros(3, 0)]"))), Eigen::MatrixXd(0, 0)));
    // An N-d block joins as its two-dimensional view.
    const NVRMatrixDouble flat = matrixOf(run(QStringLiteral("[reshape(1:8, 2, 2, 2)]")));
    // The pages of the 2 x 2 x 2 array are laid side by side: 1 to 4 fill the first two columns
    // and 5 to 8 the last two.
    EXPECT_EQ(flat.shape(), (std::vector<int>{2, 4}));
    EXPECT_TRUE(same(flat, (Eigen::MatrixXd(2, 4) << 1, 3, 5, 7, 2, 4, 6, 8).finished()));
    NVRComplexMatrix z;
    const EvaluationResult mixed = run(QStringLiteral("[1+2i; 3]"));
    ASSERT_TRUE(toComplexMatrix(mixed.value, &z));
    EXPECT_TRUE(same(z.real(), (Eigen::MatrixXd(2, 1) << 1, 3).finished()));
    EXPECT_TRUE(same(z.imag(), (Eigen::MatrixXd(2, 1) << 2, 0).finished()));
}

class Repmat : public EvaluatorFixture, public ::testing::WithParamInterface<Shape> {};

TEST_P(Repmat, TilesEveryCount)
{
    const Shape s = GetParam();
    const Eigen::MatrixXd a = numbered(s.rows, s.cols, 2.5);
    store.addMatrixVariable(QStringLiteral("A"), NVRMatrixDouble(a));
    for (const auto& [m, n] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{0, 3}, std::pair{3, 0}, std::pair{1, 3}, std::pair{3, 1}}) {
        // The limit is on the elements of the result: 300000 tiled 2 by 2 make 1.2e6 and still
        // run. Starting from a double keeps the product out of integer overflow.
        if (double(a.size()) * m * n > 2e6)
            continue;
        const QString line = QStringLiteral("repmat(A, %1, %2)").arg(m).arg(n);
        const EvaluationResult r = run(line);
        ASSERT_EQ(r.status, Success) << line.toStdString() << ": " << r.errorMessage.toStdString();
        // A zero count keeps the other dimension: repmat(A, 0, 3) of a 3 x 4 matrix has to be 0 x
        // 12, which same checks although there are no elements.
        EXPECT_TRUE(same(matrixOf(r), a.replicate(m, n))) << line.toStdString();
    }
    // With offset 2.5 the first row of a 3 x 4 matrix is false and the other two are true, so
    // tiles in the wrong order or place would change the pattern.
    given({"L = A > 3;"});
    const NVRMatrixDouble tiled = matrixOf(run(QStringLiteral("repmat(L, 2, 1)")));
    EXPECT_TRUE(same(tiled, valueOf(run(QStringLiteral("L"))).eigen().replicate(2, 1)));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Repmat, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return "r" + std::to_string(info.param.rows) + "c" + std::to_string(info.param.cols);
                         });

class Kron : public EvaluatorFixture, public ::testing::WithParamInterface<Shape> {};

// kron(A, B) against its definition, element (i*p + k, j*q + l) = a(i, j) * b(k, l),
// with B of several shapes; large results are written over the cores.
TEST_P(Kron, EveryBlockIsAnElementTimesB)
{
    const Shape s = GetParam();
    if (double(s.rows) * s.cols > 1e5)
        return;
    const Eigen::MatrixXd a = numbered(s.rows, s.cols, 1.25);
    store.addMatrixVariable(QStringLiteral("A"), NVRMatrixDouble(a));
    for (const Shape bs : {Shape{0, 0}, Shape{1, 1}, Shape{2, 3}, Shape{3, 1}, Shape{1, 4}, Shape{40, 30}}) {
        const Eigen::MatrixXd b = numbered(bs.rows, bs.cols, -0.5);
        store.addMatrixVariable(QStringLiteral("B"), NVRMatrixDouble(b));
        Eigen::MatrixXd expected(a.rows() * b.rows(), a.cols() * b.cols());
        // With a 2 x 3 B, element (1, 2) of A fills the block that starts at row 2, column 6. Each
        // element is a single product, so exact comparison is justified.
        for (Eigen::Index i = 0; i < a.rows(); ++i)
            for (Eigen::Index j = 0; j < a.cols(); ++j)
                expected.block(i * b.rows(), j * b.cols(), b.rows(), b.cols()) = a(i, j) * b;
        const EvaluationResult r = run(QStringLiteral("kron(A, B)"));
        ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
        EXPECT_TRUE(same(valueOf(r), expected)) << bs.rows << "x" << bs.cols;
    }
    given({"L = A > 2;"});
    // The factor of ones makes even a 1 x 1 L give a 2 x 2 result. Its values are only 0 and 1,
    // yet it must count as numeric.
    const NVRMatrixDouble logical = matrixOf(run(QStringLiteral("kron(L, [1 1; 1 1])")));
    EXPECT_FALSE(logical.isLogical());
}

// Kept apart from kShapes because sizes multiply: 30 x 30 with the 40 x 30 B already gives 1200 x
// 900, and 300000 elements with that B would need 3.6e8.
INSTANTIATE_TEST_SUITE_P(Shapes, Kron, ::testing::Values(Shape{0, 0}, Shape{1, 1}, Shape{1, 7}, Shape{6, 1}, Shape{3, 4}, Shape{30, 30}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return "r" + std::to_string(info.param.rows) + "c" + std::to_string(info.param.cols);
                         });

class Find : public EvaluatorFixture, public ::testing::WithParamInterface<Shape> {};

// find of a mask with every third element and a few runs set, and of an
// all-false and an all-true one, against the definition.
TEST_P(Find, ListsEveryMatchInOrder)
{
    const Shape s = GetParam();
    Eigen::MatrixXd mask = Eigen::MatrixXd::Zero(s.rows, s.cols);
    // The value 1.5 checks that any nonzero element matches and that the third output returns the
    // element itself, not 1. Runs cover k from 2000 to 2999, 9000 to 9999 and so on, so dense and
    // sparse stretches alternate in the large shapes.
    for (Eigen::Index k = 0; k < mask.size(); ++k)
        mask(k) = (k % 3 == 0 || (k / 1000) % 7 == 2) ? 1.5 : 0.0;
    for (const Eigen::MatrixXd& m : {mask, Eigen::MatrixXd(Eigen::MatrixXd::Zero(s.rows, s.cols)),
                                     Eigen::MatrixXd(Eigen::MatrixXd::Ones(s.rows, s.cols))}) {
        store.addMatrixVariable(QStringLiteral("M"), NVRMatrixDouble(m));
        std::vector<double> positions;
        for (Eigen::Index k = 0; k < m.size(); ++k)
            if (m(k) != 0.0)
                positions.push_back(double(k + 1));
        // Only a 1 x N input other than 1 x 1 lists its matches as a row; the other shapes give a
        // column.
        const bool row = m.rows() == 1 && m.cols() != 1;
        const int n = static_cast<int>(positions.size());
        Eigen::MatrixXd expected = row ? Eigen::MatrixXd(1, n) : Eigen::MatrixXd(n, 1);
        std::copy(positions.begin(), positions.end(), expected.data());
        // Without a match the shape still depends on the input: 0 x 0 for an empty or single
        // element, 1 x 0 for a row, 0 x 1 otherwise.
        if (n == 0)
            expected = m.size() <= 1 ? Eigen::MatrixXd(0, 0) : (row ? Eigen::MatrixXd(1, 0) : Eigen::MatrixXd(0, 1));
        const EvaluationResult one = run(QStringLiteral("find(M)"));
        ASSERT_EQ(one.status, Success) << one.errorMessage.toStdString();
        EXPECT_TRUE(same(matrixOf(one), expected));
        // Rows, columns and values when they are asked for.
        const OutputCount::Request asked(3);
        const EvaluationResult three = run(QStringLiteral("find(M)"));
        ASSERT_EQ(three.status, Success);
        // The result's own value remains the linear positions; rows, columns and values arrive
        // separately in values.
        EXPECT_TRUE(same(matrixOf(three), expected));
        const long long height = std::max<long long>(m.rows(), 1);
        Eigen::MatrixXd r = expected;
        Eigen::MatrixXd c = expected;
        Eigen::MatrixXd v = expected;
        for (Eigen::Index k = 0; k < expected.size(); ++k) {
            // Position 7 of a 3 x 4 matrix gives at = 6, hence row 6 % 3 + 1 = 1 and column 6 / 3
            // + 1 = 3.
            const long long at = static_cast<long long>(expected(k)) - 1;
            r(k) = double(at % height + 1);
            c(k) = double(at / height + 1);
            v(k) = m(at);
        }
        ASSERT_EQ(three.values.size(), 3);
        EXPECT_TRUE(same(three.values[0].value<NVRMatrixDouble>(), r));
        EXPECT_TRUE(same(three.values[1].value<NVRMatrixDouble>(), c));
        EXPECT_TRUE(same(three.values[2].value<NVRMatrixDouble>(), v));
    }
}

TEST_P(Find, LimitedSearchesTakeTheFirstOrLastMatches)
{
    const Shape s = GetParam();
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(s.rows, s.cols);
    for (Eigen::Index k = 0; k < m.size(); k += 2)
        m(k) = 1.0;
    store.addMatrixVariable(QStringLiteral("M"), NVRMatrixDouble(m));
    // Every second element is set, starting with the first, so 7 elements hold 4 matches and match
    // k, counted from zero, is at position 2k + 1.
    const long long matches = (m.size() + 1) / 2;
    for (const char* line : {"find(M, 3)", "find(M, 3, 'last')", "find(M, 1e7)"}) {
        const EvaluationResult r = run(QString::fromUtf8(line));
        ASSERT_EQ(r.status, Success) << line;
        const NVRMatrixDouble found = matrixOf(r);
        const bool last = std::string(line).find("last") != std::string::npos;
        const long long wanted = std::string(line).find("1e7") != std::string::npos ? matches : std::min(3LL, matches);
        ASSERT_EQ(found.numel(), wanted) << line;
        for (long long k = 0; k < wanted; ++k) {
            // The last matches are still listed in ascending order. With 12 elements there are 6
            // matches: the first three are 1, 3, 5 and the last three 7, 9, 11. A limit above the
            // number of matches returns them all.
            const long long index = last ? matches - wanted + k : k;
            EXPECT_EQ(found.eigen()(k), double(2 * index + 1)) << line << " at " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Find, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return "r" + std::to_string(info.param.rows) + "c" + std::to_string(info.param.cols);
                         });

class Building : public EvaluatorFixture {};

TEST_F(Building, LinspaceSpacesByOneStep)
{
    for (int n : {1, 2, 5, 1000, 300001}) {
        const EvaluationResult r = run(QStringLiteral("linspace(-2.5, 7, %1)").arg(n));
        ASSERT_EQ(r.status, Success);
        Eigen::MatrixXd expected(1, n);
        // One point would divide by zero, and its expected value is the end, 7. For n = 5 the step
        // is 9.5 / 4 = 2.375, giving -2.5, -0.125, 2.25, 4.625, 7. Each point is start plus i
        // steps; adding the step repeatedly would round differently and fail the exact comparison.
        const double d = n == 1 ? 0.0 : (7 - -2.5) / (n - 1);
        for (int i = 0; i < n; ++i)
            expected(0, i) = n == 1 ? 7.0 : -2.5 + i * d;
        EXPECT_TRUE(same(matrixOf(r), expected)) << n;
    }
    // No points is an empty row.
    const EvaluationResult none = run(QStringLiteral("linspace(0, 1, 0)"));
    ASSERT_EQ(none.status, Success);
    EXPECT_EQ(matrixOf(none).rows(), 1);
    EXPECT_EQ(matrixOf(none).cols(), 0);
    EXPECT_EQ(run(QStringLiteral("linspace(0, 1, NaN)")).status, ArgumentError);
    NVRComplexMatrix z;
    ASSERT_TRUE(toComplexMatrix(run(QStringLiteral("linspace(0, 2i, 3)")).value, &z));
    EXPECT_TRUE(same(z.imag(), (Eigen::MatrixXd(1, 3) << 0, 1, 2).finished()));
}

TEST_F(Building, LargeConstantMatricesAreFilledInFull)
{
    // 1100 x 1000 is filled over the cores, 3 x 4 on one thread.
    for (const Shape s : {Shape{3, 4}, Shape{1100, 1000}, Shape{1, 1200000}}) {
        const QString size = QStringLiteral("%1, %2").arg(s.rows).arg(s.cols);
        EXPECT_TRUE(same(matrixOf(run(QStringLiteral("zeros(%1)").arg(size))), Eigen::MatrixXd::Zero(s.rows, s.cols)));
        EXPECT_TRUE(same(matrixOf(run(QStringLiteral("ones(%1)").arg(size))), Eigen::MatrixXd::Ones(s.rows, s.cols)));
        // Off square, the ones stop at the shorter side: 1 x 1200000 has a single one, in its
        // first column.
        EXPECT_TRUE(same(matrixOf(run(QStringLiteral("eye(%1)").arg(size))), Eigen::MatrixXd::Identity(s.rows, s.cols)));
    }
}

// Builds a double in [0, 1) from two 32-bit draws. The second supplies the upper 32 bits and the
// first, shifted, the lower 21, so the integer stays below 2^53 and both the sum and the scaling
// are exact. Draws y1 = 2048 and y2 = 1 give (2097152 + 1) / 2^53.
double uniform53(std::mt19937& gen)
{
    // The draws are separate statements because their order matters, and C++ does not fix the
    // order of two calls within one sum.
    const std::uint32_t y1 = gen();
    const std::uint32_t y2 = gen();
    return (static_cast<double>(y2) * 2097152.0 + static_cast<double>(y1 >> 11)) * (1.0 / 9007199254740992.0);
}

// A seed gives the engine's own stream, row by row, whatever the shape; the
// next rand goes on where the last one stopped.
TEST_F(Building, RandOfASeedIsTheEnginesStreamRowByRow)
{
    for (const Shape s : {Shape{0, 3}, Shape{1, 1}, Shape{5, 7}, Shape{700, 500}, Shape{1, 300000}, Shape{300000, 1},
                          Shape{3, 200000}}) {
        // Both generators restart for each shape but not between rounds. A 5 x 7 matrix takes 70
        // draws, so the second round must begin at draw 71; a kernel that drew ahead and lost the
        // surplus would fail there.
        NVRMatrixDouble::setRandomSeed(2024);
        std::mt19937 reference(2024);
        for (int round = 0; round < 2; ++round) {
            const EvaluationResult r = run(QStringLiteral("rand(%1, %2)").arg(s.rows).arg(s.cols));
            ASSERT_EQ(r.status, Success);
            // Rows form the outer loop because the stream runs along rows although Eigen stores
            // columns. In the 3 x 200000 case the second row starts 400000 draws after the first.
            Eigen::MatrixXd expected(s.rows, s.cols);
            for (int i = 0; i < s.rows; ++i)
                for (int j = 0; j < s.cols; ++j)
                    expected(i, j) = uniform53(reference);
            EXPECT_TRUE(same(valueOf(r), expected)) << s.rows << "x" << s.cols << " round " << round;
        }
    }
}

}  // namespace
