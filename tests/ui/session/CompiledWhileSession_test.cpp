// A while loop whose body shows nothing runs compiled once its condition
// has held; the workspace afterwards is what the general evaluator leaves:
// the condition's own slot is never stored, a pass the compiled way cannot
// take is finished by the general evaluator with its error. Bodies with
// break, continue, return or blocks run the general way, as typed.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(CompiledWhileTyped,
    Case{"n = 0; while n < 205022, n = n + 1; end", {}, {}, {{"n", {205022}}}, {}, {"nvr_while_held_"}},
    Case{"x = 3; s = 0; while x > 0, s = s + x; x = x - 1; end", {}, {}, {{"x", {0}}, {"s", {6}}}},
    Case{"k = 7; while k < 5, k = k + 1; end", {}, {}, {{"k", {7}}}},
    Case{"x = 1; c = 0; while x ~= 1 || c == 0, c = c + 1; x = mod(x * 3, 7); end", {}, {}, {{"x", {1}}, {"c", {6}}}},
    Case{"k = 0; while k < 5, k = k + 1; t = v(k); end", {"v = [10 20 30];"}, {}, {{"k", {4}}, {"t", {30}}},
         {}, {"nvr_while_held_"}},
    // Calls nested in each other's arguments keep their own values.
    Case{"k = 0; d = 0; while k < 6, k = k + 1; d = d + datenum(2024, max(k, 2), min(k + 20, 28)) - datenum(2024, 1, 1); end",
         {}, {}, {{"k", {6}}, {"d", {621}}}, {}, {"nvr_while_held_"}},
    Case{"i = 0; y = 1; while y < 1e6 && i < 100, i = i + 1; y = y * 2; end", {}, {}, {{"i", {20}}, {"y", {1048576}}}},
    Case{"k = 0; while k < 100, k = k + 1; if k == 7, break; end; end", {}, {}, {{"k", {7}}}},
    Case{"k = 0; s = 0; while k < 10, k = k + 1; if mod(k, 2), continue; end; s = s + k; end", {}, {},
         {{"k", {10}}, {"s", {30}}}},
    Case{"k = 0; while 1, k = k + 1; if k > 3, return; end; end", {}, {}, {{"k", {4}}}},
    Case{"k = 0; while k < 3, k = k + 1; error('stop at %d', k); end", {}, {"stop at 1"}, {{"k", {1}}}},
    Case{"k = 0; while k < 3, try, k = k + 1; q = w(k); catch e, k = k + 10; end; end", {}, {}, {{"k", {11}}}},
    // A pass that fails stops the loop with the general evaluator's error.
    Case{"x = 0; while x < 1, x = x + realsqrt(x - 1); end", {}, {"realsqrt不支持负数"}, {{"x", {0}}}, {},
         {"nvr_while_held_"}},
    // A zero divisor is no error: 1/0 is Inf.
    Case{"x = 0; while x < 1, x = x + 1/0; end", {}, {}, {{"x", {INFINITY}}}, {}, {"nvr_while_held_"}},
    Case{"x = 2; while x ~= 0, x = x - 1; y = 1 / x; end", {}, {}, {{"x", {0}}, {"y", {INFINITY}}}});
