// Linear algebra, sparse solvers and polynomials typed into the command
// window, on every route. Values from numpy/scipy under /usr/bin/python3
// (oracle named beside the row) or exact.
#include "SessionRoutes.h"

using sessiontest::Case;
using sessiontest::AllRoutes;

NVR_SESSION_TABLE(LinalgTyped,
    // np.linalg.solve
    Case{"x = mldivide(A, [12; -25; 32]);", {"A = [4 -2 1; 3 6 -4; 2 1 8];"}, {}, {{"x", {1, -2, 4}, 3, 1}}},
    Case{"y = A \\ [12; -25; 32];", {"A = [4 -2 1; 3 6 -4; 2 1 8];"}, {}, {{"y", {1, -2, 4}, 3, 1}}, {}, {"__temp_left_matrix__", "__temp_right_matrix__"}},
    // np.linalg.solve / lstsq with a complex operand: the function answers
    // as the operator does.
    Case{"x = mldivide(A, [1; 2]);", {"A = [1 2i; 3 4];"}, {},
         {{"x", {0.7692307692307692, -0.07692307692307693}, 2, 1, {0.15384615384615385, -0.11538461538461539}}}},
    Case{"y = A \\ [1; 2];", {"A = [1 2i; 3 4];"}, {},
         {{"y", {0.7692307692307692, -0.07692307692307693}, 2, 1, {0.15384615384615385, -0.11538461538461539}}},
         {}, {"__temp_left_matrix__", "__temp_right_matrix__"}},
    Case{"x = mldivide([1 2; 3 4], [1i; 2]);", {}, {}, {{"x", {2, -1}, 2, 1, {-2, 1.5}}}},
    Case{"x = mldivide([1 2i; 3 4; 5 6], [1; 2; 3]);", {}, {},
         {{"x", {0.7083333333333334, -0.07291666666666655}, 2, 1, {0.16666666666666666, -0.13541666666666666}}},
         {}, {}, AllRoutes, 1e-10},
    Case{"x = mldivide(2i, 4)", {}, {"x = 0.0000 - 2.0000i"}},
    Case{"x = mldivide([1 2i], [1; 2])", {}, {"Matrix dimensions must agree for left division: [1x2] \\ [2x1]"}, {}, {}, {"x"}},
    // Tiny pivots with a finite solution solve.
    Case{"y = A \\ [1; 1];", {"A = 1e-20 * [1 0; 0 2];"}, {}, {{"y", {1e20, 5e19}, 2, 1}}},
    Case{"r = rank([1 2; 2 4])", {}, {"r = 1"}, {{"r", {1}}}},
    // np.linalg.norm(M, 2), np.linalg.cond(M, 1)
    Case{"n = norm([1 2; 3 4]);", {}, {}, {{"n", {5.464985704219043}}}},
    Case{"c = cond([1 2; 3 4], 1);", {}, {}, {{"c", {21}}}, {}, {}, AllRoutes, 1e-10},
    Case{"d = dot([1 2 3], [4 5 6])", {}, {"d = 32"}, {{"d", {32}}}},
    Case{"[L, U, P] = lu([1 2; 3 4]);", {}, {}, {{"L", {1, 1.0 / 3, 0, 1}, 2, 2}, {"U", {3, 0, 4, 2.0 / 3}, 2, 2}, {"P", {0, 1, 1, 0}, 2, 2}}},
    Case{"R = chol([4 2; 2 5]);", {}, {}, {{"R", {2, 0, 1, 2}, 2, 2}}},
    Case{"s = svd([3 0; 0 4]);", {}, {}, {{"s", {4, 3}, 2, 1}}},
    Case{"t = isposdef([2 -1; -1 2])", {}, {"t = 1"}, {{"t", {1}}}},
    Case{"b = bandwidth([1 2 0; 3 4 5; 0 6 7]);", {}, {}, {{"b", {1, 1}, 1, 2}}},
    // An option held in a variable is the option typed.
    Case{"n = norm(A, p);", {"A = [1 2; 3 4]; p = 'fro';"}, {}, {{"n", {5.477225575051661}}}},
    Case{"L = chol(A, s);", {"A = [4 2; 2 5]; s = 'lower';"}, {}, {{"L", {2, 1, 0, 2}, 2, 2}}},
    Case{"b = bandwidth(A, w);", {"A = [1 0; 2 3; 4 5]; w = 'lower';"}, {}, {{"b", {2}}}},
    Case{"n = size(qr(A, z));", {"A = [1 2; 3 4; 5 6]; z = 0;"}, {}, {{"n", {2, 2}, 1, 2}}},
    // scipy.linalg.expm / sqrtm
    Case{"E = expm([0 1; 0 0]);", {}, {}, {{"E", {1, 0, 1, 1}, 2, 2}}},
    Case{"S = sqrtm([4 1; 1 3]);", {}, {}, {{"S", {1.9815776331353154, 0.2708322060941793, 0.2708322060941793, 1.7107454270411362}, 2, 2}}},
    // scipy.linalg.solve_continuous_lyapunov(A, -Q)
    Case{"X = lyap([-3 1; 0 -2], [1 0; 0 2]);", {}, {}, {{"X", {0.2, 0.1, 0.1, 0.5}, 2, 2}}},
    // scipy.linalg.solve_sylvester(A, B, C): complex eigenvalues on both sides.
    Case{"X = sylvester(A, [1 1; -1 1], C);", {"A = [0 -2 1; 2 0 0; 1 1 3];", "C = [1 2; 3 4; 5 6];"}, {},
         {{"X", {1.89884393063584, 0.19364161849711, 0.89595375722543, 1.40751445086705, 0.99132947976879,
                 0.67630057803468}, 3, 2}}, {}, {}, AllRoutes, 1e-11},
    Case{"c = condeig([1 1; 0 1])'", {}, {"c = [Inf  Inf]"}},
    // scipy.sparse.linalg.spsolve
    Case{"z = spsolve([4 1; 1 3], [1; 2]);", {}, {}, {{"z", {1.0 / 11, 7.0 / 11}, 2, 1}}},
    Case{"w = spcg([4 1; 1 3], [1; 2], 1e-12);", {}, {}, {{"w", {1.0 / 11, 7.0 / 11}, 2, 1}}, {}, {}, AllRoutes, 1e-10},
    // np.polyfit
    Case{"p = polyfit([-2 -1 0 1 2 3], [-7 0 1 2 9 28], 3);", {}, {}, {{"p", {1, 0, 0, 1}, 1, 4}}},
    Case{"v = polyval([1 2 3], 2)", {}, {"v = 11"}, {{"v", {11}}}},
    // scipy.integrate.quad(np.sin, 0, pi)
    Case{"q = quad(@sin, 0, pi);", {}, {}, {{"q", {2}}}, {}, {}, AllRoutes, 1e-10},
    Case{"q2 = quad(@(x) x.^2, 0, 3);", {}, {}, {{"q2", {9}}}, {}, {}, AllRoutes, 1e-10},
    // scipy.signal.residue: r and p are columns, complex where the poles are.
    Case{"[r, p, k] = residue([1 2], [1 3 2]);", {}, {}, {{"r", {0, 1}, 2, 1}, {"p", {-2, -1}, 2, 1}}},
    Case{"[r, p] = residue(1, [1 0 1]);", {}, {}, {{"r", {0, 0}, 2, 1, {0.5, -0.5}}, {"p", {0, 0}, 2, 1, {-1, 1}}}},
    Case{"e = polyeig([1], [2]);", {}, {}, {{"e", {-0.5}}}});

