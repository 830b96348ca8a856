#include "LinalgTestSupport.h"

#include <ostream>

// The standard call forms of the numeric built-ins: pow2 of two operands,
// accumarray's size, function and fill value, chol's triangle, rank's and
// svd's options, trapz over matrices, spacing and dimensions, lu's packed
// one output, and every output of qz, balance, ordschur, lsqnonneg and
// polyeig. Expected values from numpy/scipy under /usr/bin/python3 (the
// oracle call beside each row); factors whose signs are free are checked
// by reconstruction and structure.

namespace {

using namespace linalgtest;

class CallFormValues : public EvaluatorFixture, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(CallFormValues, MatchOracle)
{
    const ValueCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_TRUE(valuesNear(valueOf(r), c.expected, c.tol)) << c.text;
}

NVR_VALUE_TABLE(CallFormValues, Elementary,
    // np.ldexp(F, E)
    ValueCase{"pow2([1 2 3], [3 4 -1])", {{8, 32, 1.5}}},
    ValueCase{"pow2([1 -2; 0.5 3], [2 0; -1 3])", {{4, -2}, {0.25, 24}}},
    ValueCase{"pow2(3, [1 2])", {{6, 12}}},
    ValueCase{"pow2([1; 2], 3)", {{8}, {16}}},
    ValueCase{"pow2(-1.5, 10)", {{-1536}}},
    ValueCase{"pow2(5)", {{32}}});

NVR_VALUE_TABLE(CallFormValues, Accumulation,
    ValueCase{"accumarray([1; 3], [1; 2], [5 1], [], 7)", {{1}, {7}, {2}, {7}, {7}}},
    ValueCase{"accumarray([1; 2; 1], [10; 20; 30], [], @max)", {{30}, {20}}},
    ValueCase{"accumarray([1; 2; 1], [10; 20; 30], [], @min)", {{10}, {20}}},
    ValueCase{"accumarray([1; 2; 1], [10; 20; 30], [], @sum)", {{40}, {20}}},
    ValueCase{"accumarray([1; 2; 1], [10; 20; 30], [], @prod)", {{300}, {20}}},
    ValueCase{"accumarray([1; 2; 1], [10; 20; 30], [], @mean)", {{20}, {20}}},
    ValueCase{"accumarray([1; 2; 1], [10; 20; 30], [], [])", {{40}, {20}}},
    ValueCase{"accumarray([1; 3], [4; 5], [], @max, -1)", {{4}, {-1}, {5}}},
    ValueCase{"accumarray([3; 1; 3], [4; 5; 6], [4 1], @(v) v(end) - v(1), -9)", {{0}, {-9}, {2}, {-9}}},
    ValueCase{"accumarray([1 1; 2 2; 1 1], [1 2 3], [2 3], @max, 9)", {{3, 9, 9}, {9, 2, 9}}},
    ValueCase{"accumarray([1 1; 2 2; 1 1], [1 2 3], [], @(v) numel(v))", {{2, 0}, {0, 1}}},
    // max leaves NaN out; a cell of NaN only is NaN.
    ValueCase{"accumarray([1; 2; 2], [5; 1; NaN], [], @max)", {{5}, {1}}},
    ValueCase{"isnan(accumarray([1; 2; 2], [NaN; 1; NaN], [], @max))", {{1}, {0}}},
    ValueCase{"isnan(accumarray([1; 3], [4; 5], [], @min, NaN))", {{0}, {1}, {0}}},
    // A number in fourth place is the fill value.
    ValueCase{"accumarray([1; 3], [1; 2], 5, 7)", {{1}, {7}, {2}, {7}, {7}}});

NVR_VALUE_TABLE(CallFormValues, Factorisations,
    // np.linalg.cholesky(M); its transpose for 'upper'
    ValueCase{"chol([4 12 -16; 12 37 -43; -16 -43 98], 'lower')", {{2, 0, 0}, {6, 1, 0}, {-8, 5, 3}}},
    ValueCase{"chol([4 12 -16; 12 37 -43; -16 -43 98], 'upper')", {{2, 6, -8}, {0, 1, 5}, {0, 0, 3}}},
    ValueCase{"chol([4 12 -16; 12 37 -43; -16 -43 98], \"lower\")", {{2, 0, 0}, {6, 1, 0}, {-8, 5, 3}}},
    // np.linalg.matrix_rank(A, tol=...)
    ValueCase{"rank([1 0; 0 1e-3], 1e-2)", {{1}}},
    ValueCase{"rank([1 2; 2 4.000001], 1e-3)", {{1}}},
    ValueCase{"rank([1 2; 2 4.000001])", {{2}}},
    ValueCase{"rank(diag([1 1e-3 1e-6]), 1e-4)", {{2}}},
    ValueCase{"rank(zeros(2), 0)", {{0}}},
    // scipy.linalg.lu_factor(A)[0]: L - I + U as LAPACK leaves them
    ValueCase{"lu([1 2; 3 4])", {{3, 4}, {1.0 / 3, 2.0 / 3}}},
    ValueCase{"lu([4 -2 1 3; 3 6 -4 1; 2 1 8 -1; 1 5 2 7])",
              {{4, -2, 1, 3},
               {0.75, 7.5, -4.75, -1.25},
               {0.5, 0.26666666666666666, 8.766666666666666, -2.166666666666667},
               {0.25, 0.7333333333333333, 0.596958174904943, 8.460076045627376}},
              1e-12},
    // np.linalg.svd(B, compute_uv=False) whatever the option
    ValueCase{"svd([1 2; 3 4; 5 6], 'econ')", {{9.52551809156511}, {0.5143005806586441}}},
    ValueCase{"svd([1 2; 3 4; 5 6], 0)", {{9.52551809156511}, {0.5143005806586441}}});

NVR_VALUE_TABLE(CallFormValues, Trapezoids,
    // np.trapz(Y, axis=0); np.trapz(Y, axis=1)
    ValueCase{"trapz([1 2; 3 4; 5 6])", {{6, 8}}},
    ValueCase{"trapz([1 4 9; 2 5 7; 0 -1 3; 6 2 2])", {{5.5, 7, 15.5}}},
    ValueCase{"trapz([1 4 9; 2 5 7; 0 -1 3; 6 2 2], 2)", {{9}, {9.5}, {0.5}, {6}}},
    ValueCase{"trapz([1 4 9; 2 5 7; 0 -1 3; 6 2 2], 1)", {{5.5, 7, 15.5}}},
    // np.trapz([1, 2, 3], dx=0.5); np.trapz(Y, dx=0.25, axis=0)
    ValueCase{"trapz(0.5, [1 2 3])", {{2}}},
    ValueCase{"trapz(0.5, [1; 2; 3])", {{2}}},
    ValueCase{"trapz(0.25, [1 4 9; 2 5 7; 0 -1 3; 6 2 2])", {{1.375, 1.75, 3.875}}},
    // np.trapz(Y, x=x, axis=...)
    ValueCase{"trapz([0 0.5 2 3], [1 4 9; 2 5 7; 0 -1 3; 6 2 2])", {{5.25, 5.75, 14}}},
    ValueCase{"trapz([0; 0.5; 2; 3], [1 4 9; 2 5 7; 0 -1 3; 6 2 2], 1)", {{5.25, 5.75, 14}}},
    ValueCase{"trapz([1 2 4], [1 4 9; 2 5 7; 0 -1 3; 6 2 2], 2)", {{15.5}, {15.5}, {1.5}, {8}}},
    ValueCase{"trapz([0 1 3; 0 2 3; 0 1 2; 1 2 3], [1 4 9; 2 5 7; 0 -1 3; 6 2 2], 2)", {{15.5}, {13}, {0.5}, {6}}},
    // A row along dimension 1, and any matrix along dimension 3: every
    // element is a slice of one point.
    ValueCase{"trapz([1 2 3], 1)", {{0, 0, 0}}},
    ValueCase{"trapz([1 2; 3 4], 3)", {{0, 0}, {0, 0}}},
    ValueCase{"trapz([1 2 3], 2)", {{4}}},
    ValueCase{"trapz([1 2 3], [1 4 9])", {{9}}});

class CallFormErrors : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(CallFormErrors, Refused)
{
    const ErrorCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    EXPECT_EQ(r.status, c.status) << c.text;
    EXPECT_EQ(r.errorMessage.toStdString(), c.message) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Options, CallFormErrors,
    ::testing::Values(
        ErrorCase{"chol([4 2; 2 5], 'left')", 4, "chol的第二个参数应为 'lower' 或 'upper'"},
        ErrorCase{"svd([1 2; 3 4], 'full')", 4, "svd的第二个参数应为 0 或 'econ'"},
        ErrorCase{"rank([1 2; 3 4], -1)", 4, "容忍度必须是非负数"},
        ErrorCase{"trapz([1 2; 3 4], 0)", 4, "维度参数必须是正整数"},
        ErrorCase{"trapz([1 2 3], [1 2; 3 4; 5 6], 2)", 4, "x和y的长度必须相同"},
        ErrorCase{"trapz(1, 2, 3, 4)", 4, "trapz函数需要1-3个参数"},
        ErrorCase{"accumarray([1; 2], [1; 2], [], [1 2])", 4, "fun参数必须是函数句柄"},
        ErrorCase{"accumarray([1; 2], [1; 2], [], [1 2])", 4, "fun参数必须是函数句柄"},
        ErrorCase{"accumarray([1; 2], [1; 2], [], @max, [1 2])", 4, "fillval参数必须是数值标量"},
        ErrorCase{"qz([1 2; 3 4], [1 2 3])", 4, "参数必须是同阶方阵"},
        ErrorCase{"qz([1 2; 3 4], eye(2), 'complex')", 4, "qz的第三个参数应为 'real'"},
        ErrorCase{"ordschur(eye(2), [1 2; 3 4], [0 1])", 4, "T 必须是实 Schur 形式（上三角或带 2×2 块的准上三角）"},
        ErrorCase{"ordschur(eye(2), [1 0; 0 2], [0 1 1])", 4, "select 的长度必须与矩阵阶数一致"},
        ErrorCase{"balance([1 Inf; 1 1])", 5, "balance 失败: matrix has NaN or Inf elements"}),
    [](const auto& info) { return linalgtest::caseName(info.param.text, info.index); });

class CallFormOutputs : public EvaluatorFixture {
protected:
    Eigen::MatrixXd var(const char* name) { return valueOf(run(QString::fromLatin1(name))).eigen(); }
    bool onlyVariables(const QStringList& names)
    {
        QStringList held = store.getVariableNames();
        QStringList want = names;
        held.sort();
        want.sort();
        return held == want;
    }
};

// AA, BB, Q, Z = scipy.linalg.qz(A, B) with A = Q AA Z'; the language's Q
// is scipy's transposed, so that Q A Z = AA and Q B Z = BB.
TEST_F(CallFormOutputs, QzGivesEveryOutputAsScipy)
{
    given({"A = [1 2 0; 3 -1 4; 2 2 2];", "B = [2 0 1; 1 3 0; 0 1 1];", "[AA, BB, Q, Z] = qz(A, B);"});
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("AA"))),
                           {{3.39837817, -4.10137583, -1.83820576}, {0, 0.53565758, -0.31613608}, {0, 0, -3.29603863}},
                           1e-7));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("BB"))),
                           {{1.96205455, -1.85185609, 1.56880869}, {0, 1.87480152, 0.35162383}, {0, 0, 1.90296879}},
                           1e-7));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("Q'"))),
                           {{-0.24518655, 0.82536051, 0.5085898}, {-0.68309663, 0.2251803, -0.69474659},
                            {-0.6879408, -0.5177585, 0.5085898}},
                           1e-7));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("Z"))),
                           {{0.18083588, 0.96880831, 0.16943684}, {-0.50703624, 0.23945224, -0.8279957},
                            {-0.84274114, 0.06382071, 0.53452248}},
                           1e-7));
    EXPECT_LT((var("Q") * var("A") * var("Z") - var("AA")).norm(), 1e-12);
    EXPECT_LT((var("Q") * var("B") * var("Z") - var("BB")).norm(), 1e-12);
    EXPECT_TRUE(onlyVariables({"A", "B", "AA", "BB", "Q", "Z"}));
}

