/*
 * Checks how a dense matrix of doubles is built, copied, reshaped, indexed, printed and filled
 * with random numbers. Two small fixed matrices feed many of the cases, and results are mostly
 * compared as flat column-major lists, so a mix-up of rows and columns shows in the order. Refused
 * calls go through one helper that pins both the exception type and the full text. Reads that must
 * not separate shared elements go through a const view, since a non-const access counts as a
 * write.
 */
#include "core/NVRMatrixDouble.h"
#include "core/NvrValue.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Stored by columns as 1, 3, 2, 4, while reading by rows gives 1, 2, 3, 4, so the two orders
// cannot be confused in an expected list.
NVRMatrixDouble m22() { return NVRMatrixDouble({{1, 2}, {3, 4}}); }

NVRMatrixDouble m23() { return NVRMatrixDouble({{1, 2, 3}, {4, 5, 6}}); }

std::vector<double> elements(const NVRMatrixDouble& m) { return m.toStdVector(); }

// Exception is named by the caller and F is deduced. The specific handler has to stand before the
// std::exception one, which would otherwise catch everything. A sibling type, such as out_of_range
// where invalid_argument is expected, lands in the second handler and reports its text. FAIL
// returns from the function, so this must stay a void function.
template <class Exception, class F>
void expectThrowText(F&& f, const std::string& text)
{
    try {
        f();
        FAIL() << "expected an exception with: " << text;
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), text);
    } catch (const std::exception& e) {
        FAIL() << "wrong exception type, text: " << e.what();
    }
}

} // namespace

TEST(MatrixConstruction, DefaultIsEmptyTwoDimensional)
{
    NVRMatrixDouble m;
    EXPECT_EQ(m.rows(), 0);
    EXPECT_EQ(m.cols(), 0);
    EXPECT_EQ(m.ndims(), 2);
    EXPECT_EQ(m.numel(), 0);
    EXPECT_EQ(m.shape(), (std::vector<int>{0, 0}));
    EXPECT_FALSE(m.isNDArray());
}

TEST(MatrixConstruction, NegativeSizesAreRefused)
{
    // The pair -2, -3 has the positive product 6, so a check on the element count alone would let
    // it through; each size has to be tested by itself.
    for (auto size : std::vector<std::pair<int, int>>{{2, -1}, {-1, 2}, {-2, -3}}) {
        expectThrowText<std::invalid_argument>(
            [&] { NVRMatrixDouble(size.first, size.second); },
            "Matrix dimensions must be non-negative");
        expectThrowText<std::invalid_argument>(
            [&] { NVRMatrixDouble(size.first, size.second, 1.0); },
            "Matrix dimensions must be non-negative");
        expectThrowText<std::invalid_argument>(
            [&] { NVRMatrixDouble::ones(size.first, size.second); },
            "Matrix dimensions must be non-negative");
    }
    expectThrowText<std::invalid_argument>([] { NVRMatrixDouble::identity(-1); },
                                           "Matrix dimensions must be non-negative");
}

TEST(MatrixConstruction, HugeSizesAreRefusedBeforeAllocating)
{
    // 10^10 elements of 8 bytes come to 80 GB.
    EXPECT_THROW(NVRMatrixDouble(100000, 100000), std::length_error);
    // 4 * 10^18 elements still fit a signed 64-bit count, but their size in bytes, 3.2 * 10^19,
    // does not fit even an unsigned one. The refusal must not depend on a wrapped byte count.
    EXPECT_THROW(NVRMatrixDouble::zeros(2000000000, 2000000000), std::length_error);
    try {
        NVRMatrixDouble::ones(100000, 100000);
        FAIL();
    } catch (const std::length_error& e) {
        EXPECT_NE(std::string(e.what()).find("100000 x 100000"), std::string::npos);
    }
    // A product whose result would not fit is refused too.
    NVRMatrixDouble column(200000, 1, 1.0);
    // Each operand takes only 1.6 MB, but the outer product would have 4 * 10^10 elements, or 320
    // GB, so the size of the result has to be checked and not that of the operands.
    NVRMatrixDouble row(1, 200000, 1.0);
    EXPECT_THROW(column * row, std::length_error);
    // With zero rows there are no elements to hold, so a huge column count alone is no reason to
    // refuse.
    EXPECT_NO_THROW(NVRMatrixDouble(0, 100000000));
}

