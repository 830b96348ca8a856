/*
 * Feeds expressions as text to the evaluator and compares what comes back with fixed numbers,
 * status codes and message texts. The two parameterised fixtures take one table row per test, a
 * value row or a refusal row. Calls with several outputs are run as statements through given,
 * after which the tests read the assigned variables back by name, so given has to come before var
 * or column. The last tests go round the evaluator and call PolynomialRoutines directly on
 * coefficient vectors, highest power first.
 */
#include "LinalgTestSupport.h"

#include "builtins/polynomials/PolynomialRoutines.h"
#include "core/NVRComplexMatrix.h"

#include <algorithm>
#include <complex>
#include <vector>

// Expected values were computed with numpy/scipy under /usr/bin/python3
// (np.polyfit, np.trapz, scipy.integrate.quad, scipy.signal.residue); the
// oracle call is named beside each row.

namespace {

using namespace linalgtest;

// Joins the evaluator fixture with a table row as parameter; gtest builds a new fixture object for
// every row.
class PolynomialValues : public EvaluatorFixture, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(PolynomialValues, MatchOracle)
{
    const ValueCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // The assertion ends the test here on failure, so valueOf is not asked for the value of a
    // failed evaluation, and the evaluator's own message is printed.
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    // Rows without a third member leave the tolerance at ValueCase's default.
    EXPECT_TRUE(valuesNear(valueOf(r), c.expected, c.tol)) << c.text;
}

// Most rows can be checked by hand. The fit {1.5, -3.5, 6} gives 1.5 - 3.5 + 6 = 4 at 1, 5 at 2
// and 9 at 3; order 0 gives the mean, 18 / 3 = 6. polyvalm multiplies matrices and adds the
// constant times the identity, so [0 0 1 2] on A is A + 2I, not A + 2. With 'ab' the value at 2 is
// 97*2 + 98 = 292. Descending x makes the widths negative, hence -2 for trapz([3 2 1], [1 1 1]).
NVR_VALUE_TABLE(PolynomialValues, FitAndEvaluate,
    // np.polyfit(x, y, n)
    ValueCase{"polyfit([1 2 3], [2 4 6], 1)", {{2, 0}}, 1e-12},
    ValueCase{"polyfit([1 2 3], [1; 2; 3], 1)", {{1, 0}}, 1e-12},
    ValueCase{"polyfit([0 1 2 3 4], [1 2.1 4.9 10.2 17.1], 2)", {{1.007142857142858, 0.0014285714285693315, 1.014285714285715}}, 1e-10},
    ValueCase{"polyfit([-2 -1 0 1 2 3], [-7 0 1 2 9 28], 3)", {{1, 0, 0, 1}}, 1e-12},
    ValueCase{"polyfit([1 2 3], [4 5 9], 0)", {{6}}, 1e-12},
    // As many points as coefficients: the interpolating polynomial.
    ValueCase{"polyfit([1 2 3], [4 5 9], 2)", {{1.5, -3.5, 6}}, 1e-12},
    // Points over several chunks of rows, reduced apart and then together.
    ValueCase{"polyfit(linspace(0, 1, 100000), sin(5*linspace(0, 1, 100000)) + 0.1*cos(37*linspace(0, 1, 100000)), 3)",
              {{11.394247247504996, -21.789085823955663, 9.522940331832212, -0.20547259675593582}}, 1e-9},
    ValueCase{"polyfit(linspace(-1, 1, 70001), polyval([2 0 -1 4], linspace(-1, 1, 70001)), 3)", {{2, 0, -1, 4}}, 1e-12},
    ValueCase{"polyval([1 2 3], 2)", {{11}}},
    ValueCase{"polyval([1 0 -1], [1 2; 3 4])", {{0, 3}, {8, 15}}},
    ValueCase{"polyval(5, [1 2])", {{5, 5}}},
    ValueCase{"polyvalm([1 0 0], [1 1; 0 1])", {{1, 2}, {0, 1}}},
    ValueCase{"polyvalm([0 0 1 2], [1 2; 3 4])", {{3, 2}, {3, 6}}},
    ValueCase{"polyvalm([1 2], 3)", {{5}}},
    // np.polyval([], x): no coefficient is the zero polynomial, in the
    // points' shape; a square's zero for polyvalm.
    ValueCase{"polyval(colon(1, 0), 1)", {{0}}},
    ValueCase{"polyval([], [1 2; 3 4])", {{0, 0}, {0, 0}}},
    ValueCase{"polyvalm([], [1 2; 3 4])", {{0, 0}, {0, 0}}},
    // np.polyval([97, 98], 2): a text's coefficients are its character codes
    ValueCase{"polyval('ab', 2)", {{292}}},
    ValueCase{"polyval([1 2], 'a')", {{99}}},
    // np.trapz(y, x); the language's order is trapz(x, y)
    ValueCase{"trapz([1 2 3])", {{4}}},
    ValueCase{"trapz([1 2 3], [1 4 9])", {{9}}},
    ValueCase{"trapz([0 2 4], [1 2 3])", {{8}}},
    ValueCase{"trapz([3 2 1], [1 1 1])", {{-2}}},
    // np.trapz(Y, axis=0): a matrix is integrated down its columns
    ValueCase{"trapz([1 2; 3 4])", {{2, 3}}},
    // np.trapz([5]) and np.trapz([]): no trapezoid, an integral of 0
    ValueCase{"trapz(5)", {{0}}},
    ValueCase{"trapz(zeros(1, 0))", {{0}}});

// The integrand comes as a handle, a named function or a text in x. The square root has an
// infinite slope at 0, so its row under the default tolerance is compared at 1e-6, and the row
// passing 1e-10 to quad at 1e-9. Limits in descending order flip the sign (-4.5 from 3 to 0), and
// equal limits give 0.
NVR_VALUE_TABLE(PolynomialValues, Quadrature,
    // scipy.integrate.quad(f, a, b)
    ValueCase{"quad(@(x) x.^2, 0, 3)", {{9.000000000000002}}, 1e-10},
    ValueCase{"quad(@sin, 0, pi)", {{2.0}}, 1e-10},
    ValueCase{"quad('exp(-x.^2)', 0, 2)", {{0.8820813907624216}}, 1e-9},
    ValueCase{"quad(@(x) sqrt(x), 0, 1)", {{0.6666666666666669}}, 1e-6},
    ValueCase{"quad(@(x) sqrt(x), 0, 1, 1e-10)", {{0.6666666666666669}}, 1e-9},
    // not element-wise: evaluated node by node
    ValueCase{"quad(@(t) t^2, 0, 3)", {{9.000000000000002}}, 1e-10},
    ValueCase{"quad(@(x) 1 + 0*x, 2, 5)", {{3}}, 1e-12},
    ValueCase{"quad(@(x) x, 3, 0)", {{-4.5}}, 1e-12},
    ValueCase{"quad(@(x) x, 1, 1)", {{0}}});

// Coefficients go from the constant term upwards, the reverse of polyval: polyeig(2, -3, 1) is 2 -
// 3e + e^2 = 0, with roots 1 and 2. There are size times degree values, so a quadratic of 3x3
// matrices has six. The last row has a tiny but invertible leading matrix: 1 + 1e-6 e = 0 gives
// -1e6, and that value has to be kept beside -0.5.
NVR_VALUE_TABLE(PolynomialValues, Eigenproblems,
    ValueCase{"polyeig([1], [2])", {{-0.5}}, 1e-12},
    ValueCase{"polyeig(1, 2)", {{-0.5}}, 1e-12},
    // The values alone: np.linalg.eigvals of the companion matrix, and
    // scipy.linalg.eigvals of the pencil for a leading coefficient that is
    // not the identity; ascending.
    ValueCase{"polyeig(2, -3, 1)", {{1}, {2}}, 1e-12},
    ValueCase{"polyeig([2 -1; -1 3], [10 0; 0 12], eye(2))",
              {{-11.748422670061894}, {-9.79023329661058}, {-0.3293573878439932}, {-0.13198664548353634}}, 1e-12},
    ValueCase{"polyeig([3 1 0; 1 2 0; 0 0 1], [20 1 0; 1 18 2; 0 2 25], [2 1 0; 1 3 1; 0 1 4])",
              {{-14.286009648161535}, {-6.8651917265155955}, {-4.8227418359157195}, {-0.18402507861430534},
               {-0.07983746690692854}, {-0.03997202166367871}}, 1e-12},
    ValueCase{"polyeig(eye(2), diag([2 1e-6]))", {{-1e6}, {-0.5}}, 1e-12});

// Kept apart from PolynomialValues because its rows carry a status and a message in place of a
// value.
class PolynomialErrors : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(PolynomialErrors, AnswerStatusAndMessage)
{
    const ErrorCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // Neither check stops the test, so a wrong status still shows which message came with it.
    EXPECT_EQ(r.status, c.status) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
}

// Messages are compared whole, so rewording one in the evaluator means changing its row here.
// Order 2 has three coefficients and is refused for two points. Equal x values leave the slope
// undetermined. For [0 1; -1 0] with eye(2) the determinant is e^2 + 1, whose roots are i and -i,
// so the real-valued solver has to refuse it.
NVR_VALUE_TABLE(PolynomialErrors, Refusals,
    ErrorCase{"polyfit([1 2], [3 4], 2)", 4, "数据点数量必须大于多项式阶数"},
    ErrorCase{"polyfit([2 2 2], [1 2 3], 1)", 5, "数据点共线，无法拟合"},
    ErrorCase{"polyfit([1 2 3], [1 2 3], -1)", 4, "阶数n必须是非负整数"},
    ErrorCase{"polyfit([1 2 3], [1 2 3], 1.5)", 4, "阶数n必须是非负整数"},
    ErrorCase{"polyfit([1 2 3], [1 2], 1)", 4, "x和y的长度必须相同"},
    ErrorCase{"polyfit([1 2; 3 4], [1 2], 1)", 4, "x必须是向量"},
    ErrorCase{"polyfit([1 2 3], [1 2 3])", 4, "polyfit函数需要3个参数: polyfit(x, y, n)"},
    ErrorCase{"polyval([1 2; 3 4], 1)", 4, "多项式系数必须是向量"},
    ErrorCase{"polyval([1 2])", 4, "polyval函数需要2个参数: polyval(p, x)"},
    ErrorCase{"polyvalm([1 2], [1 2 3])", 4, "polyvalm要求矩阵为方阵"},
    ErrorCase{"polyvalm([1 2; 3 4], eye(2))", 4, "polyvalm需要非空的多项式系数"},
    ErrorCase{"trapz([0 1], [1 2 3])", 4, "x和y的长度必须相同"},
    ErrorCase{"trapz(1, 2, 3, 4)", 4, "trapz函数需要1-3个参数"},
    ErrorCase{"quad(@(x) x, 0)", 4, "quad函数需要至少3个参数: quad(fun, a, b)"},
    ErrorCase{"quad(@(x) x, lo_undefined, 3)", 1, "Undefined function or variable 'lo_undefined'"},
    ErrorCase{"quad(@(x) x, 0, 'b')", 4, "积分上限必须是数值"},
    ErrorCase{"quad(@(x) x, 0, 1, -1)", 4, "quad的容差必须是正数"},
    ErrorCase{"residue([1])", 4, "residue函数需要2个参数"},
    ErrorCase{"residue([1], [0 0])", 5, "分母多项式不能为零"},
    ErrorCase{"residue([1 2; 3 4], [1 1])", 4, "residue函数的分子系数必须是向量"},
    ErrorCase{"polyeig(eye(2))", 4, "polyeig函数需要至少2个矩阵参数"},
    ErrorCase{"polyeig(eye(2), zeros(2))", 5, "polyeig的最高阶系数矩阵必须可逆"},
    ErrorCase{"polyeig([0 1; -1 0], eye(2))", 5, "polyeig暂仅支持具有实特征值的情况"},
    ErrorCase{"polyeig(eye(2), ones(3))", 4, "polyeig的所有矩阵尺寸必须一致"},
    ErrorCase{"polyeig(ones(2, 3), eye(2))", 4, "polyeig仅支持方阵"});

// Serves the tests that need more than one output of a call, or that look at the workspace
// afterwards.
class PolynomialOutputs : public EvaluatorFixture {
protected:
    // Evaluates the bare name as an expression, so the value takes the same path as any other
    // result.
    NVRMatrixDouble var(const char* name) { return valueOf(run(QString::fromLatin1(name))); }
    // A residue output is a column, complex where its values are.
    ::testing::AssertionResult column(const char* name, const std::vector<std::complex<double>>& expected, double tol)
    {
        NVRComplexMatrix m;
        // Reads the stored variable directly and widens it to complex, which lets one comparison
        // serve both real and complex outputs.
        if (!toComplexMatrix(store.getVariable(QString::fromLatin1(name)).data, &m))
            return ::testing::AssertionFailure() << name << " is not numeric";
        // The shape is checked first: it keeps the index into expected within range below, and a
        // row vector is reported as a failure.
        if (m.rows() != int(expected.size()) || m.cols() != 1)
            return ::testing::AssertionFailure() << name << " is " << m.rows() << "x" << m.cols();
        for (int i = 0; i < m.rows(); ++i) {
            // The modulus of the difference bounds the real and imaginary parts together. Elements
            // are compared by position, so the order of the poles is part of what is tested. The
            // message counts from 1, as the language does.
            if (std::abs(m.at(i, 0) - expected[std::size_t(i)]) > tol)
                return ::testing::AssertionFailure() << name << "(" << i + 1 << ") = " << m.at(i, 0).real() << "+"
                                                     << m.at(i, 0).imag() << "i";
        }
        return ::testing::AssertionSuccess();
    }
};

using C = std::complex<double>;

// scipy.signal.residue([1, 2], [1, 3, 2]): r = [1, 0] at p = [-1, -2]
TEST_F(PolynomialOutputs, ResidueOfDistinctPoles)
{
    // The numerator cancels a factor: (s + 2) / ((s + 1)(s + 2)) = 1 / (s + 1), so the pole at -2
    // stays in the list with residue 0. Poles are expected in ascending order, the reverse of
    // scipy's here, and r follows them.
    given({"[r, p, k] = residue([1 2], [1 3 2]);"});
    EXPECT_TRUE(column("r", {0, 1}, 1e-12));
    EXPECT_TRUE(column("p", {-2, -1}, 1e-12));
    // The product is 0 for any empty shape, 0x0 as well as 1x0. There is no direct term because
    // the numerator has the lower degree.
    EXPECT_EQ(var("k").rows() * var("k").cols(), 0);
}

// scipy.signal.residue([2, 3], [1, 2, 1]): r = [2, 1] at the double pole -1
TEST_F(PolynomialOutputs, ResidueOfDoublePole)
{
    // 2 / (s + 1) + 1 / (s + 1)^2 = (2s + 3) / (s + 1)^2: a repeated pole lists its residues by
    // rising power. The tolerance is looser than for distinct poles because rounding splits a
    // computed double root by roughly the square root of the machine precision.
    given({"[r, p, k] = residue([2 3], [1 2 1]);"});
    EXPECT_TRUE(column("r", {2, 1}, 1e-7));
    EXPECT_TRUE(column("p", {-1, -1}, 1e-7));
}

// Roots of a triple pole spread by about 1e-5; they are still one pole:
// scipy.signal.residue([1, 0, 1], [1, -3, 3, -1]): r = [1, 2, 2] at p = 1 (x3);
// residue([1, 2], [1, 6, 12, 8]): r = [0, 1, 0] at p = -2 (x3);
// residue([1], [1, 0, -2, 0, 1]): r = [0.25, 0.25] at -1 and [-0.25, 0.25] at 1.
TEST_F(PolynomialOutputs, ResidueOfTripleAndTwoDoublePoles)
{
    // With u = s - 1 the numerator s^2 + 1 is u^2 + 2u + 2, and dividing by u^3 gives residues 1,
    // 2, 2 for the powers 1, 2, 3.
    given({"[r, p, k] = residue([1 0 1], [1 -3 3 -1]);"});
    EXPECT_TRUE(column("r", {1, 2, 2}, 1e-6));
    EXPECT_TRUE(column("p", {1, 1, 1}, 1e-6));
    // (s + 2) / (s + 2)^3 = 1 / (s + 2)^2, so just the second power has a residue.
    given({"[r, p, k] = residue([1 2], [1 6 12 8]);"});
    EXPECT_TRUE(column("r", {0, 1, 0}, 1e-6));
    EXPECT_TRUE(column("p", {-2, -2, -2}, 1e-6));
    // Two double poles must be grouped separately, each with its own pair of residues, the group
    // at -1 first.
    given({"[r, p, k] = residue(1, [1 0 -2 0 1]);"});
    EXPECT_TRUE(column("r", {0.25, 0.25, -0.25, 0.25}, 1e-6));
    EXPECT_TRUE(column("p", {-1, -1, 1, 1}, 1e-6));
}

// scipy.signal.residue([1], [1, 0, 1]): r = [-0.5i, 0.5i] at p = [i, -i];
// and residue([1 0 0], [1 1]): r = 1, p = -1, k = [1, -1]
TEST_F(PolynomialOutputs, ResidueOfComplexPolesAndDirectTerm)
{
    given({"[r, p, k] = residue([1], [1 0 1]);"});
    // A tolerance of 0 demands real parts of exactly 0 and imaginary parts of exactly 1 in size,
    // with the negative one first.
    EXPECT_TRUE(column("p", {C(0, -1), C(0, 1)}, 0.0));
    // At the pole -i the residue is 1 / (2 * -i) = 0.5i; the other is its conjugate.
    EXPECT_TRUE(column("r", {C(0, 0.5), C(0, -0.5)}, 1e-12));
    // s^2 / (s + 1) = s - 1 + 1 / (s + 1), so the quotient's coefficients 1, -1 land in k.
    given({"[r, p, k] = residue([1 0 0], [1 1]);"});
    EXPECT_TRUE(column("r", {1}, 1e-12));
    EXPECT_TRUE(valuesNear(var("k"), {{1, -1}}, 1e-12));
    // Used as an expression, the call yields its first output, r. The quotient is exactly 1 with
    // nothing left over, so the residue is exactly 0.
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("residue([1 1], [1 1])"))), {{0}}, 0.0));
}

