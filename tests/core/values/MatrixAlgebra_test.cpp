/*
 * Checks dense matrix arithmetic, comparisons, norms, linear solvers and decompositions against
 * literal numbers, and against identities such as A * x = b where no literal is given. A few fixed
 * matrices feed many of the cases, and small helpers compare a result element by element, measure
 * the largest deviation between two matrices, or turn a thrown error into text. Two pieces of
 * process-wide state matter: the pending interrupt, which a test must clear after raising it, and
 * the random seed, which is set before random matrices are drawn. Shapes are part of the contract
 * throughout, including matrices with zero rows or columns.
 */
#include "core/AbandonableCall.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

// Expected numbers below were computed once with numpy.linalg.

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Non-symmetric, with one complex pair and two real eigenvalues and a determinant of 1035. The
// product, inverse, solve, eigenvalue, singular value and condition tests hold literals derived
// from these entries, so changing one entry invalidates them all.
NVRMatrixDouble sampleA()
{
    return NVRMatrixDouble({{4, -2, 1, 3}, {1, 5, -1, 2}, {2, 1, 6, -3}, {-1, 2, 0, 7}});
}

// Full column rank: the top three rows alone have determinant -3. That makes its least-squares
// solution unique and its rank 3.
NVRMatrixDouble tallR()
{
    return NVRMatrixDouble({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}, {1, 0, 1}});
}

// Symmetric positive definite: the leading minors are 4, 16 and 44.75, so Cholesky must succeed
// and the eigenvalues are real.
NVRMatrixDouble spdS()
{
    return NVRMatrixDouble({{4, 2, 0.5}, {2, 5, 1}, {0.5, 1, 3}});
}

// The tolerance is absolute, not relative to the entry. The shape asserts return from this helper
// before any out-of-range element is read, but a void helper cannot end its caller, so the test
// goes on after a mismatch.
void expectNear(const NVRMatrixDouble& actual, const std::vector<std::vector<double>>& expected,
                double tol = 1e-12)
{
    const NVRMatrixDouble e(expected);
    ASSERT_EQ(actual.rows(), e.rows());
    ASSERT_EQ(actual.cols(), e.cols());
    for (int i = 0; i < e.rows(); ++i)
        for (int j = 0; j < e.cols(); ++j)
            EXPECT_NEAR(actual(i, j), e(i, j), tol) << "at (" << i << ", " << j << ")";
}

// Both matrices need the same shape and at least one element, because Eigen's difference and
// maxCoeff require it. Use it for residuals; a bound checked on it holds for the worst element,
// not an average.
double maxAbsDiff(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    return (a.eigen() - b.eigen()).cwiseAbs().maxCoeff();
}

// Returns a marker text when nothing is thrown, so comparing with an expected message fails
// readably instead of passing. Exceptions not derived from std::exception leave this function and
// reach the test framework.
template <class F>
std::string thrownText(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no exception)";
}

} // namespace

TEST(MatrixArithmetic, SumDifferenceProduct)
{
    const NVRMatrixDouble a({{1, 2}, {3, 4}});
    expectNear(a + a, {{2, 4}, {6, 8}});
    expectNear(a - NVRMatrixDouble::identity(2), {{0, 2}, {3, 3}});
    expectNear(a * 0.5, {{0.5, 1}, {1.5, 2}});
    expectNear(sampleA() * tallR(), {{6, 6, 13}, {16, 19, 25}, {45, 57, 69}, {14, 8, 16}});
    // Inner dimension 0 gives a zero matrix of the outer sizes.
    expectNear(NVRMatrixDouble(2, 0) * NVRMatrixDouble(0, 3), {{0, 0, 0}, {0, 0, 0}});

    // The operands for the sum agree in rows and differ in columns, and those for the difference
    // do the opposite, so between them both dimensions are checked.
    EXPECT_EQ(thrownText([&] { a + NVRMatrixDouble(2, 3); }),
              "Matrix dimensions incompatible for addition");
    EXPECT_EQ(thrownText([&] { a - NVRMatrixDouble(3, 2); }),
              "Matrix dimensions incompatible for subtraction");
    EXPECT_EQ(thrownText([] { NVRMatrixDouble(2, 3) * NVRMatrixDouble(2, 3); }),
              "Matrix dimensions incompatible for multiplication");
}

