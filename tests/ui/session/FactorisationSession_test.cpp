// ldl with its Bunch-Kaufman pivots, and a quoted text typed alone, on every
// route of the command window. Factors from scipy.linalg.ldl under
// /usr/bin/python3: (lu, d, perm) gives L = lu[perm], D = d,
// P = eye(n)[:, perm], and one or two outputs give lu itself.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {
constexpr unsigned kCommandRoutes = sessiontest::Alone | sessiontest::List;
} // namespace

NVR_SESSION_TABLE(LdlTyped,
    // scipy.linalg.ldl([[0., 1], [1, 0]]): one 2 x 2 block
    Case{"[L, D, P] = ldl([0 1; 1 0])", {}, {"L =", "D ="},
         {{"L", {1, 0, 0, 1}, 2, 2}, {"D", {0, 1, 1, 0}, 2, 2}, {"P", {1, 0, 0, 1}, 2, 2}}, {}, {"ans"}},
    Case{"ldl S", {"S = [4 12 -16; 12 37 -43; -16 -43 98]"}, {"L = ", "D = "},
         {{"L", {1, -4, 3, 0, 1, 0.14705882352941177, 0, 0, 1}, 3, 3},
          {"D", {4, 0, 0, 0, 34, 0, 0, 0, 0.2647058823529411}, 3, 3},
          {"P", {1, 0, 0, 0, 0, 1, 0, 1, 0}, 3, 3}}},
    // two 2 x 2 blocks with interchanges
    Case{"[L, D, P] = ldl([0 2 1 4; 2 0 3 1; 1 3 0 2; 4 1 2 1]);", {}, {},
         {{"L", {1, 0, 0.4375, 0.125, 0, 1, 0.25, 0.5, 0, 0, 1, 0, 0, 0, 0, 1}, 4, 4},
          {"D", {0, 4, 0, 0, 4, 1, 0, 0, 0, 0, -0.9375, 1.875, 0, 0, 1.875, -0.75}, 4, 4},
          {"P", {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0}, 4, 4}}},
    // one output: the permuted factor lu with A = lu * D * lu'
    Case{"F = ldl(A);", {"A = [0 1 2; 1 0 3; 2 3 0];"}, {}, {{"F", {1, 1.5, 0, 0, 0.5, 1, 0, 1, 0}, 3, 3}}},
    // two outputs: the permuted factor lu with A = L * D * L'
    Case{"[L, D] = ldl(S);", {"S = [4 12 -16; 12 37 -43; -16 -43 98];"}, {},
         {{"L", {1, 3, -4, 0, 0.14705882352941177, 1, 0, 1, 0}, 3, 3},
          {"D", {4, 0, 0, 0, 34, 0, 0, 0, 0.2647058823529411}, 3, 3}}, {}, {"P"}},
    // singular: the zero pivots stay in D
    Case{"[L, D] = ldl([1 2 3; 2 4 6; 3 6 9]);", {}, {},
         {{"L", {1, 2, 3, 0, 1, 0, 0, 0, 1}, 3, 3}, {"D", {1, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 3}}},
    Case{"ldl([1 2; 3 4])", {}, {"LDL分解失败（矩阵必须是对称的）"}, {}, {}, {"L", "D"}});

NVR_SESSION_TABLE(QuotedTextTyped,
    // a quoted text that opens with a blank is a value, not the transpose command
    Case{"' abc'", {}, {"ans = \" abc\""}, {}, {"错误: 转置失败: Variable 'abc'' not found or invalid matrix format"}},
    Case{"s = ' abc';", {}, {}, {}, {}, {"ans"}},
    Case{"'  x y '", {}, {"ans = \"  x y \""}},
    // An unclosed quote still names the transpose command. Inside a one-line
    // block the quote would hold the rest of the line, ", end" included, as
    // its text, so these rows run alone and in a list.
    Case{"' A", {"A = [1 2 3]"}, {"ans ="}, {{"ans", {1, 2, 3}, 3, 1}}, {}, {}, kCommandRoutes},
    Case{"' [1 2; 3 4]", {}, {"ans ="}, {{"ans", {1, 2, 3, 4}, 2, 2}}, {}, {}, kCommandRoutes});

// scipy.linalg.lu(A) -> (P, L, U) with A = P @ L @ U: two outputs give
// L = P @ L (so A = L * U), three give the unit L with P = P.T.
NVR_SESSION_TABLE(LuTyped,
    Case{"[L, U] = lu(A);", {"A = [1 2 3; 4 5 6; 7 8 10];"}, {},
         {{"L", {0.14285714285714285, 0.5714285714285714, 1, 1, 0.5000000000000002, 0, 0, 1, 0}, 3, 3},
          {"U", {7, 0, 0, 8, 0.8571428571428572, 0, 10, 1.5714285714285716, -0.5}, 3, 3}},
         {}, {"P"}, sessiontest::AllRoutes, 1e-12},
    Case{"[L, U, P] = lu(A);", {"A = [1 2 3; 4 5 6; 7 8 10];"}, {},
         {{"L", {1, 0.14285714285714285, 0.5714285714285714, 0, 1, 0.5000000000000002, 0, 0, 1}, 3, 3},
          {"U", {7, 0, 0, 8, 0.8571428571428572, 0, 10, 1.5714285714285716, -0.5}, 3, 3},
          {"P", {0, 1, 0, 0, 0, 1, 1, 0, 0}, 3, 3}},
         {}, {}, sessiontest::AllRoutes, 1e-12});
