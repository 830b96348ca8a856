// Built-ins give the standard answers on every route, typed (alone, in a
// list, in a block) and run as a script: a number is a 1 x 1 matrix, truth
// values are logical masks, texts join numbers and ranges of characters are
// texts, size gives as many outputs as asked, trailing sizes of 1 are taken,
// max and min honour 'includenan', printf's starred widths and complex data,
// struct(name, value, ...).
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {

const char* const kV = "V = [3; 7; 1; 9];";
const char* const kS = "S = [7 9];";
const char* const kM = "M = zeros(4, 2);";

class StandardAnswers : public ::testing::TestWithParam<Case> {};

TEST_P(StandardAnswers, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, StandardAnswers,
    ::testing::ValuesIn(std::vector<Case>{
        // A number is a 1 x 1 matrix to the matrix built-ins.
        Case{"d = det(5)", {}, {"d = 5"}, {{"d", {5}}}},
        Case{"e = eig(5)", {}, {"e = 5"}, {{"e", {5}}}},
        Case{"v = inv(4)", {}, {"v = 0.2500"}, {{"v", {0.25}}}},
        Case{"t = trace(3)", {}, {"t = 3"}, {{"t", {3}}}},
        Case{"det(5)", {}, {"ans = 5"}, {{"ans", {5}}}},
        Case{"y = 2 * inv(4) + trace(3) - det(x)", {"x = 2;"}, {"y = 1.5000"}, {{"y", {1.5}}}},
        // Truth values are logical masks.
        Case{"m = ismember(V, S); M(m, 2) = 1", {kV, kS, kM}, {}, {{"M", {0, 0, 0, 0, 0, 1, 0, 1}, 4, 2}}},
        Case{"w = V(ismember(V, S))", {kV, kS}, {}, {{"w", {7, 9}, 2, 1}}},
        Case{"c = class(isempty([]))", {}, {"c = \"logical\""}},
        Case{"c = class(isequal([1 2], [1 2]))", {}, {"c = \"logical\""}},
        Case{"q = V(isequal(1, 1))", {kV}, {"q = 3"}, {{"q", {3}}}},
        // Texts joined with numbers, ranges of characters.
        Case{"s = ['x', 65, 'y']", {}, {"s = \"xAy\""}},
        Case{"c = class(['x', 65, 'y'])", {}, {"c = \"char\""}},
        Case{"r = 'a':'e'", {}, {"r = \"abcde\""}},
        Case{"'a':'e'", {}, {"ans = \"abcde\""}},
        Case{"d = double('a':'c')", {}, {"d = [97  98  99]"}, {{"d", {97, 98, 99}, 1, 3}}},
        Case{"u = upper(['<', 'a':'c', 62])", {}, {"u = \"<ABC>\""}},
        // Outputs of size, trailing sizes of 1.
        Case{"[a, b, c] = size(ones(2, 3))", {}, {"a = 2", "b = 3", "c = 1"}, {{"a", {2}}, {"b", {3}}, {"c", {1}}}},
        Case{"z = zeros(4, 5, 1);", {}, {}, {{"z", std::vector<double>(20, 0.0), 4, 5}}},
        Case{"n = numel(ones(2, 3, 1, 1)) + numel(rand(2, 2, 1))", {}, {"n = 10"}, {{"n", {10}}}},
        // NaN flags of max and min.
        Case{"m = max([1 NaN 3], [], 'includenan')", {}, {"m = NaN"}, {{"m", {std::nan("")}}}},
        Case{"m = max([1 NaN 3])", {}, {"m = 3"}, {{"m", {3}}}},
        Case{"k = 1 + min([4 NaN 2], [], 'omitnan')", {}, {"k = 3"}, {{"k", {3}}}},
        // Printf forms.
        Case{"s = sprintf('%*s|', -5, 'ab')", {}, {"s = \"ab   |\""}},
        Case{"fprintf('%g\\n', 3 + 4i)", {}, {"3"}, {}, {}, {"ans"}},
        Case{"s = sprintf('%d;', [1+2i 3-4i])", {}, {"s = \"1;3;\""}},
        // struct of name/value pairs.
        Case{"s = struct('a', 1, 'b', [2 3]);", {}, {}, {}},
        Case{"w = s.b(2) + s.a", {"s = struct('a', 1, 'b', [2 3]);"}, {"w = 4"}, {{"w", {4}}}},
    }),
    nvrtest::namedBy(&Case::line));
