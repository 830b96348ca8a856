/*
 * Checks the linear algebra builtins, from solvers and norms to matrix functions and sparse
 * iterations, against numpy and scipy values. Rows of tables are run as text through the
 * evaluator, and the value, the stored warning or the refusal is compared. Larger matrices are
 * built in C++ and either handed straight to the kernels or put in the fixture's store under the
 * name that the line to run then uses. Those tests compare with a plain definition, with Eigen's
 * own sums, or with the answer a planted asymmetry must change.
 */
#include "LinalgTestSupport.h"

#include "builtins/linalg/MatrixFunctionKernels.h"
#include "builtins/linalg/StructureBuiltins.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// Expected values were computed with numpy/scipy under /usr/bin/python3; the
// oracle call is named beside each row. Exact values need no oracle.

namespace {

using namespace linalgtest;

// Tables that name this fixture share one test body, MatchOracle; the second name given to
// NVR_VALUE_TABLE tells them apart. A new row needs just its text, its values and, where the
// default does not fit, a tolerance.
class LinalgValues : public EvaluatorFixture, public ::testing::WithParamInterface<ValueCase> {};

// 300 x 260 with complex eigenvalues on both sides: the Schur forms and the
// triangular solve each large enough to run where Ctrl+C can leave them.
using LargeSylvester = EvaluatorFixture;

// Measures the residual, so no answer of 300 x 260 numbers has to be stored. The solution is
// unique because no eigenvalue of A is the negative of one of B: the real parts of A's lie between
// 2 and 6 (its symmetric part has 4 + sin(i) on the diagonal and -0.5 beside it), and those of B's
// are 3.
TEST_F(LargeSylvester, SolvesItsEquation)
{
    // The lines build on one another through the evaluator's variables, so their order is fixed.
    // ASSERT leaves at the first one that fails, and names it.
    for (const char* line : {"A = toeplitz([4 1 zeros(1, 298)], [4 -2 zeros(1, 298)]) + diag(sin(1:300));",
                             "B = toeplitz([3 -1 zeros(1, 258)], [3 2 zeros(1, 258)]);", "C = cos((1:300)' * (1:260));",
                             "X = sylvester(A, B, C);", "e = norm(A*X + X*B - C, 1) / norm(C, 1);"})
        ASSERT_EQ(run(QString::fromUtf8(line)).status, Success) << line;
    const EvaluationResult r = run(QStringLiteral("e"));
    // The residual is divided by the norm of C, so this limit is relative.
    EXPECT_LT(valueOf(r).eigen()(0, 0), 1e-12);
}

TEST_P(LinalgValues, MatchOracle)
{
    const ValueCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // Fatal, because a failed evaluation has no value to compare; the message tells why it failed.
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_TRUE(valuesNear(valueOf(r), c.expected, c.tol)) << c.text;
}

// Some rows can be checked by hand. For [1 2; 3 4] and [5; 6] the answer is -4 and 4.5: -4 + 9 = 5
// and -12 + 18 = 6. The underdetermined [1 2 3] x = 6 has its shortest solution at 6/14 * [1 2 3].
// With the tolerance 0.5, pinv inverts the 3 and turns the 0.4 into 0. The 1e-20 rows fail if a
// cutoff is absolute instead of relative to the largest singular value.
NVR_VALUE_TABLE(LinalgValues, Solvers,
    // np.linalg.solve(A, b)
    ValueCase{"mldivide([4 -2 1; 3 6 -4; 2 1 8], [12; -25; 32])", {{1}, {-2}, {4}}},
    ValueCase{"mldivide([1 2; 3 4], [5; 6])", {{-4}, {4.5}}},
    // lower triangular, symmetric positive definite, two right-hand sides
    ValueCase{"mldivide([2 0 0; 1 3 0; 4 -1 5], [2; 5; 7])", {{1}, {1.3333333333333333}, {0.8666666666666667}}},
    ValueCase{"mldivide([4 2 0.4; 2 5 1; 0.4 1 3], [1; 2; 3])",
              {{0.06249999999999999}, {0.18928571428571425}, {0.9285714285714287}}},
    ValueCase{"mldivide([1 2; 3 4], [5 6; 7 8])", {{-3, -3.9999999999999987}, {4, 4.999999999999999}}},
    // np.linalg.lstsq: overdetermined, then minimum norm for underdetermined
    ValueCase{"mldivide([1 1; 1 2; 1 3], [1; 2; 2])", {{0.6666666666666663}, {0.5000000000000002}}},
    ValueCase{"mldivide([1 2 3], 6)", {{0.4285714285714286}, {0.8571428571428572}, {1.285714285714286}}},
    // scale-aware: a tiny but perfectly conditioned matrix solves
    ValueCase{"mldivide(1e-20*eye(2), [1; 1])", {{1e20}, {1e20}}},
    ValueCase{"mldivide(2, 4)", {{2}}},
    ValueCase{"lsqminnorm([1 1], 2)", {{1}, {1}}},
    ValueCase{"lsqminnorm([1; 1], [1; 3])", {{2}}},
    // np.linalg.lstsq of long rows with many right-hand sides (the answer
    // formed from the thin SVD), full rank and rank one
    ValueCase{"sum(sum(lsqminnorm(1:1100, 1:1000)))", {{682.1899136756023}}, 1e-9},
    ValueCase{"sum(sum(lsqminnorm([1:1100; 2:1101], [1:1000; 2:1001])))", {{1000.0000000000751}}, 1e-9},
    ValueCase{"sum(sum(lsqminnorm([1:1100; 2:2:2200], [1:1000; 2:1001])))", {{409.859154929578}}, 1e-9},
    // np.linalg.pinv
    ValueCase{"pinv([1 2; 3 4; 5 6])", {{-1.3333333333333337, -0.33333333333333287, 0.6666666666666665},
                                        {1.0833333333333335, 0.3333333333333329, -0.4166666666666665}}, 1e-10},
    ValueCase{"pinv(1e-20*eye(2))", {{1e20, 0}, {0, 1e20}}},
    ValueCase{"pinv(diag([3 0.4]), 0.5)", {{1.0 / 3, 0}, {0, 0}}},
    ValueCase{"rank([1 2; 2 4])", {{1}}},
    ValueCase{"rank(magic(4))", {{3}}});

// For [1 2; 3 4] the inverse is [-2 1; 1.5 -0.5], so the condition number is 6 * 3.5 = 21 in the
// 1-norm, 7 * 3 = 21 in the infinity norm and sqrt(30 * 7.5) = 15 in the Frobenius norm. The order
// -inf picks the smallest magnitude of a vector. When a row and a column meet in cross, the result
// takes the shape of the first argument. Asking dot for dimension 1 on two rows sums columns of
// one element, which leaves the products 4, 10 and 18.
NVR_VALUE_TABLE(LinalgValues, NormsAndConditions,
    // np.linalg.cond(A, p)
    ValueCase{"cond([1 2; 3 4])", {{14.933034373659268}}, 1e-10},
    ValueCase{"cond([1 2; 3 4], 1)", {{20.999999999999993}}, 1e-10},
    ValueCase{"cond([1 2; 3 4], inf)", {{20.999999999999993}}, 1e-10},
    ValueCase{"cond([1 2; 3 4], 'fro')", {{14.999999999999998}}, 1e-10},
    ValueCase{"cond([1 2; 3 4; 5 6])", {{18.521305341258135}}, 1e-10},
    ValueCase{"cond(zeros(2))", {{kInf}}},
    // np.linalg.norm(A, p)
    ValueCase{"norm([1 2; 3 4])", {{5.464985704219043}}},
    ValueCase{"norm([1 2; 3 4], 1)", {{6}}},
    ValueCase{"norm([1 2; 3 4], Inf)", {{7}}},
    ValueCase{"norm([1 2; 3 4], 'fro')", {{5.477225575051661}}},
    ValueCase{"norm([3 4])", {{5}}},
    ValueCase{"norm([1 -2 3], 3)", {{3.3019272488946263}}},
    ValueCase{"norm([1 -2 3], inf)", {{3}}},
    ValueCase{"norm([1 -2 3], -inf)", {{1}}},
    ValueCase{"norm(-3, 7)", {{3}}},
    // An order computed by an expression is read as its value.
    ValueCase{"norm([1 2; 3 4], ['fr' 'o'])", {{5.477225575051661}}},
    ValueCase{"norm([1 -2 3], -1/0)", {{1}}},
    ValueCase{"cond([1 2; 3 4], upper('fro'))", {{14.999999999999998}}, 1e-10},
    // np.linalg.cond(B, 1) and np.linalg.norm(B, 2)
    ValueCase{"condest([1 2 3; 4 5 6; 7 8 10])", {{133}}, 1e-10},
    ValueCase{"normest([1 2 3; 4 5 6; 7 8 10])", {{17.412505166808597}}, 1e-6},
    // scipy.linalg.eig(A, left=True): |vl| |vr| / |vl^H vr|
    ValueCase{"condeig([1 2; 3 4])", {{1.0150384378451045}, {1.0150384378451045}}, 1e-10},
    ValueCase{"condeig(diag([1 2]))", {{1}, {1}}},
    // A Jordan block: its eigenvectors are parallel, no left ones exist.
    ValueCase{"condeig([1 1; 0 1])", {{kInf}, {kInf}}},
    // A complex pair and a real value, in dgeev's order (scipy's too).
    ValueCase{"condeig([4 -2 1; 3 6 -4; 2 1 8])", {{1.2546111104191722}, {1.2546111104191722}, {1.2781825108037363}},
              1e-10},
    // Past LAPACK's blocking: B = sin((1:60)' * (2:61)) + diag(1:60).
    ValueCase{"max(condeig(sin((1:60)' * (2:61)) + diag(1:60)))", {{35.41258950903734}}, 1e-7},
    ValueCase{"sum(condeig(sin((1:60)' * (2:61)) + diag(1:60)))", {{321.045679393282}}, 1e-7},
    ValueCase{"condeig(5)", {{1}}},
    ValueCase{"size(condeig([]))", {{0, 1}}},
    // np.cross, np.dot
    ValueCase{"cross([1 2 3], [4 5 6])", {{-3, 6, -3}}},
    ValueCase{"cross([1 0 0], [0; 1; 0])", {{0, 0, 1}}},
    ValueCase{"cross([1; 0; 0], [0 1 0])", {{0}, {0}, {1}}},
    ValueCase{"dot([1 2 3], [4; 5; 6])", {{32}}},
    ValueCase{"dot(3, 4)", {{12}}},
    ValueCase{"dot([], [])", {{0}}},
    // Matrices pair column by column (numpy: (A*B).sum(axis=0)), or along dim.
    ValueCase{"dot([1 2; 3 4], [5 6; 7 8])", {{26, 44}}},
    ValueCase{"dot([1 2; 3 4], [5 6; 7 8], 2)", {{17}, {53}}},
    ValueCase{"dot([1 2; 3 4], [5 6; 7 8], 1)", {{26, 44}}},
    ValueCase{"dot([1 2 3], [4 5 6], 1)", {{4, 10, 18}}},
    ValueCase{"dot([1 2 3; 4 5 6; 7 8 9], eye(3))", {{1, 5, 9}}});

// The packed lu result holds the multiplier 1/3 below the diagonal and U on and above it: after
// the row swap, 2 - 4/3 = 2/3. The default tolerance of isdiag falls between 1e-13 and 1e-11. A
// matrix that is not square is refused the names diagonal and symmetric with a 0 and no error,
// while istril and istriu accept it. A bandwidth of 1 + 1e-10 counts as the integer 1; 0.5 is an
// error in the Refusals table.
NVR_VALUE_TABLE(LinalgValues, Decompositions,
    // np.linalg.cholesky(A).T
    ValueCase{"chol([4 2; 2 5])", {{2, 1}, {0, 2}}},
    // only the upper triangle is read
    ValueCase{"chol([4 2; 100 5])", {{2, 1}, {0, 2}}},
    // np.linalg.svd(A, compute_uv=False)
    ValueCase{"svd([1 2; 3 4; 5 6])", {{9.525518091565107}, {0.5143005806586443}}, 1e-12},
    ValueCase{"svd([3 0; 0 4])", {{4}, {3}}},
    // scipy.linalg.lu_factor([[1, 2], [3, 4]])[0]: both factors in one matrix
    ValueCase{"lu([1 2; 3 4])", {{3, 4}, {1.0 / 3, 2.0 / 3}}},
    ValueCase{"bandwidth([1 2 0; 3 4 5; 0 6 7])", {{1, 1}}},
    ValueCase{"bandwidth(eye(3))", {{0, 0}}},
    ValueCase{"bandwidth([1 0; 2 3; 4 5], 'lower')", {{2}}},
    // Options computed by an expression are read as their values.
    ValueCase{"bandwidth([1 0; 2 3; 4 5], ['low' 'er'])", {{2}}},
    ValueCase{"chol([4 2; 2 5], ['low' 'er'])", {{2, 0}, {1, 2}}},
    ValueCase{"size(qr([1 2; 3 4; 5 6], 1 - 1))", {{2, 2}}},
    ValueCase{"size(qr([1 2; 3 4; 5 6]))", {{3, 2}}},
    ValueCase{"issymmetric([0 2; -2 0], ['sk' 'ew'])", {{1}}},
    ValueCase{"isposdef([2 -1; -1 2])", {{1}}},
    // the symmetry test: a matrix with a positive definite lower triangle is not enough
    ValueCase{"isposdef([2 -100; 0 2])", {{0}}},
    ValueCase{"isposdef([1 2; 2 1])", {{0}}},
    ValueCase{"isposdef(ones(2, 3))", {{0}}},
    ValueCase{"isdiag([1 1e-13; 0 1])", {{1}}},
    ValueCase{"isdiag([1 1e-11; 0 1])", {{0}}},
    ValueCase{"isdiag(zeros(2, 3))", {{0}}},
    ValueCase{"isdiag([1 0.3; 0 1], -0.5)", {{1}}},
    ValueCase{"istril(zeros(2, 3))", {{1}}},
    ValueCase{"istril([1 2; 0 3])", {{0}}},
    ValueCase{"istriu([1 2; 0 3; 0 0])", {{1}}},
    ValueCase{"issymmetric([1 2; 2 1])", {{1}}},
    ValueCase{"issymmetric([0 2; -2 0], 'skew')", {{1}}},
    ValueCase{"issymmetric([1 2; 2.05 1], 0.1)", {{1}}},
    ValueCase{"issymmetric([1 2; 2.05 1])", {{0}}},
    ValueCase{"issymmetric(ones(2, 3))", {{0}}},
    ValueCase{"ishermitian([1 2; 2 1])", {{1}}},
    ValueCase{"isbanded([1 2 0; 3 4 5; 0 6 7], 1, 1)", {{1}}},
    ValueCase{"isbanded([1 2 0; 3 4 5; 0 6 7], 0, 1)", {{0}}},
    ValueCase{"isbanded([1 2 0; 3 4 5; 0 6 7], 1 + 1e-10, 1)", {{1}}});

NVR_VALUE_TABLE(LinalgValues, MatrixFunctions,
    // scipy.linalg.expm / logm / sqrtm / sinm / cosm
    ValueCase{"expm([1 2; -1 3])", {{-2.2253522639266965, 12.435352624735936}, {-6.217676312367968, 10.21000036080924}}},
    ValueCase{"expm([1 2 0; 0 3 1; 1 0 2])", {{4.815980784205351, 18.69535703696382, 8.285503157623308},
                                              {4.142751578811659, 23.51133782116918, 13.490430097293572},
                                              {5.204926939670257, 8.285503157623307, 10.020907723875604}}, 1e-12},
    ValueCase{"expm(zeros(2))", {{1, 0}, {0, 1}}},
    ValueCase{"expm([0 1; 0 0])", {{1, 1}, {0, 1}}},
    ValueCase{"logm([4 1; 1 3])", {{1.346984922338319, 0.29607457187826797}, {0.29607457187826786, 1.0509103504600512}}},
    ValueCase{"logm([1 2 0; 0 3 1; 1 0 2])", {{0.13968292481511432, 1.021447800692525, -0.25644213239141517},
                                              {-0.12822106619570792, 1.1611307255076386, 0.38250283415055464},
                                              {0.6389449665419706, -0.2564421323914155, 0.7786278913570843}}, 1e-12},
    ValueCase{"logm(eye(2))", {{0, 0}, {0, 0}}},
    ValueCase{"logm(diag([5 5]))", {{1.6094379124341003, 0}, {0, 1.6094379124341003}}},
    // a real logarithm exists for a pair of complex eigenvalues
    ValueCase{"logm(expm([0 1; -1 0]))", {{0, 1}, {-1, 0}}, 1e-12},
    ValueCase{"sqrtm([4 1; 1 3])", {{1.9815776331353154, 0.2708322060941793}, {0.2708322060941793, 1.7107454270411362}}},
    ValueCase{"sqrtm([1 2 0; 0 3 1; 1 0 2])", {{1.0338648762118725, 0.715615685793607, -0.09052262385494758},
                                               {-0.04526131192747451, 1.7494805620054785, 0.31254653096932944},
                                               {0.40306915482427846, -0.09052262385494825, 1.4369340310361496}}, 1e-12},
    ValueCase{"sqrtm([4 0; 0 9])", {{2, 0}, {0, 3}}},
    ValueCase{"sqrtm(zeros(2))", {{0, 0}, {0, 0}}},
    // scipy.linalg.sqrtm(np.ones((3, 3))): singular, rounding in the zero eigenvalues
    ValueCase{"sqrtm(ones(3))", {{0.5773502691896258, 0.5773502691896258, 0.5773502691896258},
                                 {0.5773502691896258, 0.5773502691896258, 0.5773502691896258},
                                 {0.5773502691896258, 0.5773502691896258, 0.5773502691896258}}, 1e-7},
    ValueCase{"funm(diag([1 2]), 'exp')", {{2.718281828459045, 0}, {0, 7.38905609893065}}},
    ValueCase{"funm([4 1; 1 3], 'sin')", {{-0.5300497075016706, -0.753198319688315}, {-0.753198319688315, 0.22314861218664436}}},
    ValueCase{"funm([4 1; 1 3], @cos)", {{-0.268585474280585, 0.28213727474682526}, {0.28213727474682526, -0.5507227490274103}}},
    ValueCase{"funm([2 1; 1 2], @(x) x.^2)", {{5, 4}, {4, 5}}, 1e-12},
    ValueCase{"funm([2 1; 1 2], 'square')", {{5, 4}, {4, 5}}, 1e-12},
    // scipy.linalg.solve_continuous_lyapunov(A, -Q), solve_sylvester(A, B, C)
    ValueCase{"lyap([-3 1; 0 -2], [1 0; 0 2])", {{0.2, 0.1}, {0.1, 0.5}}},
    ValueCase{"lyap(50*eye(2), eye(2))", {{-0.01, 0}, {0, -0.01}}},
    ValueCase{"sylvester([1 2; 0 3], [4 0 1; 1 5 0; 0 0 6], [1 2 3; 4 5 6])",
              {{-0.017857142857142884, 0.125, 0.25595238095238093}, {0.48214285714285715, 0.625, 0.6130952380952381}}},
    ValueCase{"sylvester(50*eye(2), 50*eye(2), eye(2))", {{0.01, 0}, {0, 0.01}}},
    // Complex eigenvalues on both sides; a right-hand side near overflow.
    ValueCase{"sylvester([0 -2 1; 2 0 0; 1 1 3], [1 1; -1 1], [1 2; 3 4; 5 6])",
              {{1.89884393063584, 1.40751445086705}, {0.19364161849711, 0.99132947976879},
               {0.89595375722543, 0.67630057803468}}, 1e-11},
    ValueCase{"sylvester(diag([1 2]), diag([3 4]), 1e300*ones(2))", {{2.5e299, 2e299}, {2e299, 1.6666666666666667e299}}},
    // max(scipy.linalg.subspace_angles(A, B))
    ValueCase{"subspace([1 0; 0 1; 0 0], [1; 1; 1])", {{0.6154797086703873}}},
    ValueCase{"subspace([1; 0], [1; 1e-9])", {{1e-9}}, 1e-6},
    ValueCase{"subspace([1; 0], [0; 1])", {{1.5707963267948966}}},
    ValueCase{"subspace([1; 0], [2; 0])", {{0}}},
    ValueCase{"subspace(zeros(2, 1), zeros(2, 1))", {{0}}},
    ValueCase{"subspace(zeros(2, 1), [1; 0])", {{1.5707963267948966}}});

// Macros and not constants, because the compiler joins adjacent string literals, and the rows
// below splice these into longer expressions. The element at row i and column j is 1 / (i + j -
// 1).
#define H4_ "[1 1/2 1/3 1/4; 1/2 1/3 1/4 1/5; 1/3 1/4 1/5 1/6; 1/4 1/5 1/6 1/7]"
// The outer parentheses keep the sum whole inside a larger expression. The factor has determinant
// -3, so the product is positive definite with determinant 9, which the three eigenvalues listed
// under SymmetricEigs multiply to.
#define P3_ "([1 2 3; 4 5 6; 7 8 10]'*[1 2 3; 4 5 6; 7 8 10] + 1e-15*[0 1 0; 0 0 0; 0 0 0])"
// Order 30, with 1 below the diagonal and -2 above it. The product of the two is negative, so the
// eigenvalues are 4 plus imaginary numbers. None lies on the negative real axis, and the principal
// square root is real.
#define T30_ "toeplitz([4 1 zeros(1, 28)], [4 -2 zeros(1, 28)])"
// The rows around 1e10 scale one small element of the root up to about 1. The two mirrored
// elements differ by a factor of 1 + 1e-7, so averaging them first would give 0.99999005 for both
// and fail both rows. Checks by hand: [1 0.5; 0 1] squared is [1 1; 0 1], and 2x + 3x = 10 gives
// 2. A sylvester call with an empty A and a 2 x 2 B must keep the shape 0 x 2.
NVR_VALUE_TABLE(LinalgValues, MatrixFunctionPaths,
    // Symmetric positive definite: scipy.linalg.sqrtm / logm of the
    // Hilbert matrix (hilbert(4); hilbert(8) with eigenvalues down to 1e-10),
    // and of a product symmetric only to rounding.
    ValueCase{"sqrtm(" H4_ ")", {{0.9114603871412377, 0.33903123003818353, 0.19271971489095388, 0.13098434724610902},
                                 {0.33903123003818353, 0.35285521065992126, 0.2474522473409774, 0.18069793576068272},
                                 {0.19271971489095394, 0.24745224734097737, 0.24110205187792053, 0.20855765955367248},
                                 {0.13098434724610908, 0.18069793576068277, 0.20855765955367242, 0.22260323961473694}}},
    ValueCase{"logm(" H4_ ")", {{-0.5156772872195445, 1.2819280116440475, 0.32737490410118547, 0.17978332372342176},
                                {1.2819280116440475, -3.9120947011284466, 2.500160287370782, 0.5120146433525594},
                                {0.3273749041011863, 2.500160287370778, -6.259233807859073, 3.0119386537803456},
                                {0.17978332372342104, 0.5120146433525639, 3.011938653780341, -4.92823240063416}},
              1e-11},
    ValueCase{"trace(sqrtm(hilb(8)))", {{2.0571608044058136}}, 1e-9},
    ValueCase{"sqrtm(" P3_ ")", {{4.384982101482003, 4.424417202791482, 5.215022951562666},
                                 {4.424417202791504, 5.476001828296402, 6.59074626974344},
                                 {5.21502295156265, 6.590746269743456, 8.623549108258015}}},
    ValueCase{"logm(" P3_ ")", {{0.7570173808677317, 2.283138942404187, 1.5040091641875493},
                                {2.283138942404281, -0.5011753278672405, 3.4458643894019585},
                                {1.5040091641874735, 3.445864389402023, 1.9413825243352458}},
              1e-11},
    // Mirrored elements that differ in their seventh digit are no rounding:
    // scipy.linalg.sqrtm's small off-diagonal elements, each its own.
    ValueCase{"[0 1] * sqrtm([1e10 1; 1+1e-7 1]) * [1e5; 0]", {{0.9999901000989995}}, 1e-9},
    ValueCase{"[1 0] * sqrtm([1e10 1; 1+1e-7 1]) * [0; 1e5]", {{0.9999900000999994}}, 1e-9},
    // The root squared gives the matrix back: symmetric (eigenvectors) and
    // not (the Schur method's back substitution, column by column).
    ValueCase{"norm(sqrtm(toeplitz([4 1 zeros(1, 28)]))^2 - toeplitz([4 1 zeros(1, 28)]), 1)", {{0}}, 1e-13},
    ValueCase{"norm(sqrtm(" T30_ ")^2 - " T30_ ", 1)", {{0}}, 1e-12},
    // Singular, defective, one element, none.
    ValueCase{"sqrtm([1 1; 1 1])", {{0.7071067811865475, 0.7071067811865475}, {0.7071067811865475, 0.7071067811865475}}},
    ValueCase{"sqrtm([1 1; 0 1])", {{1, 0.5}, {0, 1}}},
    ValueCase{"logm([1 1; 0 1])", {{0, 1}, {0, 0}}},
    ValueCase{"sqrtm(9)", {{3}}},
    ValueCase{"logm(exp(1))", {{1}}},
    ValueCase{"sqrtm([])", {}},
    ValueCase{"logm([])", {}},
    // scipy.linalg.solve_sylvester: 2 x 2 blocks in both real Schur forms.
    ValueCase{"sylvester([1 -2 0 0; 2 1 0 1; 0 0 3 -1; 1 0 1 3], [0 1; -4 0], [1 5; 2 6; 3 7; 4 8])",
              {{6.403846153846154, 2.634615384615383}, {-2.5673076923076907, 2.019230769230773},
               {3.2019230769230766, 1.6923076923076932}, {-0.16346153846154016, 1.2788461538461542}}},
    ValueCase{"sylvester(2, 3, 10)", {{2}}},
    ValueCase{"sylvester([], [], [])", {}},
    ValueCase{"size(sylvester(zeros(0), eye(2), zeros(0, 2)))", {{0, 2}}});

// eigs of a symmetric matrix (to rounding): sorted(np.linalg.eigvalsh(T),
// key=-abs) for the second differences of 50 points, np.linalg.eigvals of
// the rounded product; at equal modulus the positive value first.
NVR_VALUE_TABLE(LinalgValues, SymmetricEigs,
    ValueCase{"eigs(toeplitz([2 -1 zeros(1, 48)]), 3)", {{3.996206657474088}, {3.9848410193438704}, {3.965946199367803}}},
    ValueCase{"eigs(" P3_ ")", {{303.1953361841361}, {0.765907388727118}, {0.038756427136860984}}, 1e-10},
    ValueCase{"eigs([2 0 0; 0 -5 0; 0 0 1], 2)", {{-5}, {2}}},
    ValueCase{"eigs([3 0; 0 -3])", {{3}, {-3}}},
    ValueCase{"eigs([0 1; 1 0])", {{1}, {-1}}},
    ValueCase{"eigs(7)", {{7}}});

// The warning a square root stores beside its value.
struct RootWarning {
    const char* text;
    const char* warning;
};

inline void PrintTo(const RootWarning& c, std::ostream* os) { *os << c.text; }

// Kept apart from LinalgValues because MatchOracle does not look at the message of a call that
// succeeds.
class RootWarnings : public EvaluatorFixture, public ::testing::WithParamInterface<RootWarning> {};

TEST_P(RootWarnings, AreTheSame)
{
    const EvaluationResult r = run(QString::fromUtf8(GetParam().text));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    // On success errorMessage carries the warning, on failure the reason, so the status has to be
    // settled first.
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(GetParam().warning));
}