TEST_F(PolynomialOutputs, PolyeigSolvesTheScalarQuadratic)
{
    given({"[X, e] = polyeig([2], [-3], [1]);"});
    NVRMatrixDouble e = var("e");
    ASSERT_EQ(e.rows(), 2);
    ASSERT_EQ(e.cols(), 1);
    EXPECT_NEAR(e(0, 0), 1.0, 1e-12);
    EXPECT_NEAR(e(1, 0), 2.0, 1e-12);
    // A scalar problem has vectors of one element; scaled to length 1 it is 1 or -1, and the sign
    // is left open.
    EXPECT_NEAR(std::abs(var("X")(0, 0)), 1.0, 1e-12);
}

// With vectors asked for, the QZ iteration gives the same values.
TEST_F(PolynomialOutputs, PolyeigValuesAreThoseOfTheVectorForm)
{
    given({"K = [3 1 0; 1 2 0; 0 0 1]; C = [20 1 0; 1 18 2; 0 2 25]; M = [2 1 0; 1 3 1; 0 1 4];",
           "e1 = polyeig(K, C, M);", "[X, e2] = polyeig(K, C, M);"});
    EXPECT_TRUE(valuesNear(var("e1"), {{-14.286009648161535}, {-6.8651917265155955}, {-4.8227418359157195},
                                      {-0.18402507861430534}, {-0.07983746690692854}, {-0.03997202166367871}},
                           1e-12));
    const NVRMatrixDouble v1 = var("e1");
    const NVRMatrixDouble v2 = var("e2");
    const Eigen::MatrixXd e1 = v1.eigen();
    const Eigen::MatrixXd e2 = v2.eigen();
    // The bound scales with the largest value, about 14.29, which allows a difference near
    // 1.4e-11. Subtracting element by element also requires both forms to sort alike.
    EXPECT_LT((e1 - e2).cwiseAbs().maxCoeff(), 1e-12 * e1.cwiseAbs().maxCoeff());
}