TEST(MatrixConstruction, FromRowsAndFactories)
{
    expectThrowText<std::invalid_argument>([] { NVRMatrixDouble({{1, 2}, {3}}); },
                                           "All rows must have the same number of columns");
    NVRMatrixDouble m = m22();
    EXPECT_EQ(m(0, 1), 2);
    EXPECT_EQ(elements(m), (std::vector<double>{1, 3, 2, 4}));
    // Two rows without elements keep their row count and give 2 x 0, whereas a list without rows,
    // below, gives 0 rows.
    NVRMatrixDouble emptyRows(std::vector<std::vector<double>>{{}, {}});
    EXPECT_EQ(emptyRows.rows(), 2);
    EXPECT_EQ(emptyRows.cols(), 0);
    EXPECT_EQ(NVRMatrixDouble(std::vector<std::vector<double>>{}).rows(), 0);

    EXPECT_EQ(elements(NVRMatrixDouble::identity(2)), (std::vector<double>{1, 0, 0, 1}));
    EXPECT_EQ(elements(NVRMatrixDouble::ones(1, 2)), (std::vector<double>{1, 1}));
    EXPECT_EQ(elements(NVRMatrixDouble::zeros(2, 1)), (std::vector<double>{0, 0}));
    EXPECT_EQ(elements(NVRMatrixDouble::diag({2, 3})), (std::vector<double>{2, 0, 0, 3}));
    EXPECT_EQ(NVRMatrixDouble::diag({}).rows(), 0);
    EXPECT_EQ(elements(NVRMatrixDouble(2, 2, 7.5)), (std::vector<double>(4, 7.5)));

    Eigen::MatrixXd e(2, 1);
    e << 5, 6;
    NVRMatrixDouble fromEigen(e);
    EXPECT_EQ(fromEigen.shape(), (std::vector<int>{2, 1}));
    EXPECT_EQ(fromEigen(1, 0), 6);
}

TEST(MatrixConstruction, CopyIsDeepMoveEmptiesSource)
{
    // The storage is 2 x 12 and the shape set on it is 2 x 3 x 4; both hold 24 elements, which is
    // what makes the shape acceptable.
    NVRMatrixDouble a(2, 12, 1.0);
    a.setShape({2, 3, 4});
    NVRMatrixDouble copy(a);
    copy(0, 0) = 9;
    EXPECT_EQ(a(0, 0), 1);
    EXPECT_TRUE(copy.isNDArray());
    EXPECT_EQ(copy.shape(), (std::vector<int>{2, 3, 4}));

    NVRMatrixDouble moved(std::move(copy));
    EXPECT_EQ(moved.shape(), (std::vector<int>{2, 3, 4}));
    // Reading the moved-from matrix is intended: the move has to leave it empty, with no stale
    // sizes.
    EXPECT_EQ(copy.rows(), 0); // NOLINT(bugprone-use-after-move)

    NVRMatrixDouble target = m22();
    // The target already holds a 2 x 2 matrix, so the assignment has to replace elements and shape
    // together. The 9 written into the copy arrives here after two moves.
    target = std::move(moved);
    EXPECT_TRUE(target.isNDArray());
    EXPECT_EQ(target.numel(), 24);
    EXPECT_EQ(target(0, 0), 9);
    EXPECT_EQ(moved.rows(), 0); // NOLINT(bugprone-use-after-move)

    // Results of arithmetic are plain two-dimensional matrices even when the operand has an N-d
    // shape.
    EXPECT_FALSE(a.transpose().isNDArray());
    EXPECT_FALSE((a + a).isNDArray());
}