NVR_SESSION_TABLE(LinalgRefusals,
    // Typed alone these lines are the chol and logm commands.
    Case{"chol([1 2; 2 1])", {}, {"Cholesky分解失败，矩阵不是正定的"}},
    Case{"logm([-1 0; 0 1])", {}, {"logm函数需要正定矩阵"}},
    Case{"spsolve([1 2 3], 1)", {}, {"A必须是方阵"}},
    // A matrix that is not all finite is judged by its condition estimate.
    Case{"y = B \\ [1; 2]", {"B = [NaN 1; 1 2];"}, {"矩阵A接近奇异，无法求解"}, {}, {}, {"y"}});

// Structure tests and the transpose of matrices large enough to go tile by
// tile over the cores, against exact answers. A NaN anywhere makes a matrix
// not symmetric (NaN equals nothing), wherever it stands; entries of Inf
// mirrored alike are equal.
NVR_SESSION_TABLE(LargeStructureTyped,
    Case{"s = issymmetric(A);", {"A = [1 NaN; NaN 2];"}, {}, {{"s", {0}}}},
    Case{"s = issymmetric(A);", {"A = ones(600); A(300, 7) = NaN; A(7, 300) = NaN;"}, {}, {{"s", {0}}}},
    Case{"s = issymmetric([1 Inf; Inf 1]);", {}, {}, {{"s", {1}}}},
    Case{"p = isposdef([2 NaN; NaN 2]);", {}, {}, {{"p", {0}}}},
    Case{"s = issymmetric(A);", {"A = ones(600) + eye(600);"}, {}, {{"s", {1}}}},
    Case{"s = issymmetric(A);", {"A = ones(600); A(590, 3) = 2;"}, {}, {{"s", {0}}}},
    Case{"s = issymmetric(A, 'skew');", {"A = triu(ones(600), 1) - tril(ones(600), -1);"}, {}, {{"s", {1}}}},
    // Eigenvalues 1 (599 times) and 601.
    Case{"p = isposdef(A);", {"A = ones(600) + eye(600);"}, {}, {{"p", {1}}}},
    Case{"b = bandwidth(A);", {"A = eye(600); A(600, 1) = 1; A(3, 500) = 2;"}, {}, {{"b", {599, 497}, 1, 2}}},
    Case{"b = bandwidth(A, 'upper');", {"A = eye(600); A(600, 1) = NaN;"}, {}, {{"b", {0}}}},
    // B(j, i) = A(i, j) = i + 600 (j - 1).
    Case{"k = sum(sum(abs(A' - B)));", {"A = reshape(1:240000, 600, 400); B = (1:600) + (0:399)' * 600;"}, {},
         {{"k", {0}}}},
    Case{"k = sum(sum(abs(transpose(A) - B)));", {"A = reshape(1:240000, 600, 400); B = (1:600) + (0:399)' * 600;"}, {},
         {{"k", {0}}}},
    Case{"n = size(t(A));", {"A = rand(3, 200000);"}, {}, {{"n", {200000, 3}, 1, 2}}});
