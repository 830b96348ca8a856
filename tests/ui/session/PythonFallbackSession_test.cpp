// Calls answered by the Python fallback, typed into the command window: the
// arguments are evaluated here (workspace variables included) and reach the
// shared interpreter as data; large vectors travel packed.
#include "SessionRoutes.h"

using sessiontest::Case;
using sessiontest::Var;

namespace {

// conv(1:n, [1 -1]) is exactly 1, 1, ..., 1, -n (np.convolve(np.arange(1, n+1), [1, -1])).
Var differences(const char* name, int n)
{
    std::vector<double> v(static_cast<size_t>(n) + 1, 1.0);
    v.back() = -n;
    return Var{name, v, 1, n + 1};
}

} // namespace

NVR_SESSION_TABLE(PythonFallbackCalls,
    // np.convolve([1, 2, 3], [1, 1, 1]) -> [1, 3, 6, 5, 3]
    Case{"c = conv([1 2 3], [1 1 1]);", {}, {}, {{"c", {1, 3, 6, 5, 3}, 1, 5}}},
    Case{"d = conv(x, [1 -1]);", {"x = 1:300;"}, {}, {differences("d", 300)}},
    Case{"e = conv(x, [1 -1]);", {"x = 1:5;"}, {}, {differences("e", 5)}});