// Copies share their elements until one of them is written; each writing
// access gives the written copy its own elements first.
TEST(MatrixConstruction, CopiesShareUntilWritten)
{
    const NVRMatrixDouble a({{1, 2}, {3, 4}});
    NVRMatrixDouble b = a;
    EXPECT_TRUE(b.sharesElementsWith(a));
    // Without as_const the non-const operator() would be chosen, which separates b from a even if
    // the value is only read.
    EXPECT_EQ(std::as_const(b)(1, 0), 3);
    EXPECT_EQ(std::as_const(b).eigen().sum(), 10);
    EXPECT_TRUE(b.sharesElementsWith(a)); // reading never copies

    b(0, 0) = 9;
    EXPECT_FALSE(b.sharesElementsWith(a));
    EXPECT_EQ(a(0, 0), 1);
    EXPECT_EQ(b(0, 0), 9);
    EXPECT_EQ(b(1, 1), 4);

    NVRMatrixDouble c = a;
    // The mutable eigen() has to separate c before it hands out the reference, because what is
    // done through that reference afterwards goes unseen by the matrix.
    c.eigen() *= 2.0;
    EXPECT_EQ(elements(a), (std::vector<double>{1, 3, 2, 4}));
    EXPECT_EQ(elements(c), (std::vector<double>{2, 6, 4, 8}));

    NVRMatrixDouble d = a;
    // Resizing through the Eigen reference bypasses setShape, yet shape() must report the new 3 x
    // 3. Only sizes are compared, as Eigen leaves the added elements uninitialised.
    d.eigen().conservativeResize(3, 3);
    EXPECT_EQ(a.rows(), 2);
    EXPECT_EQ(d.rows(), 3);
    EXPECT_EQ(d.shape(), (std::vector<int>{3, 3}));

    // The original written while a copy is kept: the copy stays as it was.
    NVRMatrixDouble e({{5, 6}});
    const NVRMatrixDouble kept = e;
    e.eigen().data()[1] = -1;
    EXPECT_EQ(kept(0, 1), 6);
    EXPECT_EQ(e(0, 1), -1);

    // A fresh matrix written in place keeps its elements (nothing else holds them).
    NVRMatrixDouble f(2, 2);
    // The address is taken through a const view, so taking it cannot itself cause a copy; an equal
    // address after the write proves that none was made.
    const double* before = std::as_const(f).eigen().data();
    f(1, 1) = 3;
    EXPECT_EQ(std::as_const(f).eigen().data(), before);

    // Copy assignment shares too; an empty matrix written gets its own storage.
    NVRMatrixDouble g;
    g = a;
    EXPECT_TRUE(g.sharesElementsWith(a));
    NVRMatrixDouble empty;
    NVRMatrixDouble emptyCopy = empty;
    empty.eigen().resize(1, 1);
    empty(0, 0) = 2;
    EXPECT_EQ(emptyCopy.rows(), 0);
    EXPECT_EQ(empty(0, 0), 2);
}

TEST(MatrixConstruction, CarriersShareUntilWritten)
{
    const NVRMatrixDouble a({{1, 2}, {3, 4}});
    const QVariant v = QVariant::fromValue(a);
    NVRMatrixDouble fromVariant = v.value<NVRMatrixDouble>();
    EXPECT_TRUE(fromVariant.sharesElementsWith(a));
    fromVariant(0, 1) = 0;
    // value() returns a matrix of its own, so the write to fromVariant must reach neither the
    // variant nor a.
    EXPECT_EQ(v.value<NVRMatrixDouble>()(0, 1), 2);
    EXPECT_EQ(a(0, 1), 2);

    NvrValue typed(a);
    NvrValue twin = typed;
    EXPECT_TRUE(std::as_const(twin).toMatrix().sharesElementsWith(a));
    // Three holders share the elements here: a, typed and twin. The non-const toMatrix() gives
    // twin its own before the write, and the other two still read 4.
    twin.toMatrix()(1, 1) = -4;
    EXPECT_EQ(std::as_const(typed).toMatrix()(1, 1), 4);
    EXPECT_EQ(std::as_const(twin).toMatrix()(1, 1), -4);
    EXPECT_EQ(a(1, 1), 4);
}

