/*
 * Turns evaluator arguments into matrices, computes order statistics, bin counts, covariances or
 * scalings over them, and wraps the answer as a result. Each entry point checks its argument count
 * first, reads its operands through StatisticsData, and returns a filled failure as soon as a read
 * or a range check fails. The two quantile functions share one routine that differs only in the
 * scale of p, and corrcoef is built on the same covariance routine as cov. The functions here keep
 * no state between calls; registerAll ties the entry points to their names in the language.
 */
#include "builtins/statistics/DistributionBuiltins.h"

#include "builtins/statistics/ExtremaScan.h"
#include "builtins/statistics/HistogramBins.h"
#include "builtins/statistics/RankSelection.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/InterruptPoll.h"
#include "core/InterruptibleSort.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <numeric>
#include <QCoreApplication>

using Result = DistributionBuiltins::Result;
using Slice = StatisticsData::Slice;
using View = StatisticsData::View;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Upper limit on a bin count asked for by the user, in both hist and histcounts. It is tested
// before any edges or counters of that size are built.
constexpr int kMaxBins = 10000000;

// The translation context is fixed here and must stay the one under which the texts are
// catalogued, or the lookup returns the source text untranslated.
QString tr(const char* text)
{
    return QCoreApplication::translate("DistributionBuiltins", text);
}

// The p-quantile of n sorted values, `at` giving the value of a rank:
// sample i sits at (i - 0.5) / n, linear between, the ends held.
template <typename At>
double quantileOfRanks(std::size_t n, double p, At at)
{
    // No values means NaN, and `at` is not called: callers may pass an accessor over an empty
    // array.
    if (n == 0)
        return kNaN;
    // h is the position counted from 1, so a whole h falls exactly on a sample. With n = 4 and p =
    // 0.25, h is 1.5: halfway between the first and second values.
    const double h = double(n) * p + 0.5;
    if (h <= 1.0)
        return at(0);
    // Together with the test for h <= 1 this leaves 1 < h < n, so lo below lies in 1..n-1 and both
    // at(lo - 1) and at(lo) are valid ranks.
    if (h >= double(n))
        return at(n - 1);
    const std::size_t lo = static_cast<std::size_t>(std::floor(h));
    // Ranks count from 0 while h counts from 1: for h = 1.5, lo is 1 and t is 0.5, and the answer
    // is at(0) + 0.5 * (at(1) - at(0)).
    const double t = h - double(lo);
    const double below = at(lo - 1);
    return below + t * (at(lo) - below);
}

// The ranks quantileOfRanks reads for these probabilities, ascending, once each.
std::vector<long long> ranksRead(std::size_t n, const std::vector<double>& probabilities)
{
    std::vector<long long> ranks;
    if (n == 0)
        return ranks;
    // A dry run: the accessor only notes which rank is asked for and its 0.0 result is thrown
    // away. The rank arithmetic thus stays in quantileOfRanks alone, and the ranks selected cannot
    // drift from the ranks later read.
    for (double p : probabilities)
        quantileOfRanks(n, p, [&](std::size_t r) {
            ranks.push_back(static_cast<long long>(r));
            return 0.0;
        });
    // The order matters twice: unique drops only adjacent repeats, and sliceQuantiles looks ranks
    // up by binary search. For n = 4 and p = {0.25, 0.5} the reads are 0, 1, 1, 2 and the list
    // becomes 0, 1, 2.
    InterruptibleSort::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    return ranks;
}