// The eigenvalues decide the warning. [1 1; 1 1] has 2 and 0 and counts as singular, though
// MatrixFunctionPaths shows that a root is still returned. [1 2; 2 1] has 3 and -1, and the root
// of -1 is imaginary, so the text says that just the real part is stored. caseName takes the index
// along with the text to form the test name.
INSTANTIATE_TEST_SUITE_P(Roots, RootWarnings,
    ::testing::Values(RootWarning{"sqrtm([1 1; 1 1])", "警告: 矩阵奇异，可能不存在平方根"},
                      RootWarning{"sqrtm(zeros(3))", "警告: 矩阵奇异，可能不存在平方根"},
                      RootWarning{"sqrtm(-4)", "警告: sqrtm结果含复数，存储值只保留实部"},
                      RootWarning{"sqrtm([1 2; 2 1])", "警告: sqrtm结果含复数，存储值只保留实部"},
                      RootWarning{"sqrtm(" H4_ ")", ""}, RootWarning{"sqrtm(" T30_ ")", ""}),
    [](const ::testing::TestParamInfo<RootWarning>& info) { return caseName(info.param.text, info.index); });

// For [4 1; 1 3] and [1; 2] the solution is 1/11 and 7/11: 4/11 + 7/11 = 1 and 1/11 + 21/11 = 2.
// Calls without a tolerance are compared at 1e-6, those asking for 1e-12 or 1e-13 at 1e-10.
// Dropping 1e-11 as negligible would leave a singular matrix where the answer is 1e11. A zero
// right-hand side must give zeros, alone or as one column of two. For the systems of order 40, the
// sum and the norm stand in for the whole solution.
NVR_VALUE_TABLE(LinalgValues, SparseSolvers,
    // scipy.sparse.linalg.spsolve / cg / bicg
    ValueCase{"spsolve([4 1 0; 1 3 1; 0 1 2], [1; 2; 3])", {{0.22222222222222224}, {0.11111111111111105}, {1.4444444444444446}}},
    ValueCase{"spchol([4 1 0; 1 3 1; 0 1 2], [1; 2; 3])", {{0.22222222222222224}, {0.11111111111111105}, {1.4444444444444446}}},
    ValueCase{"spcg([4 1 0; 1 3 1; 0 1 2], [1; 2; 3], 1e-12)", {{0.22222222222222224}, {0.11111111111111105}, {1.4444444444444446}}, 1e-10},
    ValueCase{"spbicg([4 1 0; 1 3 1; 0 1 2], [1; 2; 3], 1e-12)", {{0.22222222222222224}, {0.11111111111111105}, {1.4444444444444446}}, 1e-10},
    ValueCase{"spcg([4 1; 1 3], [1; 2])", {{1.0 / 11}, {7.0 / 11}}, 1e-6},
    ValueCase{"spbicg([4 1; 1 3], [1; 2])", {{1.0 / 11}, {7.0 / 11}}, 1e-6},
    // small entries stay in the matrix
    ValueCase{"spsolve([1e-11 0; 0 1], [1; 1])", {{1e11}, {1}}},
    ValueCase{"spsolve([4 1; 1 3], [1 2; 2 4])", {{1.0 / 11, 2.0 / 11}, {7.0 / 11, 14.0 / 11}}},
    ValueCase{"spsolve(5, 10)", {{2}}},
    ValueCase{"spsolve([4 1; 1 3], [0; 0])", {{0}, {0}}},
    ValueCase{"spcg([4 1; 1 3], [0; 0])", {{0}, {0}}},
    // Matrices of non-zeros, multiplied as stored: np.linalg.solve of
    // toeplitz(0.5.^(0:39)) + I and of a non-symmetric Toeplitz + 2I.
    ValueCase{"sum(spcg(toeplitz(0.5.^(0:39)) + eye(40), (1:40)', 1e-13))", {{211.4982396112095}}, 1e-10},
    ValueCase{"norm(spcg(toeplitz(0.5.^(0:39)) + eye(40), (1:40)', 1e-13))", {{39.25756296562485}}, 1e-10},
    ValueCase{"sum(spbicg(toeplitz(0.5.^(0:39), 0.3.^(0:39)) + 2*eye(40), (1:40)', 1e-13))", {{189.54556028026593}}, 1e-10},
    ValueCase{"norm(spbicg(toeplitz(0.5.^(0:39), 0.3.^(0:39)) + 2*eye(40), (1:40)', 1e-13))", {{34.44505861327394}}, 1e-10},
    ValueCase{"spcg(4, 2)", {{0.5}}},
    ValueCase{"spbicg(4, 2)", {{0.5}}},
    ValueCase{"spcg([4 1; 1 3], [1 0; 2 0])", {{1.0 / 11, 0}, {7.0 / 11, 0}}, 1e-6});

