// Fields followed by indices (s.c.d(2), sol.y(:, end), s.f(3) for a handle
// in a field) and assignment into an element of a field, on every route.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {
const char* const kD = "s.c.d = [4 5 6];";
// Two rows and three columns, so end in the second place means 3 and sol.y(:, end) is [3; 6].
const char* const kY = "sol.y = [1 2 3; 4 5 6];";
const char* const kA = "s.a = [1 2 3];";
} // namespace

// Matrix values are listed column by column, followed by the shape. In "s.c.d(end) + 1" end is 3,
// so the result is 6 + 1 = 7. The refused reads also require that w was not created.
NVR_SESSION_TABLE(FieldChains,
    Case{"w = s.c.d(2)", {kD}, {"w = 5"}, {{"w", {5}}}},
    Case{"s.c.d(2)", {kD}, {"ans = 5"}, {{"ans", {5}}}},
    Case{"w = s.c.d(end) + 1", {kD}, {"w = 7"}, {{"w", {7}}}},
    Case{"w = sol.y(:, end)", {kY}, {}, {{"w", {3, 6}, 2, 1}}},
    Case{"w = sol.y(2, :)", {kY}, {"w = [4  5  6]"}, {{"w", {4, 5, 6}, 1, 3}}},
    Case{"n = numel(s.a)", {kA}, {"n = 3"}, {{"n", {3}}}},
    Case{"n = numel(sol.y(:, 1))", {kY}, {"n = 2"}, {{"n", {2}}}},
    Case{"w = s.f(3)", {"s.f = @(t) t.^2;"}, {"w = 9"}, {{"w", {9}}}},
    Case{"s.a(2) = 5", {kA}, {"s =", "    a: [1  5  3]"}},
    Case{"s.a(5) = 9;", {kA}, {}, {}, {"s ="}},
    Case{"s.a(1) = []", {kA}, {"    a: [2  3]"}},
    Case{"sol.y(:, end) = [7; 8];", {kY}, {}},
    Case{"w = s.zz(1)", {kA}, {"结构体字段不存在: s.zz"}, {}, {}, {"w"}},
    Case{"w = x.a(1)", {"x = 5;"}, {"无法读取 x 的字段 a: x 不是结构体"}, {}, {}, {"w"}},
    Case{"s.a(2).b = 1", {kA}, {"无法给 s.a(2).b 赋值: 只能给字段的元素赋值"}});

// The element written into a field reads back in the same line.
NVR_SESSION_TABLE(FieldChainLists,
    Case{"s.a(2) = 5; w = s.a", {kA}, {"w = [1  5  3]"}, {{"w", {1, 5, 3}, 1, 3}}},
    Case{"s.b.e(2, 2) = 1; w = s.b.e(:)'", {}, {"w = [0  0  0  1]"}, {{"w", {0, 0, 0, 1}, 1, 4}}},
    Case{"sol.y(:, end) = [7; 8]; w = sol.y(:, 3)'", {kY}, {"w = [7  8]"}, {{"w", {7, 8}, 1, 2}}});

// Takes the script path through executeScriptLines instead of typing, with four lines sharing one
// workspace.
TEST(FieldChains, ScriptRunReadsAndWritesFieldElements)
{
    uitest::Session s;
    s.console->executeScriptLines(
        QStringLiteral("sol.y = [1 2 3; 4 5 6];\nlast = sol.y(:, end)'\nsol.y(1, 1) = 10;\nfirst = sol.y(1)\n"),
        QStringLiteral("chain.m"));
    // The column [3; 6] is transposed in the script so that it prints on one line.
    EXPECT_TRUE(s.find(QStringLiteral("last = [3  6]")).has_value()) << s.output().toStdString();
    // Index 1 is the element at row 1, column 1, which held 1 before, so 10 shows that the write
    // reached the field.
    EXPECT_TRUE(s.find(QStringLiteral("first = 10")).has_value()) << s.output().toStdString();
}