namespace {

// i + 2j - 3 and (i * j) mod 7 - 3: small integers, so every product is exact.
NVRMatrixDouble integerMatrix(int rows, int cols, bool second)
{
    NVRMatrixDouble m(rows, cols);
    // For i = 4, j = 5 the first pattern gives 4 + 10 - 3 = 11 and the second 20 mod 7 - 3 = 3.
    // The second stays within -3 to 3 at any size, while the first grows with the indices.
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i)
            m(i, j) = second ? double((i * j) % 7 - 3) : double(i + 2 * j - 3);
    return m;
}

} // namespace

// A product long enough to run on a worker: the exact numbers of a plain
// triple loop.
TEST(MatrixArithmetic, LongProductIsExact)
{
    // With these sizes the entries of a reach 419 + 778 - 3 = 1194, so a sum of 390 products with
    // b stays below 1.4 million, and one of a with its own transpose below 5.6e8. Both are far
    // under 2^53, so partial sums are exact in any order and a tolerance of zero is valid.
    const int m = 420, k = 390, n = 410;
    const NVRMatrixDouble a = integerMatrix(m, k, false);
    const NVRMatrixDouble b = integerMatrix(k, n, true);
    const NVRMatrixDouble p = a * b;
    ASSERT_EQ(p.rows(), m);
    ASSERT_EQ(p.cols(), n);
    double worst = 0.0;
    for (int j = 0; j < n; j += 7)
        for (int i = 0; i < m; ++i) {
            double s = 0.0;
            for (int t = 0; t < k; ++t)
                s += a(i, t) * b(t, j);
            worst = std::max(worst, std::abs(p(i, j) - s));
        }
    EXPECT_EQ(worst, 0.0);
    // Here the whole result is compared, with Eigen's own product as the reference; eval() turns
    // the lazy product expression into a plain matrix first.
    EXPECT_EQ((a * a.transpose()).eigen(), (a.eigen() * a.eigen().transpose()).eval());
}

// One that takes far longer than the first wait for its end: a pending
// Ctrl+C stops it and leaves both factors as they were.
TEST(MatrixArithmetic, LongProductStopsOnCtrlC)
{
    const NVRMatrixDouble a(2500, 2500, 0.5);
    const NVRMatrixDouble b(2500, 2500, 2.0);
    // The request is raised before the product starts, so the test does not depend on timing.
    // EXPECT_THROW is used rather than an ASSERT, which would return on failure and leave the
    // request pending for later tests.
    NVRExpressionEvaluator::requestInterrupt();
    EXPECT_THROW(a * b, InterruptPoll::Stopped);
    NVRExpressionEvaluator::clearInterrupt();
    AbandonableCall::waitForAbandoned();
    // The factors are constant matrices, so a minimum and maximum both equal to the fill value
    // prove that no element changed.
    EXPECT_EQ(a.eigen().minCoeff(), 0.5);
    EXPECT_EQ(a.eigen().maxCoeff(), 0.5);
    EXPECT_EQ(b.eigen().minCoeff(), 2.0);
    EXPECT_EQ(b.eigen().maxCoeff(), 2.0);
}

TEST(MatrixArithmetic, ScalarComparisonsTreatNaNAsFalse)
{
    // The NaN position is 0 in all four masks, so lessEqual is not the complement of greaterThan:
    // negating one does not give the other when NaN is present.
    const NVRMatrixDouble m({{1, 2}, {kNaN, 3}});
    expectNear(m.lessThan(2), {{1, 0}, {0, 0}});
    expectNear(m.lessEqual(2), {{1, 1}, {0, 0}});
    expectNear(m.greaterThan(2), {{0, 0}, {0, 1}});
    expectNear(m.greaterEqual(2), {{0, 1}, {0, 1}});
}

TEST(MatrixArithmetic, EqualityIsRelativeAndShapeAware)
{
    // The difference is about 5e-14 of the value 2, which equality accepts. Against an exact 0 in
    // the next check, 0.001 is the whole value and is rejected.
    EXPECT_TRUE(NVRMatrixDouble({{1, 2}}) == NVRMatrixDouble({{1, 2 + 1e-13}}));
    EXPECT_FALSE(NVRMatrixDouble({{0, 0}}) == NVRMatrixDouble({{0, 0.001}}));
    EXPECT_TRUE(NVRMatrixDouble(2, 0) == NVRMatrixDouble(2, 0));
    EXPECT_FALSE(NVRMatrixDouble({{kNaN}}) == NVRMatrixDouble({{kNaN}}));
    NVRMatrixDouble a({{1, 2}, {3, 4}});
    NVRMatrixDouble shaped = a;
    EXPECT_TRUE(a == shaped);
    // The four values are kept and only the dimensions change from 2 x 2 to 4 x 1, so the
    // inequality below comes from the shape alone.
    shaped.setShape({4, 1});
    EXPECT_FALSE(a == shaped);
}

