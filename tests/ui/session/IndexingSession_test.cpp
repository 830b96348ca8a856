// Reading by a range or a mask and writing single elements, typed in the
// command window: the values are what the built range or mask gives, and a
// write leaves other holders of the value as they were.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(IndexingTyped,
    // numpy: v = np.arange(10, 101, 10); v[4:], v[2:8:2], v[::-1][:3]
    Case{"a = v(5:end);", {"v = 10:10:100;"}, {}, {{"a", {50, 60, 70, 80, 90, 100}, 1, 6}}},
    Case{"a = v(k:2:end-k)", {"v = 10:10:100;", "k = 3;"}, {"a = [30  50  70]"}, {{"a", {30, 50, 70}, 1, 3}}},
    Case{"a = v(end:-1:end-2);", {"v = 10:10:100;"}, {}, {{"a", {100, 90, 80}, 1, 3}}},
    Case{"a = v(4:3);", {"v = 10:10:100;"}, {}, {{"a", {}, 1, 0}}},
    Case{"a = v(0:2)", {"v = 10:10:100;"}, {"索引 0 无效：数组索引必须是正整数或逻辑值"}, {}, {}, {"a"}},
    Case{"a = v(9:11)", {"v = 10:10:100;"}, {"索引超出矩阵范围 - 矩阵大小: 1x10, 线性索引: 11"}, {}, {}, {"a"}},
    Case{"a = M(2:end, 1:2:end);", {"M = reshape(1:12, 3, 4);"}, {}, {{"a", {2, 3, 8, 9}, 2, 2}}},
    // numpy: v[v > 45]
    Case{"a = v(v > 45);", {"v = 10:10:100;"}, {}, {{"a", {50, 60, 70, 80, 90, 100}, 1, 6}}},
    Case{"a = 2 * v(end-1:end) + 1;", {"v = 10:10:100;"}, {}, {{"a", {181, 201}, 1, 2}}},
    // Element writes: the copy y keeps its values.
    Case{"x(2) = 9;", {"x = 1:4;", "y = x;"}, {}, {{"x", {1, 9, 3, 4}, 1, 4}, {"y", {1, 2, 3, 4}, 1, 4}}},
    Case{"x(end:-1:1) = x;", {"x = 1:4;"}, {}, {{"x", {4, 3, 2, 1}, 1, 4}}},
    Case{"x(2:3) = [1 2 3];", {"x = 1:4;"}, {"赋值维度不匹配: 左侧2个元素，右侧3个元素"}, {{"x", {1, 2, 3, 4}, 1, 4}}},
    Case{"for k = 1:4, x(k) = x(k) + numel(num2str(k)); end", {"x = zeros(1, 4);", "y = x;"}, {},
         {{"x", {1, 1, 1, 1}, 1, 4}, {"y", {0, 0, 0, 0}, 1, 4}}});

// Reads by colon, range and row/column picks: x(:) is a column, x(1:end) a
// row of a matrix and keeps a vector's orientation. The large rows are past
// the size copied over the cores; M holds its own linear positions.
NVR_SESSION_TABLE(IndexedReadShapes,
    Case{"a = M(:);", {"M = reshape(1:12, 3, 4);"}, {}, {{"a", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12, 1}}},
    Case{"a = M(1:end);", {"M = reshape(1:12, 3, 4);"}, {}, {{"a", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1, 12}}},
    Case{"a = M(:, 1:2);", {"M = reshape(1:12, 3, 4);"}, {}, {{"a", {1, 2, 3, 4, 5, 6}, 3, 2}}},
    Case{"a = M(1:2:end, :);", {"M = reshape(1:12, 3, 4);"}, {}, {{"a", {1, 3, 4, 6, 7, 9, 10, 12}, 2, 4}}},
    Case{"a = M(2, :)", {"M = reshape(1:12, 3, 4);"}, {"a = [2  5  8  11]"}, {{"a", {2, 5, 8, 11}, 1, 4}}},
    Case{"a = c(1:end);", {"c = (1:3)';"}, {}, {{"a", {1, 2, 3}, 3, 1}}},
    Case{"a = r(:);", {"r = 1:3;"}, {}, {{"a", {1, 2, 3}, 3, 1}}},
    Case{"a = M(:, end+1)", {"M = reshape(1:12, 3, 4);"}, {"索引超出矩阵范围 - 矩阵大小: 3x4"}, {}, {}, {"a"}},
    Case{"a = M(1:end+1)", {"M = reshape(1:12, 3, 4);"}, {"索引超出矩阵范围 - 矩阵大小: 3x4, 线性索引: 13"}, {}, {},
         {"a"}},
    Case{"y = x(:); a = [y(1) y(1000) y(1001) y(end) size(y)];", {"x = reshape(1:600000, 1000, 600);"}, {},
         {{"a", {1, 1000, 1001, 600000, 600000, 1}, 1, 6}}},
    Case{"y = x(1:2:end, :); a = [y(2, 1) y(end, end) size(y)];", {"x = reshape(1:600000, 1000, 600);"}, {},
         {{"a", {3, 599999, 500, 600}, 1, 4}}});