// The quantiles of one slice (NaN left out): a few ranks are selected
// where they lie, many read from all the numbers sorted.
std::vector<double> sliceQuantiles(const StatisticsData::View& v, const std::vector<double>& probabilities,
                                   std::size_t count)
{
    // Filled inside the callback below, because the ranks depend on how many numbers the slice
    // holds, which is known only once the selection has counted them.
    std::vector<long long> ranks;
    long long numbers = 0;
    const std::vector<double> values = RankSelection::at(v, [&](long long n) {
        ranks = ranksRead(std::size_t(n), probabilities);
        // Above 16 ranks an empty list goes back, so nothing is selected, while `ranks` keeps its
        // full size for the test that follows. A probability reads at most two ranks, so up to
        // eight probabilities stay with selection.
        return ranks.size() > 16 ? std::vector<long long>() : ranks;
    }, &numbers);
    std::vector<double> q(count);
    if (ranks.size() > 16) {
        // The slice is copied because the sort reorders it and the operand must stay as it is. NaN
        // has to go first: it has no place in the < order the sort relies on.
        Slice s = StatisticsData::withoutNaN(v.copy());
        InterruptibleSort::sort(s.begin(), s.end());
        for (std::size_t k = 0; k < count; ++k)
            q[k] = quantileOfRanks(s.size(), probabilities[k], [&](std::size_t r) { return s[r]; });
        return q;
    }
    const auto at = [&](std::size_t r) {
        // `values` runs parallel to `ranks`, so the position of r in the one is its index in the
        // other. The exact rank is found because ranksRead recorded it from the same n and
        // probabilities.
        return values[std::size_t(std::lower_bound(ranks.begin(), ranks.end(), static_cast<long long>(r)) - ranks.begin())];
    };
    // A slice without numbers gives n = 0, and quantileOfRanks then answers NaN without touching
    // the empty `values`.
    for (std::size_t k = 0; k < count; ++k)
        q[k] = quantileOfRanks(std::size_t(numbers), probabilities[k], at);
    return q;
}

// Common body of quantile and prctile. `scale` is the upper limit of p, 1 or 100, and
// `rangeMessage` serves both for a p that cannot be read and for one out of range.
Result quantiles(const CallArguments& args, const char* name, double scale,
                 const QString& rangeMessage)
{
    if (args.size() < 2 || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("DistributionBuiltins", "%1函数需要2个参数: %1(X, p)").arg(QString::fromLatin1(name)));
    NVRMatrixDouble x;
    NVRMatrixDouble p;
    Result failure;
    const QString dataMessage = QCoreApplication::translate("DistributionBuiltins", "%1输入必须是数值或矩阵").arg(QString::fromLatin1(name));
    if (!StatisticsData::readData(args.value(0), dataMessage, &x, &failure)
        || !StatisticsData::readData(args.value(1), rangeMessage, &p, &failure))
        return failure;
    std::vector<double> probabilities = p.toStdVector();
    for (double& q : probabilities) {
        // Written as a negated range test so that a NaN probability, for which both comparisons
        // are false, is refused too.
        if (!(q >= 0.0 && q <= scale))
            return makeResult(ArgumentError, rangeMessage);
        // Brings p to the 0..1 that quantileOfRanks expects: 25 on a scale of 100 becomes 0.25.
        q /= scale;
    }
    // The default dimension, which stays in force unless a third argument overwrites it.
    int dim = StatisticsData::firstNonSingleton(x);
    if (args.size() == 3 && !StatisticsData::readDimension(args.value(2), QCoreApplication::translate("DistributionBuiltins", "%1维度参数必须是正整数").arg(QString::fromLatin1(name)), &dim, &failure))
        return failure;
    const int np = static_cast<int>(probabilities.size());
    // Past the second dimension each element is its own slice and its
    // quantiles run along the third: none asked, none given.
    if (dim > 2 && np == 0)
        return StatisticsData::valueResult(NVRMatrixDouble(x.rows(), 0));
    const bool vector = x.rows() == 1 || x.cols() == 1;
    // The reduced dimension takes the length of p: a 3x4 matrix with two probabilities gives 2x4
    // along the first dimension and 3x2 along the second.
    NVRMatrixDouble out = dim == 1 ? NVRMatrixDouble(np, x.cols()) : dim == 2 ? NVRMatrixDouble(x.rows(), np)
                                                                        : NVRMatrixDouble(x.rows(), x.cols());
    const int count = StatisticsData::sliceCount(x, dim);
    for (int s = 0; s < count; ++s)
        StatisticsData::putSlice(out, dim, s,
                                 sliceQuantiles(StatisticsData::view(x, dim, s), probabilities, std::size_t(dim > 2 ? 1 : np)));
    // A vector gives the quantiles in the shape of p.
    if (vector && dim <= 2 && StatisticsData::sliceCount(x, dim) == 1) {
        // The slice count in the condition keeps out a vector taken across its length: a 1x5 row
        // along dimension 1 is five slices and keeps the general shape. As a single slice, with p
        // of size 3x1, the 1x3 answer is copied in storage order into a 3x1 one.
        NVRMatrixDouble shaped(p.rows(), p.cols());
        std::copy(out.eigen().data(), out.eigen().data() + np, shaped.eigen().data());
        return StatisticsData::valueResult(std::move(shaped));
    }
    return StatisticsData::valueResult(std::move(out));
}

