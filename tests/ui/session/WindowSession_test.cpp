// clear and clc typed into the command window: clear removes variables from
// the workspace, clc empties the window and keeps them, on every route.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(ClearAndClc,
    Case{"clear", {"a = 1", "b = 2"}, {}, {}, {"Console cleared."}, {"a", "b"}},
    Case{"clear all", {"a = 1", "b = 2"}, {}, {}, {"Console cleared."}, {"a", "b"}},
    Case{"clear a", {"a = 1", "b = 2"}, {}, {{"b", {2}}}, {"Console cleared."}, {"a"}},
    Case{"clear a b", {"a = 1", "b = 2", "c = 3"}, {}, {{"c", {3}}}, {}, {"a", "b"}},
    Case{"clear x*", {"x1 = 1", "x2 = 2", "y = 3"}, {}, {{"y", {3}}}, {}, {"x1", "x2"}},
    Case{"clear nosuch", {"a = 1"}, {}, {{"a", {1}}}, {"Error: nosuch"}},
    Case{"clc", {"a = 1"}, {}, {{"a", {1}}}, {"a = 1", "Command window cleared."}});
