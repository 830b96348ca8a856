// Linear-algebra, sparse-solver and operator commands typed into the command
// window, on every route. Values from numpy/scipy/sympy under
// /usr/bin/python3 (oracle named beside the row) or exact.
#include "SessionRoutes.h"

#include <cmath>

using sessiontest::Case;
using sessiontest::AllRoutes;

namespace {
const double kE = std::exp(1.0);
const double kHalfPi = 1.5707963267948966;
} // namespace

NVR_SESSION_TABLE(LinalgCommandsTyped,
    // np.linalg.eig([[1.,2],[-2,1]]) = [1+2j, 1-2j]
    Case{"eig([1 2; -2 1])", {}, {"ans =", "    1.0000 + 2.0000i", "    1.0000 - 2.0000i"}, {{"ans", {1, 1}, 2, 1, {2, -2}}}},
    // np.linalg.norm(M, 1), np.linalg.norm(M, np.inf)
    Case{"norm([1 2; 3 4], 1)", {}, {"ans = 6"}, {{"ans", {6}}}},
    Case{"norm [1 2; 3 4] inf", {}, {"ans = 7"}, {{"ans", {7}}}},
    // np.linalg.cholesky([[4.,2],[2,3]]).T
    Case{"chol([4 2; 2 3])", {}, {"ans ="}, {{"ans", {2, 0, 1, 1.4142135623730951}, 2, 2}}},
    // scipy.linalg.lu_factor([[4.,3],[6,3]])[0]: what lu(A) gives, no variable besides
    Case{"lu A", {"A = [4 3; 6 3]"}, {"ans ="}, {{"ans", {6, 2.0 / 3, 3, 1}, 2, 2}}, {}, {"lu_L", "lu_P"}},
    // np.linalg.lstsq([[1,1],[1,2],[1,3]], [1,2,2])
    // A singular system is refused as A\b refuses it; nothing is stored.
    Case{"mldivide([1 2; 2 4], [1; 2])", {"ans = 42;"}, {}, {{"ans", {42}}}, {"奇异矩阵 - 使用伪逆解:"}},
    Case{"mldivide [1 2; 2 4] [1; 2]", {"ans = 42;"}, {}, {{"ans", {42}}}, {"奇异矩阵 - 使用伪逆解:"}},
    Case{"mldivide([1,1;1,2;1,3], [1;2;2])", {}, {"ans ="},
         {{"ans", {2.0 / 3, 0.5}, 2, 1}}},
    Case{"x = eig([2 0; 0 3]);", {}, {}, {{"x", {2, 3}, 2, 1}}},
    // scipy.linalg.schur([[1.,2],[3,4]])[0]
    Case{"schur([1 2; 3 4])", {}, {"ans ="},
         {{"ans", {-0.3722813232690143, 0, -1, 5.372281323269014}, 2, 2}}, {}, {}, AllRoutes, 1e-10},
    // scipy.linalg.qz([[1.,2],[3,4]], np.eye(2))
    // A call writes no variable but its outputs.
    Case{"qz([1 2; 3 4], eye(2))", {}, {"ans ="}, {{"ans", {-0.3722813232690143, 0, -1, 5.372281323269014}, 2, 2}}, {},
         {"qz_T", "qz_Q", "qz_Z"}, AllRoutes, 1e-10},
    // One output of ordschur is the reordered U.
    Case{"a = abs(ordschur([1 0; 0 1], [1 0; 0 2], [0 1]))", {}, {"a ="}, {{"a", {0, 1, 1, 0}, 2, 2}}, {},
         {"ordschur_U", "ans"}},
    // A 2x2 block with real eigenvalues is no Schur form: refused, nothing stored.
    Case{"ordschur(eye(2), [1 2; 3 4], [0 1])", {}, {}, {}, {}, {"ordschur_U", "ans"}},
    // scipy.linalg.matrix_balance([[1.,1],[5,1]], permute=False)
    Case{"balance([1 1; 5 1])", {}, {"ans ="}, {{"ans", {1, 2.5, 2, 1}, 2, 2}}, {}, {"balance_D"}},
    // scipy.linalg.expm([[1.,1],[0,1]]), logm([[0.,1],[-1,0]])
    Case{"expm([1 1; 0 1])", {}, {"ans ="}, {{"ans", {kE, 0, kE, kE}, 2, 2}}},
    Case{"logm([0 1; -1 0])", {}, {"ans ="}, {{"ans", {0, -kHalfPi, kHalfPi, 0}, 2, 2}}},
    // scipy.linalg.sqrtm([[7.,10],[15,22]])
    Case{"sqrtm([7 10; 15 22])", {}, {"ans ="},
         {{"ans", {1.5666989036012808, 2.611164839335468, 1.7407765595569786, 4.177863742936749}, 2, 2}}},
    // scipy.linalg.ldl([[2.,1],[1,2]])
    Case{"[L, D] = ldl([2 1; 1 2])", {}, {"L =", "D ="}, {{"L", {1, 0.5, 0, 1}, 2, 2}, {"D", {2, 0, 0, 1.5}, 2, 2}}},
    Case{"linsolve([1 1; 1 1], [2; 2])", {}, {"ans ="}, {{"ans", {1, 1}, 2, 1}}},
    // sympy.Matrix([[1,2,3],[4,5,6]]).rref()
    Case{"rref([1 2 3; 4 5 6])", {}, {"ans ="}, {{"ans", {1, 0, 0, 1, -1, 2}, 2, 3}}},
    // The k eigenvalues of largest magnitude, as one column.
    Case{"eigs([2 0 0; 0 -5 0; 0 0 1], 2)", {}, {"ans ="}, {{"ans", {-5, 2}, 2, 1}}},
    Case{"norm([1 2], Inf)", {}, {"ans = 2"}, {{"ans", {2}}}},
    Case{"svds([3 0; 0 4], 1)", {}, {"ans = 4"}, {{"ans", {4}}}},
    // A matrix large enough for the iteration, as a call and as a command
    // (real and imaginary parts): np.linalg.eigvalsh, np.linalg.svd.
    Case{"eigs(T, 3)", {"T = diag(1:100) + toeplitz([0 1 zeros(1, 98)]);"}, {"ans ="},
         {{"ans", {100.74619418290345, 99.21067864733307, 98.03894111930651}, 3, 1}}, {}, {}, AllRoutes, 1e-10},
    Case{"eigs T 3", {"T = diag(1:100) + toeplitz([0 1 zeros(1, 98)]);"}, {"ans ="},
         {{"ans", {100.74619418290345, 99.21067864733307, 98.03894111930651, 0, 0, 0}, 3, 2}}, {}, {}, AllRoutes,
         1e-10},
    Case{"svds(M, 2)", {"M = mod((1:120)' * (1:70), 17) + eye(120, 70);"}, {"ans ="},
         {{"ans", {734.7331051956343, 201.3358018467803}, 2, 1}}, {}, {}, AllRoutes, 1e-10},
    Case{"svds M 2", {"M = mod((1:120)' * (1:70), 17) + eye(120, 70);"}, {"ans ="},
         {{"ans", {734.7331051956343, 201.3358018467803}, 2, 1}}, {}, {}, AllRoutes, 1e-10},
    // np.linalg.solve([[4.,1,0],[2,5,1],[0,1,3]], [1,2,3])
    Case{"spsolve([4 1 0; 2 5 1; 0 1 3], [1; 2; 3])", {}, {"ans ="},
         {{"ans", {0.22, 0.12, 0.96}, 3, 1}}},
    Case{"spcg(A, b, 1e-14, 1)", {"A = [4 -1 0; -1 4 -1; 0 -1 4]", "b = [1; 2; 3]"}, {"警告: spcg在1次迭代内未收敛到容差1e-14（相对残差0.223607），返回最后一次迭代的结果"},
         {{"ans", {0.35, 0.7, 1.05}, 3, 1}}},
    Case{"sparse_gen laplacian 3", {}, {"生成 9×9 2D拉普拉斯矩阵", "稀疏度: 59.26%"}, {}, {}, {"A"}},
    Case{"\\ A b", {"A = [2 0; 0 4]", "b = [2; 4]"}, {"ans ="}, {{"ans", {1, 1}, 2, 1}}},
    Case{"transpose_assign A B", {"A = [1 2 3]"}, {"B ="}, {{"B", {1, 2, 3}, 3, 1}}},
    // A keyword is no variable name: refused, nothing stored.
    Case{"transpose_assign A end", {"A = [1 2 3]"}, {"错误: 无效的变量名: end"}, {}, {}, {"end"}},
    Case{"B = A';", {"A = [1 2; 3 4];"}, {}, {{"B", {1, 2, 3, 4}, 2, 2}}});

NVR_SESSION_TABLE(LinalgCommandsRefusals,
    Case{"chol([1 2; 3 4])", {}, {"Cholesky分解失败，矩阵不是正定的"}, {}, {},
         {}},
    Case{"logm([-1 0; 0 1])", {}, {"logm函数需要正定矩阵"}},
    Case{"hess([1 2 3])", {}, {"hess函数需要方阵"}},
    Case{"eigs(eye(3), 2.5)", {}, {"eigs的k必须是正整数"}},
    Case{"spsolve(eye(3), [1; 2])", {}, {"A和b的行数必须相同"}},
    Case{"sparse_gen laplacian 0", {}, {"n必须在1-2000之间"}});