// One or two inputs as the columns of one matrix of observations.
bool observations(const CallArguments& args, int count, const QString& name, NVRMatrixDouble* out,
                  Result* failure)
{
    // Returns false with `failure` filled when an input cannot be used; `out` is written only on
    // success. Rows of the result are observations, columns are variables.
    const QString dataMessage = QCoreApplication::translate("DistributionBuiltins", "%1输入必须是数值或矩阵").arg(name);
    NVRMatrixDouble x;
    if (!StatisticsData::readData(args.value(0), dataMessage, &x, failure))
        return false;
    if (count == 2) {
        NVRMatrixDouble y;
        if (!StatisticsData::readData(args.value(1), dataMessage, &y, failure))
            return false;
        // Only the element counts must agree, not the shapes: a 1x5 row pairs with a 5x1 column,
        // and two 2x3 matrices become six observations of two variables.
        if (y.numel() != x.numel()) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("DistributionBuiltins", "%1的两个输入元素个数必须相同").arg(name));
            return false;
        }
        // Both in storage order, each written once: no zeros first, and no
        // transposed copy of a row on the way.
        Eigen::MatrixXd both(x.numel(), 2);
        const double* from = std::as_const(x).eigen().data();
        std::copy(from, from + x.numel(), both.data());
        from = std::as_const(y).eigen().data();
        // Eigen stores by columns, so the second variable begins numel() elements after the first.
        std::copy(from, from + y.numel(), both.data() + x.numel());
        *out = NVRMatrixDouble(std::move(both));
        return true;
    }
    // A row is one variable's observations; so is [], as sum([]) reads it.
    if (x.rows() == 1)
        x = x.transpose();
    else if (x.rows() == 0 && x.cols() == 0)
        x = NVRMatrixDouble(0, 1);
    *out = std::move(x);
    return true;
}

// The observations are centred in place when they are the caller's own
// (a fresh pair of columns): no second matrix of them.
Eigen::MatrixXd covarianceOf(NVRMatrixDouble observations, int normalisation)
{
    // No observation says nothing of any spread: NaN, not the empty sum 0.
    if (observations.rows() == 0)
        return Eigen::MatrixXd::Constant(observations.cols(), observations.cols(),
                                         std::numeric_limits<double>::quiet_NaN());
    // The means are read through a const reference before the writable one is taken below, since
    // the subtraction overwrites the values they come from.
    const Eigen::RowVectorXd mean = std::as_const(observations).eigen().colwise().mean();
    const double n = double(observations.rows());
    // A normalisation of 1 divides by n, otherwise by n - 1. The observations 1, 2, 3 centre to
    // -1, 0, 1 with a square sum of 2: the variance is 2/3 or 1.
    const double divisor = normalisation == 1 ? n : n - 1.0;
    // A reference, not a copy: after the subtraction `observations` itself holds the centred
    // values, which the matrix product at the end relies on.
    Eigen::MatrixXd& centred = observations.eigen();
    centred.rowwise() -= mean;
    // A few columns make a short product, taken in place; many columns go
    // through the matrix product, which a long one lets Ctrl+C leave.
    constexpr Eigen::Index kFewColumns = 64;
    if (centred.cols() <= kFewColumns)
        return (centred.adjoint() * centred) / divisor;
    return (observations.transpose() * observations).eigen() / divisor;
}

}  // namespace

