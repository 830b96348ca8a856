// A scan or count of a comparison (any, all, nnz, find, sum, xor of two) on
// every route (typed alone, in a list, in a block, in a script) answers as
// on the comparison's stored array: values, shapes and classes, NaN
// comparing false (true under ~=), options, and the built-in's own errors.
// The comparison's operands are evaluated once each, left to right, before
// the built-in runs, whether or not its array is ever made.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {

class ComparisonFormsSession : public ::testing::TestWithParam<Case> {};

TEST_P(ComparisonFormsSession, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

const char* const kX = "x = [1 NaN 3 Inf -Inf 2 0 -0 5 2];";
const char* const kA = "A = [1 NaN; 3 0];";

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, ComparisonFormsSession,
    ::testing::ValuesIn(std::vector<Case>{
        Case{"z = any(x > 2)", {kX}, {"z = 1"}, {{"z", {1}}}},
        Case{"z = any(x > Inf)", {kX}, {"z = 0"}, {{"z", {0}}}},
        Case{"z = all(x >= -Inf)", {kX}, {"z = 0"}, {{"z", {0}}}},
        Case{"z = all(x ~= 4)", {kX}, {"z = 1"}, {{"z", {1}}}},
        Case{"n = nnz(x ~= 2)", {kX}, {"n = 8"}, {{"n", {8}}}},
        Case{"n = nnz(2 < x)", {kX}, {"n = 3"}, {{"n", {3}}}},
        Case{"k = find(x > 2)", {kX}, {"k = [3  4  9]"}, {{"k", {3, 4, 9}, 1, 3}}},
        Case{"k = find(x' == 0)", {kX}, {}, {{"k", {7, 8}, 2, 1}}},
        Case{"k = find(x >= 2, 2, 'last')", {kX}, {"k = [9  10]"}, {{"k", {9, 10}, 1, 2}}},
        Case{"s = sum(x <= 0)", {kX}, {"s = 3"}, {{"s", {3}}}},
        Case{"s = sum(A == A)", {kA}, {"s = [2  1]"}, {{"s", {2, 1}, 1, 2}}},
        Case{"a = any(A > 2)", {kA}, {"a = [1  0]"}, {{"a", {1, 0}, 1, 2}}},
        Case{"a = all(A ~= 0)", {kA}, {"a = [1  0]"}, {{"a", {1, 0}, 1, 2}}},
        Case{"k = find(A >= 1)", {kA}, {}, {{"k", {1, 2}, 2, 1}}},
        Case{"z = xor(x > 1, x < 3)", {kX}, {}, {{"z", {1, 0, 1, 1, 1, 0, 1, 1, 1, 0}, 1, 10}}},
        Case{"c = class(any(x > 2))", {kX}, {"c = \"logical\""}},
        Case{"c = class(sum(x > 2))", {kX}, {"c = \"double\""}},
        Case{"c = class(find(x > 2))", {kX}, {"c = \"double\""}},
        Case{"c = class(xor(x > 1, x < 3))", {kX}, {"c = \"logical\""}},
        // The built-in's own refusals, and the operator's.
        Case{"z = any(x > 2, 1, 2, 3)", {kX}, {"any函数需要1或2个参数"}, {}, {}, {"z"}},
        Case{"z = xor(x > 1)", {kX}, {"xor函数需要2个参数"}, {}, {}, {"z"}},
        Case{"n = nnz(x > 1, 2)", {kX}, {"nnz函数需要1个参数"}, {}, {}, {"n"}},
        Case{"k = find(x > 1, 0)", {kX}, {"find的第二个参数必须是正整数"}, {}, {}, {"k"}},
        Case{"z = any(x > A)", {kX, kA}, {"比较运算的矩阵维度必须相同"}, {}, {}, {"z"}},
        // Operands evaluated once, left to right: fprintf prints, and its
        // count of bytes is the operand.
        Case{"n = nnz([fprintf('a\\n') 5 6] > fprintf('bb\\n'))", {}, {"a", "bb", "n = 2"}, {{"n", {2}}}},
        Case{"z = xor([fprintf('a\\n') 1] > 1, [fprintf('bb\\n') 9] < fprintf('ccc\\n'))", {}, {"a", "bb", "ccc"},
             {{"z", {0, 0}, 1, 2}}},
        Case{"z = any([fprintf('a\\n') 5] > fprintf('bb\\n'), 1, 2, 3)", {}, {"a", "bb", "any函数需要1或2个参数"}, {},
             {}, {"z"}},
    }),
    nvrtest::namedBy(&Case::line));

namespace {

using sessiontest::countLines;

// Each operand's marker is printed once on every route, whether the
// built-in reads the comparison in place or its array is made.
TEST(ComparisonFormsOnce, EachOperandPrintsOnceOnEveryRoute)
{
    const QStringList calls{QStringLiteral("n = nnz([fprintf('ab\\n') 5 6] > fprintf('cd\\n'));"),
                            QStringLiteral("n = nnz([fprintf('ab\\n') 5 6] > fprintf('cd\\n'), 1);"),
                            QStringLiteral("z = xor([fprintf('ab\\n') 1] > 1, [2 3] < fprintf('cd\\n'));")};
    for (const QString& call : calls) {
        const QStringList typedRoutes{call, QStringLiteral("q = 1; ") + call,
                                      QStringLiteral("if 1, ") + call + QStringLiteral(" end")};
        for (const QString& typed : typedRoutes) {
            uitest::Session s;
            s.type(typed);
            EXPECT_EQ(countLines(s, QStringLiteral("ab")), 1) << typed.toStdString();
            EXPECT_EQ(countLines(s, QStringLiteral("cd")), 1) << typed.toStdString();
        }
        uitest::Session script;
        script.console->executeScriptLines(call + QLatin1Char('\n'), QStringLiteral("once.m"));
        EXPECT_EQ(countLines(script, QStringLiteral("ab")), 1) << "script " << call.toStdString();
        EXPECT_EQ(countLines(script, QStringLiteral("cd")), 1) << "script " << call.toStdString();
    }
}

} // namespace
