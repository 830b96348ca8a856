// How values reach the screen and the workspace: long rows are summarised
// like large matrices, copies share nothing visible (writing one leaves the
// other), and a statement ending in ";" prints nothing.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(ValueDisplay,
    // A row prints in full up to ten elements, like a matrix.
    Case{"r = 1:5", {}, {"r = [1  2  3  4  5]"}, {{"r", {1, 2, 3, 4, 5}, 1, 5}}},
    Case{"r = 1:10", {}, {"r = [1  2  3  4  5  6  7  8  9  10]"}},
    Case{"r = 1:11", {}, {"r = <1x11 矩阵>"}, {{"r", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1, 11}}},
    Case{"x = 1:1e6", {}, {"x = <1x1000000 矩阵>"}},
    Case{"x = 1:1e6;", {}, {}, {}, {"x = <1x1000000 矩阵>"}},
    // Writing a copy leaves the original, and the other way round.
    // (An element assignment inside a block is not yet routed to an evaluator.)
    Case{"C(1,1) = 9;", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {9, 3, 2, 4}, 2, 2}}},
    Case{"A(2,2) = 0;", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 0}, 2, 2}, {"C", {1, 3, 2, 4}, 2, 2}}},
    Case{"C(3,3) = 5;", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {1, 3, 0, 2, 4, 0, 0, 0, 5}, 3, 3}}},
    Case{"C(:,1) = [];", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {2, 4}, 2, 1}}},
    Case{"for k = 1:2, C(k,k) = -k; end", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {-1, 3, 2, -2}, 2, 2}}},
    Case{"C = cumsum(C);", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {1, 4, 2, 6}, 2, 2}}},
    Case{"C(C > 2) = 0;", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {1, 0, 2, 0}, 2, 2}}},
    Case{"C(:) = 7;", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 3, 2, 4}, 2, 2}, {"C", {7, 7, 7, 7}, 2, 2}}},
    Case{"A(1,:) = [];", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {3, 4}, 1, 2}, {"C", {1, 3, 2, 4}, 2, 2}}},
    Case{"for k = 1:2, A(k) = 0; end", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {0, 0, 2, 4}, 2, 2}, {"C", {1, 3, 2, 4}, 2, 2}}},
    // A compiled loop reads the shared elements and writes its own copy; a
    // pass it hands back (growth) and the compiled passes after it leave the
    // copy as it was too.
    Case{"for k = 2:4, A(k) = A(k - 1) + k ^ 2; end", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 5, 14, 30}, 2, 2}, {"C", {1, 3, 2, 4}, 2, 2}}},
    Case{"for k = 2:5, A(k - 1 + 2 * (k == 3)) = k; end", {"A = [1 2 3];", "C = A;"}, {},
         {{"A", {2, 2, 4, 5}, 1, 4}, {"C", {1, 2, 3}, 1, 3}}},
    Case{"A = A';", {"A = [1 2; 3 4];", "C = A;"}, {},
         {{"A", {1, 2, 3, 4}, 2, 2}, {"C", {1, 3, 2, 4}, 2, 2}}},
    Case{"[L, U] = lu(C);", {"A = [4 3; 6 3];", "C = A;"}, {},
         {{"A", {4, 6, 3, 3}, 2, 2}, {"C", {4, 6, 3, 3}, 2, 2}}},
    // Growth past what memory can hold is refused, and nothing is stored.
    Case{"x(2e9) = 1;", {}, {}, {}, {}, {"x"}});
