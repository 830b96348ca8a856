// Decompositions and solvers through LAPACK, against numpy/scipy values of
// the same matrices and against the identities each factorisation satisfies.
#include "core/NVRMatrixDouble.h"
#include "core/NVRMatrixDoubleLapack.h"

#include <gtest/gtest.h>

#include <lapacke.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// M and S of the numpy calls quoted in each test.
NVRMatrixDouble matrixM()
{
    return NVRMatrixDouble({{4, -2, 1}, {3, 6, -4}, {2, 1, 8}});
}

NVRMatrixDouble matrixS()
{
    return NVRMatrixDouble({{4, 2, 0.4}, {2, 5, 1}, {0.4, 1, 3}});
}

// Column-major values of a numpy array (a.flatten(order='F')).
void expectColumnMajor(const NVRMatrixDouble& m, const std::vector<double>& expected, double tol)
{
    ASSERT_EQ(static_cast<std::size_t>(m.numel()), expected.size());
    const std::vector<double> got = m.toStdVector();
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_NEAR(got[k], expected[k], tol) << "element " << k + 1;
}

double maxAbsDiff(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    return (a.eigen() - b.eigen()).cwiseAbs().maxCoeff();
}

NVRMatrixDouble randomMatrix(int n, unsigned seed)
{
    NVRMatrixDouble::setRandomSeed(seed);
    return NVRMatrixDouble::randn(n, n) * (1.0 / std::sqrt(double(n))) + NVRMatrixDouble::identity(n) * 2.0;
}

} // namespace

TEST(MatrixLapack, DeterminantInverseSolveMatchNumpy)
{
    // np.linalg.det(M), np.linalg.inv(M), np.linalg.solve(M, [1, 2, 3])
    EXPECT_NEAR(matrixM().determinant(), 262.99999999999983, 1e-12);
    expectColumnMajor(matrixM().inverse(),
                      {0.19771863117870722, -0.12167300380228137, -0.03422053231939164, 0.06463878326996197,
                       0.11406844106463877, -0.03041825095057035, 0.00760456273764259, 0.07224334600760458,
                       0.1140684410646388},
                      1e-15);
    expectColumnMajor(matrixM().solve(NVRMatrixDouble({{1}, {2}, {3}})),
                      {0.34980988593155893, 0.3231939163498099, 0.24714828897338403}, 1e-15);
    // A row swap flips the sign: det([0 1; 1 0]) = -1.
    EXPECT_EQ(NVRMatrixDouble({{0, 1}, {1, 0}}).determinant(), -1.0);
    // NaN goes through as a number.
    EXPECT_TRUE(std::isnan(NVRMatrixDouble({{std::nan(""), 1}, {1, 1}}).determinant()));
}

TEST(MatrixLapack, LeastSquaresMatchNumpy)
{
    // np.linalg.lstsq([[1, 2], [3, 4], [5, 7]], [1, 2, 4], rcond=None)[0]
    const NVRMatrixDouble t({{1, 2}, {3, 4}, {5, 7}});
    expectColumnMajor(t.leastSquares(NVRMatrixDouble({{1}, {2}, {4}})), {0.07142857142857093, 0.5000000000000003},
                      1e-13);
}

TEST(MatrixLapack, DecompositionsMatchNumpy)
{
    // np.linalg.svd(M, compute_uv=False)
    const MatrixTripleResult svd = matrixM().svd();
    ASSERT_TRUE(svd.ok);
    const double sigma[] = {9.385549506960281, 6.763656077603527, 4.1429961279603535};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(svd.second(i, i), sigma[i], 1e-13);
    // np.linalg.cholesky(S)
    const CholeskyResult chol = matrixS().cholesky();
    ASSERT_TRUE(chol.ok);
    expectColumnMajor(chol.factor, {2, 1, 0.2, 0, 2, 0.4, 0, 0, 1.6733200530681511}, 1e-15);
    // np.linalg.qr(M): the same Householder signs as dgeqrf.
    const MatrixPairResult qr = matrixM().qr();
    ASSERT_TRUE(qr.ok);
    expectColumnMajor(qr.first,
                      {-0.7427813527082077, -0.5570860145311557, -0.3713906763541038, 0.608903851479425,
                       -0.7927238821147231, -0.02872187978676533, -0.2784097012003857, -0.24747528995589846,
                       0.928032337334619},
                      1e-14);
    expectColumnMajor(qr.second,
                      {-5.385164807134504, 0, 0, -2.2283440581246223, -6.002872875433952, 0, -1.4855627054164153,
                       3.5500243416441943, 8.13575015730016},
                      1e-14);
    // P, L, U = scipy.linalg.lu(M); our P is P.T (P A = L U).
    const MatrixTripleResult lu = matrixM().lu();
    ASSERT_TRUE(lu.ok);
    expectColumnMajor(lu.first, {1, 0.75, 0.5, 0, 1, 0.26666666666666666, 0, 0, 1}, 1e-15);
    expectColumnMajor(lu.second, {4, 0, 0, -2, 7.5, 0, 1, -4.75, 8.766666666666666}, 1e-14);
    expectColumnMajor(lu.third, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0);
}