TEST_F(CallFormOutputs, OneOutputFormsWriteOnlyTheirOutput)
{
    given({"A = [1 2; 3 4];", "S = qz(A, eye(2));", "Bal = balance(A);", "U = ordschur(eye(2), [1 0; 0 2], [0 1]);"});
    EXPECT_TRUE(onlyVariables({"A", "S", "Bal", "U"}));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("S"))), {{-0.37228132326901431, -1}, {0, 5.3722813232690143}}, 1e-10));
}

// scipy.linalg.matrix_balance(A, permute=False): B and T = diag(d)
TEST_F(CallFormOutputs, BalanceGivesTheScalingAndThePermutation)
{
    given({"A = [1 1e4 0; 1e-4 1 1e4; 0 1e-4 1];", "[T, B] = balance(A);", "[s, p, B2] = balance(A);"});
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("B"))),
                           {{1, 1.220703125, 0}, {0.8192, 1, 1.220703125}, {0, 0.8192, 1}}, 1e-12));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("T"))), {{65536, 0, 0}, {0, 8, 0}, {0, 0, 0.0009765625}}, 0));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("s"))), {{65536}, {8}, {0.0009765625}}, 0));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("p"))), {{1}, {2}, {3}}, 0));
    EXPECT_TRUE((var("B2") - var("B")).isZero(0.0));
    EXPECT_LT((var("T") * var("B") * var("T").inverse() - var("A")).norm(), 1e-12);
    EXPECT_TRUE(onlyVariables({"A", "T", "B", "s", "p", "B2"}));
}