class LinalgErrors : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {};

// Compares the message whole, so rewording one breaks its row. Both checks are non-fatal: a wrong
// status does not hide a wrong text.
TEST_P(LinalgErrors, AnswerStatusAndMessage)
{
    const ErrorCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    EXPECT_EQ(r.status, c.status) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
}

// An exactly singular matrix is refused by mldivide; the nearly singular one further down is
// solved with a warning. The scalar 2 is not spread over two rows as a right-hand side. Lyapunov
// and Sylvester equations lose their unique solution when two eigenvalues add up to zero: in the
// lyap row 1 + (-1), in the sylvester row 1 from A and -1 from B. The matrix [0 1; -1 0] has
// eigenvalues +-i, which funm does not take, and logm turns down a zero or negative eigenvalue.
NVR_VALUE_TABLE(LinalgErrors, Refusals,
    ErrorCase{"chol([1 2; 2 1])", 5, "Cholesky分解失败，矩阵不是正定的"},
    ErrorCase{"chol(ones(2, 3))", 4, "Cholesky分解需要方阵"},
    ErrorCase{"chol('abc')", 4, "chol函数需要矩阵参数"},
    ErrorCase{"chol(eye(2), 1, 2)", 4, "chol函数需要1个参数"},
    ErrorCase{"lu(ones(2, 3))", 4, "LU分解需要方阵"},
    ErrorCase{"lu([1 2; 3 4], 'x')", 4, "lu的第二个参数应为 'vector' 或 'matrix'"},
    ErrorCase{"qr([1 2; 3 4], 'x')", 4, "qr的第二个参数应为 0 或 'econ'"},
    ErrorCase{"svd('abc')", 4, "svd函数需要矩阵参数"},
    ErrorCase{"hess([1 2 3], 'x')", 4, "hess第二个参数应为 'balance' 或 'nobalance'"},
    ErrorCase{"hess([1 2 3])", 4, "hess函数需要方阵"},
    ErrorCase{"isbanded([1 2; 3 4], 0.5, 1)", 4, "isbanded的带宽参数必须是整数"},
    ErrorCase{"isbanded([1 2; 3 4], -1, 1)", 4, "下三角和上三角带宽必须是非负数"},
    ErrorCase{"isbanded([1 2; 3 4], 1)", 4, "isbanded函数需要3或4个参数"},
    ErrorCase{"isdiag([1 2; 3 4], 1, 2)", 4, "isdiag函数需要1或2个参数"},
    ErrorCase{"issymmetric([1 2; 3 4], 1, 2, 3)", 4, "issymmetric函数需要1至3个参数"},
    ErrorCase{"mldivide([1 2; 2 4], [1; 2])", 5, "矩阵A接近奇异，无法求解"},
    ErrorCase{"mldivide([2 0; 0 4], [1; 2; 3])", 4, "A和b的行数必须相同"},
    ErrorCase{"mldivide([2 0; 0 4], 2)", 4, "A和b的行数必须相同"},
    ErrorCase{"mldivide([1 2])", 4, "mldivide函数需要2个参数: A\\b"},
    ErrorCase{"lsqminnorm([1 2; 3 4], [1; 2; 3])", 4, "A和b的维度不匹配"},
    ErrorCase{"pinv([1 2], -1)", 4, "容忍度必须是非负数"},
    // NaN or Inf is read while LAPACK's copy is made, and refused by name.
    ErrorCase{"pinv([1 NaN; 2 3])", 5, "伪逆计算错误: SVD computation failed: matrix has NaN or Inf elements"},
    ErrorCase{"pinv([1 2 3; 4 Inf 6])", 5, "伪逆计算错误: SVD computation failed: matrix has NaN or Inf elements"},
    ErrorCase{"rank([1 2; -Inf 4])", 5, "Rank计算错误: SVD computation failed: matrix has NaN or Inf elements"},
    // A second argument is the tolerance (call_forms_test); a third is refused.
    ErrorCase{"rank([1 2], 2, 3)", 4, "rank函数需要1个参数"},
    ErrorCase{"cond([1 2; 3 4], 3)", 4, "norm参数必须是1, 2或inf"},
    ErrorCase{"norm([1 2; 3 4], 3)", 4, "norm函数目前只支持1和2范数"},
    ErrorCase{"norm([1 2; 3 4], 'x')", 4, "norm函数的第二个参数必须是整数"},
    ErrorCase{"norm('abc')", 4, "norm函数需要数值参数"},
    ErrorCase{"condest([1 2 3; 4 5 6])", 5, "Condest计算错误: Matrix must be square for condition number"},
    ErrorCase{"condeig([1 2 3])", 4, "condeig仅支持方阵"},
    ErrorCase{"cross([1 2], [3 4])", 4, "cross函数需要3维向量参数"},
    ErrorCase{"dot([1 2 3], [1 2])", 4, "dot函数的向量维度必须相同"},
    ErrorCase{"dot([1 2; 3 4], [1 2 3; 4 5 6])", 4, "dot函数的向量维度必须相同"},
    ErrorCase{"dot([1 2; 3 4], [1 2; 3 4], 3)", 4, "dot函数的维度参数必须是1或2"},
    ErrorCase{"expm([1 2 3])", 4, "expm函数需要方阵"},
    ErrorCase{"expm(eye(2), 1)", 4, "expm函数需要1个参数"},
    ErrorCase{"logm([-1 0; 0 1])", 5, "logm函数需要正定矩阵"},
    ErrorCase{"logm([1 2; 2 1])", 5, "logm函数需要正定矩阵"},
    ErrorCase{"logm([2 0; 0 0])", 5, "logm函数需要正定矩阵"},
    ErrorCase{"sqrtm([1 2 3])", 4, "sqrtm函数需要方阵"},
    ErrorCase{"funm([0 1; -1 0], 'tan')", 5, "funm暂仅支持具有实特征值的矩阵"},
    ErrorCase{"funm([1 0; 0 2], 'foo')", 5, "funm暂不支持的函数映射: foo"},
    ErrorCase{"funm(diag([0 1]), 'inv')", 5, "funm: 被映射的特征值接近零，无法求倒数"},
    ErrorCase{"funm([1 2 3], 'exp')", 4, "funm函数仅支持方阵输入"},
    ErrorCase{"funm(eye(2), @(x, y) x + y)", 4, "funm函数句柄必须接受一个输入变量"},
    ErrorCase{"lyap([1 0; 0 -1], eye(2))", 5, "Lyapunov方程无唯一解：A与-A'有公共特征值"},
    ErrorCase{"lyap([1 2 3], eye(2))", 4, "A必须是方阵"},
    ErrorCase{"lyap(eye(2), eye(3))", 4, "Q必须是与A同维的方阵"},
    ErrorCase{"sylvester(eye(2), eye(3), ones(3, 3))", 4, "C的维度必须与A和B匹配"},
    ErrorCase{"sylvester([1 0; 0 2], [-1 0; 0 5], eye(2))", 5, "Sylvester方程无唯一解：A与-B有公共特征值"},
    ErrorCase{"subspace([1; 0], [1; 0; 0])", 4, "subspace函数的两个矩阵行数必须相同"},
    ErrorCase{"spsolve([1 2 3], 1)", 4, "A必须是方阵"},
    ErrorCase{"spsolve([2 0; 0 4], 2)", 4, "A和b的行数必须相同"},
    ErrorCase{"spsolve([1 0; 0 0], [1; 1])", 5, "SparseLU分解失败"},
    ErrorCase{"spsolve([4 1])", 4, "spsolve函数需要2个参数: spsolve(A, b)"},
    ErrorCase{"spcg([4 1; 1 3])", 4, "spcg函数需要至少2个参数"},
    ErrorCase{"spbicg([4 1; 1 3])", 4, "spbicg函数需要至少2个参数"},
    ErrorCase{"spcg([4 1; 1 3], [1; 2], -1)", 4, "tol必须是正数"},
    ErrorCase{"spcg([4 1; 1 3], [1; 2], 1e-6, 0.5)", 4, "maxit必须是正整数"},
    ErrorCase{"spchol([1 2; 2 1], [1; 1])", 5, "Cholesky分解失败（矩阵可能不是对称正定）"},
    // A matrix that is not symmetric is refused, not solved as its lower triangle.
    ErrorCase{"spchol([4 100; 1 3], [1; 2])", 5, "Cholesky分解失败（矩阵可能不是对称正定）"},
    ErrorCase{"spchol([4 1 0; 1 3 1; 0 1.5 2], [1; 2; 3])", 5, "Cholesky分解失败（矩阵可能不是对称正定）"},
    ErrorCase{"spchol([1 2; 2 1])", 4, "spchol函数需要2个参数: spchol(A, b)"});