Result DistributionBuiltins::evaluateQuantile(NVRExpressionEvaluator&, const Args& args)
{
    return quantiles(args, "quantile", 1.0, QCoreApplication::translate("DistributionBuiltins", "分位数p必须在[0,1]范围内"));
}

// Same path as quantile with p divided by 100, so a p of 50 is the median.
Result DistributionBuiltins::evaluatePrctile(NVRExpressionEvaluator&, const Args& args)
{
    return quantiles(args, "prctile", 100.0, QCoreApplication::translate("DistributionBuiltins", "百分位数p必须在[0,100]范围内"));
}

Result DistributionBuiltins::evaluateHist(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("DistributionBuiltins", "hist函数需要1-2个参数"));
    NVRMatrixDouble y;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("DistributionBuiltins", "hist输入必须是数值或矩阵"), &y, &failure))
        return failure;
    int n = 10;
    // A count that reads well but exceeds kMaxBins leaves no failure from readDimension, so the
    // message for that case is built here.
    if (args.size() == 2
        && (!StatisticsData::readDimension(args.value(1), QCoreApplication::translate("DistributionBuiltins", "区间数必须是正整数"), &n, &failure)
            || n > kMaxBins))
        return n > kMaxBins ? makeResult(ArgumentError, QCoreApplication::translate("DistributionBuiltins", "区间数必须是正整数")) : failure;
    if (y.numel() == 0)
        return makeResult(ArgumentError, QCoreApplication::translate("DistributionBuiltins", "数据为空"));
    // A vector is one series with a single row of counts; a matrix is counted column by column,
    // giving n rows and one column per data column.
    const bool vector = y.rows() == 1 || y.cols() == 1;
    // The values are read where they lie.
    const View all{std::as_const(y).eigen().data(), static_cast<int>(y.numel()), 1};
    // The edges span all the data, not one column, so the columns of a matrix share the same bins
    // and their counts can be compared.
    Slice edges = HistogramBins::equalEdges(all, n);
    // The centres must be taken while the outer edges are still finite. Edges 0, 1, 2 give 0.5 and
    // 1.5; after the widening below the outer ones would be infinite.
    NVRMatrixDouble centres(1, n);
    for (int k = 0; k < n; ++k)
        centres(0, k) = (edges[std::size_t(k)] + edges[std::size_t(k) + 1]) / 2.0;
    // hist puts every value somewhere: the outer bins reach to infinity,
    // and a value's bin is guessed from the finite edges.
    const double from = edges.front();
    const double to = edges.back();
    edges.front() = -std::numeric_limits<double>::infinity();
    edges.back() = std::numeric_limits<double>::infinity();
    NVRMatrixDouble counts = vector ? NVRMatrixDouble(1, n) : NVRMatrixDouble(n, y.cols());
    for (int j = 0; j < (vector ? 1 : y.cols()); ++j) {
        const Slice c = HistogramBins::count(vector ? all : StatisticsData::view(y, 1, j), edges, from, to);
        for (int k = 0; k < n; ++k)
            (vector ? counts(0, k) : counts(k, j)) = c[std::size_t(k)];
    }
    return StatisticsData::multiResult({std::move(counts), std::move(centres)});
}

