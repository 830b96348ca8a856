/*
 * Checks the statistics built-ins of a matrix language by evaluating source text and comparing the
 * answers with numbers worked out elsewhere. Most checks are table rows that pair an expression
 * with nested braces, one inner brace for each matrix row; separate tables cover several outputs,
 * error messages and options read from a variable. Checks that need a workspace, exact equality or
 * a computed reference are written out on the StatisticsArguments fixture. There, given() runs the
 * setup statements first, run() then evaluates an expression against the variables they left, and
 * matches() or matrixOf() takes the result apart.
 */
#include "BuiltinCaseTables.h"

#include <algorithm>
#include <vector>

// Expected values come from numpy under /usr/bin/python3; the oracle call
// is named beside each group (M = [2 7 1; 8 2 8; 1 8 2; 8 1 8],
// X = [1 2 0; 2 4 1; 3 7 5; 4 8 2]).

namespace {

using builtincases::kInf;
using builtincases::kNaN;
using builtincases::OutputsCase;
using builtincases::ValueCase;
using builtincases::ErrorCase;
using builtincases::FieldCase;

// A macro and not a constant, because the rows paste it between string literals and the compiler
// joins only adjacent literals: "prod(" M_ ")" becomes one text, prod([2 7 1; 8 2 8; 1 8 2; 8 1
// 8]). Its columns multiply to 2*8*1*8 = 128, 7*2*8*1 = 112 and 1*8*2*8 = 128. Changing one
// element invalidates the expected numbers in each table that uses it.
#define M_ "[2 7 1; 8 2 8; 1 8 2; 8 1 8]"
// Rows are observations and columns are variables, so cov and corrcoef give 3 by 3 answers. The
// deviations of the first two columns are -1.5 -0.5 0.5 1.5 and -3.25 -1.25 1.75 2.75; their
// products sum to 10.5, and 10.5 / 3 is the 3.5 expected from cov.
// CovarianceLeavesItsOperandsAlone types the same matrix out again.
#define X_ "[1 2 0; 2 4 1; 3 7 5; 4 8 2]"

// The second argument of max and min is another operand, not a dimension: max([1 5 3], 2) compares
// each element with 2 and gives 2 5 3, so a dimension needs [] before it. Weights are normalised
// by their sum: var([2 4 4 5], [1 2 3 4]) has mean 42/10 = 4.2 and variance 7.6/10 = 0.76. Since
// -0 equals 0 in a comparison, the sign of a zero is made visible through atan2: max([-0 0]) must
// keep the first zero, and atan2(0, -0) is pi where atan2(0, 0) is 0.
NVR_VALUE_TABLE(Reductions,
    // np.sum(A, 0), np.sum(A, 1); a row vector reduces along the row.
    ValueCase{"sum([1 2 3; 4 5 6.5])", {{5, 7, 9.5}}},
    ValueCase{"sum([1 2 3; 4 5 6.5], 2)", {{6}, {15.5}}},
    ValueCase{"sum([1 2 3])", {{6}}},
    ValueCase{"sum([1; 2; 3])", {{6}}},
    ValueCase{"sum([1 2 3], 1)", {{1, 2, 3}}},
    ValueCase{"sum([1 2; 3 4], 3)", {{1, 2}, {3, 4}}},
    ValueCase{"sum([1 2; 3 4], 'all')", {{10}}},
    ValueCase{"sum([1 NaN 3])", {{kNaN}}},
    ValueCase{"sum([1 NaN 3], 'omitnan')", {{4}}},
    ValueCase{"sum([])", {{0}}},
    ValueCase{"prod([])", {{1}}},
    ValueCase{"sum(5)", {{5}}},
    // np.prod(M, 0); np.mean(M, 0), np.mean(M, 1); np.median(M, 0), np.median(M, 1)
    ValueCase{"prod(" M_ ")", {{128, 112, 128}}},
    ValueCase{"mean(" M_ ")", {{4.75, 4.5, 4.75}}},
    ValueCase{"mean(" M_ ", 2)", {{3.3333333333333335}, {6}, {3.6666666666666665}, {5.666666666666667}}},
    ValueCase{"mean([1 2 3], 1)", {{1, 2, 3}}},
    // A text is its row of character codes.
    ValueCase{"mean('abc')", {{98}}},
    // numpy: np.std([97, 98, 100], ddof=1), np.var(..., ddof=1); the mode of the codes.
    ValueCase{"std('abd')", {{1.5275252316519468}}},
    ValueCase{"var('abd')", {{2.3333333333333335}}},
    ValueCase{"mode('abca')", {{97}}},
    ValueCase{"mean([])", {{kNaN}}},
    ValueCase{"mean([1 NaN 3], 'omitnan')", {{2}}},
    ValueCase{"median(" M_ ")", {{5, 4.5, 5}}},
    ValueCase{"median(" M_ ", 2)", {{2}, {8}, {2}, {8}}},
    ValueCase{"median([4 1 3 2])", {{2.5}}},
    ValueCase{"median([3 1 2])", {{2}}},
    ValueCase{"median([1 NaN 2])", {{kNaN}}},
    // np.std/np.var with ddof=1 (default) and ddof=0 (w = 1); weighted
    // variance np.average((x-m)**2, weights=w).
    ValueCase{"std([4 1 3 2])", {{1.2909944487358056}}},
    ValueCase{"var([4 1 3 2])", {{1.6666666666666667}}},
    ValueCase{"std([4 1 3 2], 1)", {{1.118033988749895}}},
    ValueCase{"std(" M_ ")", {{3.774917217635375, 3.5118845842842465, 3.774917217635375}}},
    ValueCase{"var(" M_ ", 0, 2)", {{10.333333333333334}, {12.0}, {14.333333333333336}, {16.333333333333336}}},
    ValueCase{"var(" M_ ", [], 2)", {{10.333333333333334}, {12.0}, {14.333333333333336}, {16.333333333333336}}},
    ValueCase{"var([2 4 4 5], [1 2 3 4])", {{0.76}}},
    ValueCase{"std(5)", {{0}}},
    ValueCase{"var([5])", {{0}}},
    ValueCase{"std([])", {{kNaN}}},
    // Truth along a dimension; NaN is nonzero for all and ignored by any.
    ValueCase{"all([1 0 1])", {{0}}},
    ValueCase{"all([1 2; 0 3])", {{0, 1}}},
    ValueCase{"all([1 2; 0 3], 2)", {{1}, {0}}},
    ValueCase{"any([0 0; 0 3])", {{0, 1}}},
    ValueCase{"any([NaN 0])", {{0}}},
    ValueCase{"all(NaN)", {{1}}},
    ValueCase{"all([])", {{1}}},
    ValueCase{"any([])", {{0}}},
    ValueCase{"all(5)", {{1}}},
    // Most frequent value, ties to the smallest.
    ValueCase{"mode([1 2 2 3 3])", {{2}}},
    ValueCase{"mode([1 2; 1 3; 2 3])", {{1, 3}}},
    ValueCase{"mode([NaN NaN 4])", {{4}}},
    // Largest and smallest values, NaN skipped; element by element of two arrays.
    ValueCase{"max([3 7 7 1])", {{7}}},
    ValueCase{"max([NaN 1 2])", {{2}}},
    ValueCase{"max(" M_ ")", {{8, 8, 8}}},
    ValueCase{"min(" M_ ", [], 2)", {{1}, {2}, {1}, {1}}},
    ValueCase{"max([1 5 3], 2)", {{2, 5, 3}}},
    ValueCase{"min([1 NaN 3], [2 2 NaN])", {{1, 2, 3}}},
    ValueCase{"max([1 2; 3 4], [2; 3])", {{2, 2}, {3, 4}}},
    ValueCase{"min([1 2 3], [2; 0])", {{1, 2, 2}, {0, 0, 0}}},
    ValueCase{"max([])", {}},
    // One output: the value without its position, the same value the first
    // among equals gives (a zero keeps its sign, an all-NaN slice is NaN).
    ValueCase{"atan2(0, max([-0 0]))", {{M_PI}}},
    ValueCase{"atan2(0, min([0 -0]))", {{0}}},
    ValueCase{"max([NaN NaN])", {{kNaN}}},
    ValueCase{"max([NaN -Inf NaN])", {{-kInf}}},
    ValueCase{"min([Inf NaN])", {{kInf}}},
    ValueCase{"max([1 NaN 4 2 8 3 8 5 7 6 0])", {{8}}},
    ValueCase{"min([NaN 1; 2 NaN; -3 4])", {{-3, 1}}},
    ValueCase{"min(4)", {{4}}},
    ValueCase{"bounds([4 NaN 2])", {{2}}});

// Expected matrices stand in the order of the output names. Positions count from 1 along the
// reduced dimension and not through the whole matrix: the column minima of M_ are all 1 and lie in
// rows 3, 4 and 1. In [NaN -Inf NaN -Inf] the answer must be position 2, which shows that a NaN is
// passed over and not replaced by -Inf, as that would give position 1. A slice of nothing but NaN
// still needs a position and reports 1.
NVR_OUTPUTS_TABLE(ReductionOutputs,
    OutputsCase{"[m, k] = max([3 7 7 1])", {"m", "k"}, {{{7}}, {{2}}}},
    OutputsCase{"[m, k] = max([NaN 1 2])", {"m", "k"}, {{{2}}, {{3}}}},
    OutputsCase{"[m, k] = max([NaN NaN])", {"m", "k"}, {{{kNaN}}, {{1}}}},
    // np.nanargmax / np.nanargmin: the first of equal values, NaN skipped
    // (never taken for -Inf, as nanargmax does), odd and even lengths, -0
    // equal to 0.
    OutputsCase{"[m, k] = max([NaN 1 5 NaN 5 -2 5])", {"m", "k"}, {{{5}}, {{3}}}},
    OutputsCase{"[m, k] = max([1 2 9])", {"m", "k"}, {{{9}}, {{3}}}},
    OutputsCase{"[m, k] = max([NaN NaN NaN])", {"m", "k"}, {{{kNaN}}, {{1}}}},
    OutputsCase{"[m, k] = max([NaN -Inf NaN -Inf])", {"m", "k"}, {{{-kInf}}, {{2}}}},
    OutputsCase{"[m, k] = min([NaN 3 -1 0 -1 8])", {"m", "k"}, {{{-1}}, {{3}}}},
    OutputsCase{"[m, k] = min([2 0 -0 1])", {"m", "k"}, {{{0}}, {{2}}}},
    OutputsCase{"[m, k] = max([4; 9; 9])", {"m", "k"}, {{{9}}, {{2}}}},
    OutputsCase{"[m, k] = min(" M_ ")", {"m", "k"}, {{{1, 1, 1}}, {{3, 4, 1}}}},
    OutputsCase{"[m, k] = max(" M_ ", [], 2)", {"m", "k"}, {{{7}, {8}, {8}, {8}}, {{2}, {1}, {2}, {1}}}},
    OutputsCase{"[s, l] = bounds([4 NaN 2])", {"s", "l"}, {{{2}}, {{4}}}},
    OutputsCase{"[s, l] = bounds([1 5; 7 3])", {"s", "l"}, {{{1, 3}}, {{7, 5}}}},
    OutputsCase{"[s, l] = bounds([NaN NaN])", {"s", "l"}, {{{kNaN}}, {{kNaN}}}},
    OutputsCase{"[v, f] = mode([1 2 2 3 3])", {"v", "f"}, {{{2}}, {{2}}}},
    OutputsCase{"[v, f] = mode([1 2; 1 3; 2 3], 2)", {"v", "f"}, {{{1}, {1}, {2}}, {{1}, {1}, {1}}}});

// Quantiles interpolate at rank n*p + 0.5 of the sorted values: for [1 2 3 4 5 10] and p = 0.9 the
// rank is 5.9, so the answer is 5 + 0.9*(10 - 5) = 9.5. Bins hold their left edge and the last one
// holds both: three bins over 1 to 10 have edges 1 4 7 10, so 4 falls in the second and 10 in the
// third, giving 6 1 1. A group number that no element carries yields no row, so groups [2 2 5]
// give two results. Constant data normalises to 0 and not to the NaN of 0/0.
NVR_VALUE_TABLE(RunningAndOrder,
    // np.cumsum(M, 0), np.cumsum([1, 2, 3]), np.cumprod(M, 1); cummax like np.fmax.accumulate.
    ValueCase{"cumsum(" M_ ")", {{2, 7, 1}, {10, 9, 9}, {11, 17, 11}, {19, 18, 19}}},
    ValueCase{"cumsum([1 2 3])", {{1, 3, 6}}},
    ValueCase{"cumsum([1 2 3], 1)", {{1, 2, 3}}},
    ValueCase{"cumprod(" M_ ", 2)", {{2, 14, 14}, {8, 16, 128}, {1, 8, 16}, {8, 8, 64}}},
    ValueCase{"cumsum([1 NaN 2], 'omitnan')", {{1, 1, 3}}},
    ValueCase{"cummax([NaN 3 1 5 2])", {{kNaN, 3, 3, 5, 5}}},
    ValueCase{"cummin([5 3 4 1 2])", {{5, 3, 3, 1, 1}}},
    ValueCase{"cummax([NaN 1; 2 NaN])", {{kNaN, 1}, {2, 1}}},
    // np.sort (stable), NaN last ascending and first descending.
    ValueCase{"sort([3 1 2])", {{1, 2, 3}}},
    ValueCase{"sort([3; 1; 2])", {{1}, {2}, {3}}},
    ValueCase{"sort([3 NaN 1 2])", {{1, 2, 3, kNaN}}},
    ValueCase{"sort([3 NaN 1 2], 'descend')", {{kNaN, 3, 2, 1}}},
    ValueCase{"sort([2; 1; 2], 'descend')", {{2}, {2}, {1}}},
    ValueCase{"sort([3 1; 2 4], 2)", {{1, 3}, {2, 4}}},
    ValueCase{"sort([3 1; 2 4], 1, 'descend')", {{3, 4}, {2, 1}}},
    ValueCase{"sortrows([3 1; 1 2; 3 0])", {{1, 2}, {3, 0}, {3, 1}}},
    ValueCase{"sortrows([3 1; 1 2; 3 0], -1)", {{3, 1}, {3, 0}, {1, 2}}},
    ValueCase{"sortrows([3 1; 1 2; 3 0], [1 -2])", {{1, 2}, {3, 1}, {3, 0}}},
    ValueCase{"sortrows([2 1 3; 2 1 2; 0 9 9])", {{0, 9, 9}, {2, 1, 2}, {2, 1, 3}}},
    ValueCase{"sortrows([1 2; 3 4])", {{1, 2}, {3, 4}}},
    // np.quantile(..., method='hazen') is the language's definition.
    ValueCase{"quantile([4 1 3 2], 0.5)", {{2.5}}},
    ValueCase{"quantile([1 2 3 4 5 10], [0.1 0.25 0.9])", {{1.1, 2.0, 9.500000000000002}}},
    ValueCase{"quantile(" M_ ", [0.3; 0.7])", {{1.7, 1.7, 1.7}, {8.0, 7.3, 8.0}}},
    ValueCase{"quantile([1 NaN 3], 0.5)", {{2}}},
    // No probabilities along the third dimension: an empty answer.
    ValueCase{"quantile(true, zeros(0,3), 3)", {}},
    ValueCase{"prctile(rand(2,1), zeros(3,0), 5)", {}},
    // A longer operand (the ranks read are selected, not sorted): x =
    // np.mod(np.arange(1, 1001)*0.7071, 1), and x[:999].
    ValueCase{"quantile(mod((1:1000)*0.7071, 1), [0.3 0.5 0.9 0.001 0.9995])",
              {{0.30129999999996926, 0.49979999999997915, 0.9006499999999775, 0.002599999999972624,
                0.9997999999999934}}},
    ValueCase{"quantile(mod((1:999)*0.7071, 1), [0.5 0.3])", {{0.4998999999999967, 0.3014399999999512}}},
    ValueCase{"prctile([3 1 4 1 5 9 2 6], [25 50 75])", {{1.5, 3.5, 5.5}}},
    ValueCase{"prctile([4 1 3 2], 100)", {{4}}},
    // np.corrcoef(X, rowvar=False), np.cov(X, rowvar=False), two inputs as two variables.
    ValueCase{"corrcoef(" X_ ")", {{1.0, 0.9844951849708404, 0.5976143046671969},
                                     {0.9844951849708404, 1.0, 0.7284313590846836},
                                     {0.5976143046671969, 0.7284313590846836, 1.0}}},
    ValueCase{"cov(" X_ ")", {{1.6666666666666665, 3.5, 1.6666666666666665},
                                {3.5, 7.583333333333333, 4.333333333333333},
                                {1.6666666666666665, 4.333333333333333, 4.666666666666666}}},
    ValueCase{"cov([1 2 3 4], [2 1 4 3])", {{1.6666666666666665, 1.0}, {1.0, 1.6666666666666665}}},
    ValueCase{"corrcoef([1 2 3 4], [2 1 4 3])", {{1.0, 0.6000000000000001}, {0.6000000000000001, 1.0}}},
    ValueCase{"cov([1 2 4 8])", {{9.583333333333334}}},
    ValueCase{"corrcoef([1 2 3])", {{1}}},
    // (X - X.mean(0)) / X.std(0, ddof=1)
    ValueCase{"normalize(" X_ ")", {{-1.161895003862225, -1.1801936887041646, -0.9258200997725514},
                                      {-0.3872983346207417, -0.4539206495016018, -0.4629100498862757},
                                      {0.3872983346207417, 0.6354889093022426, 1.3887301496588271},
                                      {1.161895003862225, 0.998625428903524, 0.0}}},
    ValueCase{"normalize([1 2 3], 'range')", {{0, 0.5, 1}}},
    ValueCase{"normalize([3 4], 'norm')", {{0.6, 0.8}}},
    ValueCase{"normalize([5 5 5])", {{0, 0, 0}}},
    ValueCase{"rescale([1 2 3])", {{0, 0.5, 1}}},
    ValueCase{"rescale([1 2 3], 2, 4)", {{2, 3, 4}}},
    ValueCase{"rescale([1 2 3], [2 4])", {{2, 3, 4}}},
    ValueCase{"rescale([NaN 1 3])", {{kNaN, 0, 1}}},
    // np.histogram(..., bins=3) and with edges [0, 2, 4, 11].
    ValueCase{"histcounts([1 2 2 3 3 3 4 10], 3)", {{6, 1, 1}}},
    ValueCase{"histcounts([1 2 2 3 3 3 4 10], [0 2 4 11])", {{1, 5, 2}}},
    // np.histogram(np.mod(np.arange(1, 1001)*0.7071, 1), ...): unequal edges, 7 bins.
    ValueCase{"histcounts(mod((1:1000)*0.7071, 1), [0 0.1 0.5 0.51 0.9 1])", {{99, 402, 9, 390, 100}}},
    ValueCase{"histcounts(mod((1:1000)*0.7071, 1), 7)", {{146, 142, 142, 142, 142, 142, 144}}},
    ValueCase{"hist([1 2 3 4], 2)", {{2, 2}}},
    // A text is counted by its character codes: np.histogram([97, 98, 99], ...).
    ValueCase{"hist('abc')", {{1, 0, 0, 0, 0, 1, 0, 0, 0, 1}}},
    ValueCase{"hist('abc', 2)", {{1, 2}}},
    ValueCase{"hist(int32([1 2 3 4]), 2)", {{2, 2}}},
    ValueCase{"findgroups([5 3 5 7])", {{2, 1, 2, 3}}},
    ValueCase{"splitapply(@sum, [1 2 3 4], [1 2 1 2])", {{4}, {6}}},
    ValueCase{"splitapply('mean', [1 2 3], [2 2 5])", {{1.5}, {3}}},
    // Groups that are not finite or round below 1 are left out; a matrix is read down its columns.
    ValueCase{"splitapply(@max, [1 5 3 4 2], [2 NaN 2 0.4 3])", {{3}, {2}}},
    ValueCase{"splitapply(@sum, [1 2; 3 5], [1 2; 2 1])", {{6}, {5}}});

// Equal values keep their source order in both directions. Sorting [2 1 2 1] downwards must give
// positions 1 3 2 4, whereas reversing an ascending stable sort would give 3 1 4 2. The second
// output of histcounts is the edges, one more than the bins, while hist returns centres: 1 to 4 in
// two bins has edges 1, 2.5 and 4, hence 1.75 and 3.25. For findgroups, id indexed by g restores
// the input: g = 2 1 2 3 with id = 3 5 7 reads 5 3 5 7.
NVR_OUTPUTS_TABLE(OrderOutputs,
    OutputsCase{"[s, i] = sort([3; 1; 2])", {"s", "i"}, {{{1}, {2}, {3}}, {{2}, {3}, {1}}}},
    OutputsCase{"[s, i] = sort([2 1 2 1], 'descend')", {"s", "i"}, {{{2, 2, 1, 1}}, {{1, 3, 2, 4}}}},
    OutputsCase{"[b, i] = sortrows([3 1; 1 2; 3 0])", {"b", "i"}, {{{1, 2}, {3, 0}, {3, 1}}, {{2}, {3}, {1}}}},
    OutputsCase{"[b, i] = sortrows([5 1 4])", {"b", "i"}, {{{5, 1, 4}}, {{1}}}},
    OutputsCase{"[b, i] = sortrows([1 2; 1 2; 0 1])", {"b", "i"}, {{{0, 1}, {1, 2}, {1, 2}}, {{3}, {1}, {2}}}},
    OutputsCase{"[n, e] = histcounts([1 2 2 3 3 3 4 10], 3)", {"n", "e"}, {{{6, 1, 1}}, {{1, 4, 7, 10}}}},
    OutputsCase{"[c, x] = hist([1 2 3 4], 2)", {"c", "x"}, {{{2, 2}}, {{1.75, 3.25}}}},
    OutputsCase{"[g, id] = findgroups([5 3 5 7])", {"g", "id"}, {{{2, 1, 2, 3}}, {{3}, {5}, {7}}}});

// The two smoothing functions treat the ends differently. smoothdata cuts the window only where
// data ends, so its first value averages 1 and 2 to 1.5 with the NaN skipped. smooth shrinks both
// sides alike: in [1 2 3 4 10 6] the first element stands alone, the second is (1+2+3)/3 = 2 and
// the third is 20/5 = 4. Unlike max, movmax lets NaN through unless 'omitnan' is given. Linear
// filling extends the line past the outer known points, so 1 and 4 three places apart give 0
// before and 5 after.
NVR_VALUE_TABLE(WindowsAndMissing,
    // Centred windows shrinking at the ends; even k reaches k/2 back, k/2 - 1 ahead.
    ValueCase{"movmax([1 3 2 5 4], 3)", {{3, 3, 5, 5, 5}}},
    ValueCase{"movmax([1 3 2 5 4], 4)", {{3, 3, 5, 5, 5}}},
    ValueCase{"movmin([5 1 4 2 3], 2)", {{5, 1, 1, 2, 2}}},
    ValueCase{"movmin([5 1 4 2 3], [0 1])", {{1, 1, 2, 2, 3}}},
    ValueCase{"movmedian([4 1 3 2 8], 3)", {{2.5, 3, 2, 3, 5}}},
    ValueCase{"movprod([1 2 3 4], 3)", {{2, 6, 24, 12}}},
    // np.std/np.var ddof=1 of each window
    ValueCase{"movstd([1 2 4 8], 3)", {{0.7071067811865476, 1.5275252316519468, 3.0550504633038935, 2.8284271247461903}}},
    ValueCase{"movvar([1 2 4 8], 3)", {{0.5, 2.3333333333333335, 9.333333333333334, 8.0}}},
    ValueCase{"movmad([1 2 4 8 16], 3)", {{0.5, 1, 2, 4, 4}}},
    ValueCase{"movmax([1 NaN 3], 3)", {{kNaN, kNaN, kNaN}}},
    ValueCase{"movmax([1 NaN 3], 3, 'omitnan')", {{1, 3, 3}}},
    ValueCase{"movmax([1 3; 2 5], 2, 2)", {{1, 3}, {2, 5}}},
    ValueCase{"smoothdata([1 2 NaN 4 5])", {{1.5, 2.3333333333333335, 3, 3.6666666666666665, 4.5}}},
    ValueCase{"smoothdata([1 5 2 8 3], 'movmedian', 3)", {{3, 2, 5, 3, 5.5}}},
    ValueCase{"smooth([1 2 3 4 10 6])", {{1}, {2}, {4}, {5}, {6.666666666666667}, {6}}},
    ValueCase{"smooth([1 2 3 4 5 6], 4)", {{1}, {2}, {3}, {4}, {5}, {6}}},
    // A window longer than the data shrinks evenly at both ends; NaN spreads
    // to the windows that hold it.
    ValueCase{"smooth([1 2 3 4 10 6], 1e6)", {{1}, {2}, {4}, {5}, {6.666666666666667}, {6}}},
    ValueCase{"smooth([1 NaN 3 4 5])", {{1}, {kNaN}, {kNaN}, {4}, {5}}},
    ValueCase{"smooth(int32([1 2 3 10 4]))", {{1}, {2}, {4}, {5.666666666666667}, {4}}},
    // No data: an empty column, whatever the empty's shape.
    ValueCase{"size(smooth(zeros(0, 3)))", {{0, 1}}},
    ValueCase{"size(smooth([], 3))", {{0, 1}}},
    ValueCase{"ismissing([1 NaN 3])", {{0, 1, 0}}},
    ValueCase{"rmmissing([1 NaN 3])", {{1, 3}}},
    ValueCase{"rmmissing([1 NaN; 3 4])", {{3, 4}}},
    ValueCase{"rmmissing([1 NaN; 3 4], 2)", {{1}, {3}}},
    ValueCase{"rmmissing([1 NaN; 3 4], 'columns')", {{1}, {3}}},
    ValueCase{"rmmissing([1 2 3; NaN 5 6; 7 8 NaN; 10 11 12])", {{1, 2, 3}, {10, 11, 12}}},
    ValueCase{"rmmissing([1 2 3; NaN 5 6; 7 8 NaN; 10 11 12], 2)", {{2}, {5}, {8}, {11}}},
    ValueCase{"fillmissing([NaN 1 NaN NaN 4 NaN])", {{0, 1, 2, 3, 4, 5}}},
    ValueCase{"fillmissing([NaN 1 NaN NaN 4 NaN], 'previous')", {{kNaN, 1, 1, 1, 4, 4}}},
    ValueCase{"fillmissing([NaN 1 NaN NaN 4 NaN], 'next')", {{1, 1, 4, 4, 4, kNaN}}},
    ValueCase{"fillmissing([NaN 1 NaN NaN 4 NaN], 'nearest')", {{1, 1, 1, 4, 4, 4}}},
    ValueCase{"fillmissing([1 NaN 3], 'constant', 0)", {{1, 0, 3}}},
    ValueCase{"fillmissing([1 NaN 3], 7)", {{1, 7, 3}}},
    ValueCase{"fillmissing([1 NaN; NaN 4], 'previous', 2)", {{1, 1}, {kNaN, 4}}},
    ValueCase{"fillmissing(NaN, 7)", {{7}}});

// Wording differs between families, so a shared argument reader cannot replace them without
// changing rows here: sum names itself in a bad dimension message, while mode and cumsum share one
// without a name. The NaN probability has its own row because p < 0 and p > 1 are both false for
// it, so a range check must reject it in another way. The sort column -2^31 has no positive
// counterpart in a 32-bit int, yet it must end in the ordinary column message. An unknown
// fillmissing word is answered as a constant that is not numeric.
NVR_ERROR_TABLE(StatisticsMessages,
    ErrorCase{"sum()", 4, "sum函数需要1或2个参数: sum(A, [dim])，但收到了0个参数"},
    ErrorCase{"sum(1, 2, 3)", 4, "sum函数需要1或2个参数: sum(A, [dim])，但收到了3个参数"},
    ErrorCase{"sum([1 2], 'x')", 4, "sum维度参数必须是数值"},
    ErrorCase{"sum([1 2], 0)", 4, "sum维度参数必须是数值"},
    ErrorCase{"mean(struct('a', 1))", 4, "mean输入必须是数值或矩阵"},
    ErrorCase{"mean(1, 2, 3)", 4, "mean函数需要1或2个参数: mean(A, [dim])"},
    ErrorCase{"std([1 2], 2)", 4, "std权重参数必须是0、1或非负权重向量"},
    ErrorCase{"var([1 2 3], [1 2])", 4, "var权重参数必须是0、1或非负权重向量"},
    ErrorCase{"max([1 2], [1 2 3])", 4, "max的两个参数尺寸不兼容"},
    ErrorCase{"max([1 2], [], 0)", 4, "max维度参数必须是数值"},
    ErrorCase{"all([1 2], 1.5)", 4, "all函数的维度参数必须是1或2"},
    ErrorCase{"mode()", 4, "mode函数需要1-2个参数"},
    ErrorCase{"mode([1 2], 0)", 4, "维度必须是1或2"},
    ErrorCase{"cumsum([1 2], 0)", 4, "维度必须是1或2"},
    ErrorCase{"cummax(1, 2, 3)", 4, "cummax函数需要1或2个参数"},
    ErrorCase{"sort([1 2], 'up')", 4, "排序方向必须是'ascend'或'descend'"},
    ErrorCase{"sort(1, 2, 3, 4)", 4, "sort函数需要1-3个参数"},
    ErrorCase{"sortrows([1 2], 3)", 4, "sortrows的列参数必须是不超过列数的非零整数"},
    ErrorCase{"sortrows(logical(eye(3)), -2^31)", 4, "sortrows的列参数必须是不超过列数的非零整数"},
    ErrorCase{"quantile([1 2], 1.5)", 4, "分位数p必须在[0,1]范围内"},
    ErrorCase{"quantile([1 2], NaN)", 4, "分位数p必须在[0,1]范围内"},
    ErrorCase{"prctile([1 2], 101)", 4, "百分位数p必须在[0,100]范围内"},
    ErrorCase{"quantile([1 2])", 4, "quantile函数需要2个参数: quantile(X, p)"},
    ErrorCase{"hist([1 2], 0)", 4, "区间数必须是正整数"},
    ErrorCase{"histcounts([1 2], [3 1])", 4, "histcounts的第二个参数必须是正整数区间数或递增的边界向量"},
    ErrorCase{"corrcoef([1 2], [1 2 3])", 4, "corrcoef的两个输入元素个数必须相同"},
    ErrorCase{"normalize([1 2], 'median')", 4, "normalize不支持的方法: median"},
    ErrorCase{"normalize([1 2], 0)", 4, "normalize函数的第二个参数必须是1或2"},
    ErrorCase{"rescale([1 2], [])", 4, "rescale的范围参数需要至少两个数值"},
    ErrorCase{"splitapply('median', [1 2], [1 2])", 4, "不支持的聚合函数: median"},
    ErrorCase{"splitapply(@sum, [1 2], [1 2 3])", 4, "数据与分组的长度必须一致"},
    ErrorCase{"findgroups([1 2], 3)", 4, "findgroups函数当前仅支持单个输入参数"},
    ErrorCase{"movmax([1 2 3])", 4, "movmax函数需要2或3个参数: movmax(A, window[, dim])"},
    ErrorCase{"movstd([1 2 3], 'x')", 4, "movstd窗口参数必须是数值"},
    ErrorCase{"movstd([1 2 3], 0)", 4, "movstd窗口参数必须是数值"},
    ErrorCase{"movvar([1 2 3], 2, 0)", 4, "movvar维度参数必须是1或2"},
    ErrorCase{"smoothdata([1 2], 'gauss')", 4, "smoothdata的第二个参数必须是方法名称或窗口大小"},
    ErrorCase{"smooth([1 2; 3 4])", 4, "数据必须是向量"},
    ErrorCase{"smooth([1 2 3], 0)", 4, "窗口大小必须是正整数"},
    ErrorCase{"fillmissing([1 NaN], 'constant')", 4, "fillmissing常数填充值缺失"},
    ErrorCase{"fillmissing([1 NaN], 'linear', 1, 2)", 4, "fillmissing收到无法识别的额外参数"},
    ErrorCase{"fillmissing([1 NaN], 'sideways')", 4, "fillmissing常数参数必须是数值"},
    ErrorCase{"rmmissing([1 NaN], 3)", 4, "rmmissing维度参数必须是1或2"},
    ErrorCase{"rmmissing([1 NaN], 'diagonal')", 4, "rmmissing维度参数必须是数值或rows/columns"});

// An option, a skipped argument or an aggregate held in a variable is read
// as if typed in place.
NVR_FIELD_TABLE(OptionsHeldInVariables,
    FieldCase{"o = 'descend';", "sort([3 1 2], o)", {{3, 2, 1}}},
    FieldCase{"o = 'all';", "sum([1 2; 3 4], o)", {{10}}},
    FieldCase{"o = 'omitnan';", "cumsum([1 NaN 2], o)", {{1, 1, 3}}},
    FieldCase{"o = 'omitnan';", "movmax([1 NaN 3], 3, o)", {{1, 3, 3}}},
    FieldCase{"o = 'range';", "normalize([1 2 3], o)", {{0, 0.5, 1}}},
    FieldCase{"o = 'rows';", "rmmissing([1 NaN; 3 4], o)", {{3, 4}}},
    FieldCase{"o = 'previous';", "fillmissing([NaN 1 NaN NaN 4 NaN], o)", {{kNaN, 1, 1, 1, 4, 4}}},
    FieldCase{"o = 'movmedian';", "smoothdata([1 5 2 8 3], o, 3)", {{3, 2, 5, 3, 5.5}}},
    FieldCase{"o = 'moving';", "smooth([1 2 3 4 10 6], 5, o)", {{1}, {2}, {4}, {5}, {6.666666666666667}, {6}}},
    FieldCase{"e = [];", "max([1 5; 7 2], e, 2)", {{5}, {7}}},
    FieldCase{"f = @mean;", "splitapply(f, [1 2 3], [2 2 5])", {{1.5}, {3}}},
    FieldCase{"f = @(v) max(v);", "splitapply(f, [1 5 3 4 2], [2 NaN 2 0.4 3])", {{3}, {2}}});

// Dimensions and options may be any expression: variables included.
class StatisticsArguments : public EvaluatorFixture {};

// The expected values are those of the call with the number typed in place; the movmax line
// repeats a row of WindowsAndMissing with k standing for 3.
TEST_F(StatisticsArguments, DimensionsAndWindowsComeFromVariables)
{
    given({"A = [1 2; 3 4];", "d = 2;", "k = 3;"});
    EXPECT_TRUE(builtincases::matches(run(QStringLiteral("sum(A, d)")).value, {{3}, {7}}, 1e-12));
    EXPECT_TRUE(builtincases::matches(run(QStringLiteral("cumsum(A, d)")).value, {{1, 3}, {3, 7}}, 1e-12));
    EXPECT_TRUE(builtincases::matches(run(QStringLiteral("movmax([1 3 2 5 4], k)")).value, {{3, 3, 5, 5, 5}}, 1e-12));
    // Indexed parts serve as operands here, a column for sum and a row for max, and both results
    // must be scalars that can be added: (2 + 4) + 2 = 8.
    EXPECT_TRUE(builtincases::matches(run(QStringLiteral("sum(A(:, 2)) + max(A(1, :))")).value, {{8}}, 1e-12));
}

// Slices without elements: sums are 0, extremes keep the empty dimension.
// Along the rows the running values are formed a column at a time: the
// same steps in the same order as down the columns of the transpose.
TEST_F(StatisticsArguments, RunningValuesAlongRowsMatchTheTransposeExactly)
{
    // Random data needs no fixed expected numbers, because both sides of each comparison read the
    // same stored variable. A is tall and narrow, B is wider than it is tall. The NaN in B(7, 1)
    // opens its row, so cummax and cummin carry it until the first number, while the one in B(3,
    // 2) comes after a number has been seen; cumsum and cumprod spread either to the end of the
    // row.
    given({"A = rand(70001, 5);", "B = rand(300, 400);", "B(3, 2) = NaN;", "B(7, 1) = NaN;"});
    for (const char* name : {"cumsum", "cumprod", "cummax", "cummin"}) {
        for (const char* m : {"A", "B"}) {
            const QString along = QStringLiteral("%1(%2, 2)").arg(QLatin1String(name), QLatin1String(m));
            // No dimension is passed, so this relies on the default being down the columns. That
            // holds as the transposes, 5 by 70001 and 400 by 300, have more than one row; a
            // single-column operand would turn into a row and be accumulated along it. The outer
            // transpose restores the shape of the first form.
            const QString down = QStringLiteral("%1(%2')'").arg(QLatin1String(name), QLatin1String(m));
            const EvaluationResult r = run(along);
            const EvaluationResult t = run(down);
            ASSERT_EQ(r.status, Success) << along.toStdString() << ": " << r.errorMessage.toStdString();
            ASSERT_EQ(t.status, Success) << down.toStdString() << ": " << t.errorMessage.toStdString();
            // Held here: a reference into a temporary's storage would dangle.
            const NVRMatrixDouble xm = matrixOf(r);
            const NVRMatrixDouble ym = matrixOf(t);
            const Eigen::MatrixXd& x = xm.eigen();
            const Eigen::MatrixXd& y = ym.eigen();
            ASSERT_EQ(x.rows(), y.rows()) << along.toStdString();
            ASSERT_EQ(x.cols(), y.cols()) << along.toStdString();
            // One index walks both matrices in Eigen's column order, so for A a failure at k =
            // 70001 means the first row of the second column. Equality is exact because
            // floating-point sums depend on the order of their steps, and a tolerance would hide a
            // changed order. NaN never equals itself and needs its own test. ASSERT stops at the
            // first mismatch instead of reporting up to 350005 of them.
            for (Eigen::Index k = 0; k < x.size(); ++k)
                ASSERT_TRUE(x.data()[k] == y.data()[k] || (std::isnan(x.data()[k]) && std::isnan(y.data()[k])))
                    << along.toStdString() << " at " << k;
        }
    }
}

// cov and corrcoef centre their observations in place: the variables they
// read keep their values.
TEST_F(StatisticsArguments, CovarianceLeavesItsOperandsAlone)
{
    // Each function runs on a matrix and on vectors, since the operand may be reached differently.
    // The variables are read back only after these calls: had x been centred in its own storage,
    // it would hold -1.5 -0.5 0.5 1.5 and not 1 2 3 4.
    given({"X = [1 2 0; 2 4 1; 3 7 5; 4 8 2];", "x = [1 2 3 4];", "y = [2 1 4 3];", "c = cov(X);",
           "r = corrcoef(x, y);", "v = cov(x);", "w = corrcoef(X);"});
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("X"))), rows({{1, 2, 0}, {2, 4, 1}, {3, 7, 5}, {4, 8, 2}})));
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("x"))), rows({{1, 2, 3, 4}})));
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("y"))), rows({{2, 1, 4, 3}})));
    // np.corrcoef([1, 2, 3, 4], [2, 1, 4, 3]); np.var([1, 2, 3, 4], ddof=1)
    EXPECT_TRUE(builtincases::matches(run(QStringLiteral("r")).value, {{1.0, 0.6}, {0.6, 1.0}}, 1e-15));
    // A row vector counts as four observations of one variable, so the answer is a single
    // variance: (2.25 + 0.25 + 0.25 + 2.25) / 3 = 5/3.
    EXPECT_TRUE(builtincases::matches(run(QStringLiteral("v")).value, {{1.6666666666666667}}, 1e-15));
}