// mldivide of a nearly singular matrix solves and warns with LAPACK's
// condition estimate below eps (scipy: dgecon of lu_factor(A) gives
// 5.55e-17, 2.78e-16 for 1 + 1e-15, which solves quietly); one with an Inf
// or a NaN solves as IEEE arithmetic gives it, without a warning.
TEST_F(EvaluatorFixture, MldivideWarnsOfANearlySingularMatrix)
{
    // Elimination leaves eps * x2 = 2 - 1, so x2 = 1/eps = 4503599627370496 and x1 = 1 - x2. The
    // determinant is eps itself, tiny but not zero, and the call must succeed.
    const EvaluationResult near = run(QStringLiteral("mldivide([1 1; 1 1+eps], [1; 2])"));
    ASSERT_EQ(near.status, Success) << near.errorMessage.toStdString();
    // np.linalg.solve
    EXPECT_TRUE(valuesNear(valueOf(near), {{-4.503599627370495e+15}, {4.503599627370496e+15}}, 1e-12));
    // Matches the fixed text alone; the number after it is compared as a number below, so its
    // formatting is free to vary.
    EXPECT_TRUE(near.errorMessage.startsWith(QStringLiteral("警告: 矩阵接近奇异或缩放不良，结果可能不准确。RCOND = ")))
        << near.errorMessage.toStdString();
    const double rcond = near.errorMessage.section(QStringLiteral("= "), 1).toDouble();
    // The 1-norm of the matrix is about 2 and that of its inverse about 2/eps, so the reciprocal
    // condition is eps/4, or 5.55e-17.
    EXPECT_NEAR(rcond, 5.551115123125783e-17, 1e-22);
    // In double precision 1 + 1e-15 is stored as 1 + 5*eps. That makes x2 = 1/(5*eps), about
    // 9.007e14, and the estimate 5*eps/4, or 2.78e-16, just above eps, so no warning is due.
    const EvaluationResult quiet = run(QStringLiteral("mldivide([1 1; 1 1+1e-15], [1; 2])"));
    ASSERT_EQ(quiet.status, Success);
    EXPECT_TRUE(valuesNear(valueOf(quiet), {{-9.007199254740982e+14}, {9.007199254740992e+14}}, 1e-12));
    EXPECT_TRUE(quiet.errorMessage.isEmpty()) << quiet.errorMessage.toStdString();

    // The second unknown is 1/Inf = 0, exact, which is why the tolerance is 0.
    const EvaluationResult inf = run(QStringLiteral("mldivide([1 0; 0 Inf], [1; 1])"));
    ASSERT_EQ(inf.status, Success) << inf.errorMessage.toStdString();
    EXPECT_TRUE(valuesNear(valueOf(inf), {{1}, {0}}, 0.0));
    EXPECT_TRUE(inf.errorMessage.isEmpty()) << inf.errorMessage.toStdString();
    const EvaluationResult nan = run(QStringLiteral("mldivide([NaN 1; 1 2], [1; 2])"));
    ASSERT_EQ(nan.status, Success) << nan.errorMessage.toStdString();
    EXPECT_TRUE(std::isnan(valueOf(nan)(0, 0)));
}

