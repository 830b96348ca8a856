// Dates read in a format, lengths of time in their units, an iterative
// solver stopped at its cap, the one-sided AR spectra and a command that
// writes only "ans", typed into the command window on every route (alone,
// in a list, in a block) and run as a script; bare, assigned and inside an
// expression. Serial days from Python's datetime (toordinal() + 366), the
// solver's step and the spectra from numpy.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {

const char* const kA = "A = [4 -1 0; -1 4 -1; 0 -1 4];";
const char* const kB = "b = [1; 2; 3];";
const char* const kS = "s = [1 3 2 5 4 6 3 2];";
const char* const kCapped = "警告: spcg在1次迭代内未收敛到容差1e-14（相对残差0.223607），返回最后一次迭代的结果";

class DatesSolversSpectra : public ::testing::TestWithParam<Case> {};

TEST_P(DatesSolversSpectra, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, DatesSolversSpectra,
    ::testing::ValuesIn(std::vector<Case>{
        // datetime.date(2024, 3, 10).toordinal() + 366
        Case{"datenum('2024-03-10', 'yyyy-mm-dd')", {}, {"ans = 739321"}, {{"ans", {739321}}}},
        Case{"d = datenum('2024-03-10', 'yyyy-mm-dd');", {}, {}, {{"d", {739321}}}},
        Case{"n = datenum('2024-03-10', 'yyyy-mm-dd') - datenum(2024, 1, 1);", {}, {}, {{"n", {69}}}},
        Case{"t = datenum('Mar 10 2024 02:15 PM', 'mmm dd yyyy HH:MM PM');", {}, {}, {{"t", {739321.59375}}}},
        Case{"v = datevec('2024-03-10 07:05:09', 'yyyy-mm-dd HH:MM:SS');", {}, {},
             {{"v", {2024, 3, 10, 7, 5, 9}, 1, 6}}},
        // A unit given a duration: the number of those units.
        Case{"hours(days(1.5))", {}, {"ans = 36"}, {{"ans", {36}}}},
        Case{"m = minutes(duration(1, 30, 0))", {}, {"m = 90"}, {{"m", {90}}}},
        Case{"y = days(years(1));", {}, {}, {{"y", {365.2425}}}},
        Case{"y = years(days(365.2425));", {}, {}, {{"y", {1}}}},
        Case{"s = 2 * seconds(minutes(2)) + 1;", {}, {}, {{"s", {241}}}},
        // The first conjugate gradient step from zero: (b'b / b'Ab) b.
        Case{"[x, flag, relres, iter] = spcg(A, b, 1e-14, 1);", {kA, kB}, {},
             {{"x", {0.35, 0.7, 1.05}, 3, 1}, {"flag", {1}}, {"relres", {0.22360679774997885}}, {"iter", {1}}},
             {kCapped}, {}, sessiontest::AllRoutes, 1e-12},
        Case{"x = spcg(A, b, 1e-14, 1);", {kA, kB}, {kCapped}, {{"x", {0.35, 0.7, 1.05}, 3, 1}}, {}, {},
             sessiontest::AllRoutes, 1e-12},
        Case{"n = norm(spcg(A, b, 1e-14, 1));", {kA, kB}, {kCapped}, {{"n", {1.3095800853708794}}}, {}, {},
             sessiontest::AllRoutes, 1e-12},
        // E / |A|^2 with the bins between DC and Nyquist doubled (Burg's
        // recursion and Yule-Walker written out in numpy).
        // One output is the power column; the frequencies come second.
        Case{"P = pburg(s, 2, 8, 1);", {kS}, {},
             {{"P", {427.0347694633415, 5.421537863043701, 2.448177261275735, 3.0907968836610977,
                     2.526832955404385}, 5, 1}},
             {}, {}, sessiontest::AllRoutes, 1e-10},
        Case{"x = pyulear(s, 2, 8, 1);", {kS}, {},
             {{"x", {218.75117647058806, 10.269687560470928, 3.9722737833545736, 3.3358010884465363,
                     1.732931937172774}, 5, 1}},
             {}, {}, sessiontest::AllRoutes, 1e-10},
        Case{"[P, f] = pyulear(s, 2, 8, 1);", {kS}, {},
             {{"P", {218.75117647058806, 10.269687560470928, 3.9722737833545736, 3.3358010884465363,
                     1.732931937172774}, 5, 1},
              {"f", {0, 0.125, 0.25, 0.375, 0.5}, 5, 1}},
             {}, {}, sessiontest::AllRoutes, 1e-10},
        Case{"m = max(pburg(s, 2, 8, 1)) / 2;", {kS}, {}, {{"m", {213.51738473167075}}}, {}, {},
             sessiontest::AllRoutes, 1e-10},
        // A command writes nothing but its answer.
        Case{"sparse_gen laplacian 3", {}, {"生成 9×9 2D拉普拉斯矩阵", "稀疏度: 59.26%"}, {}, {}, {"A"}},
        Case{"sparse_gen laplacian 2;", {}, {}, {{"ans", {-4, 1, 1, 0, 1, -4, 0, 1, 1, 0, -4, 1, 0, 1, 1, -4}, 4, 4}},
             {}, {"A"}},
    }),
    nvrtest::namedBy(&Case::line));