TEST(MatrixStructure, TraceNormsAndTests)
{
    const NVRMatrixDouble a({{1, 2}, {3, 4}});
    EXPECT_DOUBLE_EQ(a.trace(), 5);
    EXPECT_EQ(thrownText([] { NVRMatrixDouble(2, 3).trace(); }),
              "Matrix must be square for trace");

    // The norms work on the elements: 3 + 4 = 7 and max(3, 4) = 4. The induced matrix norms of
    // this 1 x 2 row would be the other way round, 4 and 7.
    const NVRMatrixDouble v({{3, -4}});
    EXPECT_DOUBLE_EQ(v.norm(), 5);
    EXPECT_DOUBLE_EQ(v.lpNorm1(), 7);
    EXPECT_DOUBLE_EQ(v.lpNormInf(), 4);
    EXPECT_EQ(NVRMatrixDouble().norm(), 0);
    EXPECT_EQ(NVRMatrixDouble().lpNorm1(), 0);
    EXPECT_EQ(NVRMatrixDouble().lpNormInf(), 0);

    EXPECT_TRUE(NVRMatrixDouble().isSquare());
    EXPECT_TRUE(NVRMatrixDouble(0, 3).isEmpty());
    // A non-square matrix answers the predicates instead of throwing: it counts as singular and as
    // not positive definite, whereas trace above raises an error for the same shape.
    EXPECT_TRUE(NVRMatrixDouble(2, 3).isSingular(1e-10));
    EXPECT_TRUE(NVRMatrixDouble({{1, 2}, {2, 4}}).isSingular(1e-10));
    EXPECT_FALSE(a.isSingular(1e-10));
    EXPECT_FALSE(NVRMatrixDouble(2, 3).isPositiveDefinite());
    EXPECT_TRUE(spdS().isPositiveDefinite());
    // Symmetric with a positive diagonal, yet its eigenvalues are 3 and -1, so looking at the
    // diagonal would not be enough.
    EXPECT_FALSE(NVRMatrixDouble({{1, 2}, {2, 1}}).isPositiveDefinite());
    EXPECT_TRUE(NVRMatrixDouble().isPositiveDefinite());
}

TEST(MatrixLinearAlgebra, DeterminantInverseSolveAgainstNumpy)
{
    const NVRMatrixDouble a({{1, 2}, {3, 4}});
    EXPECT_NEAR(a.determinant(), -2, 1e-12);
    expectNear(a.inverse(), {{-2, 1}, {1.5, -0.5}});

    const NVRMatrixDouble big = sampleA();
    // An absolute 1e-9 on a value near 1035 is about 1e-12 relative.
    EXPECT_NEAR(big.determinant(), 1034.9999999999998, 1e-9);
    expectNear(big.inverse(),
               {{0.19227053140096617, 0.1285024154589372, -0.010628019323671498,
                 -0.12367149758454109},
                {-0.06280193236714976, 0.16908212560386474, 0.03864734299516908,
                 -0.0048309178743961316},
                {-0.030917874396135248, -0.0859903381642512, 0.157487922705314,
                 0.10531400966183577},
                {0.045410628019323676, -0.029951690821256042, -0.01256038647342995,
                 0.12657004830917876}});
    const NVRMatrixDouble b({{1}, {2}, {3}, {4}});
    expectNear(big.solve(b), {{-0.07729468599033826},
                              {0.37198067632850235},
                              {0.6908212560386473},
                              {0.4541062801932368}});
    expectNear(NVRMatrixDouble({{2, 0}, {0, 4}}).solve(NVRMatrixDouble({{2}, {4}})), {{1}, {1}});
}

