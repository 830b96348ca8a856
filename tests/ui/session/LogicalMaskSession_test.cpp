// Logical values held in variables are masks on every route: comparison and
// logical results, logical(), true/false; class, islogical and whos name
// them; arithmetic and joining with numbers give doubles; an index 0 is
// refused by name.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {
// The expected values in the tables and tests below are worked out by hand from these five
// numbers, so changing one means redoing the masks, selections and sums that depend on it.
const char* const kX = "x = [1 5 3 7 2];";
// Gives [0 1 1 1 0], which picks 5, 3 and 7. It reads x, so kX has to be typed before it.
const char* const kM = "m = x > 2;";
// Expected for reading x(0), reading x([1 0 1]) and writing x(0) = 1 alike; the number inside the
// text is the refused index.
const char* const kIndexZero = "索引 0 无效：数组索引必须是正整数或逻辑值";
} // namespace

// Class, not content, decides how an index is read: x(logical([1 0 1 0 0])) picks elements 1 and
// 3, while the plain numbers in x([1 0 1]) are positions and fail at the 0. For m & n, n = x < 6
// is [1 1 1 0 1], so with m it leaves [0 1 1 0 0] and picks 5 and 3. The last row lists x with its
// starting values, because a refused write must leave it as it was.
NVR_SESSION_TABLE(LogicalMasks,
    Case{"m = x > 2", {kX}, {"m = [0  1  1  1  0]"}, {{"m", {0, 1, 1, 1, 0}, 1, 5}}},
    Case{"v = x(m)", {kX, kM}, {"v = [5  3  7]"}, {{"v", {5, 3, 7}, 1, 3}}},
    Case{"x(m)", {kX, kM}, {"ans = [5  3  7]"}, {{"ans", {5, 3, 7}, 1, 3}}},
    Case{"x(m) = 0", {kX, kM}, {"x = [1  0  0  0  2]"}, {{"x", {1, 0, 0, 0, 2}, 1, 5}}},
    Case{"c = class(m)", {kX, kM}, {"c = \"logical\""}},
    Case{"c = class(m + 1)", {kX, kM}, {"c = \"double\""}},
    Case{"c = class([m 1])", {kX, kM}, {"c = \"double\""}},
    Case{"c = class(sum(m))", {kX, kM}, {"c = \"double\""}},
    Case{"t = islogical(m)", {kX, kM}, {"t = 1"}, {{"t", {1}}}},
    Case{"t = islogical(x)", {kX, kM}, {"t = 0"}, {{"t", {0}}}},
    Case{"b = logical([1 0 2])", {}, {"b = [1  0  1]"}, {{"b", {1, 0, 1}, 1, 3}}},
    Case{"b = true(2)", {}, {}, {{"b", {1, 1, 1, 1}, 2, 2}}},
    Case{"b = false(1, 3)", {}, {"b = [0  0  0]"}, {{"b", {0, 0, 0}, 1, 3}}},
    Case{"k = ~m", {kX, kM}, {"k = [1  0  0  0  1]"}, {{"k", {1, 0, 0, 0, 1}, 1, 5}}},
    Case{"k = m & n", {kX, kM, "n = x < 6;"}, {"k = [0  1  1  0  0]"}, {{"k", {0, 1, 1, 0, 0}, 1, 5}}},
    Case{"v = x(m & n)", {kX, kM, "n = x < 6;"}, {"v = [5  3]"}, {{"v", {5, 3}, 1, 2}}},
    Case{"a = any(m)", {kX, kM}, {"a = 1"}, {{"a", {1}}}},
    Case{"s = sum(m)", {kX, kM}, {"s = 3"}, {{"s", {3}}}},
    Case{"t = 3 > 2", {}, {"t = 1"}, {{"t", {1}}}},
    Case{"u = t + 1", {"t = 3 > 2;"}, {"u = 2"}, {{"u", {2}}}},
    Case{"v = x(logical([1 0 1 0 0]))", {kX}, {"v = [1  3]"}, {{"v", {1, 3}, 1, 2}}},
    Case{"v = m + 1", {kX, kM}, {"v = [1  2  2  2  1]"}, {{"v", {1, 2, 2, 2, 1}, 1, 5}}},
    Case{"x(0)", {kX}, {kIndexZero}, {}, {}, {"ans"}},
    Case{"v = x([1 0 1])", {kX}, {kIndexZero}, {}, {}, {"v"}},
    Case{"x(0) = 1", {kX}, {kIndexZero}, {{"x", {1, 5, 3, 7, 2}, 1, 5}}});

