// Element-wise answers on an N-d array keep its shape in the command window:
// operators with a scalar or an array of the same shape, ~, element-wise
// built-ins and conversions; bare, assigned and inside an expression, on
// every route and in a script.
#include "SessionRoutes.h"

#include "tests/support/ParamNames.h"

using sessiontest::Case;

namespace {

class NdShape : public ::testing::TestWithParam<Case> {};

TEST_P(NdShape, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

const char* const kA = "A = reshape(1:8, 2, 2, 2);";

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, NdShape,
    ::testing::ValuesIn(std::vector<Case>{
        Case{"size(A + 1)", {kA}, {"ans = [2  2  2]"}, {{"ans", {2, 2, 2}, 1, 3}}},
        Case{"s = size(2 .* A - A)", {kA}, {"s = [2  2  2]"}, {{"s", {2, 2, 2}, 1, 3}}},
        Case{"n = numel(size(~(A > 4))) * 10", {kA}, {"n = 30"}, {{"n", {30}}}},
        Case{"s = size(sqrt(-A))", {kA}, {"s = [2  2  2]"}, {{"s", {2, 2, 2}, 1, 3}}},
        Case{"t = sum(reshape(sin(A), 1, []) == sin(1:8))", {kA}, {"t = 8"}, {{"t", {8}}}},
        Case{"s = size(int32(A) + 1)", {kA}, {"s = [2  2  2]"}, {{"s", {2, 2, 2}, 1, 3}}},
    }),
    nvrtest::namedBy(&Case::line));