TEST(MatrixLapack, EigenvaluesMatchNumpy)
{
    // np.linalg.eigvals(M): a complex pair and a real value.
    std::vector<std::complex<double>> w = matrixM().eigenvaluesComplex();
    ASSERT_EQ(w.size(), 3u);
    std::sort(w.begin(), w.end(), [](auto a, auto b) {
        return a.real() != b.real() ? a.real() < b.real() : a.imag() < b.imag();
    });
    EXPECT_NEAR(w[0].real(), 4.810030296148609, 1e-13);
    EXPECT_NEAR(w[0].imag(), -2.8719477168382688, 1e-13);
    EXPECT_NEAR(w[1].imag(), 2.8719477168382688, 1e-13);
    EXPECT_NEAR(w[2].real(), 8.379939407702794, 1e-13);
    EXPECT_EQ(w[2].imag(), 0.0);
    // np.linalg.eigvalsh(S): ascending, with orthonormal vectors.
    Eigen::VectorXcd values;
    Eigen::MatrixXcd vectors;
    matrixS().complexEigen(&values, &vectors);
    const double expected[] = {2.256472221147988, 2.901971219300918, 6.841556559551096};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(values(i).real(), expected[i], 1e-13);
    const Eigen::MatrixXd v = vectors.real();
    EXPECT_LT((v.transpose() * v - Eigen::MatrixXd::Identity(3, 3)).cwiseAbs().maxCoeff(), 1e-14);
}

TEST(MatrixLapack, ComplexEigenvectorsSatisfyTheirEquation)
{
    const NVRMatrixDouble m = matrixM();
    Eigen::VectorXcd values;
    Eigen::MatrixXcd vectors;
    m.complexEigen(&values, &vectors);
    const Eigen::MatrixXcd a = m.eigen().cast<std::complex<double>>();
    for (int j = 0; j < 3; ++j) {
        EXPECT_LT((a * vectors.col(j) - values(j) * vectors.col(j)).norm(), 1e-12) << "pair " << j;
        EXPECT_NEAR(vectors.col(j).norm(), 1.0, 1e-14) << "pair " << j;
    }
}

// The vectors as real and imaginary parts are the complex vectors' parts
// bit for bit: real columns and pairs mixed (M, a random matrix), every
// vector real (S, symmetric), and no imaginary part at all for those.
TEST(MatrixLapack, EigenvectorPartsAreTheComplexVectorsBitForBit)
{
    for (const NVRMatrixDouble& m : {matrixM(), matrixS(), randomMatrix(40, 7)}) {
        Eigen::VectorXcd values;
        Eigen::MatrixXcd vectors;
        m.complexEigen(&values, &vectors);
        Eigen::VectorXcd partValues;
        Eigen::MatrixXd re;
        Eigen::MatrixXd im;
        m.complexEigen(&partValues, &re, &im);
        EXPECT_TRUE(partValues == values);
        EXPECT_TRUE(re == vectors.real());
        if (im.size() == 0)
            EXPECT_TRUE((vectors.imag().array() == 0.0).all());
        else
            EXPECT_TRUE(im == vectors.imag());
    }
}