// Large enough to run on a worker Ctrl+C can leave. A(i, j) =
// sin(i + 2j) / 10, 0-based; the values are scipy.linalg.expm's.
TEST(MatrixFunctionKernels, LargeExponentialAgainstScipy)
{
    const Eigen::Index n = 160;
    Eigen::MatrixXd a(n, n);
    for (Eigen::Index j = 0; j < n; ++j)
        for (Eigen::Index i = 0; i < n; ++i)
            a(i, j) = std::sin(double(i) + 2.0 * double(j)) / 10.0;
    // Calls the kernel without the evaluator, so a failure here points at the exponential itself
    // and not at parsing or dispatch.
    const Eigen::MatrixXd x = MatrixFunctionKernels::exp(a);
    // Four spots stand for the whole result: the first corner, two elements far off the diagonal
    // on either side, and the middle. a(0, 0) is sin(0) = 0, so what exceeds 1 here comes from the
    // second and higher powers of the matrix.
    EXPECT_NEAR(x(0, 0), 1.0006772821994896, 1e-13);
    EXPECT_NEAR(x(17, 150), 0.03558899658995864, 1e-13);
    EXPECT_NEAR(x(159, 3), 0.09432222894774625, 1e-13);
    EXPECT_NEAR(x(80, 80), 1.0888488978937019, 1e-13);
}

