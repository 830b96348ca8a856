// eig typed by function and by command syntax reaches the one built-in:
// the same eigenvalues stored (numpy.linalg.eigvals), real and complex.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(EigRoutesTyped,
    Case{"eig(A)", {"A = [2 1; 1 3];"}, {}, {{"ans", {1.381966011250105, 3.618033988749895}, 2, 1}}, {}, {}, sessiontest::AllRoutes, 1e-14},
    Case{"eig A", {"A = [2 1; 1 3];"}, {}, {{"ans", {1.381966011250105, 3.618033988749895}, 2, 1}}, {}, {}, sessiontest::AllRoutes, 1e-14},
    Case{"eig B", {"B = [4 1; 2 3];"}, {}, {{"ans", {5, 2}, 2, 1}}, {}, {}, sessiontest::AllRoutes, 1e-14},
    Case{"eig(C)", {"C = [0 1; -1 0];"}, {}, {{"ans", {0, 0}, 2, 1, {1, -1}}}},
    Case{"eig C", {"C = [0 1; -1 0];"}, {}, {{"ans", {0, 0}, 2, 1, {1, -1}}}},
    // Two outputs still get the vectors: A*V = V*D.
    Case{"[V, D] = eig(A); r = norm(A*V - V*D) < 1e-12;", {"A = [2 1; 1 3];"}, {}, {{"r", {1}}, {"D", {1.381966011250105, 0, 0, 3.618033988749895}, 2, 2}},
         {}, {}, sessiontest::AllRoutes, 1e-14});
