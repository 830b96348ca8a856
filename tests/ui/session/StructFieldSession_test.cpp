// Struct fields written by assignment (`s.a = v`, `s.a.b = v`), on every route.
#include "SessionRoutes.h"

using sessiontest::Case;

// The s.a = s.a * 10; row checks that the semicolon keeps "s.a = 20" from printing; the next row
// runs that assignment as setup and reads back 2 * 10 = 20. A refused x.a = 1 must leave x at 5.
NVR_SESSION_TABLE(StructFieldAssignment,
    Case{"v = s.a + 1", {"s.a = 1;"}, {"v = 2"}, {{"v", {2}}}, {"Invalid variable name: s.a"}},
    Case{"n = numel(s.b)", {"s.a = 1;", "s.b = 'hi';"}, {"n = 2"}, {{"n", {2}}}},
    Case{"w = s.c.d", {"s.c.d = [4 5 6];"}, {}, {{"w", {4, 5, 6}, 1, 3}}},
    Case{"s.a = s.a * 10;", {"s.a = 2;"}, {}, {}, {"s.a = 20"}},
    Case{"u = s.a", {"s.a = 2;", "s.a = s.a * 10;"}, {"u = 20"}, {{"u", {20}}}},
    Case{"x.a = 1", {"x = 5;"}, {"无法给 x 的字段 a 赋值: x 不是结构体"}, {{"x", {5}}}},
    Case{"s.a.b = 2", {"s.a = 1;"}, {"无法给 s.a 的字段 b 赋值: s.a 不是结构体"}},
    Case{"s.c", {"s.a = 1;"}, {"结构体字段不存在: s.c"}, {}, {}, {"ans"}},
    Case{"s.b = nothere", {"s.a = 1;"}, {"Undefined function or variable 'nothere'"}});