// The band by its definition: the farthest diagonals below and above
// holding an entry whose magnitude is not within tol (NaN counts).
std::pair<int, int> bandByDefinition(const Eigen::MatrixXd& a, double tol)
{
    // Starting from 0 gives (0, 0) for a matrix with nothing to count, and keeps the widths from
    // going negative: an entry at (5, 2) offers 3 to lower and -3 to upper, which max ignores.
    int lower = 0, upper = 0;
    // The test in the loop is written as not (magnitude <= tol) because a comparison with NaN is
    // false; magnitude > tol would pass over a NaN.
    for (int j = 0; j < a.cols(); ++j)
        for (int i = 0; i < a.rows(); ++i)
            if (!(std::abs(a(i, j)) <= tol)) {
                lower = std::max(lower, i - j);
                upper = std::max(upper, j - i);
            }
    return {lower, upper};
}

// Matrices large enough to be read over the cores, with entries planted
// near and far from the diagonal, in every shape.
TEST(StructureBuiltins, BandOfLargeMatricesIsItsDefinition)
{
    // A fixed start makes every run plant the same entries. The generator relies on unsigned
    // arithmetic wrapping modulo 2^32.
    std::uint32_t seed = 9;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const auto& [rows, cols] : std::vector<std::pair<int, int>>{{700, 700}, {1500, 200}, {200, 1500}, {1, 200000}}) {
        for (int trial = 0; trial < 6; ++trial) {
            Eigen::MatrixXd a = Eigen::MatrixXd::Zero(rows, cols);
            // Plants 1, 4, 7, 10, 13 and 16 entries in the six trials. A place drawn twice is
            // overwritten, which does no harm because the expected band is read from the finished
            // matrix.
            for (int k = 0; k < trial * 3 + 1; ++k) {
                const int i = int(next() % unsigned(rows)), j = int(next() % unsigned(cols));
                // The sizes run from 1e-13 to 1e-11, on both sides of the tolerance 5e-12 below,
                // so that tolerance can ignore some entries that the tolerance 0 counts. The last
                // trial plants NaN, which widens the band at either tolerance.
                a(i, j) = trial == 5 ? std::nan("") : 1e-13 * double(1 + next() % 100);
            }
            for (double tol : {0.0, 5e-12}) {
                const std::pair<int, int> band = StructureBuiltins::countBandwidth(NVRMatrixDouble(a), tol);
                EXPECT_EQ(band, bandByDefinition(a, tol)) << rows << " x " << cols << " trial " << trial;
            }
        }
    }
}