TEST(MatrixShape, SetShapeAndReset)
{
    NVRMatrixDouble m(2, 12);
    m.setShape({2, 3, 4});
    EXPECT_EQ(m.ndims(), 3);
    EXPECT_EQ(m.numel(), 24);
    EXPECT_TRUE(m.isNDArray());
    // rows() and cols() go on describing the 2 x 12 storage, whatever shape is laid over it.
    EXPECT_EQ(m.rows(), 2);
    EXPECT_EQ(m.cols(), 12);

    m.setShape({2, 12});
    EXPECT_FALSE(m.isNDArray());
    m.setShape({2, 3, 4});
    // An empty shape removes the one set before, so the shape falls back to the storage sizes, as
    // resetShape() does below.
    m.setShape({});
    EXPECT_EQ(m.shape(), (std::vector<int>{2, 12}));
    EXPECT_FALSE(m.isNDArray());

    m.setShape({4, 6});
    // The product 0 * 24 would not match the 24 elements either, so the text shows that the
    // positive check comes first. Next, 5 * 5 = 25 passes that check and fails on the count.
    expectThrowText<std::invalid_argument>([&] { m.setShape({0, 24}); },
                                           "Shape dimensions must be positive integers");
    expectThrowText<std::invalid_argument>([&] { m.setShape({5, 5}); },
                                           "Shape product must match matrix element count");
    // Both refused calls must leave the earlier 4 x 6 shape in place.
    EXPECT_EQ(m.shape(), (std::vector<int>{4, 6}));
    m.resetShape();
    EXPECT_EQ(m.shape(), (std::vector<int>{2, 12}));
}

TEST(MatrixShape, MetaTypeCarriesMatrixThroughQVariant)
{
    QVariant v = QVariant::fromValue(m22());
    EXPECT_STREQ(v.typeName(), "NVRMatrixDouble");
    EXPECT_TRUE(v.canConvert<NVRMatrixDouble>());
    EXPECT_EQ(v.value<NVRMatrixDouble>()(1, 0), 3);
    // The two variants hold separately built matrices, so equality has to come from comparing
    // contents and not from shared elements.
    EXPECT_EQ(v, QVariant::fromValue(m22()));
    EXPECT_NE(v, QVariant::fromValue(m23()));
}

// Indices count from 1, and the expected values are listed in the column-major order of the
// result.
struct LinearCase {
    const char* name;
    NVRMatrixDouble source;
    std::vector<int> indices;
    int rows;
    int cols;
    std::vector<double> expected;
};

TEST(MatrixIndexing, LinearIndicesAreColumnMajor)
{
    const NVRMatrixDouble row({{5, 6, 7}});
    // For the first case, m22 is stored as 1, 3, 2, 4, so indices 2 and 3 pick 3 and 2. The result
    // is a column unless the source is a row, as in the second case.
    const std::vector<LinearCase> cases = {
        {"column-major order", m22(), {2, 3}, 2, 1, {3, 2}},
        {"row source gives a row", row, {3, 1}, 1, 2, {7, 5}},
        {"duplicates kept", m22(), {4, 4, 1}, 3, 1, {4, 4, 1}},
        {"end of a 2x3", m23(), {6}, 1, 1, {6}},
        {"whole matrix A(:)", m23(), {1, 2, 3, 4, 5, 6}, 6, 1, {1, 4, 2, 5, 3, 6}},
    };
    for (const LinearCase& c : cases) {
        SCOPED_TRACE(c.name);
        NVRMatrixDouble r = c.source.indexLinear(c.indices);
        EXPECT_EQ(r.rows(), c.rows);
        EXPECT_EQ(r.cols(), c.cols);
        EXPECT_EQ(r.toStdVector(), c.expected);
    }
}