TEST_F(PolynomialOutputs, PolyeigVectorsSolveTheMatrixProblem)
{
    // With A1 the identity the problem is (A0 + e I) v = 0, so the values are 2 and 3, the negated
    // diagonal of A0.
    given({"A0 = [-2 0; 0 -3];", "[X, e] = polyeig(A0, eye(2));"});
    const NVRMatrixDouble x = var("X");
    const NVRMatrixDouble e = var("e");
    for (int k = 0; k < 2; ++k) {
        // Column k of X belongs to element k of e; a different order in one of them would break
        // the residual below.
        const Eigen::VectorXd v = x.eigen().col(k);
        const Eigen::MatrixXd m = var("A0").eigen() + e(k, 0) * Eigen::MatrixXd::Identity(2, 2);
        EXPECT_LT((m * v).norm(), 1e-12);
        // Without the length check a zero vector would pass the residual test.
        EXPECT_NEAR(v.norm(), 1.0, 1e-12);
    }
}

TEST_F(PolynomialOutputs, IntegrandFromAVariableAndTheWorkspaceLeftAlone)
{
    // The integrand's parameter has the same name as a workspace variable, so an evaluation that
    // assigned its nodes to x would leave something other than 7 behind. The integral is 2^4 / 4 =
    // 4.
    given({"x = 7;", "f = '@(x) x.^3';"});
    const EvaluationResult r = run(QStringLiteral("quad(f, 0, 2)"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_NEAR(r.value.toDouble(), 4.0, 1e-12);
    EXPECT_EQ(run(QStringLiteral("x")).value.toDouble(), 7.0);
}

TEST_F(PolynomialOutputs, QuadSaysWhenItCannotReachTheTolerance)
{
    // The integral of 1/x over (0, 1) diverges: bisection towards 0 never
    // meets the tolerance.
    const EvaluationResult r = run(QStringLiteral("quad(@(x) 1./x, 0, 1)"));
    // A missed tolerance is a warning, not an error: the status stays Success and the text travels
    // in errorMessage, so a non-empty errorMessage alone does not mean failure.
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_TRUE(r.errorMessage.startsWith(QStringLiteral("警告: "))) << r.errorMessage.toStdString();
}

// Coefficients of num = q * den + r, highest power first.
struct DivideCase {
    std::vector<double> num;
    std::vector<double> den;
    std::vector<double> q;
    std::vector<double> r;
};

TEST(PolynomialRoutines, DivideAndTrim)
{
    // The first row is x^2 + 3x + 2 = (x + 1)(x + 2). An exact division leaves the remainder {0},
    // not an empty vector, while a numerator of lower degree gives an empty quotient and comes
    // back whole as the remainder.
    const DivideCase cases[] = {{{1, 3, 2}, {1, 1}, {1, 2}, {0}},
                                {{1, 0, 0, 1}, {1, 1}, {1, -1, 1}, {0}},
                                {{1, 2}, {1, 0, 1}, {}, {1, 2}},
                                {{4, 2}, {2}, {2, 1}, {0}}};
    for (const DivideCase& c : cases) {
        std::vector<double> q;
        std::vector<double> r;
        PolynomialRoutines::polynomialDivide(c.num, c.den, &q, &r, 1e-12);
        // Exact comparison holds because these divisions have small whole-number results without
        // rounding.
        EXPECT_EQ(q, c.q);
        EXPECT_EQ(r, c.r);
    }
    // 1e-13 lies below the tolerance of 1e-12 and counts as zero. The vector is trimmed in place.
    std::vector<double> v{1e-13, 2, 3};
    PolynomialRoutines::trimLeadingZeros(v, 1e-12);
    EXPECT_EQ(v, (std::vector<double>{2, 3}));
    // One zero has to remain, so that the zero polynomial still has a coefficient.
    std::vector<double> zeros{0, 0, 0};
    PolynomialRoutines::trimLeadingZeros(zeros, 1e-12);
    EXPECT_EQ(zeros, (std::vector<double>{0}));
    // Trimming the leading zeros leaves the constant 5, which has no roots.
    EXPECT_TRUE(PolynomialRoutines::polynomialRoots({0, 0, 5}, 1e-10).empty());
    const auto roots = PolynomialRoutines::polynomialRoots({1, 0, 1}, 1e-10);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0].real(), 0.0);
    // The sign is left open here; the order of a conjugate pair is pinned in the numpy table
    // below.
    EXPECT_NEAR(std::abs(roots[0].imag()), 1.0, 1e-12);
}