// A long slice whose span is past the largest double (1.5e308 - -1.5e308)
// is still sorted as a stable sort of its values puts it.
TEST_F(StatisticsArguments, SortSpansPastTheLargestDouble)
{
    // The multiplier and the modulus share no factor, so the first 5000 terms are distinct whole
    // numbers between -5003 and 5003 in scattered order. The three assignments then overwrite the
    // first elements. The finite extremes differ by 3e308, which overflows to infinity, so any
    // step that scales by the span loses the order of the rest. The sorted slice must begin with
    // -Inf from position 3, then -1.5e308 from position 1, and end with 1.5e308 from position 2.
    given({"v = mod((0:4999) * 7919, 10007) - 5003;", "v(1) = -1.5e308;", "v(2) = 1.5e308;", "v(3) = -Inf;",
           "[s, k] = sort(v);"});
    const NVRMatrixDouble v = matrixOf(run(QStringLiteral("v")));
    const NVRMatrixDouble sorted = matrixOf(run(QStringLiteral("s")));
    const NVRMatrixDouble positions = matrixOf(run(QStringLiteral("k")));
    std::vector<int> order(5000);
    for (int i = 0; i < 5000; ++i)
        order[std::size_t(i)] = i;
    // Sorting positions instead of values gives the reference for both outputs at once. The
    // comparison is a valid strict order only while v holds no NaN, so one must not be added to
    // the data above.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return v(0, a) < v(0, b); });
    // The length is asserted before the loop, which indexes the sorted row up to 4999.
    ASSERT_EQ(sorted.cols(), 5000);
    for (int i = 0; i < 5000; ++i) {
        // The reference counts from 0 and the language from 1: order[0] is 2 here, so k must start
        // with 3. Both comparisons are exact, since sorting moves values without computing new
        // ones.
        ASSERT_EQ(positions(0, i), order[std::size_t(i)] + 1.0) << "at " << i;
        ASSERT_EQ(sorted(0, i), v(0, order[std::size_t(i)])) << "at " << i;
    }
}