TEST(MatrixIndexing, LinearIndexErrors)
{
    const NVRMatrixDouble a = m22();
    expectThrowText<std::out_of_range>([&] { a.indexLinear({0}); },
                                       "Linear index out of range: 0");
    // Index 1 is valid and 5 is one past the four elements; the text names the offending index,
    // not the first in the list.
    expectThrowText<std::out_of_range>([&] { a.indexLinear({1, 5}); },
                                       "Linear index out of range: 5");
    expectThrowText<std::out_of_range>([&] { a.indexLinear({-3}); },
                                       "Linear index out of range: -3");
    expectThrowText<std::invalid_argument>([&] { a.indexLinear({}); },
                                           "Linear index vector cannot be empty");
    expectThrowText<std::out_of_range>([] { NVRMatrixDouble().indexLinear({1}); },
                                       "Linear index out of range: 1");
}

TEST(MatrixIndexing, SubscriptsAndTheirErrors)
{
    const NVRMatrixDouble a = m22();
    NVRMatrixDouble r = a.indexRowsCols({2, 2}, {1});
    EXPECT_EQ(r.rows(), 2);
    EXPECT_EQ(r.cols(), 1);
    EXPECT_EQ(r.toStdVector(), (std::vector<double>{3, 3}));

    // Rows 2, 1 and columns 3, 1 give the rows 6, 4 and 3, 1: the order asked for is kept, and
    // read by columns that is 6, 3, 4, 1.
    NVRMatrixDouble b = m23().indexRowsCols({2, 1}, {3, 1});
    EXPECT_EQ(b.toStdVector(), (std::vector<double>{6, 3, 4, 1}));
    // end-style bounds: last row and last column
    EXPECT_EQ(m23().indexRowsCols({2}, {3}).toStdVector(), (std::vector<double>{6}));

    // Row 3 and column 9 are both out of range; the row is the one reported.
    expectThrowText<std::out_of_range>([&] { a.indexRowsCols({3}, {9}); },
                                       "Row index out of range: 3");
    expectThrowText<std::out_of_range>([&] { a.indexRowsCols({1}, {3}); },
                                       "Column index out of range: 3");
    expectThrowText<std::out_of_range>([&] { a.indexRowsCols({1}, {0}); },
                                       "Column index out of range: 0");
    expectThrowText<std::invalid_argument>([&] { a.indexRowsCols({}, {1}); },
                                           "Index vectors cannot be empty");
    expectThrowText<std::invalid_argument>([&] { a.indexRowsCols({1}, {}); },
                                           "Index vectors cannot be empty");
}

TEST(MatrixIndexing, LogicalMaskIsColumnMajor)
{
    const NVRMatrixDouble a = m22();
    // The mask selects 2 in the first row and 3 in the second; 3 comes first because column one is
    // scanned before column two.
    NVRMatrixDouble r = a.indexLogical(NVRMatrixDouble({{0, 1}, {1, 0}}));
    EXPECT_EQ(r.cols(), 1);
    EXPECT_EQ(r.toStdVector(), (std::vector<double>{3, 2}));

    // NaN is not equal to zero, so it counts as selected.
    NVRMatrixDouble all = a.indexLogical(NVRMatrixDouble(2, 2, kNaN));
    EXPECT_EQ(all.toStdVector(), (std::vector<double>{1, 3, 2, 4}));

    // A mask of zeros selects nothing and gives a 0 x 1 column, not an error and not 0 x 0.
    NVRMatrixDouble none = a.indexLogical(NVRMatrixDouble(2, 2));
    EXPECT_EQ(none.rows(), 0);
    EXPECT_EQ(none.cols(), 1);

    NVRMatrixDouble onRow = NVRMatrixDouble({{5, 6, 7}}).indexLogical(NVRMatrixDouble({{1, 0, 1}}));
    EXPECT_EQ(onRow.rows(), 1);
    EXPECT_EQ(onRow.toStdVector(), (std::vector<double>{5, 7}));

    // Both have two elements, but 1 x 2 against 2 x 1 is refused: the dimensions must agree, not
    // just the count.
    expectThrowText<std::invalid_argument>(
        [] { NVRMatrixDouble({{1, 2}}).indexLogical(NVRMatrixDouble(2, 1, 1.0)); },
        "Logical mask dimensions must match matrix dimensions");
}