Result DistributionBuiltins::evaluateHistcounts(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("DistributionBuiltins", "histcounts函数需要1或2个参数: histcounts(X, [nbins或edges])"));
    NVRMatrixDouble x;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("DistributionBuiltins", "histcounts输入必须是数值或矩阵"), &x, &failure))
        return failure;
    const View values{std::as_const(x).eigen().data(), static_cast<int>(x.numel()), 1};
    // Ten equal bins stand when there is no second argument; otherwise the edges are replaced
    // below.
    Slice edges = HistogramBins::equalEdges(values, 10);
    if (args.size() == 2) {
        NVRMatrixDouble bins;
        const QString message = QCoreApplication::translate("DistributionBuiltins", "histcounts的第二个参数必须是正整数区间数或递增的边界向量");
        if (!StatisticsData::readData(args.value(1), message, &bins, &failure))
            return failure;
        // A single number is a bin count, anything longer is a vector of edges. An empty second
        // argument goes to the other branch and is refused there for having fewer than two edges.
        if (bins.numel() == 1) {
            int n = 0;
            if (!isNearInteger(bins(0, 0), &n, 0.0) || n < 1 || n > kMaxBins)
                return makeResult(ArgumentError, message);
            edges = HistogramBins::equalEdges(values, n);
        } else {
            // Checked in place, polled, before any copy: a long vector of
            // edges is ~1 GB.
            const double* given = std::as_const(bins).eigen().data();
            const long long count = bins.numel();
            bool sorted = count >= 2;
            for (long long k = 1; sorted && k < count; ++k) {
                if (InterruptPoll::requestedEvery(k, 1 << 16))
                    return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
                // Equal neighbours pass, so an edge may repeat. A NaN passes as well, because
                // comparisons with it are false; that is why the edges are tested for NaN
                // afterwards.
                sorted = !(given[k] < given[k - 1]);
            }
            if (!sorted)
                return makeResult(ArgumentError, message);
            edges.assign(given, given + count);
            if (StatisticsData::hasNaN(edges))
                return makeResult(ArgumentError, message);
        }
    }
    // All elements are counted as one series whatever the shape of X, and the outer edges are used
    // as given, not widened to infinity as in hist.
    const Slice counts = HistogramBins::count(values, edges);
    NVRMatrixDouble n(1, static_cast<int>(counts.size()));
    std::copy(counts.begin(), counts.end(), n.eigen().data());
    NVRMatrixDouble e(1, static_cast<int>(edges.size()));
    std::copy(edges.begin(), edges.end(), e.eigen().data());
    return StatisticsData::multiResult({std::move(n), std::move(e)});
}

Result DistributionBuiltins::evaluateCorrcoef(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("DistributionBuiltins", "corrcoef函数需要1-2个参数"));
    NVRMatrixDouble x;
    Result failure;
    if (!observations(args, args.size(), QStringLiteral("corrcoef"), &x, &failure))
        return failure;
    // The choice of divisor does not matter here: it cancels when a covariance is divided by the
    // two deviations.
    Eigen::MatrixXd c = covarianceOf(std::move(x), 0);
    // The deviations are copied out first because the loop overwrites c, its diagonal included,
    // while later elements still need them.
    const Eigen::VectorXd d = c.diagonal().cwiseSqrt();
    // A covariance of 2 between variances 4 and 9 gives 2 / (2 * 3), about 0.33. The diagonal is
    // set to exactly 1 so that rounding in the square root does not show; a constant column has
    // deviation 0 and yields NaN instead.
    for (Eigen::Index i = 0; i < c.rows(); ++i)
        for (Eigen::Index j = 0; j < c.cols(); ++j)
            c(i, j) = i == j && std::isfinite(c(i, j)) && d(i) > 0 ? 1.0 : c(i, j) / (d(i) * d(j));
    return StatisticsData::valueResult(NVRMatrixDouble(std::move(c)));
}

Result DistributionBuiltins::evaluateCov(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("DistributionBuiltins", "cov函数需要1-2个参数"));
    int count = args.size();
    int normalisation = 0;
    // A trailing 0 or 1 after a non-scalar input is the normalisation.
    if (args.size() >= 2) {
        NVRMatrixDouble first;
        NVRMatrixDouble last;
        Result failure;
        // A trial read whose failure is dropped: unreadable input is reported by observations
        // further down. cov([1 2 3], 1) takes the 1 as normalisation, while in cov(5, 1) both are
        // data; with three arguments the first may be a scalar.
        if (StatisticsData::readData(args.value(0), QString(), &first, &failure)
            && StatisticsData::readData(args.value(count - 1), QString(), &last, &failure) && last.numel() == 1
            && (first.numel() != 1 || args.size() == 3) && (last(0, 0) == 0.0 || last(0, 0) == 1.0)) {
            normalisation = static_cast<int>(last(0, 0));
            // The normalisation no longer counts as an input, so observations sees only the data
            // arguments.
            --count;
        }
    }
    NVRMatrixDouble x;
    Result failure;
    if (!observations(args, count, QStringLiteral("cov"), &x, &failure))
        return failure;
    return StatisticsData::valueResult(NVRMatrixDouble(covarianceOf(std::move(x), normalisation)));
}