TEST(MatrixLapack, FactorsRebuildALargerMatrix)
{
    const NVRMatrixDouble a = randomMatrix(150, 7);
    const MatrixTripleResult svd = a.svd();
    ASSERT_TRUE(svd.ok);
    EXPECT_LT(maxAbsDiff(svd.first * svd.second * svd.third.transpose(), a), 1e-12);
    const MatrixPairResult qr = a.qr();
    ASSERT_TRUE(qr.ok);
    EXPECT_LT(maxAbsDiff(qr.first * qr.second, a), 1e-12);
    const MatrixTripleResult lu = a.lu();
    ASSERT_TRUE(lu.ok);
    EXPECT_LT(maxAbsDiff(lu.third * a, lu.first * lu.second), 1e-12);
    EXPECT_LT(maxAbsDiff(a * a.inverse(), NVRMatrixDouble::identity(150)), 1e-12);
    const NVRMatrixDouble spd = a.transpose() * a + NVRMatrixDouble::identity(150);
    const CholeskyResult chol = spd.cholesky();
    ASSERT_TRUE(chol.ok);
    EXPECT_LT(maxAbsDiff(chol.factor * chol.factor.transpose(), spd), 1e-11);
    EXPECT_FALSE((a * -1.0).cholesky().ok);
}

// Q and R of sizes whose factor and Q are formed on the worker Ctrl+C can
// leave (wide, tall and square): Q's columns orthonormal, R upper
// triangular with exact zeros, Q * R = A.
TEST(MatrixLapack, QrRebuildsMatricesFactoredApart)
{
    struct Case {
        int rows, cols;
    };
    for (const Case c : {Case{300, 400}, Case{400, 300}, Case{350, 350}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols));
        NVRMatrixDouble::setRandomSeed(3);
        const Eigen::MatrixXd a = NVRMatrixDouble::random(c.rows, c.cols, 0.0, 1.0).eigen();
        Eigen::MatrixXd q, r;
        ASSERT_TRUE(NVRMatrixDoubleLapack::qr(a, &q, &r));
        const int k = std::min(c.rows, c.cols);
        ASSERT_EQ(q.rows(), c.rows);
        ASSERT_EQ(q.cols(), k);
        ASSERT_EQ(r.rows(), k);
        ASSERT_EQ(r.cols(), c.cols);
        EXPECT_LT((q.transpose() * q - Eigen::MatrixXd::Identity(k, k)).cwiseAbs().maxCoeff(), 1e-13);
        EXPECT_TRUE((r.triangularView<Eigen::StrictlyLower>().toDenseMatrix().array() == 0.0).all());
        EXPECT_LT((q * r - a).cwiseAbs().maxCoeff(), 1e-12);
    }
}

// R of dpotrf through the lower factor of A', as chol(A) forms it.
bool upperCholesky(const NVRMatrixDouble& a, NVRMatrixDouble* r)
{
    Eigen::MatrixXd factor;
    if (!NVRMatrixDoubleLapack::upperCholesky(a.eigen(), &factor))
        return false;
    *r = NVRMatrixDouble(std::move(factor));
    return true;
}

TEST(MatrixLapack, UpperCholeskyReadsTheUpperTriangle)
{
    // np.linalg.cholesky(S).T
    NVRMatrixDouble r;
    ASSERT_TRUE(upperCholesky(matrixS(), &r));
    expectColumnMajor(r, {2, 0, 0, 1, 2, 0, 0.2, 0.4, 1.6733200530681511}, 1e-15);
    // Only the upper triangle is read: np.linalg.cholesky(np.triu(U) + np.triu(U, 1).T).T
    ASSERT_TRUE(upperCholesky(NVRMatrixDouble({{9, 3, 1}, {100, 5, 2}, {-7, -8, 4}}), &r));
    expectColumnMajor(r, {3, 0, 0, 1, 2, 0, 0.3333333333333333, 0.8333333333333334, 1.7873008824606014}, 1e-15);
}