class LargeStructure : public EvaluatorFixture {};

// dot of matrices of several stretches (a poll between them) gives the
// bits of the products summed in one expression, along columns and rows.
TEST_F(LargeStructure, DotOfManyStretchesKeepsItsBits)
{
    for (const auto& [rows, cols] : std::vector<std::pair<int, int>>{{20, 100003}, {100003, 20}, {1031, 1031}}) {
        // The sums of such numbers round, so their last bits depend on the order of the additions.
        // That is what gives the comparison of bits below its force.
        const Eigen::MatrixXd a = Eigen::MatrixXd::Random(rows, cols) * 1e3;
        const Eigen::MatrixXd b = Eigen::MatrixXd::Random(rows, cols);
        store.setVariable(QStringLiteral("A"), MatrixType, QVariant::fromValue(NVRMatrixDouble(a)), QString());
        store.setVariable(QStringLiteral("B"), MatrixType, QVariant::fromValue(NVRMatrixDouble(b)), QString());
        // The expected sums take Eigen's order of addition over the stored products. A change in
        // dot that adds in another order fails here even if it is as accurate.
        const Eigen::MatrixXd products = a.cwiseProduct(b);
        for (const auto& [line, expected] : std::vector<std::pair<const char*, Eigen::MatrixXd>>{
                 {"dot(A, B)", products.colwise().sum()}, {"dot(A, B, 2)", products.rowwise().sum()}}) {
            const EvaluationResult r = run(QString::fromLatin1(line));
            ASSERT_EQ(r.status, Success) << line;
            const NVRMatrixDouble* held = heldMatrix(r);
            ASSERT_NE(held, nullptr) << line;
            const Eigen::MatrixXd& got = held->eigen();
            // The shapes must agree before memcmp reads got.size() doubles from both buffers;
            // otherwise it could run past the end of the smaller one.
            ASSERT_EQ(got.rows(), expected.rows()) << line << " " << rows << " x " << cols;
            ASSERT_EQ(got.cols(), expected.cols()) << line << " " << rows << " x " << cols;
            // Stricter than ==, which would take -0 for 0.
            EXPECT_TRUE(std::memcmp(got.data(), expected.data(), sizeof(double) * std::size_t(got.size())) == 0)
                << line << " " << rows << " x " << cols;
        }
    }
}

