// clear and clc typed into the command window: clear removes variables from
// the workspace, clc empties the window and keeps them. Command syntax inside
// a block still goes to the statement router, hence NotYetInBlock.
#include "SessionRoutes.h"

using sessiontest::Case;
using sessiontest::NotYetInBlock;

NVR_SESSION_TABLE(ClearAndClc,
    Case{"clear", {"a = 1", "b = 2"}, {}, {}, {"Console cleared."}, {"a", "b"}, NotYetInBlock},
    Case{"clear all", {"a = 1", "b = 2"}, {}, {}, {"Console cleared."}, {"a", "b"}, NotYetInBlock},
    Case{"clear a", {"a = 1", "b = 2"}, {}, {{"b", {2}}}, {"Console cleared."}, {"a"}, NotYetInBlock},
    Case{"clear a b", {"a = 1", "b = 2", "c = 3"}, {}, {{"c", {3}}}, {}, {"a", "b"}, NotYetInBlock},
    Case{"clear x*", {"x1 = 1", "x2 = 2", "y = 3"}, {}, {{"y", {3}}}, {}, {"x1", "x2"}, NotYetInBlock},
    Case{"clear nosuch", {"a = 1"}, {}, {{"a", {1}}}, {"Error: nosuch"}, {}, NotYetInBlock},
    Case{"clc", {"a = 1"}, {"Command window cleared."}, {{"a", {1}}}, {}, {}, NotYetInBlock});