// Indexed writes keep the kind of value: a text takes characters (and
// numbers as their codes), a logical array stays logical for logical
// values, complex values make the variable complex, and a deletion keeps
// what it deletes from.
NVR_SESSION_TABLE(IndexedWriteKinds,
    Case{"s(end+1) = 'a'", {"s = '';"}, {"s = \"a\""}},
    Case{"s(1:2:end) = 'X'", {"s = 'abcdef';"}, {"s = \"XbXdXf\""}},
    Case{"s(2:3) = 'xy'", {"s = 'abcdef';"}, {"s = \"axydef\""}},
    Case{"s(end+1:end+3) = 'abc'", {"s = 'ab';"}, {"s = \"ababc\""}},
    Case{"s(k) = c", {"s = 'abc';", "k = 2;", "c = 'q';"}, {"s = \"aqc\""}},
    Case{"s(2) = '国'", {"s = '中文';"}, {"s = \"中国\""}},
    Case{"s(2) = []", {"s = 'a中c';"}, {"s = \"ac\""}},
    Case{"s(s == ' ') = ''", {"s = 'a b 中';"}, {"s = \"ab中\""}},
    Case{"t(2) = 65", {"t = 'abc';"}, {"t = \"aAc\""}},
    Case{"x(2) = 'a'", {"x = [1 2 3];"}, {"x = [1  97  3]"}, {{"x", {1, 97, 3}, 1, 3}}},
    Case{"L(2) = false; c = class(L)", {"L = true(1, 3);"}, {"c = \"logical\""}, {{"L", {1, 0, 1}, 1, 3}}},
    Case{"L(3) = true; c = class(L)", {"L = [true false];"}, {"c = \"logical\""}, {{"L", {1, 0, 1}, 1, 3}}},
    Case{"L(2) = []; c = class(L)", {"L = [true false];"}, {"c = \"logical\""}, {{"L", {1}, 1, 1}}},
    Case{"L(2) = 5; c = class(L)", {"L = [true false];"}, {"c = \"logical\""}, {{"L", {1, 1}, 1, 2}}},
    Case{"L(1) = 'a'", {"L = [true false];"}, {"索引赋值的右侧必须是数值"}, {{"L", {1, 0}, 1, 2}}},
    Case{"z(2) = []", {"z = [1+2i 3 4];"}, {}, {{"z", {1, 4}, 1, 2, {2, 0}}}},
    Case{"z(2) = 5i", {"z = [1+2i 3 4];"}, {}, {{"z", {1, 0, 4}, 1, 3, {2, 5, 0}}}},
    Case{"z(end+1) = 1-1i", {"z = [1+2i 3];"}, {}, {{"z", {1, 3, 1}, 1, 3, {2, 0, -1}}}},
    Case{"x(2) = 1i", {"x = [1 2 3];"}, {}, {{"x", {1, 0, 3}, 1, 3, {0, 1, 0}}}},
    // Loops, the compiled ones included, keep the same kinds.
    Case{"for k = 1:3, s(end+1) = 'a' + k; end, s", {"s = '';"}, {"s = \"bcd\""}},
    Case{"for k = 1:5, L(k) = k > 2; end, c = class(L)", {"L = true(1, 5);"}, {"c = \"logical\""},
         {{"L", {0, 0, 1, 1, 1}, 1, 5}}},
    Case{"for k = 1:4, L(k) = k > 2; L(1) = 7; end, c = class(L)", {"L = true(1, 4);"}, {"c = \"logical\""},
         {{"L", {1, 0, 1, 1}, 1, 4}}},
    Case{"for k = 1:5, L(k) = 7; end, c = class(L)", {"L = true(1, 5);"}, {"c = \"logical\""},
         {{"L", {1, 1, 1, 1, 1}, 1, 5}}});

TEST(IndexedWriteKinds, ScriptRunKeepsTheKinds)
{
    uitest::Session s;
    s.console->executeScriptLines(QStringLiteral("s = '';\nfor k = 1:3\n  s(end+1) = 'a' + k;\nend\n"
                                                 "s(2) = '中';\ns\nL = true(1, 4);\nL(2) = false;\n"
                                                 "L(end+1) = true;\nL(1) = [];\nc = class(L)\n"
                                                 "z = [1+2i 3 4];\nz(2) = [];\nz(end+1) = 1-1i;\n"),
                                  QStringLiteral("kinds.m"));
    EXPECT_TRUE(s.find(QStringLiteral("s = \"b中d\"")).has_value()) << s.output().toStdString();
    EXPECT_TRUE(s.find(QStringLiteral("c = \"logical\"")).has_value()) << s.output().toStdString();
    sessiontest::checkVar(s.workspace->store(), {"L", {0, 1, 1, 1}, 1, 4}, 0, "script");
    sessiontest::checkVar(s.workspace->store(), {"z", {1, 4, 1}, 1, 3, {2, 0, -1}}, 0, "script");
}