// issymmetric and isposdef read A against A' tile by tile over the cores:
// an asymmetry planted anywhere is found, at the tolerance's edge too.
TEST_F(LargeStructure, AsymmetryAnywhereIsFound)
{
    const int n = 700;
    // Symmetric to the last bit, since i + j is the same for mirrored places. Adding 700 on the
    // diagonal makes it positive definite: a row's other elements sum to roughly 450 in magnitude,
    // well below the diagonal.
    Eigen::MatrixXd base(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            base(i, j) = std::cos(double(i + j)) + (i == j ? n : 0);
    // Stores the matrix as A before each question, replacing the one from the question before. The
    // answers come back as the numbers 1 and 0.
    const auto ask = [&](const Eigen::MatrixXd& a, const char* line) {
        store.setVariable(QStringLiteral("A"), MatrixType, QVariant::fromValue(NVRMatrixDouble(a)), QString());
        const EvaluationResult r = run(QString::fromLatin1(line));
        EXPECT_EQ(r.status, Success) << line;
        return r.value.toDouble();
    };
    EXPECT_EQ(ask(base, "issymmetric(A)"), 1.0);
    EXPECT_EQ(ask(base, "isposdef(A)"), 1.0);
    // Places in both triangles, beside the diagonal and in the far corners, so that skipping a
    // tile or an edge shows up.
    for (const auto& [i, j] : std::vector<std::pair<int, int>>{{1, 0}, {699, 0}, {0, 699}, {350, 349}, {33, 31}, {698, 699}}) {
        Eigen::MatrixXd a = base;
        // The entry was at most 1 in magnitude, so 1e-9 survives the addition, and the pair now
        // differs by half the tolerance of 2e-9 asked about next.
        a(i, j) += 1e-9;
        EXPECT_EQ(ask(a, "issymmetric(A)"), 0.0) << i << ", " << j;
        EXPECT_EQ(ask(a, "issymmetric(A, 2e-9)"), 1.0) << i << ", " << j;
        // isposdef's tolerance is relative to the largest entry (about 700).
        EXPECT_EQ(ask(a, "isposdef(A)"), 1.0) << i << ", " << j;
        // The pair now differs by 1.001e-6. Against the largest entry of about 700 that is 1.4e-9,
        // where the step before was 1.4e-12; the tolerance of isposdef has to lie between the two.
        a(i, j) += 1e-6;
        EXPECT_EQ(ask(a, "isposdef(A)"), 0.0) << i << ", " << j;
        // As base equals its transpose, this difference is the zero matrix, which is
        // skew-symmetric. The lines after the first question then plant a single pair in it.
        Eigen::MatrixXd skew = base - base.transpose().eval();
        skew.diagonal().setZero();
        EXPECT_EQ(ask(skew, "issymmetric(A, 'skew')"), 1.0);
        skew(j, i) = skew(j, i) == 0 ? 1.0 : skew(j, i);
        // With 1 at (j, i) this stores -1 + 1e-6, so the two add up to 1e-6 where a skew matrix
        // needs 0.
        skew(i, j) = -skew(j, i) + 1e-6;
        EXPECT_EQ(ask(skew, "issymmetric(A, 'skew')"), 0.0) << i << ", " << j;
    }
    Eigen::MatrixXd withNaN = base;
    // A NaN differs even from a NaN, so placing it at both mirrored spots does not make the matrix
    // symmetric.
    withNaN(400, 12) = withNaN(12, 400) = std::nan("");
    EXPECT_EQ(ask(withNaN, "issymmetric(A)"), 0.0);
    EXPECT_EQ(ask(withNaN, "isposdef(A)"), 0.0);
    Eigen::MatrixXd withInf = base;
    // Equal infinities count as symmetric, although their difference Inf - Inf is NaN. A check
    // that looks at nothing but the difference would confuse this case with the one above.
    withInf(400, 12) = withInf(12, 400) = INFINITY;
    EXPECT_EQ(ask(withInf, "issymmetric(A)"), 1.0);
}

}  // namespace