TEST(MatrixIndexing, OneBasedAt)
{
    const NVRMatrixDouble a = m22();
    EXPECT_EQ(a.at(1, 1), 1);
    EXPECT_EQ(a.at(2, 1), 3);
    EXPECT_EQ(a.at(2, 2), 4);
    // Each pair breaks one bound by a single step while the other subscript stays valid.
    for (auto rc : std::vector<std::pair<int, int>>{{0, 1}, {3, 1}, {1, 0}, {1, 3}}) {
        expectThrowText<std::out_of_range>([&] { a.at(rc.first, rc.second); },
                                           "Index out of range");
    }
}

TEST(MatrixText, ToStringAndVectors)
{
    // Each number is padded to 12 characters with six decimals and joined by a comma and a space,
    // so the minus sign in the next case takes the place of one padding blank.
    EXPECT_EQ(NVRMatrixDouble({{1, 2.5}}).toString(), "[    1.000000,     2.500000]");
    EXPECT_EQ(NVRMatrixDouble({{1.5, -2}}).toString(), "[    1.500000,    -2.000000]");
    EXPECT_EQ(m22().toString(), "[    1.000000,     2.000000]\n[    3.000000,     4.000000]");
    // Two rows without columns still print a bracket pair each, while a matrix without rows prints
    // nothing.
    EXPECT_EQ(NVRMatrixDouble(2, 0).toString(), "[]\n[]");
    EXPECT_EQ(NVRMatrixDouble(0, 3).toString(), "");
    EXPECT_EQ(m23().toStdVector(), (std::vector<double>{1, 4, 2, 5, 3, 6}));
    EXPECT_EQ(m23().toStdVectorRowMajor(), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST(MatrixRandom, UniformAndNormalFromOneSeededGenerator)
{
    NVRMatrixDouble::setRandomSeed(42);
    NVRMatrixDouble a = NVRMatrixDouble::random(2, 3, 0, 1);
    NVRMatrixDouble::setRandomSeed(42);
    NVRMatrixDouble b = NVRMatrixDouble::random(2, 3, 0, 1);
    EXPECT_EQ(a.toStdVector(), b.toStdVector());
    for (double x : a.toStdVector()) {
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    // Drawn without seeding again, so it continues the sequence and must differ from the first
    // sample.
    NVRMatrixDouble c = NVRMatrixDouble::random(2, 3, 0, 1);
    EXPECT_NE(a.toStdVector(), c.toStdVector());
    // Equal bounds are allowed and give exactly that value.
    EXPECT_EQ(NVRMatrixDouble::random(1, 1, 5, 5)(0, 0), 5);

    // A normal sample: mean near 0, deviation near 1, negatives present.
    NVRMatrixDouble n = NVRMatrixDouble::randn(200, 100);
    // With 20000 samples the mean has a standard error near 0.007 and the deviation one near
    // 0.005, so the tolerance of 0.03 leaves room for chance while still catching a wrong
    // distribution.
    const Eigen::ArrayXd x = n.eigen().reshaped().array();
    const double mean = x.mean();
    const double sd = std::sqrt((x - mean).square().mean());
    EXPECT_NEAR(mean, 0.0, 0.03);
    EXPECT_NEAR(sd, 1.0, 0.03);
    EXPECT_LT(x.minCoeff(), -2.0);
}
