// eigs and svds on matrices large enough for the ARPACK iteration
// (KrylovEigen), and on a small matrix and a wide k that stay with a dense
// decomposition. Expected values: np.linalg.eigvalsh (symmetric) or
// np.linalg.eigvals sorted by decreasing modulus, the positive value (or
// positive imaginary part) first at equal modulus, and np.linalg.svd, under
// /usr/bin/python3 for the same matrices built with numpy and
// scipy.linalg.toeplitz.
#include "../LinalgTestSupport.h"

#include "builtins/linalg/KrylovEigen.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace linalgtest;

// Picks the builtin for the typed call and the kernel for the direct one. Svds leads to singular;
// Eigs leads to symmetric or general, decided by the matrix itself, so a row need not say which of
// the two it exercises.
enum class Family { Eigs, Svds };

// Who answers: the dense decomposition (small, or k near n), the
// iteration, or the dense one after the iteration gives up on a spectrum
// it cannot resolve (a non-normal Toeplitz matrix's, whose eigenvalues
// crowd together; scipy's eigs does not converge on it either).
enum class Route { Dense, Iteration, GivesUp };

// A row serves both KrylovValues tests. The matrix is text so that the evaluator builds it and
// both tests start from the same A.
struct KrylovCase {
    // Becomes the last part of the gtest name, so it must be unique among the rows and hold just
    // letters, digits and underscores.
    const char* name;
    const char* matrix;  // the text that builds A
    Family family;
    int k;
    // Dense must agree with KrylovEigen::suits; GivesUp means that suits accepts the size but the
    // kernel answers NotConverged. The typed test does not read this field: the values must come
    // out right by whatever route.
    Route route;
    std::vector<double> expected;  // real parts for eigs
    // Runs parallel to expected, or is empty when the values are real. The direct test reads it
    // for rows that converge; the typed test compares real parts.
    std::vector<double> imaginary;  // eigs of a matrix with complex pairs
    double tol;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of KrylovCase;
// without it a failure would print the struct as raw bytes.
void PrintTo(const KrylovCase& c, std::ostream* os) { *os << c.name; }

class KrylovValues : public EvaluatorFixture, public ::testing::WithParamInterface<KrylovCase> {
protected:
    // Assigns A in the evaluator, then reads it back by name. The assignment matters as much as
    // the return value: the typed test drops the matrix and relies on A being defined.
    NVRMatrixDouble matrix()
    {
        const EvaluationResult r = run(QStringLiteral("A = %1;").arg(QString::fromUtf8(GetParam().matrix)));
        // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which does not
        // compile in a function that returns a matrix.
        EXPECT_EQ(r.status, Success) << r.errorMessage.toStdString();
        return matrixOf(run(QStringLiteral("A")));
    }
};

// One value to a row, the column shape that eigs and svds answer with: {5, 4} becomes {{5}, {4}}.
Rows column(const std::vector<double>& values)
{
    Rows out;
    for (double x : values)
        out.push_back({x});
    return out;
}

TEST_P(KrylovValues, TypedCallMatchesOracle)
{
    const KrylovCase& c = GetParam();
    matrix();
    const QString call = QStringLiteral("%1(A, %2)").arg(c.family == Family::Eigs ? "eigs" : "svds").arg(c.k);
    const EvaluationResult r = run(call);
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    // Compared as returned, without sorting, so the builtin's order is under test too:
    // ties80_eigs_k2 must give 7 before -7.
    EXPECT_TRUE(valuesNear(valueOf(r), column(c.expected), c.tol));
}

// The iteration on its own, without the dense route to fall back on.
TEST_P(KrylovValues, IterationAloneMatchesOracle)
{
    const KrylovCase& c = GetParam();
    const Eigen::MatrixXd a = matrix().eigen();
    // The number of singular values, which is what k is measured against: 70 for the 120 x 70
    // rows. For a square matrix it is the order n.
    const Eigen::Index p = std::min(a.rows(), a.cols());
    // Pins the choice of route, so that a moved limit in suits fails the row instead of quietly
    // skipping the iteration. At p = 60 the rows hold k = 15 to the iteration and k = 16 to the
    // dense route.
    ASSERT_EQ(KrylovEigen::suits(p, c.k), c.route != Route::Dense);
    if (c.route == Route::Dense)
        return;
    const KrylovEigen::Outcome expected =
        c.route == Route::Iteration ? KrylovEigen::Outcome::Done : KrylovEigen::Outcome::NotConverged;
    // The singular and symmetric kernels give real numbers, the general one complex numbers.
    // Widening them all to complex lets one sort and one comparison serve the three; the real ones
    // get imaginary part 0.
    std::vector<std::complex<double>> got;
    if (c.family == Family::Svds) {
        Eigen::VectorXd s;
        ASSERT_EQ(KrylovEigen::singular(a, c.k, &s), expected);
        got.assign(s.data(), s.data() + s.size());
    } else if (a.isApprox(a.transpose(), 0.0)) {
        // A precision of 0.0 in isApprox admits just a matrix whose elements all equal their
        // mirrors, such as toeplitz([2 -1 zeros(1, 98)]). The triangular and paired matrices fall
        // through to general.
        Eigen::VectorXd values;
        ASSERT_EQ(KrylovEigen::symmetric(a, c.k, &values), expected);
        got.assign(values.data(), values.data() + values.size());
    } else {
        Eigen::VectorXcd values;
        ASSERT_EQ(KrylovEigen::general(a, c.k, &values), expected);
        got.assign(values.data(), values.data() + values.size());
    }
    // NotConverged has been confirmed above, and an iteration that gave up has no values worth
    // comparing.
    if (expected != KrylovEigen::Outcome::Done)
        return;
    // Frees the comparison from the kernel's own order. At equal modulus the larger imaginary part
    // goes first, then the larger real part: 40 + 80i comes before 40 - 80i, and 7 before -7,
    // where both imaginary parts are 0.
    std::stable_sort(got.begin(), got.end(), [](std::complex<double> x, std::complex<double> y) {
        if (std::abs(x) != std::abs(y))
            return std::abs(x) > std::abs(y);
        return x.imag() != y.imag() ? x.imag() > y.imag() : x.real() > y.real();
    });
    // Stops before the loop could index past got. More values than asked for are allowed, because
    // k = 5 on the pairs matrix cuts through the pair 38 +- 76i and the kernel returns both
    // halves.
    ASSERT_GE(got.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        // Scaled by the expected real part, with 1 as the floor: 734.73 at 1e-10 allows about
        // 7.3e-8, while a value near 0 keeps the plain tolerance. The imaginary part uses the same
        // scale.
        const double scale = std::max(1.0, std::abs(c.expected[i]));
        EXPECT_NEAR(got[i].real(), c.expected[i], c.tol * scale) << "value " << i;
        const double im = c.imaginary.empty() ? 0.0 : c.imaginary[i];
        EXPECT_NEAR(got[i].imag(), im, c.tol * scale) << "value " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Krylov, KrylovValues, ::testing::Values(
    KrylovCase{"tridiag100_eigs_k6", "diag(1:100) + toeplitz([0 1 zeros(1, 98)])", Family::Eigs, 6, Route::Iteration,
               {100.74619418290345, 99.21067864733307, 98.03894111930651, 97.00395200266529, 96.0002256801852, 95.00000815867301},
               {}, 1e-10},
    KrylovCase{"tridiag100_eigs_k1", "diag(1:100) + toeplitz([0 1 zeros(1, 98)])", Family::Eigs, 1, Route::Iteration,
               {100.74619418290345},
               {}, 1e-10},
    KrylovCase{"negative80_eigs_k6", "diag(linspace(-60, 40, 80)) + toeplitz([0 0.5 zeros(1, 78)])", Family::Eigs, 6, Route::Iteration,
               {-60.18437335593134, -58.746943497402945, -57.46870996431967, -56.2025364352142, -54.936708898829515, -53.67088607614966},
               {}, 1e-10},
    KrylovCase{"ties80_eigs_k2", "diag([7 -7 linspace(-3, 3, 78)])", Family::Eigs, 2, Route::Iteration,
               {7.0, -7.0},
               {}, 1e-10},
    KrylovCase{"ties80_eigs_k1", "diag([7 -7 linspace(-3, 3, 78)])", Family::Eigs, 1, Route::Iteration,
               {7.0},
               {}, 1e-10},
    KrylovCase{"repeated60_eigs_k6", "kron(eye(3), diag(1:20) + toeplitz([0 1 zeros(1, 18)]))", Family::Eigs, 6, Route::Iteration,
               {20.74619418290336, 20.74619418290336, 20.74619418290336, 19.21067864733305, 19.21067864733305, 19.21067864733305},
               {}, 1e-10},
    KrylovCase{"repeatedDiag100_eigs_k6", "diag([5 5 5 4 4 3 linspace(-2, 2, 94)])", Family::Eigs, 6, Route::Iteration,
               {5.0, 5.0, 5.0, 4.0, 4.0, 3.0},
               {}, 1e-10},
    KrylovCase{"secondDifference100_eigs_k6", "toeplitz([2 -1 zeros(1, 98)])", Family::Eigs, 6, Route::Iteration,
               {3.9990325645839753, 3.996131194267188, 3.991298695938037, 3.9845397447265523, 3.975860879481513, 3.9652704964445262},
               {}, 1e-10},
    KrylovCase{"complexToeplitz100_eigs_k6", "toeplitz([4 1 zeros(1, 98)], [4 -2 zeros(1, 98)]) + diag(sin(1:100))", Family::Eigs, 6, Route::GivesUp,
               {4.523377844078116, 4.523377844078116, 4.519150182036175, 4.519150182036175, 4.51206883440447, 4.51206883440447},
               {2.374479375564202, -2.374479375564202, 2.370642875432713, -2.370642875432713, 2.3642549628794183, -2.3642549628794183}, 1e-8},
    KrylovCase{"complexToeplitz100_eigs_k1", "toeplitz([4 1 zeros(1, 98)], [4 -2 zeros(1, 98)]) + diag(sin(1:100))", Family::Eigs, 1, Route::GivesUp,
               {4.523377844078116},
               {2.374479375564202}, 1e-8},
    // Pairs j * (1 +- 2i) (blocks j * [1 2; -2 1], built with no -0): the
    // fifth value is one of a pair, whose other
    // half the iteration also returns and the call drops.
    KrylovCase{"pairs80_eigs_k5", "kron(diag(1:40), [1 2; 0 1]) - kron(diag(1:40), [0 0; 2 0])", Family::Eigs, 5, Route::Iteration,
               {40.0, 40.0, 39.0, 39.0, 38.0},
               {80.0, -80.0, 78.0, -78.0, 76.0}, 1e-8},
    KrylovCase{"pairs80_eigs_k6", "kron(diag(1:40), [1 2; 0 1]) - kron(diag(1:40), [0 0; 2 0])", Family::Eigs, 6, Route::Iteration,
               {40.0, 40.0, 39.0, 39.0, 38.0, 38.0},
               {80.0, -80.0, 78.0, -78.0, 76.0, -76.0}, 1e-8},
    KrylovCase{"triangular80_eigs_k6", "diag(1:80) + triu(ones(80), 1) / 80", Family::Eigs, 6, Route::Iteration,
               {80.0, 79.0, 78.0, 77.0, 76.0, 75.0},
               {}, 1e-8},
    KrylovCase{"small40_eigs_k6", "diag(1:40) + toeplitz([0 1 zeros(1, 38)])", Family::Eigs, 6, Route::Dense,
               {40.74619418290333, 39.21067864733306, 38.03894111930642, 37.00395200266535, 36.00022568018519, 35.00000815867295},
               {}, 1e-10},
    // The widest k the iteration takes, and one more for the dense route.
    KrylovCase{"quarter60_eigs_k15", "diag(1:60) + toeplitz([0 1 zeros(1, 58)])", Family::Eigs, 15, Route::Iteration,
               {60.74619418290335, 59.2106786473331, 58.03894111930647, 57.00395200266533, 56.00022568018519, 55.00000815867294, 54.00000020507042, 53.000000003808104, 52.00000000005451, 51.00000000000063, 50.00000000000002, 48.99999999999996, 48.00000000000006, 46.99999999999998, 45.99999999999998},
               {}, 1e-10},
    KrylovCase{"quarter60_eigs_k16", "diag(1:60) + toeplitz([0 1 zeros(1, 58)])", Family::Eigs, 16, Route::Dense,
               {60.74619418290335, 59.2106786473331, 58.03894111930647, 57.00395200266533, 56.00022568018519, 55.00000815867294, 54.00000020507042, 53.000000003808104, 52.00000000005451, 51.00000000000063, 50.00000000000002, 48.99999999999996, 48.00000000000006, 46.99999999999998, 45.99999999999998, 45.00000000000002},
               {}, 1e-10},
    KrylovCase{"half60_eigs_k30", "diag(1:60) + toeplitz([0 1 zeros(1, 58)])", Family::Eigs, 30, Route::Dense,
               {60.74619418290335, 59.2106786473331, 58.03894111930647, 57.00395200266533, 56.00022568018519, 55.00000815867294, 54.00000020507042, 53.000000003808104, 52.00000000005451, 51.00000000000063, 50.00000000000002, 48.99999999999996, 48.00000000000006, 46.99999999999998, 45.99999999999998, 45.00000000000002, 43.999999999999964, 42.999999999999964, 42.00000000000002, 41.00000000000002, 40.000000000000014, 39.00000000000002, 37.99999999999995, 37.000000000000014, 36.0, 34.99999999999999, 33.99999999999999, 33.00000000000002, 31.999999999999996, 30.99999999999999},
               {}, 1e-10},
    KrylovCase{"tall120x70_svds_k6", "mod((1:120)' * (1:70), 17) + eye(120, 70)", Family::Svds, 6, Route::Iteration,
               {734.7331051956343, 201.3358018467803, 196.23541880117094, 150.78709531065007, 149.32544730030855, 120.27194581871841},
               {}, 1e-10},
    KrylovCase{"tall120x70_svds_k1", "mod((1:120)' * (1:70), 17) + eye(120, 70)", Family::Svds, 1, Route::Iteration,
               {734.7331051956343},
               {}, 1e-10},
    KrylovCase{"wide70x120_svds_k6", "(mod((1:120)' * (1:70), 17) + eye(120, 70))'", Family::Svds, 6, Route::Iteration,
               {734.733105195634, 201.33580184678027, 196.23541880117094, 150.7870953106501, 149.32544730030858, 120.27194581871842},
               {}, 1e-10},
    KrylovCase{"repeatedPairs70x60_svds_k6", "[kron(eye(2), toeplitz([3 1 zeros(1, 28)])); zeros(10, 60)]", Family::Svds, 6, Route::Iteration,
               {4.98973864678379, 4.98973864678379, 4.959059882504989, 4.959059882504989, 4.908278512800098, 4.908278512800098},
               {}, 1e-10},
    KrylovCase{"small30x45_svds_k6", "cos((1:30)' * (1:45))", Family::Svds, 6, Route::Dense,
               {7.068669962347232, 6.523385819042881, 6.5057557667093615, 6.503269666793121, 6.501838069562112, 6.476126648908977},
               {}, 1e-10}
),
    [](const auto& info) { return std::string(info.param.name); });

// Out of restarts: the iteration says so instead of returning values short
// of their digits (the typed call then takes the dense route).
struct RestartCase {
    const char* name;
    const char* matrix;
    Family family;
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class KrylovRestarts : public EvaluatorFixture, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(KrylovRestarts, OneRestartIsNotEnough)
{
    const RestartCase& c = GetParam();
    ASSERT_EQ(run(QStringLiteral("A = %1;").arg(QString::fromUtf8(c.matrix))).status, Success);
    const Eigen::MatrixXd a = matrixOf(run(QStringLiteral("A"))).eigen();
    KrylovEigen::Outcome outcome = KrylovEigen::Outcome::Done;
    if (c.family == Family::Svds) {
        Eigen::VectorXd s;
        // The fourth argument limits the restarts to one; the KrylovValues rows leave it at its
        // default. The vector is there because the call needs it, and is not looked at.
        outcome = KrylovEigen::singular(a, 6, &s, 1);
    } else if (a.isApprox(a.transpose(), 0.0)) {
        Eigen::VectorXd values;
        outcome = KrylovEigen::symmetric(a, 6, &values, 1);
    } else {
        Eigen::VectorXcd values;
        outcome = KrylovEigen::general(a, 6, &values, 1);
    }
    EXPECT_EQ(outcome, KrylovEigen::Outcome::NotConverged);
}

// The order of 200 matters: the largest eigenvalues of the second difference matrix are 2 + 2cos(j
// * pi / 201), about 3.99976 and 3.99902 for j = 1 and 2, too close together to settle within one
// restart. The same matrix of order 100 converges with the default limit.
INSTANTIATE_TEST_SUITE_P(Krylov, KrylovRestarts, ::testing::Values(
    RestartCase{"symmetric", "toeplitz([2 -1 zeros(1, 198)])", Family::Eigs},
    RestartCase{"general", "toeplitz([4 1 zeros(1, 198)], [4 -2 zeros(1, 198)]) + diag(sin(1:200))", Family::Eigs},
    RestartCase{"singular", "toeplitz([2 -1 zeros(1, 198)])", Family::Svds}),
    [](const auto& info) { return std::string(info.param.name); });

// A large matrix with a NaN never reaches the iteration: the dense route
// answers as it did before.
class KrylovRefusals : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(KrylovRefusals, Refuse)
{
    const ErrorCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    EXPECT_EQ(r.status, c.status) << c.text;
    EXPECT_EQ(r.errorMessage.toStdString(), c.message) << c.text;
}

// The product eye(60) * NaN is NaN in every element, since 0 * NaN is NaN too. The other two rows
// fail on their arguments: svds takes a matrix that is not square and objects to k = -1, while
// eigs objects to the shape.
NVR_VALUE_TABLE(KrylovRefusals, Krylov,
    ErrorCase{"svds([eye(60) * NaN; ones(10, 60)], 3)", ComputationError, "svds计算错误: SVD computation failed: matrix has NaN or Inf elements"},
    ErrorCase{"svds(eye(60, 70), -1)", ArgumentError, "svds的k必须是正整数"},
    ErrorCase{"eigs(eye(60, 70))", ArgumentError, "eigs函数需要方阵"});

}  // namespace