TEST_F(StatisticsArguments, EmptySlicesFollowTheLanguage)
{
    // With 0 rows and 3 columns, each column is a slice without elements, so a reduction still
    // owes one answer per column. The literal [] used in the tables gives a single number instead,
    // as in sum([]) = 0.
    updateWorkspaceVariable(&store, QStringLiteral("E"), MatrixType, QVariant::fromValue(NVRMatrixDouble(0, 3)),
                            QString());
    // An empty sum and an empty product are the neutral values 0 and 1, which leave a later
    // addition or multiplication unchanged; the mean is 0/0 and hence NaN.
    EXPECT_TRUE(builtincases::matches(run(QStringLiteral("sum(E)")).value, {{0, 0, 0}}, 1e-12));
    EXPECT_TRUE(builtincases::matches(run(QStringLiteral("prod(E)")).value, {{1, 1, 1}}, 1e-12));
    EXPECT_TRUE(builtincases::matches(run(QStringLiteral("mean(E)")).value, {{kNaN, kNaN, kNaN}}, 1e-12));
    // No number is neutral for a maximum in the same way, so the answer has no rows but still
    // three columns. With no elements to compare, the shape is the whole result and is checked
    // directly.
    const EvaluationResult m = run(QStringLiteral("max(E)"));
    ASSERT_EQ(m.status, Success) << m.errorMessage.toStdString();
    EXPECT_EQ(matrixOf(m).rows(), 0);
    EXPECT_EQ(matrixOf(m).cols(), 3);
}

}  // namespace