// Sizes on both sides of the 32-element tiles the factor is moved in, odd
// and even (the tiles move two by two), and past the size whose moves go
// over the cores; the lower triangle of A holds other numbers, which chol
// does not read.
TEST(MatrixLapack, UpperCholeskyIsTheTransposedLowerFactorBitForBit)
{
    for (const int n : {1, 2, 3, 31, 32, 33, 64, 65, 257, 513}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        const NVRMatrixDouble a = randomMatrix(n, 11);
        const NVRMatrixDouble spd = a.transpose() * a + NVRMatrixDouble::identity(n);
        Eigen::MatrixXd withOtherLower = spd.eigen();
        withOtherLower.triangularView<Eigen::StrictlyLower>() = a.eigen().triangularView<Eigen::StrictlyLower>();
        NVRMatrixDouble upper;
        ASSERT_TRUE(upperCholesky(NVRMatrixDouble(withOtherLower), &upper));
        const CholeskyResult lower = spd.transpose().cholesky();
        ASSERT_TRUE(lower.ok);
        EXPECT_TRUE(upper.eigen() == lower.factor.transpose().eigen());
    }
}

// V is dgesdd's V' transposed, element for element: square, wide and tall,
// full and thin, odd sizes that end in part of a tile, and one large enough
// for its move to go over the cores.
TEST(MatrixLapack, SvdVectorsAreTheRoutinesOwnTransposed)
{
    struct Case {
        int rows, cols;
        NVRMatrixDoubleLapack::SvdVectors vectors;
    };
    const Case cases[] = {{70, 70, NVRMatrixDoubleLapack::SvdVectors::Full},
                          {41, 90, NVRMatrixDoubleLapack::SvdVectors::Full},
                          {90, 41, NVRMatrixDoubleLapack::SvdVectors::Full},
                          {41, 90, NVRMatrixDoubleLapack::SvdVectors::Thin},
                          {90, 41, NVRMatrixDoubleLapack::SvdVectors::Thin},
                          {530, 520, NVRMatrixDoubleLapack::SvdVectors::Full}};
    for (const Case& c : cases) {
        const bool full = c.vectors == NVRMatrixDoubleLapack::SvdVectors::Full;
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols) + (full ? " full" : " thin"));
        NVRMatrixDouble::setRandomSeed(5);
        const Eigen::MatrixXd a = NVRMatrixDouble::random(c.rows, c.cols, 0.0, 1.0).eigen();
        NVRMatrixDoubleLapack::Svd svd;
        ASSERT_TRUE(NVRMatrixDoubleLapack::svd(a, c.vectors, &svd));
        const int k = std::min(c.rows, c.cols);
        const int vtRows = full ? c.cols : k;
        Eigen::MatrixXd work = a;
        Eigen::VectorXd sigma(k);
        Eigen::MatrixXd u(c.rows, full ? c.rows : k);
        Eigen::MatrixXd vt(vtRows, c.cols);
        ASSERT_EQ(LAPACKE_dgesdd(LAPACK_COL_MAJOR, full ? 'A' : 'S', c.rows, c.cols, work.data(), c.rows, sigma.data(),
                                 u.data(), c.rows, vt.data(), vtRows),
                  0);
        EXPECT_TRUE(svd.sigma == sigma);
        EXPECT_TRUE(svd.v == vt.transpose());
    }
}

TEST(MatrixLapack, UpperCholeskyEdgeCases)
{
    NVRMatrixDouble r;
    ASSERT_TRUE(upperCholesky(NVRMatrixDouble({{6.25}}), &r));
    EXPECT_EQ(r.rows(), 1);
    EXPECT_EQ(r(0, 0), 2.5);
    EXPECT_FALSE(upperCholesky(NVRMatrixDouble({{-1}}), &r));
    EXPECT_FALSE(upperCholesky(NVRMatrixDouble({{1, 2}, {2, 1}}), &r));
    // Singular: a zero pivot is not positive definite.
    EXPECT_FALSE(upperCholesky(NVRMatrixDouble({{1, 1}, {1, 1}}), &r));
    // A NaN goes through dpotrf as it does in the lower factor of A'.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const NVRMatrixDouble withNan({{4, nan}, {nan, 5}});
    EXPECT_EQ(upperCholesky(withNan, &r), withNan.transpose().cholesky().ok);
}

