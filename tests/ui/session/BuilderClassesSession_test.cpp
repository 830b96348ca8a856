// Builders, grids, statistics and text readers keep the class and shape the
// language gives, on every route (alone, in a list, in a block, in a
// script; bare, assigned, inside an expression): toeplitz, hankel and
// blkdiag keep int32; meshgrid's grids each keep their vector's class;
// bounds keeps int32 at both ends; accumarray and splitapply answer in
// their data's class; a text is read as its codes where numbers are asked;
// tolerances refuse int32; empty operands give the standard shapes (find
// of a row is a row, lu of an m x n empty gives its factors' sizes).
// Values from scipy.linalg.toeplitz / hankel / block_diag, numpy.meshgrid,
// numpy.bincount and numpy.trapz.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {
const char* const kInt32 = "c = \"int32\"";
const char* const kLogical = "c = \"logical\"";
const char* const kDouble = "c = \"double\"";
} // namespace

class BuilderClasses : public ::testing::TestWithParam<Case> {};

TEST_P(BuilderClasses, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BuilderClasses,
    ::testing::ValuesIn(std::vector<Case>{
        // Builders keep int32.
        Case{"c = class(toeplitz(int32([1 2 3])))", {}, {kInt32}},
        Case{"T = toeplitz(int32([1 2 3]))", {}, {}, {{"T", {1, 2, 3, 2, 1, 2, 3, 2, 1}, 3, 3}}},
        Case{"class(hankel(int32([1 2 3])) + 1)", {}, {"ans = \"int32\""}},
        Case{"H = hankel(int32([1 2 3])) + 1", {}, {}, {{"H", {2, 3, 4, 3, 4, 1, 4, 1, 1}, 3, 3}}},
        Case{"B = blkdiag(int32(1), int32([2 3])); c = class(B)", {}, {kInt32}, {{"B", {1, 0, 0, 2, 0, 3}, 2, 3}}},
        // Each grid keeps its own vector's class.
        Case{"[X, Y] = meshgrid(int32([1 2]), [3 4 5]); c = class(X)", {}, {kInt32},
             {{"X", {1, 1, 1, 2, 2, 2}, 3, 2}, {"Y", {3, 4, 5, 3, 4, 5}, 3, 2}}},
        Case{"[X, Y] = meshgrid(int32([1 2]), [3 4 5]); c = class(Y)", {}, {kDouble}},
        Case{"[X, Y] = meshgrid(m); c = class(Y)", {"m = [true false];"}, {kLogical}},
        Case{"s = size(meshgrid(zeros(1, 0)))", {}, {}, {{"s", {0, 0}, 1, 2}}},
        Case{"c = class(shiftdim(int32([1 2 3])))", {}, {kInt32}},
        Case{"s = size(shiftdim(zeros(1, 0)))", {}, {}, {{"s", {0, 1}, 1, 2}}},
        // Both ends of bounds keep int32.
        Case{"[lo, hi] = bounds(int32([3 1 2])); c = class(lo)", {}, {kInt32}, {{"lo", {1}}, {"hi", {3}}}},
        Case{"[lo, hi] = bounds(int32([3 1 2])); c = class(hi)", {}, {kInt32}},
        // Answers in their data's class.
        Case{"A = accumarray([1; 2; 1], int32([10; 20; 30])); c = class(A)", {}, {kInt32},
             {{"A", {40, 20}, 2, 1}}},
        Case{"c = class(accumarray(int32([1; 2]), [10; 20]))", {}, {kDouble}},
        Case{"s = splitapply(@sum, int32([1 2 3]), [1 2 1]); c = class(s)", {}, {kInt32}, {{"s", {4, 2}, 2, 1}}},
        Case{"c = class(splitapply(@mean, int32([1 2 3]), [1 2 1]))", {}, {kDouble}},
        // A text read as its codes.
        Case{"t = issortedrows('abc')", {}, {"t = 1"}, {{"t", {1}}}},
        Case{"x = 2 * trapz('ab')", {}, {"x = 195"}, {{"x", {195}}}},
        // Tolerances are of floating-point values only.
        Case{"y = uniquetol(int32([1 2]))", {}, {"uniquetol is not defined for int32 values"}, {}, {}, {"y"}},
        Case{"y = ismembertol(int32(1), 1)", {}, {"ismembertol is not defined for int32 values"}, {}, {}, {"y"}},
        // Empty operands give the standard shapes.
        Case{"y = trapz(zeros(1, 0))", {}, {"y = 0"}, {{"y", {0}}}},
        Case{"n = numel(str2num('abc def')) + 1", {}, {"n = 1"}, {{"n", {1}}}},
        Case{"v = cov([])", {}, {"v = NaN"}},
        Case{"s = size(compan(zeros(1, 0)))", {}, {}, {{"s", {0, 0}, 1, 2}}},
        Case{"z = isreal(complex([1 2]))", {}, {"z = 0"}},
        Case{"[L, U, P] = lu(zeros(2, 0))", {}, {},
             {{"L", {}, 2, 0}, {"U", {}, 0, 0}, {"P", {1, 0, 0, 1}, 2, 2}}},
        Case{"[L, U, P] = lu(zeros(0, 3))", {}, {}, {{"L", {}, 0, 0}, {"U", {}, 0, 3}, {"P", {}, 0, 0}}},
        Case{"[L, U] = lu(zeros(2, 0))", {}, {}, {{"L", {}, 2, 0}, {"U", {}, 0, 0}}},
        Case{"s = size(lu(zeros(0, 3)))", {}, {}, {{"s", {0, 3}, 1, 2}}},
        Case{"k = find(zeros(1, 0))", {}, {}, {{"k", {}, 1, 0}}},
        Case{"s = size(find(zeros(0, 1)))", {}, {}, {{"s", {0, 1}, 1, 2}}},
        Case{"s = size(find([]))", {}, {}, {{"s", {0, 0}, 1, 2}}},
    }),
    nvrtest::namedBy(&Case::line));