// Two statements of one list: the mask made by the first selects in the second.
NVR_SESSION_TABLE(LogicalMaskLists,
    Case{"a = x > 1, b = x(a)", {kX}, {"a = [0  1  1  1  1]", "b = [5  3  7  2]"}, {{"b", {5, 3, 7, 2}, 1, 4}}},
    Case{"m = x > 2; x(m) = -1", {kX}, {"x = [1  -1  -1  -1  2]"}, {{"x", {1, -1, -1, -1, 2}, 1, 5}}});

TEST(LogicalMasks, WhosNamesTheLogicalClass)
{
    uitest::Session s;
    s.type(QString::fromUtf8(kX));
    s.type(QString::fromUtf8(kM));
    s.type(QStringLiteral("whos"));
    const QStringList out = sessiontest::outputAfter(s, QStringLiteral("whos"));
    // The name must come first after the indent and be followed by a blank, so a longer name
    // beginning with m, or an m further along a row, is not counted.
    const QStringList row = out.filter(QRegularExpression(QStringLiteral("^\\s+m\\s")));
    // Stops the test here unless there is exactly one row, since first() below must not be called
    // on an empty list.
    ASSERT_EQ(row.size(), 1) << out.join('\n').toStdString();
    EXPECT_TRUE(row.first().contains(QStringLiteral("logical"))) << row.first().toStdString();
    EXPECT_TRUE(row.first().contains(QStringLiteral("1x5"))) << row.first().toStdString();
}

TEST(LogicalMasks, ScriptRunSelectsByMask)
{
    uitest::Session s;
    // The script reads x(m) before overwriting those elements, so v still shows 5, 3 and 7. m is
    // not computed again after x changes and keeps its logical class. Lines without a semicolon
    // print the text searched for below.
    s.console->executeScriptLines(QStringLiteral("x = [1 5 3 7 2];\nm = x > 2;\nv = x(m)\nx(m) = 0\nc = class(m)\n"),
                                  QStringLiteral("masks.m"));
    EXPECT_TRUE(s.find(QStringLiteral("v = [5  3  7]")).has_value()) << s.output().toStdString();
    EXPECT_TRUE(s.find(QStringLiteral("x = [1  0  0  0  2]")).has_value()) << s.output().toStdString();
    EXPECT_TRUE(s.find(QStringLiteral("c = \"logical\"")).has_value()) << s.output().toStdString();
}

// whos and who with names list only those variables.
TEST(LogicalMasks, WhosWithNamesListsOnlyThose)
{
    uitest::Session s;
    s.type(QString::fromUtf8(kX));
    s.type(QString::fromUtf8(kM));
    s.type(QStringLiteral("whos m"));
    const QStringList out = sessiontest::outputAfter(s, QStringLiteral("whos m"));
    // One pattern ties name, size and class to the same row, in that order.
    EXPECT_EQ(out.filter(QRegularExpression(QStringLiteral("^\\s+m\\s+1x5.*logical"))).size(), 1)
        << out.join('\n').toStdString();
    // x is in the workspace too, so its absence here comes from the name given to whos.
    EXPECT_TRUE(out.filter(QRegularExpression(QStringLiteral("^\\s+x\\s"))).isEmpty()) << out.join('\n').toStdString();
    s.type(QStringLiteral("who x"));
    const QStringList names = sessiontest::outputAfter(s, QStringLiteral("who x"));
    // contains() on a string list compares whole entries, so x must stand alone on its output
    // line.
    EXPECT_TRUE(names.contains(QStringLiteral("x"))) << names.join('\n').toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("m"))) << names.join('\n').toStdString();
}