// The LU factor reads whether its matrix is finite while copying it: a
// matrix small enough for one thread and a tall one copied over the cores
// (a tall one keeps dgetrf short), with one Inf or NaN at the first, a
// middle and the last element, or none.
TEST(MatrixLapack, LuFactorSaysWhetherItsMatrixIsFinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Eigen::MatrixXd small = randomMatrix(3, 5).eigen();
    const Eigen::MatrixXd tall = Eigen::MatrixXd::Random((1 << 18) + 7, 2);
    for (const Eigen::MatrixXd* base : {&small, &tall}) {
        const std::string size = std::to_string(base->rows()) + " x " + std::to_string(base->cols());
        NVRMatrixDoubleLapack::Lu lu;
        ASSERT_TRUE(NVRMatrixDoubleLapack::luFactor(*base, &lu));
        EXPECT_TRUE(lu.finiteInput) << size;
        EXPECT_EQ(lu.packed.rows(), base->rows());
        EXPECT_EQ(lu.packed.cols(), base->cols());
        for (const double bad : {inf, -inf, nan}) {
            for (const Eigen::Index at : {Eigen::Index(0), base->size() / 2 + 1, base->size() - 1}) {
                Eigen::MatrixXd m = *base;
                m.data()[at] = bad;
                ASSERT_TRUE(NVRMatrixDoubleLapack::luFactor(m, &lu));
                EXPECT_FALSE(lu.finiteInput) << size << ", " << bad << " at " << at;
            }
        }
        // Huge finite values stay finite.
        const Eigen::MatrixXd huge = *base / base->cwiseAbs().maxCoeff() * std::numeric_limits<double>::max();
        ASSERT_TRUE(NVRMatrixDoubleLapack::luFactor(huge, &lu));
        EXPECT_TRUE(lu.finiteInput) << size;
    }
}

// V comes out of dgesdd's V' tile by tile: every shape around the tile's
// side, thin and full, rebuilds its matrix with orthonormal columns of V.
TEST(MatrixLapack, SvdVectorsRebuildEveryShape)
{
    using Lapack = NVRMatrixDoubleLapack;
    const std::vector<std::pair<int, int>> shapes = {{1, 40}, {40, 1}, {31, 33}, {33, 31}, {45, 70}, {70, 45}, {64, 64}};
    for (const auto& [m, n] : shapes) {
        NVRMatrixDouble::setRandomSeed(unsigned(m * 100 + n));
        const Eigen::MatrixXd a = NVRMatrixDouble::randn(m, n).eigen();
        for (const Lapack::SvdVectors kind : {Lapack::SvdVectors::Thin, Lapack::SvdVectors::Full}) {
            const bool full = kind == Lapack::SvdVectors::Full;
            const std::string name = std::to_string(m) + " x " + std::to_string(n) + (full ? " full" : " thin");
            Lapack::Svd svd;
            ASSERT_TRUE(Lapack::svd(a, kind, &svd)) << name;
            EXPECT_TRUE(svd.finiteInput) << name;
            const Eigen::Index k = std::min(m, n);
            ASSERT_EQ(svd.v.rows(), n) << name;
            ASSERT_EQ(svd.v.cols(), full ? n : k) << name;
            const Eigen::MatrixXd vk = svd.v.leftCols(k);
            const Eigen::MatrixXd uk = svd.u.leftCols(k);
            EXPECT_LT((uk * svd.sigma.asDiagonal() * vk.transpose() - a).cwiseAbs().maxCoeff(), 1e-12) << name;
            EXPECT_LT((svd.v.transpose() * svd.v - Eigen::MatrixXd::Identity(svd.v.cols(), svd.v.cols()))
                          .cwiseAbs()
                          .maxCoeff(),
                      1e-12)
                << name;
        }
    }
}

// A matrix holding NaN or Inf is refused before dgesdd sees it, and says so.
TEST(MatrixLapack, SvdRefusesNonFiniteMatrices)
{
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        Eigen::MatrixXd a = Eigen::MatrixXd::Identity(5, 4);
        a(4, 3) = bad;
        NVRMatrixDoubleLapack::Svd svd;
        EXPECT_FALSE(NVRMatrixDoubleLapack::svd(a, NVRMatrixDoubleLapack::SvdVectors::None, &svd)) << bad;
        EXPECT_FALSE(svd.finiteInput) << bad;
        EXPECT_FALSE(NVRMatrixDouble(a).svd().ok) << bad;
        try {
            NVRMatrixDouble(a).rank();
            ADD_FAILURE() << "rank of a matrix holding " << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "SVD computation failed: matrix has NaN or Inf elements") << bad;
        }
    }
}