Result DistributionBuiltins::evaluateNormalize(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, tr("normalize函数需要1或2个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!StatisticsData::readData(args.value(0), tr("normalize函数需要数值参数"), &a, &failure))
        return failure;
    int dim = StatisticsData::firstNonSingleton(a);
    QString method = QStringLiteral("zscore");
    // The dimension and the method may come in either order; an argument that is not an option
    // word must be a dimension, and a later one of the same kind replaces an earlier one.
    for (int i = 1; i < args.size(); ++i) {
        const QString word = StatisticsData::optionWord(args.value(i));
        if (!word.isEmpty())
            method = word;
        else if (!StatisticsData::readDimension(args.value(i), tr("normalize函数的第二个参数必须是1或2"), &dim, &failure))
            return failure;
    }
    static const QStringList methods = {QStringLiteral("zscore"), QStringLiteral("range"), QStringLiteral("norm"),
                                        QStringLiteral("center"), QStringLiteral("scale")};
    // Checked before any slice is worked on, which lets the last branch of the lambda take
    // whatever is left to be "norm".
    if (!methods.contains(method))
        return makeResult(ArgumentError, QCoreApplication::translate("DistributionBuiltins", "normalize不支持的方法: %1").arg(method));
    return StatisticsData::valueResult(StatisticsData::transform(a, dim, [&method](const Slice& v) {
        const View w = StatisticsData::whole(v);
        double centre = 0.0;
        double scale = 1.0;
        // These three share a branch: "center" only subtracts the mean, "scale" only divides by
        // the standard deviation, and "zscore" does both.
        if (method == QLatin1String("zscore") || method == QLatin1String("center") || method == QLatin1String("scale")) {
            if (method != QLatin1String("scale"))
                centre = StatisticsData::mean(w);
            if (method != QLatin1String("center"))
                scale = std::sqrt(StatisticsData::variance(w, 0));
        } else if (method == QLatin1String("range")) {
            // An empty slice gives end iterators, which must not be dereferenced, hence the two
            // guards. For 2, 4, 6 the centre is 2 and the scale 4, giving 0, 0.5, 1.
            const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
            centre = v.empty() ? 0.0 : *lo;
            scale = v.empty() ? 1.0 : *hi - *lo;
        } else {
            // The Euclidean length with no centring: 3, 4 has length 5 and becomes 0.6, 0.8.
            scale = std::sqrt(std::inner_product(v.begin(), v.end(), v.begin(), 0.0));
        }
        // A constant slice has no spread. Dividing by 1 gives zeros where the centre was
        // subtracted, rather than the NaN of 0/0, and a slice of zeros stays zero under "norm".
        if (scale == 0.0)
            scale = 1.0;
        Slice out(v.size());
        for (std::size_t k = 0; k < v.size(); ++k)
            out[k] = (v[k] - centre) / scale;
        return out;
    }));
}

Result DistributionBuiltins::evaluateRescale(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("DistributionBuiltins", "rescale函数需要1到3个参数: rescale(A, [l, u])"));
    NVRMatrixDouble a;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("DistributionBuiltins", "rescale输入必须是数值或矩阵"), &a, &failure))
        return failure;
    double lower = 0.0;
    double upper = 1.0;
    const QString rangeMessage = QCoreApplication::translate("DistributionBuiltins", "rescale的范围参数必须是数值或包含两个元素的数组");
    if (args.size() == 3) {
        if (!StatisticsData::readNumber(args.value(1), rangeMessage, &lower, &failure)
            || !StatisticsData::readNumber(args.value(2), rangeMessage, &upper, &failure))
            return failure;
    } else if (args.size() == 2) {
        NVRMatrixDouble range;
        if (!StatisticsData::readData(args.value(1), rangeMessage, &range, &failure))
            return failure;
        const std::vector<double> r = range.toStdVector();
        // One number sets only the upper end: rescale(A, 5) maps to 0..5. Of a longer vector the
        // first two elements count.
        if (r.size() == 1) {
            upper = r[0];
        } else if (r.size() >= 2) {
            lower = r[0];
            upper = r[1];
        } else {
            return makeResult(ArgumentError, QCoreApplication::translate("DistributionBuiltins", "rescale的范围参数需要至少两个数值"));
        }
    }
    // The extremes of the values that are not NaN (the first of equal
    // ones: a zero's sign comes from its position), read in place; then
    // the scaling over the cores into a fresh matrix, the operand left
    // shared and uncopied.
    const long long n = a.numel();
    const double* in = std::as_const(a).eigen().data();
    double lo = n > 0 ? ExtremaScan::bestValue(in, n, false) : kNaN;
    double hi = n > 0 ? ExtremaScan::bestValue(in, n, true) : kNaN;
    // Reached only when there are elements, since the extremes of an empty matrix are NaN and NaN
    // does not equal 0.
    if (lo == 0.0)
        lo = in[ExtremaScan::bestIndex(in, n, false)];
    if (hi == 0.0)
        hi = in[ExtremaScan::bestIndex(in, n, true)];
    NVRMatrixDouble::ensureAllocatable(a.rows(), a.cols());
    // Created without initial values; the loop below writes each element once, so there is no pass
    // of zeros first.
    NVRMatrixDouble scaled{Eigen::MatrixXd(a.rows(), a.cols())};
    if (a.isNDArray())
        scaled.setShape(a.shape());
    scaled.setLogical(a.isLogical());
    scaled.setInt32(a.isInt32());
    double* out = scaled.eigen().data();
    // An infinite or NaN extreme leaves no usable span, and the whole result is then NaN.
    const bool finite = std::isfinite(lo) && std::isfinite(hi);
    // Each call handles its own range begin..end and writes only those elements, while the
    // extremes and limits are just read, so the ranges need no locking.
    ParallelElements::run(n, 1 << 18, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k) {
            const double x = in[k];
            // Equal extremes would divide 0 by 0, so each number of a constant input becomes the
            // lower limit. Otherwise 4 among 2, 4, 6 rescaled to 0..10 is 0 + 10 * (2 / 4) = 5.
            if (std::isnan(x) || !finite)
                out[k] = kNaN;
            else
                out[k] = hi == lo ? lower : lower + (upper - lower) * ((x - lo) / (hi - lo));
        }
    });
    return StatisticsData::valueResult(std::move(scaled));
}

// Names become callable only once this has run. Where an error text is given, its context string
// must match the one in QT_TRANSLATE_NOOP, since that macro only marks the text for the catalogue
// and the lookup happens later; hist and histcounts use the ExtremaBuiltins context for theirs.
void DistributionBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("quantile"), &evaluateQuantile);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("prctile"), &evaluatePrctile);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("hist"), &evaluateHist,
        {"ExtremaBuiltins", QT_TRANSLATE_NOOP("ExtremaBuiltins", "%1计算错误: %2"), QStringLiteral("hist")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("histcounts"), &evaluateHistcounts,
        {"ExtremaBuiltins", QT_TRANSLATE_NOOP("ExtremaBuiltins", "%1计算错误: %2"), QStringLiteral("histcounts")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("corrcoef"), &evaluateCorrcoef,
        {"DistributionBuiltins", QT_TRANSLATE_NOOP("DistributionBuiltins", "corrcoef计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("cov"), &evaluateCov,
        {"DistributionBuiltins", QT_TRANSLATE_NOOP("DistributionBuiltins", "cov计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("normalize"), &evaluateNormalize,
        {"DistributionBuiltins", QT_TRANSLATE_NOOP("DistributionBuiltins", "Normalize计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("rescale"), &evaluateRescale);
}
