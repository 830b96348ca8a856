// What the evaluator reads but cannot run is refused from its one reading,
// with what failed named, and nothing of the statement is stored: alone, in
// a list, in a block and in a script; bare, assigned and inside an
// expression.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(RefusedStatements,
    // A field of a name that holds no struct, or of no name at all.
    Case{"p.a", {}, {"Cannot parse expression: p.a"}, {}, {}, {"ans"}},
    Case{"z = x.y", {"x = 5;"}, {"Cannot parse expression: x.y"}, {{"x", {5}}}, {}, {"z"}},
    Case{"z = 1 + x.y", {"x = 5;"}, {"Cannot parse expression: x.y"}, {{"x", {5}}}, {}, {"z"}},
    // An index of an index.
    Case{"w = A(2)(1)", {"A = [4 5 6];"}, {"Cannot parse expression: A(2)(1)"}, {}, {}, {"w"}},
    // A dynamic field.
    Case{"t = s.(n)", {"s.a = 1;", "n = 'a';"}, {"Cannot parse expression: s.(n)"}, {}, {}, {"t"}});