// T0, U0 = scipy.linalg.schur(A); the eigenvalue 3 of the upper
// triangular T moved first: US' A US is upper triangular with 3 leading.
TEST_F(CallFormOutputs, OrdschurGivesTheReorderedPair)
{
    given({"T0 = [1 4 2; 0 2 5; 0 0 3];", "[US, TS] = ordschur(eye(3), T0, [0 0 1]);"});
    const Eigen::MatrixXd us = var("US"), ts = var("TS");
    EXPECT_NEAR(ts(0, 0), 3.0, 1e-12);
    EXPECT_LT((us * ts * us.transpose() - var("T0")).norm(), 1e-12);
    EXPECT_LT((us.transpose() * us - Eigen::MatrixXd::Identity(3, 3)).norm(), 1e-12);
    for (int j = 0; j < 3; ++j)
        for (int i = j + 1; i < 3; ++i)
            EXPECT_LT(std::abs(ts(i, j)), 1e-12);
    given({"U1 = ordschur(eye(3), T0, [0 0 1]);"});
    EXPECT_LT((var("U1") - us).norm(), 1e-15);
    EXPECT_TRUE(onlyVariables({"T0", "US", "TS", "U1"}));
}

// x, rnorm = scipy.optimize.nnls(C, d): resnorm = rnorm^2, residual d - C x
TEST_F(CallFormOutputs, LsqnonnegGivesEveryOutput)
{
    given({"C = [1 0; 0 1; 1 1];", "d = [1; -1; 2];", "[x, resnorm, residual, exitflag] = lsqnonneg(C, d);"});
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("x"))), {{1.5}, {0}}, 1e-12));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("resnorm"))), {{1.5}}, 1e-12));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("residual"))), {{-0.5}, {-1}, {0.5}}, 1e-12));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("exitflag"))), {{1}}, 0));
}

