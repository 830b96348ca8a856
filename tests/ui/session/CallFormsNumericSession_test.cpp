// The standard call forms of the numeric built-ins on every route, typed
// (alone, in a list, in a block) and run as a script: bare, assigned and
// inside an expression. A call writes no variable but its outputs. Values
// from numpy/scipy under /usr/bin/python3 (the oracle call beside each
// row), or exact.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {

class CallFormsNumeric : public ::testing::TestWithParam<Case> {};

TEST_P(CallFormsNumeric, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

const char* const kA = "A = [1 2; 3 4];";

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, CallFormsNumeric,
    ::testing::ValuesIn(std::vector<Case>{
        // F .* 2 .^ E, scalars expanded: np.ldexp([1, 2, 3], [3, 4, -1])
        Case{"pow2([1 2 3], [3 4 -1])", {}, {}, {{"ans", {8, 32, 1.5}, 1, 3}}},
        Case{"p = pow2([1 2 3], [3 4 -1]);", {}, {}, {{"p", {8, 32, 1.5}, 1, 3}}},
        Case{"s = sum(pow2([1 2 3], [3 4 -1])) + pow2(3, 2)", {}, {"s = 53.5000"}, {{"s", {53.5}}}},
        Case{"q = pow2(3, [1 2]);", {}, {}, {{"q", {6, 12}, 1, 2}}},
        Case{"r = pow2(4);", {}, {}, {{"r", {16}}}},
        // accumarray(subs, vals, sz, fun, fillval)
        Case{"accumarray([1; 3], [1; 2], [5 1], [], 7)", {}, {}, {{"ans", {1, 7, 2, 7, 7}, 5, 1}}},
        Case{"a = accumarray([1; 2; 1], [10; 20; 30], [], @max);", {}, {}, {{"a", {30, 20}, 2, 1}}},
        Case{"t = 2 * sum(accumarray([1; 2; 1], [10; 20; 30], [], @max))", {}, {"t = 100"}, {{"t", {100}}}},
        Case{"m = accumarray([1; 3; 3], [4; 5; 6], [], @min, NaN);", {}, {}, {{"m", {4, NAN, 5}, 3, 1}}},
        Case{"c = accumarray([1 1; 2 2; 1 1], [1 2 3], [2 2], @(v) numel(v));", {}, {}, {{"c", {2, 0, 0, 1}, 2, 2}}},
        Case{"g = accumarray([1; 2; 2], [5; 6; 7], [3 1], @prod, -1);", {}, {}, {{"g", {5, 42, -1}, 3, 1}}},
        Case{"h = accumarray([2; 2; 1], [1; 2; 6], [], @mean);", {}, {}, {{"h", {6, 1.5}, 2, 1}}},
        Case{"k = accumarray([1; 2; 1], [1; 2; 3], [], f);", {"f = @(v) max(v) - min(v);"}, {}, {{"k", {2, 0}, 2, 1}}},
        // np.linalg.cholesky([[4, 2], [2, 5]]) = [[2, 0], [1, 2]]
        Case{"chol([4 2; 2 5], 'lower')", {}, {}, {{"ans", {2, 1, 0, 2}, 2, 2}}},
        Case{"L = chol([4 2; 2 5], 'lower');", {}, {}, {{"L", {2, 1, 0, 2}, 2, 2}}},
        Case{"d = chol([4 2; 2 5], 'lower') * [1; 1];", {}, {}, {{"d", {2, 3}, 2, 1}}},
        Case{"R = chol([4 2; 2 5], 'upper');", {}, {}, {{"R", {2, 0, 1, 2}, 2, 2}}},
        // singular values 1 and 1e-3 against the tolerance
        Case{"rank([1 0; 0 1e-3], 1e-2)", {}, {"ans = 1"}, {{"ans", {1}}}},
        Case{"r = rank([1 0; 0 1e-3], 1e-2) + rank([1 0; 0 1e-3])", {}, {"r = 3"}, {{"r", {3}}}},
        // np.trapz(Y, axis=0); np.trapz([1, 2, 3], dx=0.5); np.trapz(Y, x=[0, 1, 3], axis=0)
        Case{"trapz([1 2; 3 4; 5 6])", {}, {}, {{"ans", {6, 8}, 1, 2}}},
        Case{"q = trapz(0.5, [1 2 3])", {}, {"q = 2"}, {{"q", {2}}}},
        Case{"q = 2 * trapz(0.5, [1 2 3]) + trapz([1 2 3])", {}, {"q = 8"}, {{"q", {8}}}},
        Case{"q = trapz([0 1 3], [1 2; 3 4; 5 6]);", {}, {}, {{"q", {10, 13}, 1, 2}}},
        Case{"q = trapz([1 2; 3 4; 5 6], 2);", {}, {}, {{"q", {1.5, 3.5, 5.5}, 3, 1}}},
        Case{"q = trapz(2, [1 2; 3 4; 5 6], 2);", {}, {}, {{"q", {3, 7, 11}, 3, 1}}},
        // (A0 + e A1) x = 0: e = 2 and 3, sorted as a column
        Case{"[X, e] = polyeig([-2 0; 0 -3], eye(2));", {}, {}, {{"e", {2, 3}, 2, 1}}},
        Case{"[X, e] = polyeig([-2 0; 0 -3], eye(2)); a = abs(X);", {}, {}, {{"a", {1, 0, 0, 1}, 2, 2}}},
        Case{"s = sum(polyeig([-2 0; 0 -3], eye(2)))", {}, {"s = 5"}, {{"s", {5}}}},
        // scipy.linalg.lu_factor([[1, 2], [3, 4]])[0] = [[3, 4], [1/3, 2/3]]
        Case{"Y = lu(A);", {kA}, {}, {{"Y", {3, 1.0 / 3, 4, 2.0 / 3}, 2, 2}}},
        Case{"lu([1 2; 3 4])", {}, {}, {{"ans", {3, 1.0 / 3, 4, 2.0 / 3}, 2, 2}}},
        Case{"t = trace(lu([1 2; 3 4]));", {}, {}, {{"t", {3 + 2.0 / 3}}}},
        Case{"[L, U, P] = lu(A); Y = lu(A); d = norm(tril(Y, -1) + eye(2) - L) + norm(triu(Y) - U);", {kA}, {},
             {{"d", {0}}}},
        // AA, BB, Q, Z = scipy.linalg.qz([[1, 2], [3, 4]], np.eye(2)); the
        // language's Q is scipy's transposed (Q * A * Z = AA)
        Case{"[AA, BB, Q, Z] = qz([1 2; 3 4], eye(2));", {}, {},
             {{"AA", {-0.37228132326901431, 0, -1, 5.3722813232690143}, 2, 2},
              {"BB", {1, 0, 0, 1}, 2, 2},
              {"Q", {0.82456484013239384, 0.56576746496899233, -0.56576746496899233, 0.82456484013239384}, 2, 2},
              {"Z", {0.82456484013239384, -0.56576746496899233, 0.56576746496899233, 0.82456484013239384}, 2, 2}},
             {}, {"qz_T", "qz_Q", "qz_Z"}, sessiontest::AllRoutes, 1e-10},
        Case{"AA = qz([1 2; 3 4], eye(2));", {}, {}, {{"AA", {-0.37228132326901431, 0, -1, 5.3722813232690143}, 2, 2}},
             {}, {"qz_T", "qz_Q", "qz_Z", "ans"}, sessiontest::AllRoutes, 1e-10},
        Case{"qz([1 2; 3 4], eye(2))", {}, {}, {}, {}, {"qz_T", "qz_Q", "qz_Z"}},
        Case{"t = trace(qz([1 2; 3 4], eye(2)))", {}, {}, {{"t", {5}}}, {}, {"qz_T"}, sessiontest::AllRoutes, 1e-12},
        // scipy.linalg.matrix_balance([[1, 100], [0.01, 1]]): B, T = diag(16, 0.25)
        Case{"[T, B] = balance([1 100; 0.01 1]);", {}, {},
             {{"T", {16, 0, 0, 0.25}, 2, 2}, {"B", {1, 0.64, 1.5625, 1}, 2, 2}}, {}, {"balance_D"}},
        Case{"[S, P, B] = balance([1 100; 0.01 1]);", {}, {},
             {{"S", {16, 0.25}, 2, 1}, {"P", {1, 2}, 2, 1}, {"B", {1, 0.64, 1.5625, 1}, 2, 2}}, {}, {"balance_D"}},
        Case{"B = balance([1 100; 0.01 1]);", {}, {}, {{"B", {1, 0.64, 1.5625, 1}, 2, 2}}, {}, {"balance_D", "ans"}},
        Case{"b = sum(sum(balance([1 100; 0.01 1])))", {}, {"b = 4.2025"}, {{"b", {4.2025}}}, {}, {"balance_D"}},
        // diag(1, 2) with the second eigenvalue moved first
        Case{"[US, TS] = ordschur(eye(2), [1 0; 0 2], [0 1]); a = abs(US);", {}, {},
             {{"TS", {2, 0, 0, 1}, 2, 2}, {"a", {0, 1, 1, 0}, 2, 2}}, {}, {"ordschur_U"}},
        Case{"US = ordschur(eye(2), [1 0; 0 2], [0 1]); a = abs(US);", {}, {}, {{"a", {0, 1, 1, 0}, 2, 2}}, {},
             {"ordschur_U", "ans"}},
        // x, rnorm = scipy.optimize.nnls(C, d): x = [1.5, 0], rnorm^2 = 1.5,
        // d - C x = [-0.5, -1, 0.5]
        Case{"[x, resnorm, residual, exitflag] = lsqnonneg([1 0; 0 1; 1 1], [1; -1; 2]);", {}, {},
             {{"x", {1.5, 0}, 2, 1}, {"resnorm", {1.5}}, {"residual", {-0.5, -1, 0.5}, 3, 1}, {"exitflag", {1}}}},
        Case{"[x, resnorm] = lsqnonneg(C, d);", {"C = [1 0; 0 1; 1 1];", "d = [1; -1; 2];"}, {},
             {{"x", {1.5, 0}, 2, 1}, {"resnorm", {1.5}}}},
        Case{"n = 2 * lsqnonneg([1 0; 0 1], [3; -1]);", {}, {}, {{"n", {6, 0}, 2, 1}}},
    }),
    nvrtest::namedBy(&Case::line));