// A text is one row: two subscripts that keep it one row write where they
// say; a write, or a pick by two subscripts, that would give it a second
// row is refused, never squashed into one row in column order.
NVR_SESSION_TABLE(IndexedTextRows,
    Case{"s(1, 2) = 'x'", {"s = 'abc';"}, {"s = \"axc\""}},
    Case{"s(1, end+1) = 'y'", {"s = 'abc';"}, {"s = \"abcy\""}},
    Case{"s(:) = 'z'", {"s = 'abc';"}, {"s = \"zzz\""}},
    Case{"s(1, :) = [72; 105; 33]", {"s = 'abc';"}, {"s = \"Hi!\""}},
    Case{"s(:, 2) = []", {"s = 'abc';"}, {"s = \"ac\""}},
    Case{"s(2, 1) = 'x'", {"s = 'abc';"}, {"文本只能有一行，结果将有2行"}, {}, {"s = \"axbc\""}},
    Case{"s(2, :) = 'def'", {"s = 'abc';"}, {"文本只能有一行，结果将有2行"}, {}, {"s = \"adbecf\""}},
    Case{"s(2, :) = [65 66 67]", {"s = 'abc';"}, {"文本只能有一行，结果将有2行"}, {}, {"s = \"aAbBcC\""}},
    Case{"t(2, 3) = 'x'", {}, {"文本只能有一行，结果将有2行"}, {}, {}, {"t"}},
    Case{"c = s([1 1], :)", {"s = 'abc';"}, {"文本只能有一行，结果将有2行"}, {}, {"c = \"aabbcc\""}, {"c"}},
    Case{"for k = 1:3, w(2, k) = 'a'; end", {"w = [];"}, {"文本只能有一行，结果将有2行"},
         {{"w", {}, 0, 0}}});

namespace {

// After the refusal the text reads as it did, on each route.
struct KeptText {
    const char* line;
    const char* setup;
    const char* kept;  // how `s` then shows
};

const KeptText kKeptTexts[] = {
    {"s(2, 1) = 'x'", "s = 'abc';", "s = \"abc\""},
    {"s(2, :) = 'def'", "s = 'abc';", "s = \"abc\""},
    {"s(1:2, 1) = [65; 66]", "s = 'abc';", "s = \"abc\""},
    {"s(2, end) = 'z'", "s = '中文';", "s = \"中文\""},
};

}  // namespace

TEST(IndexedTextRows, RefusedWriteLeavesTheTextOnEachRoute)
{
    using namespace sessiontest;
    for (const KeptText& k : kKeptTexts) {
        const Case c{k.line, {k.setup}, {}};
        for (Route route : {Alone, List, Block}) {
            uitest::Session s;
            QString typed = QString::fromUtf8(k.line);
            if (route == List) {
                typed = listLine(c);
            } else {
                s.type(QString::fromUtf8(k.setup));
                if (route == Block)
                    typed = blockLine(c);
            }
            s.type(typed);
            const std::string where = std::string(routeName(route)) + " «" + typed.toStdString() + "»";
            EXPECT_TRUE(outputAfter(s, typed).contains(QStringLiteral("文本只能有一行，结果将有2行")))
                << where << "\n" << s.output().toStdString();
            s.type(QStringLiteral("s"));
            EXPECT_TRUE(outputAfter(s, QStringLiteral("s")).contains(QString::fromUtf8(k.kept)))
                << where << "\n" << s.output().toStdString();
        }
    }
}

TEST(IndexedTextRows, ScriptRunRefusesASecondRow)
{
    uitest::Session s;
    s.console->executeScriptLines(QStringLiteral("s = 'abc';\ns(1, 2) = 'x';\ns(1, end+1) = 'y';\n"
                                                 "disp(s)\ns(2, 1) = 'q';\ndisp('not reached')\n"),
                                  QStringLiteral("rows.m"));
    EXPECT_TRUE(s.find(QStringLiteral("axcy")).has_value()) << s.output().toStdString();
    EXPECT_TRUE(s.output().contains(QStringLiteral("文本只能有一行，结果将有2行"))) << s.output().toStdString();
    EXPECT_FALSE(s.output().contains(QStringLiteral("not reached"))) << s.output().toStdString();
    s.type(QStringLiteral("s"));
    EXPECT_TRUE(sessiontest::outputAfter(s, QStringLiteral("s")).contains(QStringLiteral("s = \"axcy\"")))
        << s.output().toStdString();
}