TEST_F(CallFormOutputs, PolyeigGivesTheValuesAsASortedColumn)
{
    given({"[X, e] = polyeig([-2 0; 0 -3], eye(2));"});
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("e"))), {{2}, {3}}, 1e-12));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("abs(X)"))), {{1, 0}, {0, 1}}, 1e-12));
    // np.roots([1, -3, 2]) of the scalar quadratic 2 - 3 e + e^2
    given({"[X2, e2] = polyeig(2, -3, 1);"});
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("e2"))), {{1}, {2}}, 1e-12));
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("polyeig(2, -3, 1)"))), {{1}, {2}}, 1e-12));
}

// np.linalg.svd(B, full_matrices=False): U 3 x 2, S 2 x 2, V 2 x 2; svd(B, 0)
// the same for a tall B, the full form for a wide one.
TEST_F(CallFormOutputs, SvdEconomySizes)
{
    given({"B = [1 2; 3 4; 5 6];", "[U, S, V] = svd(B, 'econ');", "[U0, S0, V0] = svd(B, 0);",
           "[Uw, Sw, Vw] = svd(B', 0);", "[Ue, Se, Ve] = svd(B', 'econ');"});
    EXPECT_EQ(var("U").rows(), 3);
    EXPECT_EQ(var("U").cols(), 2);
    EXPECT_EQ(var("S").rows(), 2);
    EXPECT_EQ(var("V").cols(), 2);
    EXPECT_LT((var("U") * var("S") * var("V").transpose() - var("B")).norm(), 1e-12);
    EXPECT_LT((var("U0") * var("S0") * var("V0").transpose() - var("B")).norm(), 1e-12);
    EXPECT_EQ(var("U0").cols(), 2);
    EXPECT_EQ(var("Vw").cols(), 3);
    EXPECT_EQ(var("Sw").cols(), 3);
    EXPECT_EQ(var("Ve").cols(), 2);
    EXPECT_EQ(var("Se").cols(), 2);
    EXPECT_LT((var("Ue") * var("Se") * var("Ve").transpose() - var("B").transpose()).norm(), 1e-12);
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("diag(S)"))), {{9.52551809156511}, {0.5143005806586441}}, 1e-12));
}

// One output packs both factors: L = tril(Y, -1) + I, U = triu(Y).
TEST_F(CallFormOutputs, LuOneOutputPacksTheFactors)
{
    given({"A = [2 1 1; 4 -6 0; -2 7 2];", "Y = lu(A);", "[L, U, P] = lu(A);"});
    EXPECT_LT((var("tril(Y, -1) + eye(3)") - var("L")).norm(), 1e-15);
    EXPECT_LT((var("triu(Y)") - var("U")).norm(), 1e-15);
    // scipy.linalg.lu_factor(A)[0]
    EXPECT_TRUE(valuesNear(valueOf(run(QStringLiteral("Y"))), {{4, -6, 0}, {0.5, 4, 1}, {-0.5, 1, 1}}, 1e-12));
}

}  // namespace