// numpy.roots: trailing zero coefficients give zero roots, listed after
// those of the rest in the companion matrix's order.
TEST(PolynomialRoutines, RootsAgainstNumpy)
{
    using C = std::complex<double>;
    struct RootsCase {
        std::vector<double> p;
        std::vector<C> roots;
    };
    // Leading and trailing zeros mean different things: {0, 0, 2, 4, 0} is 2x^2 + 4x = 2x(x + 2),
    // so the leading ones vanish and the trailing one adds the root 0 after -2.
    const std::vector<RootsCase> cases = {
        {{1, -6, 11, -6, 0, 0}, {{3.0000000000000018, 0}, {1.999999999999998, 0}, {1.0000000000000002, 0}, {0, 0}, {0, 0}}},
        {{0, 0, 2, 4, 0}, {{-2, 0}, {0, 0}}},
        {{1, 0, 0}, {{0, 0}, {0, 0}}},
        {{3, 0}, {{0, 0}}},
        {{2, 4}, {{-2, 0}}},
        {{1, 0, 1, 0}, {{0, 1}, {0, -1}, {0, 0}}},
        {{1, 2, 3, 4, 5, 6, 0},
         {{0.5516854634589818, 1.253348860277205},
          {0.5516854634589818, -1.253348860277205},
          {-1.4917979881399017, 0},
          {-0.8057864693890324, 1.2229047133744106},
          {-0.8057864693890324, -1.2229047133744106},
          {0, 0}}},
    };
    for (const RootsCase& c : cases) {
        const std::vector<C> roots = PolynomialRoutines::polynomialRoots(c.p, 1e-12);
        // A wrong count ends the test before the loop indexes c.roots with it.
        ASSERT_EQ(roots.size(), c.roots.size()) << ::testing::PrintToString(c.p);
        for (std::size_t k = 0; k < roots.size(); ++k) {
            EXPECT_NEAR(roots[k].real(), c.roots[k].real(), 1e-13) << ::testing::PrintToString(c.p) << " root " << k;
            EXPECT_NEAR(roots[k].imag(), c.roots[k].imag(), 1e-13) << ::testing::PrintToString(c.p) << " root " << k;
        }
    }
}

}  // namespace
