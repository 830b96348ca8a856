// Ordinary statements typed into the command window, on every route.
#include "SessionRoutes.h"

using sessiontest::AllRoutes;
using sessiontest::Alone;
using sessiontest::Block;
using sessiontest::Case;
using sessiontest::List;
using sessiontest::NotYetInBlock;

NVR_SESSION_TABLE(TypedStatements,
    Case{"x = 5", {}, {"x = 5"}, {{"x", {5}}}, {}, {}, NotYetInBlock},
    Case{"y = 2 + 3*4;", {}, {}, {{"y", {14}}}, {"y = 14"}},
    Case{"B = [1 2; 3 4]", {}, {}, {{"B", {1, 3, 2, 4}, 2, 2}}, {}, {}, NotYetInBlock},
    Case{"c = a * 2", {"a = 4;"}, {"c = 8"}, {{"c", {8}}}, {}, {}, NotYetInBlock});
