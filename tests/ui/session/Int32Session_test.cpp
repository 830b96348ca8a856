// int32 values in the command window on every route: made by int32(), they
// print as whole numbers (no decimals, no exponent, no scale factor), keep
// their class through arithmetic (rounded half away from zero, held to
// [-2147483648, 2147483647]), compare as logical values, and whos names
// their class.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {
// The semicolon keeps the set-up silent, so a shown "x = 7" can only come from the row itself. The
// odd 7 makes x / 2 land on 3.5, a value that has to be rounded.
const char* const kX = "x = int32(7);";
const char* const kComplex = "int32 values cannot be combined with complex values";
} // namespace

// Each operation rounds its own result: x + 0.4 is 7.4, stored as 7, so r is 14, where rounding
// only at the end would turn 14.8 into 15. Infinite quotients go to the nearer limit and 0/0
// becomes 0. Expected matrix values are listed column by column, so m reads {1, 300, -20, 4}.
NVR_SESSION_TABLE(Int32Values,
    Case{"x = int32(7)", {}, {"x = 7"}, {{"x", {7}}}},
    Case{"x", {kX}, {"x = 7"}, {{"x", {7}}}, {}, {"ans"}},
    Case{"int32(7)/int32(2)", {}, {"ans = 4"}, {{"ans", {4}}}},
    Case{"c = class(int32(5))", {}, {"c = \"int32\""}},
    Case{"c = class(x / 2)", {kX}, {"c = \"int32\""}},
    Case{"y = int32(-7)/2", {}, {"y = -4"}, {{"y", {-4}}}},
    Case{"z = int32(2147483647) + 1", {}, {"z = 2147483647"}, {{"z", {2147483647}}}},
    Case{"w = int32(5)/0", {}, {"w = 2147483647"}, {{"w", {2147483647}}}},
    Case{"w = -int32(5)/0", {}, {"w = -2147483648"}, {{"w", {-2147483648.0}}}},
    Case{"w = int32(0)/0", {}, {"w = 0"}, {{"w", {0}}}},
    Case{"r = (x + 0.4) * 2", {kX}, {"r = 14"}, {{"r", {14}}}},
    Case{"v = int32([1 2 3]) .* 2.6", {}, {"v = [3  5  8]"}, {{"v", {3, 5, 8}, 1, 3}}},
    Case{"m = int32([1 -20; 300 4])", {}, {"m =", "      1  -20", "    300    4"},
         {{"m", {1, 300, -20, 4}, 2, 2}}},
    Case{"b = x > 2", {kX}, {"b = 1"}, {{"b", {1}}}},
    Case{"d = double(x) / 2", {kX}, {"d = 3.5000"}, {{"d", {3.5}}}},
    Case{"s = sum(int32([2147483647 1]))", {}, {"s = 2147483647"}, {{"s", {2147483647}}}},
    Case{"e = x + 1i", {kX}, {kComplex}, {}, {}, {"e"}},
    // A conversion keeps an N-d operand's shape.
    Case{"n = size(int32(reshape(1:8, 2, 2, 2)))", {}, {"n = [2  2  2]"}, {{"n", {2, 2, 2}, 1, 3}}},
    Case{"n = size(logical(reshape(1:8, 2, 2, 2)) * 2)", {}, {"n = [2  2  2]"}, {{"n", {2, 2, 2}, 1, 3}}});

TEST(Int32Values, WhosNamesTheInt32Class)
{
    uitest::Session s;
    s.type(QStringLiteral("m = int32([1 2 3]);"));
    s.type(QStringLiteral("x = int32(7);"));
    s.type(QStringLiteral("whos"));
    const QStringList out = sessiontest::outputAfter(s, QStringLiteral("whos"));
    for (const char* name : {"m", "x"}) {
        // The blank required after the name keeps a longer name with the same start from matching.
        // The size is asserted before row.first() is read, because an empty list has no first
        // element.
        const QStringList row = out.filter(QRegularExpression(QStringLiteral("^\\s+%1\\s").arg(QLatin1String(name))));
        ASSERT_EQ(row.size(), 1) << out.join('\n').toStdString();
        EXPECT_TRUE(row.first().contains(QStringLiteral("int32"))) << row.first().toStdString();
    }
    // Three elements of four bytes each give 12; the same row held as doubles would show 24.
    EXPECT_EQ(out.filter(QRegularExpression(QStringLiteral("^\\s+m\\s+1x3\\s+12\\s"))).size(), 1)
        << out.join('\n').toStdString();
}

// y comes from 7 / 2 = 3.5, rounded to 4. The loop tells rounding on every pass from rounding
// once: 7 + 3 * 0.6 is 8.8, which would end at 9 instead of 10.
TEST(Int32Values, ScriptRunKeepsTheClass)
{
    uitest::Session s;
    s.console->executeScriptLines(
        QStringLiteral("x = int32(7);\ny = x / 2\nc = class(y)\nfor k = 1:3, x = x + 0.6; end\nx\n"),
        QStringLiteral("ints.m"));
    EXPECT_TRUE(s.find(QStringLiteral("y = 4")).has_value()) << s.output().toStdString();
    EXPECT_TRUE(s.find(QStringLiteral("c = \"int32\"")).has_value()) << s.output().toStdString();
    // Each pass rounds: 7.6 -> 8, 8.6 -> 9, 9.6 -> 10.
    EXPECT_TRUE(s.find(QStringLiteral("x = 10")).has_value()) << s.output().toStdString();
}