TEST(MatrixLinearAlgebra, SingularAndBadOperands)
{
    // Elimination leaves 4 - 2 * 2 = 0 with no rounding, so the determinant can be compared with
    // exactly 0.
    const NVRMatrixDouble singular({{1, 2}, {2, 4}});
    EXPECT_EQ(singular.determinant(), 0);
    EXPECT_EQ(thrownText([&] { singular.inverse(); }), "Matrix is singular to working precision");
    // A singular system still gets a finite (basic) solution.
    NVRMatrixDouble x = singular.solve(NVRMatrixDouble({{1}, {2}}));
    EXPECT_TRUE(x.eigen().allFinite());
    // The right side equals the first column of the matrix, so an exact solution exists and the
    // residual can be near zero. A right side outside the column space would leave a residual
    // whatever the solver did.
    EXPECT_NEAR(maxAbsDiff(singular * x, NVRMatrixDouble({{1}, {2}})), 0, 1e-12);

    // A 0 x 3 matrix has no elements but is still not square, so it throws, while the 0 x 0 matrix
    // has determinant 1.
    EXPECT_EQ(thrownText([] { NVRMatrixDouble(0, 3).determinant(); }),
              "Matrix must be square for determinant");
    EXPECT_EQ(thrownText([] { NVRMatrixDouble(2, 3).inverse(); }),
              "Matrix must be square for inverse");
    // The two solve cases break one rule each: here the matrix is square but the row counts
    // differ, next the row counts agree but the matrix is not square.
    EXPECT_EQ(thrownText([] { NVRMatrixDouble::identity(2).solve(NVRMatrixDouble(3, 1)); }),
              "Matrix dimensions incompatible for solve");
    EXPECT_EQ(thrownText([] { NVRMatrixDouble(2, 3).solve(NVRMatrixDouble(2, 1)); }),
              "Matrix must be square for solve");
    EXPECT_EQ(thrownText([] { NVRMatrixDouble(3, 1).leastSquares(NVRMatrixDouble(2, 1)); }),
              "Matrix dimensions incompatible for least squares");
    EXPECT_EQ(thrownText([] { NVRMatrixDouble(2, 3).conditionNumber(); }),
              "Matrix must be square for condition number");
    EXPECT_EQ(thrownText([] { NVRMatrixDouble(2, 3).eigenvalues(); }),
              "Matrix must be square for eig");
    EXPECT_EQ(thrownText([] { NVRMatrixDouble(2, 3).lu(); }),
              "Matrix must be square for LU decomposition");
    EXPECT_EQ(thrownText([] { NVRMatrixDouble(2, 3).cholesky(); }),
              "Matrix must be square for Cholesky decomposition");
}

