/*
 * Runs factorisation and solver commands as typed text through the evaluator, then checks the
 * stored results with Eigen. A factorisation is multiplied back together and tested for its shape,
 * and values that the input fixes are compared with numbers from scipy or numpy. The
 * Decompositions fixture defines A and B before a test body starts; the body adds variables with
 * given and reads them back with var, so the statements that create a name have to run before it
 * is read. LdlFactors puts a table of symmetric matrices through the one-, two- and three-output
 * forms of ldl and compares the forms with each other.
 */
#include "LinalgTestSupport.h"

#include <ostream>

// Factors whose signs are free are checked by reconstruction and structure;
// Hessenberg entries against scipy.linalg.hessenberg up to sign.

namespace {

using namespace linalgtest;

class Decompositions : public EvaluatorFixture {
protected:
    // GoogleTest builds a new fixture object for each test and calls this first, so a test may
    // overwrite A or B without affecting the next one. A is square and nonsymmetric with one
    // complex eigenvalue pair; B is 3 by 2, so full and economy factors differ in size.
    void SetUp() override
    {
        given({"A = [4 -2 1 3; 3 6 -4 1; 2 1 8 -1; 1 5 2 7];", "B = [1 2; 3 4; 5 6];"});
    }
    // Evaluates its text as an expression, so it takes calls such as qr(B) or S(70, 70) as well as
    // plain names. A scalar answer is read as a 1 by 1 matrix, through (0, 0).
    Eigen::MatrixXd var(const char* name) { return valueOf(run(QString::fromLatin1(name))).eigen(); }
    // Allows nonzeros on the given number of subdiagonals: with below = 1, column 0 is checked
    // from row 2 down, which is the Hessenberg shape. The comparison with zero is exact, so
    // rounding residue left under the diagonal fails, and so does a NaN there.
    static bool upper(const Eigen::MatrixXd& m, int below = 0)
    {
        for (int j = 0; j < m.cols(); ++j)
            for (int i = j + 1 + below; i < m.rows(); ++i)
                if (m(i, j) != 0.0)
                    return false;
        return true;
    }
    // Compares Q'Q with an identity of Q's column count. For a tall Q this shows only that the
    // columns are orthonormal; a square Q is fully orthogonal.
    static bool orthogonal(const Eigen::MatrixXd& q)
    {
        return (q.transpose() * q - Eigen::MatrixXd::Identity(q.cols(), q.cols())).norm() < 1e-12;
    }
};

TEST_F(Decompositions, LuFactorsAPermutedMatrix)
{
    given({"[L, U, P] = lu(A);"});
    const Eigen::MatrixXd l = var("L");
    // The convention under test is P * A = L * U, with P applied to the rows of A.
    EXPECT_LT((var("P") * var("A") - l * var("U")).norm(), 1e-12);
    EXPECT_TRUE(upper(var("U")));
    // L is lower triangular exactly when its transpose is upper triangular, so one helper serves
    // both factors.
    EXPECT_TRUE(upper(l.transpose()));
    EXPECT_TRUE(l.diagonal().isOnes());
    // Taking the largest remaining entry of a column as pivot keeps each multiplier in L at 1 or
    // less in size.
    EXPECT_LE(l.cwiseAbs().maxCoeff(), 1.0);  // partial pivoting

    given({"[L2, U2, p] = lu(A, 'vector');"});
    const Eigen::MatrixXd p = var("p");
    // The 'vector' form answers a single row of 1-based row numbers. The loop below reads p(0, i),
    // so the shape is asserted first.
    ASSERT_EQ(p.rows(), 1);
    Eigen::MatrixXd permuted(4, 4);
    // Row i of the product L2 * U2 is row p(i) of A; an entry of 3 picks the row with Eigen index
    // 2.
    for (int i = 0; i < 4; ++i)
        permuted.row(i) = var("A").row(static_cast<int>(p(0, i)) - 1);
    EXPECT_LT((permuted - var("L2") * var("U2")).norm(), 1e-12);
}

TEST_F(Decompositions, QrFullAndEconomy)
{
    given({"[Q, R] = qr(B);"});
    EXPECT_EQ(var("Q").rows(), 3);
    EXPECT_EQ(var("Q").cols(), 3);
    EXPECT_TRUE(orthogonal(var("Q")));
    // R is 3 by 2 here, so its whole third row lies below the diagonal and must be exactly zero.
    EXPECT_TRUE(upper(var("R")));
    EXPECT_LT((var("Q") * var("R") - var("B")).norm(), 1e-12);
    // The second argument 0 asks for the economy form: Q0 keeps 2 columns and R0 shrinks to 2 by
    // 2, yet their product still gives all of B.
    given({"[Q0, R0] = qr(B, 0);"});
    EXPECT_EQ(var("Q0").cols(), 2);
    EXPECT_EQ(var("R0").rows(), 2);
    EXPECT_LT((var("Q0") * var("R0") - var("B")).norm(), 1e-12);
    // one output shows R
    EXPECT_EQ(var("qr(B)").rows(), 3);
    EXPECT_TRUE(upper(var("qr(B)")));
}

TEST_F(Decompositions, SvdReconstructs)
{
    given({"[U, S, V] = svd(B);"});
    // S has the shape of B rather than being square, which makes U 3 by 3 and V 2 by 2 in the
    // product below.
    EXPECT_EQ(var("S").rows(), 3);
    EXPECT_EQ(var("S").cols(), 2);
    EXPECT_TRUE(orthogonal(var("U")));
    EXPECT_TRUE(orthogonal(var("V")));
    EXPECT_LT((var("U") * var("S") * var("V").transpose() - var("B")).norm(), 1e-12);
}

TEST_F(Decompositions, CholeskyUpperFactor)
{
    // A is nonsingular, so A' * A is symmetric positive definite, as a Cholesky factorisation
    // requires.
    given({"M = A' * A;", "R = chol(M);"});
    EXPECT_TRUE(upper(var("R")));
    EXPECT_LT((var("R").transpose() * var("R") - var("M")).norm(), 1e-10);
}

// scipy.linalg.hessenberg([[4,1,2,3],[1,5,1,2],[2,1,6,1],[3,2,1,7]])
TEST_F(Decompositions, HessenbergMatchesUpToSigns)
{
    given({"H0 = [4 1 2 3; 1 5 1 2; 2 1 6 1; 3 2 1 7];", "[P, H] = hess(H0);"});
    const Eigen::MatrixXd h = var("H");
    EXPECT_TRUE(upper(h, 1));
    EXPECT_TRUE(orthogonal(var("P")));
    EXPECT_LT((var("P") * h * var("P").transpose() - var("H0")).norm(), 1e-12);
    const Eigen::MatrixXd expected = (Eigen::MatrixXd(4, 4) << 4.0, -3.7416573867739418, 0, 0,
                                      -3.7416573867739413, 8.571428571428571, -1.2371791482634844, 0, 0,
                                      -1.2371791482634824, 4.121904761904762, 0.3991101212558892, 0, 0,
                                      0.39911012125588785, 5.306666666666667)
                                         .finished();
    // Flipping the sign of a column of P flips the matching row and column of H and leaves P * H *
    // P' unchanged, so only absolute values can be compared with the reference.
    EXPECT_LT((h.cwiseAbs() - expected.cwiseAbs()).norm(), 1e-12);
    // The one-output call has to give the same H as the two-output call, signs included.
    EXPECT_LT((var("hess(H0)") - h).norm(), 0.0 + 1e-15);
}

// Past LAPACK's blocking threshold; scipy.linalg.hessenberg of
// mod((1:150)'*(1:150), 17) + eye(150): sum(abs(H(:))) and H(1, 1).
TEST_F(Decompositions, HessenbergOfALargeMatrixMatchesScipy)
{
    given({"H1 = mod((1:150)' * (1:150), 17) + eye(150);", "[P, H] = hess(H1);"});
    const Eigen::MatrixXd h = var("H");
    ASSERT_EQ(h.rows(), 150);
    EXPECT_TRUE(upper(h, 1));
    EXPECT_TRUE(orthogonal(var("P")));
    EXPECT_LT((var("P") * h * var("P").transpose() - var("H1")).norm(), 1e-9);
    EXPECT_NEAR(h.cwiseAbs().sum(), 5103.254352234271, 1e-8);
    // The reduction leaves the first row and column index alone, so H(1, 1) is still mod(1, 17) +
    // 1 = 2.
    EXPECT_NEAR(h(0, 0), 2.0, 1e-12);
    // This entry is the length of H1's first column below its top element: the squares of mod(i,
    // 17) for i = 2 to 150 sum to 12982, whose root is 113.9386. Its sign is free.
    EXPECT_NEAR(std::abs(h(1, 0)), 113.93857994551274, 1e-10);
}

// Orders 1 and 2 are already Hessenberg: P is the identity; NaN passes through.
TEST_F(Decompositions, HessenbergOfSmallOrdersAndNaN)
{
    given({"[P1, H1] = hess(5);", "[P2, H2] = hess([1 2; 3 4]);", "H3 = hess([1 NaN 0; 2 3 4; 5 6 7]);"});
    EXPECT_EQ(var("P1"), Eigen::MatrixXd::Ones(1, 1));
    EXPECT_EQ(var("H1"), Eigen::MatrixXd::Constant(1, 1, 5.0));
    EXPECT_EQ(var("P2"), Eigen::MatrixXd::Identity(2, 2));
    EXPECT_EQ(var("H2"), (Eigen::MatrixXd(2, 2) << 1, 2, 3, 4).finished());
    EXPECT_TRUE(var("H3").array().isNaN().any());
    // The entry below the subdiagonal is a structural zero, so it stays exactly 0 even though the
    // input holds a NaN.
    EXPECT_EQ(var("H3")(2, 0), 0.0);
}

TEST_F(Decompositions, SchurGivesAnOrthogonalQuasiTriangularForm)
{
    given({"[U, T] = schur(A);"});
    const Eigen::MatrixXd u = var("U");
    const Eigen::MatrixXd t = var("T");
    EXPECT_TRUE(orthogonal(u));
    EXPECT_LT((u * t * u.transpose() - var("A")).norm(), 1e-12);
    // One subdiagonal is allowed because a real Schur form keeps a complex eigenvalue pair as a 2
    // by 2 block on the diagonal.
    EXPECT_TRUE(upper(t, 1));
    // scipy.linalg.schur(A)[0]: the same LAPACK routine gives the same form
    const Eigen::Vector4d diagonal(3.29010091, 3.29010091, 9.82350729, 8.59629089);
    // The pair shows as two equal diagonal entries, 3.29010091, with a nonzero T(2, 1) beside
    // them. The four entries sum to 25, the trace of A. Their order matters in this comparison.
    EXPECT_LT((t.diagonal() - diagonal).cwiseAbs().maxCoeff(), 1e-8);
    EXPECT_NEAR(std::abs(t(1, 0)), 4.225172, 1e-6);
    // B is 3 by 2, and a Schur form exists only for square matrices.
    EXPECT_EQ(run(QStringLiteral("schur(B)")).status, ArgumentError);
}

TEST_F(Decompositions, LdlFactorsASymmetricMatrixWithItsPermutation)
{
    given({"S = [4 12 -16; 12 37 -43; -16 -43 98];", "[L, D, P] = ldl(S);"});
    const Eigen::MatrixXd l = var("L");
    const Eigen::MatrixXd d = var("D");
    const Eigen::MatrixXd p = var("P");
    // P acts on both sides, as P' * S * P = L * D * L', which keeps the permuted matrix symmetric.
    EXPECT_LT((p.transpose() * var("S") * p - l * d * l.transpose()).norm(), 1e-10);
    EXPECT_TRUE(upper(l.transpose()));
    EXPECT_TRUE(l.diagonal().isOnes());
    // Bunch-Kaufman as scipy.linalg.ldl(S): D = diag(4, 34, 0.2647...), det(S) = 36.
    EXPECT_DOUBLE_EQ(d(0, 0), 4.0);
    // The product of the diagonal equals det(S) because L has a unit diagonal, a permutation on
    // both sides keeps the determinant, and D has no 2 by 2 block for this matrix.
    EXPECT_NEAR(d.diagonal().prod(), 36.0, 1e-9);
    EXPECT_NE(run(QStringLiteral("ldl([1 2; 3 4])")).status, Success);
}

// [L, D, P] = ldl(A) against scipy.linalg.ldl(A) -> (lu, d, perm):
// L = lu[perm], D = d, P = eye(n)[:, perm]; one or two outputs give lu itself.
struct LdlCase {
    const char* matrix;
    std::vector<double> l;  // column-major
    std::vector<double> d;
    // Entry i names the row of A that lands in place i: {1, 3, 2} puts the ones of P at (1, 1),
    // (3, 2) and (2, 3).
    std::vector<int> perm;  // 1-based
    // Column-major P * L, so row perm[i] here is row i of l.
    std::vector<double> permuted;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the matrix text for a
// failing case; a null pointer prints as nothing.
inline void PrintTo(const LdlCase& c, std::ostream* os) { *os << (c.matrix ? c.matrix : ""); }

class LdlFactors : public EvaluatorFixture, public ::testing::WithParamInterface<LdlCase> {
protected:
    Eigen::MatrixXd var(const char* name) { return valueOf(run(QString::fromLatin1(name))).eigen(); }
    static Eigen::MatrixXd square(const std::vector<double>& v)
    {
        // The side comes from the element count, so 9 values give 3; rounding keeps a root
        // slightly under a whole number from being cut down.
        const Eigen::Index n = static_cast<Eigen::Index>(std::lround(std::sqrt(double(v.size()))));
        // The map reads the list column by column, so {1, 0.5, 0, 1} is [1 0; 0.5 1]. Returning a
        // MatrixXd copies the values out of the vector.
        return Eigen::Map<const Eigen::MatrixXd>(v.data(), n, n);
    }
};

TEST_P(LdlFactors, MatchScipyAndReconstruct)
{
    const LdlCase& c = GetParam();
    // The string is kept in a variable because the list passed to given holds only its c_str()
    // pointer.
    const std::string define = std::string("A = ") + c.matrix + ";";
    given({define.c_str(), "[L, D, P] = ldl(A);", "F = ldl(A);", "[G, E] = ldl(A);"});
    const Eigen::MatrixXd a = var("A"), l = var("L"), d = var("D"), p = var("P");
    // The bound grows with the norm of A but does not fall below 1e-12 for small matrices.
    EXPECT_LT((p.transpose() * a * p - l * d * l.transpose()).norm(), 1e-12 * std::max(1.0, a.norm()));
    EXPECT_LT((l - square(c.l)).cwiseAbs().maxCoeff(), 1e-12);
    EXPECT_LT((d - square(c.d)).cwiseAbs().maxCoeff(), 1e-12);
    Eigen::MatrixXd expectedP = Eigen::MatrixXd::Zero(a.rows(), a.rows());
    for (std::size_t i = 0; i < c.perm.size(); ++i)
        expectedP(c.perm[i] - 1, static_cast<Eigen::Index>(i)) = 1.0;
    EXPECT_EQ(p, expectedP);
    const Eigen::MatrixXd f = var("F");
    EXPECT_LT((f - square(c.permuted)).cwiseAbs().maxCoeff(), 1e-12);
    // The permuted factor is P * L exactly: its rows moved, nothing summed.
    EXPECT_EQ(f, Eigen::MatrixXd(p * l));
    EXPECT_LT((f * d * f.transpose() - a).norm(), 1e-12 * std::max(1.0, a.norm()));
    // two outputs: the permuted factor and D, with A = G * E * G'
    EXPECT_EQ(var("G"), f);
    EXPECT_EQ(var("E"), d);
}

// Lists run down the columns. For [2 1; 1 2], L is [1 0; 0.5 1] and D is diag(2, 1.5), and 0.5 * 2
// * 0.5 + 1.5 = 2 gives back the last entry.
INSTANTIATE_TEST_SUITE_P(
    Scipy, LdlFactors,
    ::testing::Values(
        // a 2 x 2 pivot block: D = A itself
        LdlCase{"[0 1; 1 0]", {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 2}, {1, 0, 0, 1}},
        LdlCase{"[2 1; 1 2]", {1, 0.5, 0, 1}, {2, 0, 0, 1.5}, {1, 2}, {1, 0.5, 0, 1}},
        LdlCase{"[4 12 -16; 12 37 -43; -16 -43 98]", {1, -4, 3, 0, 1, 0.14705882352941177, 0, 0, 1},
                {4, 0, 0, 0, 34, 0, 0, 0, 0.2647058823529411}, {1, 3, 2},
                {1, 3, -4, 0, 0.14705882352941177, 1, 0, 1, 0}},
        // singular: D keeps its zero pivots
        LdlCase{"[1 2 3; 2 4 6; 3 6 9]", {1, 2, 3, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3},
                {1, 2, 3, 0, 1, 0, 0, 0, 1}},
        LdlCase{"[0 1 2; 1 0 3; 2 3 0]", {1, 0, 1.5, 0, 1, 0.5, 0, 0, 1}, {0, 2, 0, 2, 0, 0, 0, 0, -3}, {1, 3, 2},
                {1, 1.5, 0, 0, 0.5, 1, 0, 1, 0}},
        // two 2 x 2 blocks, both with an interchange
        LdlCase{"[0 2 1 4; 2 0 3 1; 1 3 0 2; 4 1 2 1]",
                {1, 0, 0.4375, 0.125, 0, 1, 0.25, 0.5, 0, 0, 1, 0, 0, 0, 0, 1},
                {0, 4, 0, 0, 4, 1, 0, 0, 0, 0, -0.9375, 1.875, 0, 0, 1.875, -0.75}, {1, 4, 3, 2},
                {1, 0.125, 0.4375, 0, 0, 0.5, 0.25, 1, 0, 0, 1, 0, 0, 1, 0, 0}},
        // S = M + M' with M = np.random.default_rng(7).integers(-5, 6, (5, 5)): indefinite
        LdlCase{"[10 4 0 8 4; 4 8 1 -9 -4; 0 1 10 -2 -2; 8 -9 -2 -8 -2; 4 -4 -2 -2 4]",
                {1, 0.8, 0, 0.4, 0.4, 0, 1, 0.1388888888888889, 0.8472222222222222, 0.36111111111111116, 0, 0, 1,
                 0.26216216216216215, -0.1243243243243243, 0, 0, 0, 1, -0.05361659079413248, 0, 0, 0, 0, 1},
                {10, 0, 0, 0, 0, 0, -14.4, 0, 0, 0, 0, 0, 10.277777777777779, 0, 0, 0, 0, 0, 16.02972972972973, 0, 0,
                 0, 0, 0, 4.072837632776935},
                {1, 4, 3, 2, 5},
                {1, 0.4, 0, 0.8, 0.4, 0, 0.8472222222222222, 0.1388888888888889, 1, 0.36111111111111116, 0,
                 0.26216216216216215, 1, 0, -0.1243243243243243, 0, 1, 0, 0, -0.05361659079413248, 0, 0, 0, 0, 1}}),
    [](const ::testing::TestParamInfo<LdlCase>& info) { return caseName(info.param.matrix, info.index); });

// A larger indefinite matrix pivots many times: the permuted factor is still
// P * L exactly, each column of P holding a single 1.
TEST_F(Decompositions, LdlPermutedFactorOfALargerMatrixIsPTimesL)
{
    // Adding the transpose makes S symmetric, and clearing the diagonal makes its trace zero, so
    // it has eigenvalues of both signs.
    given({"S = magic(40) + magic(40)';", "S = S - diag(diag(S));",
           "[L, D, P] = ldl(S);", "F = ldl(S);"});
    const Eigen::MatrixXd s = var("S"), l = var("L"), d = var("D"), p = var("P");
    EXPECT_EQ(var("F"), Eigen::MatrixXd(p * l));
    EXPECT_TRUE((p.colwise().sum().array() == 1.0).all());
    EXPECT_TRUE((p.rowwise().sum().array() == 1.0).all());
    // Without a real interchange, P * L would equal L and the comparison above would prove
    // nothing.
    EXPECT_FALSE(p.isIdentity());
    EXPECT_LT((p.transpose() * s * p - l * d * l.transpose()).norm(), 1e-12 * s.norm());
    given({"[G, E] = ldl(zeros(0, 0));"});
    EXPECT_EQ(var("G").size(), 0);
}

TEST_F(Decompositions, EigsAndSvdsGiveTheLargestPartOfTheSpectrum)
{
    // sorted(np.linalg.eigvals(A), key=lambda z: -abs(z))[:2]
    const Eigen::MatrixXd e = var("eigs(A, 2)");
    // Values come in descending order of magnitude, one per row.
    ASSERT_EQ(e.rows(), 2);
    EXPECT_NEAR(e(0, 0), 9.823507288074135, 1e-10);
    EXPECT_NEAR(e(1, 0), 8.596290892919438, 1e-10);
    // A complex pair keeps its real parts and says so.
    const EvaluationResult pair = run(QStringLiteral("eigs(A)"));
    ASSERT_EQ(pair.status, Success);
    // A warning travels in errorMessage while the status stays Success, so callers cannot take a
    // nonempty message for a failure.
    EXPECT_FALSE(pair.errorMessage.isEmpty());
    // np.linalg.svd(A, compute_uv=False)[:3]
    const Eigen::MatrixXd s = var("svds(A, 3)");
    ASSERT_EQ(s.rows(), 3);
    EXPECT_NEAR(s(0, 0), 10.3013246, 1e-7);
    EXPECT_NEAR(s(2, 0), 5.26027348, 1e-7);
    EXPECT_EQ(run(QStringLiteral("eigs(A, 2.5)")).status, ArgumentError);
    EXPECT_EQ(run(QStringLiteral("svds(A, 0)")).status, ArgumentError);
}

TEST_F(Decompositions, SingularValuesAloneOfALargeMatrixMatchNumpy)
{
    // One output takes the values-only route (no U, V formed); the matrix is
    // past the size where small ones use Jacobi.
    given({"M = sin((1:80)' * (1:70)) + cos((1:80)' + 2*(1:70));"});
    // np.linalg.svd(M, compute_uv=False)[[0, 1, 34, 69]], np.linalg.norm(M, 2), np.linalg.cond(M)
    const Eigen::MatrixXd s = var("svd(M)");
    ASSERT_EQ(s.rows(), 70);
    ASSERT_EQ(s.cols(), 1);
    EXPECT_NEAR(s(0, 0), 38.034871750498574, 1e-11);
    EXPECT_NEAR(s(1, 0), 37.413797896967125, 1e-11);
    EXPECT_NEAR(s(34, 0), 6.117325892861361, 1e-11);
    EXPECT_NEAR(s(69, 0), 0.15019980865885657, 1e-11);
    EXPECT_NEAR(var("norm(M)")(0, 0), 38.034871750498574, 1e-11);
    // The condition number is the largest singular value over the smallest: 38.03487 / 0.1501998 =
    // 253.2285.
    EXPECT_NEAR(var("cond(M)")(0, 0), 253.22849669459842, 1e-8);
    // Three outputs still give the same values on S's diagonal.
    given({"[U, S, V] = svd(M);"});
    EXPECT_NEAR(var("S(70, 70)")(0, 0), 0.15019980865885657, 1e-11);
    EXPECT_LT((var("U * S * V'") - var("M")).norm(), 1e-10);
}

TEST_F(Decompositions, SolversWarnAndSayWhenTheyStop)
{
    // Doubles near 1 are about 2.2e-16 apart, so 1+1e-17 is stored as 1 and both rows are equal.
    const EvaluationResult near = run(QStringLiteral("mldivide([1 1; 1 1+1e-17], [1; 2])"));
    EXPECT_NE(near.status, Success);  // exactly singular after rounding
    // A Hilbert matrix of order 14 is invertible on paper but extremely ill conditioned, so an
    // answer comes back together with a warning.
    const EvaluationResult bad = run(QStringLiteral("mldivide(hilb(14), ones(14, 1))"));
    ASSERT_EQ(bad.status, Success) << bad.errorMessage.toStdString();
    EXPECT_TRUE(bad.errorMessage.startsWith(QStringLiteral("警告: 矩阵接近奇异"))) << bad.errorMessage.toStdString();
    // Tiny entries alone must not warn: this matrix has a condition number of 1 whatever its
    // scale.
    EXPECT_TRUE(run(QStringLiteral("mldivide(1e-20*eye(2), [1; 1])")).errorMessage.isEmpty());

    // Reaching the cap answers the last iterate with a warning.
    const EvaluationResult capped = run(QStringLiteral("spbicg(A, [1; 2; 3; 4], 1e-14, 1)"));
    EXPECT_EQ(capped.status, Success);
    EXPECT_TRUE(capped.errorMessage.startsWith(QStringLiteral("警告: spbicg在1次迭代内未收敛")))
        << capped.errorMessage.toStdString();
    // A' * A supplies the symmetric positive definite matrix that conjugate gradients need; two
    // steps are too few for four unknowns at this tolerance.
    const EvaluationResult cg = run(QStringLiteral("spcg(A' * A, [1; 2; 3; 4], 1e-14, 2)"));
    EXPECT_EQ(cg.status, Success);
    EXPECT_TRUE(cg.errorMessage.startsWith(QStringLiteral("警告: spcg在2次迭代内未收敛"))) << cg.errorMessage.toStdString();
    EXPECT_NE(run(QStringLiteral("spbicg(A, [1; 2; 3; 4], tol_undefined)")).status, Success);
}

TEST_F(Decompositions, BackslashLeavesNoTemporaries)
{
    given({"x = A \\ [1; 2; 3; 4];"});
    EXPECT_LT((var("A") * var("x") - Eigen::Vector4d(1, 2, 3, 4)).norm(), 1e-12);
    const QStringList names = store.getVariableNames();
    // Scans the whole workspace after the statement, since a helper variable left by rewriting the
    // operator would appear among the user's names.
    for (const QString& name : names)
        EXPECT_FALSE(name.startsWith(QStringLiteral("__temp"))) << name.toStdString();
}

TEST_F(Decompositions, SqrtmOfNegativeEigenvaluesWarns)
{
    const EvaluationResult r = run(QStringLiteral("sqrtm([-4 0; 0 9])"));
    ASSERT_EQ(r.status, Success);
    // The root of -4 is 2i, whose real part is 0, so the real answer is diag(0, 3) and the warning
    // reports the loss.
    EXPECT_TRUE(valuesNear(valueOf(r), {{0, 0}, {0, 3}}, 1e-12));
    EXPECT_FALSE(r.errorMessage.isEmpty());
}

}  // namespace
