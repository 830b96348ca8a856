// Growing a value one element or one column at a time, typed alone, in a
// list and in a block, and run from a script: the values of a plain table.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(GrowingInALoop,
    Case{"for k = 1:5, y(k) = k; end", {"y = [];"}, {}, {{"y", {1, 2, 3, 4, 5}, 1, 5}}},
    Case{"for k = 1:4, w(end+1) = 10*k; end", {"w = zeros(1, 0);"}, {}, {{"w", {10, 20, 30, 40}, 1, 4}}},
    Case{"for k = 2:4, q(k) = k; end", {"q = 0;"}, {}, {{"q", {0, 2, 3, 4}, 1, 4}}},
    Case{"for k = 1:3, c(end+1) = k; end", {"c = [5; 6];"}, {}, {{"c", {5, 6, 1, 2, 3}, 5, 1}}},
    Case{"for k = 1:3, A(:, end+1) = [k; -k]; end", {"A = zeros(2, 0);"}, {},
         {{"A", {1, -1, 2, -2, 3, -3}, 2, 3}}},
    Case{"y(7) = 1;", {"y = [];", "for k = 1:3, y(k) = k; end"}, {}, {{"y", {1, 2, 3, 0, 0, 0, 1}, 1, 7}}},
    Case{"y(end+1) = 4;", {"y = [];", "for k = 1:3, y(k) = k; end", "b = y;"}, {},
         {{"y", {1, 2, 3, 4}, 1, 4}, {"b", {1, 2, 3}, 1, 3}}},
    Case{"for k = 1:2, b(end+1) = 0; end", {"y = [];", "for k = 1:3, y(k) = k; end", "b = y;"}, {},
         {{"y", {1, 2, 3}, 1, 3}, {"b", {1, 2, 3, 0, 0}, 1, 5}}},
    // Appends into the block's room, then a pass that fails: the general way
    // finishes it from the size the earlier passes reached.
    Case{"for k = 1:6, y(end+1) = k; r = realsqrt(3 - k); end", {"y = 1:8;"}, {"realsqrt不支持负数"},
         {{"y", {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4}, 1, 12}}},
    // A zero divisor is no error: the passes all run, the quotient IEEE's.
    Case{"for k = 1:6, y(end+1) = k; r = 1 / (k - 4); end", {"y = 1:8;"}, {},
         {{"y", {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6}, 1, 14}, {"r", {0.5}}}},
    // Two subscripts grow rows and columns from empty; a column by two subscripts.
    Case{"for i = 1:2, for j = 1:3, A(i,j) = i + j; end, end", {"A = [];"}, {},
         {{"A", {2, 3, 3, 4, 4, 5}, 2, 3}}},
    Case{"for k = 1:3, c(k, 1) = k; end", {"c = [];"}, {}, {{"c", {1, 2, 3}, 3, 1}}},
    // The grown element is read back in the same pass.
    Case{"for k = 1:4, v(end+1) = k; s = v(end) + v(1); end", {"v = [];"}, {},
         {{"v", {1, 2, 3, 4}, 1, 4}, {"s", {5}}}},
    // A pass that fails after growing by two subscripts: the general way
    // finishes it from the size the earlier passes reached.
    Case{"for k = 1:4, A(k, k) = k; r = realsqrt(2 - k); end", {"A = [];"}, {"realsqrt不支持负数"},
         {{"A", {1, 0, 0, 0, 2, 0, 0, 0, 3}, 3, 3}}});

namespace {

WorkspaceVariable scriptVariable(uitest::Session& s, const char* name)
{
    return s.workspace->getVariable(QString::fromLatin1(name));
}

}  // namespace

TEST(GrowthScript, GrowsInAScriptAsTyped)
{
    uitest::Session s;
    s.console->executeScriptLines(QStringLiteral("y = [];\nfor k = 1:2000, y(k) = k; end\n"
                                                 "w = zeros(1, 0);\nfor k = 1:300, w(end+1) = k; end\n"
                                                 "b = w;\nw(end+1) = 0;\n"
                                                 "A = zeros(2, 0);\nfor k = 1:50, A(:, end+1) = [k; 1]; end\n"
                                                 "ok = isequal(y, 1:2000) && isequal(w, [1:300 0]) "
                                                 "&& isequal(b, 1:300) && isequal(A, [1:50; ones(1, 50)])"),
                                  QStringLiteral("grow.m"));
    EXPECT_EQ(scriptVariable(s, "ok").data.toDouble(), 1.0) << s.output().toStdString();
    EXPECT_EQ(scriptVariable(s, "y").cols, 2000);
    EXPECT_EQ(scriptVariable(s, "A").rows, 2);
    EXPECT_EQ(scriptVariable(s, "A").cols, 50);
}