// The empty matrix gets the standard answers (numpy: det 1.0, inv/eigvals/
// cholesky empty, pinv(zeros((0,3))) of shape (3,0), lstsq of zeros((0,3))
// three zeros, qr/svd of zeros((3,0)) with Q = U = eye(3)).
TEST(MatrixLinearAlgebra, EmptyMatrixStandardAnswers)
{
    const NVRMatrixDouble e;
    EXPECT_EQ(e.trace(), 0);
    EXPECT_EQ(e.determinant(), 1);
    EXPECT_TRUE(e.inverse().isEmpty());
    EXPECT_EQ(e.rank(), 0);
    EXPECT_EQ(NVRMatrixDouble(0, 3).rank(), 0);
    EXPECT_EQ(e.conditionNumber(), 0);
    EXPECT_TRUE(e.eigenvaluesComplex().empty());
    EXPECT_TRUE(e.eigenvalues().first.isEmpty());
    // The result takes its rows from the matrix and its columns from the right side, so the 2
    // survives even with no elements.
    const NVRMatrixDouble x = e.solve(NVRMatrixDouble(0, 2));
    EXPECT_EQ(x.rows(), 0);
    EXPECT_EQ(x.cols(), 2);
    // With no equations every vector fits, and the minimum-norm one is zero. A zero sum of
    // absolute values proves that all three entries are 0.
    const NVRMatrixDouble ls = NVRMatrixDouble(0, 3).leastSquares(NVRMatrixDouble(0, 1));
    EXPECT_EQ(ls.rows(), 3);
    EXPECT_EQ(ls.cols(), 1);
    EXPECT_EQ(ls.eigen().cwiseAbs().sum(), 0);
    const NVRMatrixDouble p = NVRMatrixDouble(0, 3).pseudoInverse();
    EXPECT_EQ(p.rows(), 3);
    EXPECT_EQ(p.cols(), 0);
    const MatrixTripleResult lu = e.lu();
    EXPECT_TRUE(lu.ok && lu.first.isEmpty() && lu.second.isEmpty() && lu.third.isEmpty());
    const CholeskyResult chol = e.cholesky();
    EXPECT_TRUE(chol.ok && chol.factor.isEmpty());
    // Q is the full 3 x 3 identity here. The thin rule that applies to a non-empty tall matrix,
    // min(rows, cols) columns, would give it none.
    const MatrixPairResult qr = NVRMatrixDouble(3, 0).qr();
    ASSERT_TRUE(qr.ok);
    expectNear(qr.first, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    EXPECT_EQ(qr.second.rows(), 3);
    EXPECT_EQ(qr.second.cols(), 0);
    const MatrixTripleResult svd = NVRMatrixDouble(3, 0).svd();
    ASSERT_TRUE(svd.ok);
    expectNear(svd.first, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    EXPECT_EQ(svd.second.rows(), 3);
    EXPECT_EQ(svd.second.cols(), 0);
    EXPECT_TRUE(svd.third.isEmpty());
    // Both outputs start with a non-zero size, so finding them empty afterwards proves that the
    // call resizes them rather than leaving them alone.
    Eigen::VectorXcd values(2);
    Eigen::MatrixXcd vectors(2, 2);
    e.complexEigen(&values, &vectors);
    EXPECT_EQ(values.size(), 0);
    EXPECT_EQ(vectors.size(), 0);
}

TEST(MatrixLinearAlgebra, LeastSquaresPseudoInverseRankCondition)
{
    // Fitting one constant to 1, 2, 3 gives their mean, 2.
    expectNear(NVRMatrixDouble({{1}, {1}, {1}}).leastSquares(NVRMatrixDouble({{1}, {2}, {3}})),
               {{2}});
    expectNear(tallR().leastSquares(NVRMatrixDouble({{1}, {2}, {2}, {5}})),
               {{1.4794520547945138}, {-4.767123287671232}, {3.0684931506849367}}, 1e-11);
    // Wide system: the minimum-norm solution.
    expectNear(NVRMatrixDouble({{1, 2, 3}, {4, 5, 6}}).leastSquares(NVRMatrixDouble({{1}, {1}})),
               {{-0.5}, {0}, {0.5}}, 1e-12);

    expectNear(NVRMatrixDouble({{1, 0}, {0, 0}}).pseudoInverse(), {{1, 0}, {0, 0}});
    // For a single row the pseudoinverse is the transpose over the squared norm: 3 / 25 = 0.12 and
    // 4 / 25 = 0.16.
    expectNear(NVRMatrixDouble({{3, 4}}).pseudoInverse(), {{0.12}, {0.16}});
    expectNear(tallR().pseudoInverse(),
               {{-0.7945205479452061, -0.05479452054794495, 0.23287671232876714,
                 0.38356164383561586},
                {-0.32876712328767105, 0.287671232876713, 0.027397260273972227,
                 -1.0136986301369868},
                {0.8150684931506852, -0.15068493150685003, -0.10958904109589006,
                 0.5547945205479462}},
               1e-11);

    EXPECT_EQ(NVRMatrixDouble({{1, 2}, {3, 4}}).rank(), 2);
    EXPECT_EQ(NVRMatrixDouble({{1, 2}, {2, 4}}).rank(), 1);
    EXPECT_EQ(NVRMatrixDouble({{1, 2, 3}, {2, 4, 6}, {1, 1, 1}}).rank(), 2);
    EXPECT_EQ(tallR().rank(), 3);
    EXPECT_EQ(NVRMatrixDouble(2, 2).rank(), 0);

    // The smallest singular value is 0, and the ratio is reported as infinity rather than as an
    // error.
    EXPECT_EQ(NVRMatrixDouble({{1, 0}, {0, 0}}).conditionNumber(), kInf);
    EXPECT_NEAR(NVRMatrixDouble::diag({2, 1}).conditionNumber(), 2, 1e-14);
    // This is the ratio of the largest to the smallest singular value listed in the decomposition
    // test, 9.1034 / 3.2117.
    EXPECT_NEAR(sampleA().conditionNumber(), 2.8344697945551984, 1e-12);
    EXPECT_NEAR(spdS().conditionNumber(), 2.967102973712462, 1e-12);
    // The 2-norm condition of a uniformly scaled identity is 1, however small.
    EXPECT_NEAR((NVRMatrixDouble::identity(2) * 1e-16).conditionNumber(), 1.0, 1e-12);
    EXPECT_THROW(NVRMatrixDouble({{kNaN, 1}, {1, 1}}).rank(), std::runtime_error);
}

TEST(MatrixLinearAlgebra, EigenvaluesWithImaginaryParts)
{
    auto [v, d] = NVRMatrixDouble::diag({2, 3}).eigenvalues();
    expectNear(d, {{2, 0}, {0, 3}});
    expectNear(v, {{1, 0}, {0, 1}});

    const NVRMatrixDouble rotation({{0, -1}, {1, 0}});
    // The eigenvalues are +i and -i, and this form returns real parts only, hence the zero
    // diagonal. Callers that need the imaginary parts must use eigenvaluesComplex.
    auto rd = rotation.eigenvalues().second;
    expectNear(rd, {{0, 0}, {0, 0}});
    std::vector<std::complex<double>> z = rotation.eigenvaluesComplex();
    ASSERT_EQ(z.size(), 2u);
    auto byImag = [](auto a, auto b) { return a.imag() > b.imag(); };
    std::sort(z.begin(), z.end(), byImag);
    EXPECT_NEAR(z[0].real(), 0, 1e-14);
    EXPECT_NEAR(z[0].imag(), 1, 1e-14);
    EXPECT_NEAR(z[1].imag(), -1, 1e-14);

    // numpy: 3.5077 +- 2.5463i, 6.4699, 8.5147 (sorted here by real, then imaginary part)
    std::vector<std::complex<double>> w = sampleA().eigenvaluesComplex();
    // Real parts within 1e-9 count as equal, so rounding in a conjugate pair cannot decide its
    // order and the imaginary part does. The other real parts lie far apart, which keeps the
    // ordering consistent for these values.
    std::sort(w.begin(), w.end(), [](auto a, auto b) {
        return a.real() < b.real() - 1e-9 || (std::abs(a.real() - b.real()) <= 1e-9
                                               && a.imag() > b.imag());
    });
    const std::vector<std::complex<double>> expected = {
        {3.5077196227490983, 2.546313311191033}, {3.5077196227490983, -2.546313311191033},
        {6.4698571402347484, 0}, {8.514703614267075, 0}};
    ASSERT_EQ(w.size(), expected.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        EXPECT_NEAR(w[i].real(), expected[i].real(), 1e-11);
        EXPECT_NEAR(w[i].imag(), expected[i].imag(), 1e-11);
    }

    // Real eigenpairs satisfy A v = lambda v column by column.
    const NVRMatrixDouble s = spdS();
    // The pair holds the vectors first and a diagonal matrix of values second. Multiplying by that
    // diagonal on the right scales column j by its own eigenvalue.
    auto [sv, sd] = s.eigenvalues();
    EXPECT_LT(maxAbsDiff(s * sv, sv * sd), 1e-12);
}

TEST(MatrixDecompositions, LuQrSvdCholesky)
{
    // The first pivot is 0, so the rows must be exchanged. The exchange is recorded in the third
    // result, leaving both factors as the identity.
    MatrixTripleResult swap = NVRMatrixDouble({{0, 1}, {1, 0}}).lu();
    ASSERT_TRUE(swap.ok);
    expectNear(swap.first, {{1, 0}, {0, 1}});
    expectNear(swap.second, {{1, 0}, {0, 1}});
    expectNear(swap.third, {{0, 1}, {1, 0}});

    const NVRMatrixDouble a = sampleA();
    MatrixTripleResult lu = a.lu();
    ASSERT_TRUE(lu.ok);
    // The permutation belongs on the left of A: P * A = L * U, not A = P * L * U.
    EXPECT_LT(maxAbsDiff(lu.third * a, lu.first * lu.second), 1e-12);
    // The unit diagonal and the zeros outside each triangle are compared exactly, because they are
    // structure and not computed values.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lu.first(i, i), 1.0);
        for (int j = i + 1; j < 4; ++j) {
            EXPECT_EQ(lu.first(i, j), 0.0);
            EXPECT_EQ(lu.second(j, i), 0.0);
        }
    }

    MatrixPairResult tall = tallR().qr();
    ASSERT_TRUE(tall.ok);
    EXPECT_EQ(tall.first.rows(), 4);
    EXPECT_EQ(tall.first.cols(), 3);
    EXPECT_EQ(tall.second.rows(), 3);
    EXPECT_EQ(tall.second.cols(), 3);
    EXPECT_LT(maxAbsDiff(tall.first * tall.second, tallR()), 1e-12);
    // Only this order gives the identity: Q is 4 x 3, so Q * Q' has rank 3 and cannot be the 4 x 4
    // identity.
    EXPECT_LT(maxAbsDiff(tall.first.transpose() * tall.first, NVRMatrixDouble::identity(3)),
              1e-12);
    MatrixPairResult wide = NVRMatrixDouble({{1, 2, 3}, {4, 5, 6}}).qr();
    EXPECT_EQ(wide.first.rows(), 2);
    EXPECT_EQ(wide.first.cols(), 2);
    EXPECT_EQ(wide.second.rows(), 2);
    EXPECT_EQ(wide.second.cols(), 3);
    EXPECT_EQ(wide.second(1, 0), 0.0);

    const NVRMatrixDouble m = NVRMatrixDouble({{1, 2}, {3, 4}, {5, 7}});
    MatrixTripleResult svd = m.svd();
    ASSERT_TRUE(svd.ok);
    // The factors are full, not thin: U is 3 x 3 and the middle factor has the shape of the input.
    // The third result is V itself, so rebuilding the matrix needs its transpose.
    EXPECT_EQ(svd.first.rows(), 3);
    EXPECT_EQ(svd.first.cols(), 3);
    EXPECT_EQ(svd.second.rows(), 3);
    EXPECT_EQ(svd.second.cols(), 2);
    EXPECT_EQ(svd.third.rows(), 2);
    EXPECT_LT(maxAbsDiff(svd.first * svd.second * svd.third.transpose(), m), 1e-12);
    MatrixTripleResult svdA = a.svd();
    const std::vector<double> numpySigma = {9.10344129004647, 6.474195596069437,
                                            5.46783216804866, 3.211691056836623};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(svdA.second(i, i), numpySigma[static_cast<std::size_t>(i)], 1e-12);

    // Worked by hand: sqrt(4) = 2, then 2 / 2 = 1, then sqrt(3 - 1 * 1) = sqrt(2).
    CholeskyResult chol = NVRMatrixDouble({{4, 2}, {2, 3}}).cholesky();
    ASSERT_TRUE(chol.ok);
    expectNear(chol.factor, {{2, 0}, {1, std::sqrt(2.0)}});
    CholeskyResult chol3 = spdS().cholesky();
    expectNear(chol3.factor, {{2, 0, 0}, {1, 2, 0}, {0.25, 0.375, 1.6723860200324565}});
    // The second pivot would be 1 - 2 * 2 = -3. Failure is reported through ok with an empty
    // factor, not by an exception, so callers must test ok first.
    CholeskyResult notPd = NVRMatrixDouble({{1, 2}, {2, 1}}).cholesky();
    EXPECT_FALSE(notPd.ok);
    EXPECT_EQ(notPd.factor.rows(), 0);
}

// Large enough for the factor and the inverse to run on a worker in one
// call. A(i, j) = sin(i + 2j) + 300 (i == j), 0-based; the values are
// numpy.linalg.inv's.
TEST(MatrixLinearAlgebra, LargeInverseAgainstNumpy)
{
    // A const int with a constant initialiser can be read inside the captureless lambda further
    // down; a run-time value would need a capture.
    const int n = 300;
    NVRMatrixDouble a(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            a(i, j) = std::sin(double(i) + 2.0 * j) + (i == j ? double(n) : 0.0);
    const NVRMatrixDouble x = a.inverse();
    // The diagonal of 300 dominates, so diagonal entries of the inverse lie near 1 / 300. The
    // tolerance of 1e-17 is about 3e-15 relative to them.
    EXPECT_NEAR(x(0, 0), 0.0033333165251493825, 1e-17);
    EXPECT_NEAR(x(17, 250), -1.0902570358898238e-05, 1e-18);
    EXPECT_NEAR(x(299, 3), 2.9515948117771487e-06, 1e-18);
    EXPECT_NEAR(x(150, 150), 0.0033409138459862373, 1e-17);
    EXPECT_LT(maxAbsDiff(a * x, NVRMatrixDouble::identity(n)), 1e-13);

    // An exact zero pivot, and a NaN that goes through as a number.
    EXPECT_EQ(thrownText([] { NVRMatrixDouble(n, n, 1.0).inverse(); }), "Matrix is singular to working precision");
    // The NaN goes into a copy at (5, 7) and is looked for at (7, 5), the mirrored position in the
    // inverse. The call has to return rather than report a singular matrix.
    NVRMatrixDouble withNan = a;
    withNan(5, 7) = kNaN;
    const NVRMatrixDouble y = withNan.inverse();
    EXPECT_TRUE(std::isnan(y(7, 5)));
}

// A matrix with no dominant diagonal (condition number about 1.5e3):
// A(i, j) = sin(i + 2 j^2 / n + i j / 2), 0-based. The values are
// numpy.linalg.inv's, to 1e-12 of the largest entry.
TEST(MatrixLinearAlgebra, GeneralInverseAgainstNumpy)
{
    const int n = 200;
    NVRMatrixDouble a(n, n);
    // The leading 2.0 makes the division by n a floating-point one: j = 15 gives 450 / 200 = 2.25,
    // where integers would give 2.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            a(i, j) = std::sin(double(i) + 2.0 * j * j / n + 0.5 * i * j);
    const NVRMatrixDouble x = a.inverse();
    // The bound scales with the largest entry of the inverse, not with the entry compared, so
    // small entries are held to the same absolute error, about 5.5e-12.
    const double tol = 1e-12 * 5.497770368048816;
    EXPECT_NEAR(x(0, 0), 0.2659406311825236, tol);
    EXPECT_NEAR(x(17, 150), 0.5756485940735299, tol);
    EXPECT_NEAR(x(199, 3), -0.02038988238689884, tol);
    EXPECT_NEAR(x(100, 100), 0.029954238084666518, tol);
    EXPECT_NEAR(x.eigen().cwiseAbs().maxCoeff(), 5.497770368048816, tol);
}

TEST(MatrixLinearAlgebra, LargerSystemsStayAccurate)
{
    NVRMatrixDouble::setRandomSeed(7);
    const int n = 120;
    // Adding n times the identity to entries of order 1 keeps the matrix well away from singular,
    // which the full rank and the tight residuals below rely on. The matrix is drawn before the
    // right side, so swapping the two lines changes both.
    NVRMatrixDouble a = NVRMatrixDouble::randn(n, n) + NVRMatrixDouble::identity(n) * double(n);
    NVRMatrixDouble b = NVRMatrixDouble::randn(n, 2);
    NVRMatrixDouble x = a.solve(b);
    EXPECT_LT(maxAbsDiff(a * x, b), 1e-10);
    EXPECT_LT(maxAbsDiff(a * a.inverse(), NVRMatrixDouble::identity(n)), 1e-12);
    // The divide-and-conquer path agrees with its own reconstruction.
    MatrixTripleResult svd = a.svd();
    EXPECT_LT(maxAbsDiff(svd.first * svd.second * svd.third.transpose(), a), 1e-9);
    EXPECT_EQ(a.rank(), n);
    // For an invertible matrix the pseudoinverse is the inverse, so the two results must agree.
    EXPECT_LT(maxAbsDiff(a.pseudoInverse(), a.inverse()), 1e-12);
}

// A transpose tile by tile over the cores is Eigen's, element for element,
// for every shape: tiles cut at the edges, a row, a column, shapes on both
// sides of the size the tiles start from.
TEST(MatrixArithmetic, TiledTransposeIsTheTranspose)
{
    // 255 x 255 is 65025 elements and 256 x 256 is 65536. 1031 and 997 are primes, so no tile side
    // above 1 divides either evenly.
    const std::vector<std::pair<int, int>> shapes{{255, 255}, {256, 256}, {257, 300}, {1000, 70}, {70, 1000},
                                                  {3, 200000}, {200000, 3}, {1, 300000}, {300000, 1}, {1031, 997}};
    for (const auto& [rows, cols] : shapes) {
        Eigen::MatrixXd a(rows, cols);
        // Each element gets a different, exactly representable value, so one element in the wrong
        // place breaks the exact comparison below.
        for (Eigen::Index k = 0; k < a.size(); ++k)
            a.data()[k] = double(k) * 0.5 - 7.0;
        const NVRMatrixDouble t = NVRMatrixDouble(a).transpose();
        // The shape is asserted first because Eigen's comparison requires equal sizes.
        ASSERT_EQ(t.rows(), cols);
        ASSERT_EQ(t.cols(), rows);
        EXPECT_TRUE(t.eigen() == a.transpose()) << rows << " x " << cols;
    }
}

TEST(MatrixArithmetic, LargeTransposeStopsOnCtrlC)
{
    const NVRMatrixDouble a(Eigen::MatrixXd::Ones(2000, 2000));
    // The request is pending before the call, so the transpose must notice it by itself. Once it
    // is cleared, the same matrix transposes normally, which shows that the stop leaves nothing
    // behind.
    NVRExpressionEvaluator::requestInterrupt();
    EXPECT_THROW(a.transpose(), InterruptPoll::Stopped);
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_EQ(a.transpose().rows(), 2000);
}
