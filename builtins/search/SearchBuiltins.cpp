#include "builtins/search/SearchBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/search/IndexConversionBuiltins.h"
#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/ComparisonMask.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/InterruptPoll.h"
#include "core/NVRComplexMatrix.h"
#include "core/NonzeroScan.h"
#include "core/OutputCount.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>
#include <QCoreApplication>

using Result = SearchBuiltins::Result;

namespace {

// An evaluated argument as numbers; *failure on refusal.
bool readNumbers(const Result& r, const char* typeMessage, NumericOperand* out, Result* failure)
{
    if (!NumericOperand::read(r, out)) {
        *failure = makeResult(ArgumentError, TextValues::tr(typeMessage));
        return false;
    }
    return true;
}

// Empty results of find keep the language's shapes: 0 x 0 for a scalar or
// a 0 x 0 matrix, 1 x 0 for a row (1 x 0 too), 0 x 1 otherwise.
NVRMatrixDouble emptyLike(int rows, int cols)
{
    const bool scalar = rows == 1 && cols == 1;
    if (scalar || (rows == 0 && cols == 0))
        return NVRMatrixDouble(0, 0);
    return rows == 1 ? NVRMatrixDouble(1, 0) : NVRMatrixDouble(0, 1);
}

// Where find looks: the nonzero elements of a matrix, or the elements of a
// comparison read in place that hold (its logical array's nonzeros).
// block(begin, end, scratch) gives elements [begin, end) as doubles,
// nonzero where they match: the matrix's own, or the comparison's marks
// written into scratch (kBlock of them at most).
constexpr long long kBlock = 2048;

struct NonzeroElements {
    const double* d;
    long long count(long long begin, long long end) const { return NonzeroScan::count(d + begin, end - begin); }
    bool at(long long k) const { return d[k] != 0.0; }
    const double* block(long long begin, long long, double*) const { return d + begin; }
};

struct HoldingElements {
    const ComparisonMask& m;
    long long count(long long begin, long long end) const { return m.countIn(begin, end); }
    bool at(long long k) const { return m.at(k); }
    const double* block(long long begin, long long end, double* scratch) const
    {
        m.marks(begin, end, scratch);
        return scratch;
    }
};

struct FindLimit {
    long long count = -1;  // -1: every match
    bool fromEnd = false;
};

bool readFindLimit(const CallArguments& args, FindLimit* limit, Result* failure)
{
    if (args.size() >= 2) {
        const std::optional<double> n = toOptionalDouble(args.value(1).value);
        if (!n || !std::isfinite(*n) || *n < 1 || *n != std::floor(*n)) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("SearchBuiltins", "find的第二个参数必须是正整数"));
            return false;
        }
        limit->count = static_cast<long long>(std::min(*n, 9.0e18));
    }
    if (args.size() == 3) {
        QString direction;
        if (!TextValues::readArgument(args.value(2), QCoreApplication::translate("SearchBuiltins", "find的方向参数必须是'first'或'last'"),
                                      &direction, failure))
            return false;
        direction = direction.trimmed().toLower();
        if (direction != QLatin1String("first") && direction != QLatin1String("last")) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("SearchBuiltins", "find的方向参数必须是'first'或'last'"));
            return false;
        }
        limit->fromEnd = direction == QLatin1String("last");
    }
    return true;
}

// Elements from which a search runs over the cores, in chunks of a fixed
// size so that each chunk's matches land at a place known in advance.
constexpr long long kParallelFrom = 1 << 18;
constexpr long long kChunk = 1 << 16;

bool searchedInParallel(long long total, const FindLimit& limit)
{
    return total >= kParallelFrom && !limit.fromEnd && (limit.count < 0 || limit.count >= total);
}

// The number of matches before each chunk (and, last, in all), the chunks
// counted over the cores: count(begin, end) gives those of one chunk.
template <typename Count>
std::vector<long long> chunkCountsBefore(long long total, Count count)
{
    const long long chunks = (total + kChunk - 1) / kChunk;
    std::vector<long long> before(std::size_t(chunks) + 1, 0);
    ParallelElements::run(chunks, 2, 1, [&](long long first, long long last) {
        for (long long c = first; c < last; ++c)
            before[std::size_t(c) + 1] = count(c * kChunk, std::min(total, (c + 1) * kChunk));
    });
    for (long long c = 0; c < chunks; ++c)
        before[std::size_t(c) + 1] += before[std::size_t(c)];
    return before;
}

template <typename Source>
std::vector<long long> matchesBeforeChunks(const Source& d, long long total)
{
    return chunkCountsBefore(total, [&d](long long begin, long long end) { return d.count(begin, end); });
}

// to[slot] = f(position) for every match (d.at(k)), each chunk over the
// cores writing after the matches of the chunks before it.
template <typename Source, typename T, typename F>
void writeMatches(const Source& d, long long total, const std::vector<long long>& before, T* to, F f)
{
    const long long chunks = static_cast<long long>(before.size()) - 1;
    ParallelElements::run(chunks, 2, 1, [&](long long first, long long last) {
        for (long long c = first; c < last; ++c) {
            long long taken = before[std::size_t(c)];
            const long long found = before[std::size_t(c) + 1];
            // Every position is written and the next one overwrites it unless
            // it matched: no branch on the values, which a random mask
            // mispredicts.
            double scratch[kBlock];
            for (long long b = c * kChunk, end = std::min(total, b + kChunk); b < end && taken < found; b += kBlock) {
                const long long stop = std::min(end, b + kBlock);
                const double* v = d.block(b, stop, scratch);
                for (long long k = b; k < stop && taken < found; ++k) {
                    to[taken] = f(k);
                    taken += v[k - b] != 0.0;
                }
            }
        }
    });
}

// The matches' positions (0-based, ascending) within the limit.
template <typename Source>
std::vector<long long> matches(const Source& d, long long total, const FindLimit& limit)
{
    const long long wanted = limit.count < 0 ? total : std::min(limit.count, total);
    std::vector<long long> hits;
    if (searchedInParallel(total, limit)) {
        const std::vector<long long> before = matchesBeforeChunks(d, total);
        hits.resize(std::size_t(before.back()));
        writeMatches(d, total, before, hits.data(), [](long long k) { return k; });
        return hits;
    }
    if (!limit.fromEnd) {
        long long found = 0;
        for (long long k = 0; k < total && found < wanted; ++k)
            found += d.at(k);
        // Every position is written and the next one overwrites it unless it
        // matched: no branch on the values, which a random mask mispredicts.
        hits.resize(std::size_t(found));
        long long taken = 0;
        for (long long k = 0; k < total && taken < found; ++k) {
            hits[std::size_t(taken)] = k;
            taken += d.at(k);
        }
    } else {
        for (long long k = total - 1; k >= 0 && (long long)hits.size() < wanted; --k)
            if (d.at(k))
                hits.push_back(k);
        std::reverse(hits.begin(), hits.end());
    }
    return hits;
}

// A list of n matches of a rows x cols source: a column, or a row when the
// source is a row vector (scalars give columns, as for find of a matrix).
// Its elements are unset.
Eigen::MatrixXd listShaped(int rows, int cols, int n)
{
    const bool row = rows == 1 && cols != 1;
    return row ? Eigen::MatrixXd(1, n) : Eigen::MatrixXd(n, 1);
}

// A column of f(position) per match, or a row when the source is a row
// vector (scalars give columns, as for find of a matrix).
template <typename F>
NVRMatrixDouble listed(int rows, int cols, const std::vector<long long>& hits, F f)
{
    if (hits.empty())
        return emptyLike(rows, cols);
    const int n = static_cast<int>(hits.size());
    Eigen::MatrixXd out = listShaped(rows, cols, n);
    double* to = out.data();
    ParallelElements::run(n, kParallelFrom, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k)
            to[k] = f(hits[std::size_t(k)]);
    });
    return NVRMatrixDouble(std::move(out));
}

// find(A) of one output over the cores: the indices are written straight
// into the result.
template <typename Source>
NVRMatrixDouble indicesInParallel(const Source& d, int rows, int cols)
{
    const long long total = static_cast<long long>(rows) * cols;
    const std::vector<long long> before = matchesBeforeChunks(d, total);
    if (before.back() == 0)
        return emptyLike(rows, cols);
    Eigen::MatrixXd out = listShaped(rows, cols, static_cast<int>(before.back()));
    writeMatches(d, total, before, out.data(), [](long long k) { return double(k + 1); });
    return NVRMatrixDouble(std::move(out));
}

Result listResult(NVRMatrixDouble indices)
{
    Result out;
    out.status = Success;
    out.isMultiOutput = true;
    out.setValue(QVariant::fromValue(std::move(indices)));
    out.valueType = MatrixType;
    return out;
}

// find's one output, the linear indices of the matches, as a list.
template <typename Source>
Result indicesOf(const Source& d, int rows, int cols, const FindLimit& limit)
{
    const long long total = static_cast<long long>(rows) * cols;
    if (searchedInParallel(total, limit))
        return listResult(indicesInParallel(d, rows, cols));
    return listResult(listed(rows, cols, matches(d, total, limit), [](long long k) { return double(k + 1); }));
}

Result findIn(const NVRMatrixDouble& a, const FindLimit& limit)
{
    const NonzeroElements source{a.eigen().data()};
    // One output takes the linear indices; [r, c, v] = find(A) takes the
    // output list.
    if (OutputCount::current() < 2)
        return indicesOf(source, a.rows(), a.cols(), limit);
    const std::vector<long long> hits = matches(source, a.numel(), limit);
    const long long rows = std::max(a.rows(), 1);
    Result out = listResult(listed(a.rows(), a.cols(), hits, [](long long k) { return double(k + 1); }));
    const double* d = a.eigen().data();
    out.values << QVariant::fromValue(listed(a.rows(), a.cols(), hits, [rows](long long k) { return double(k % rows + 1); }));
    out.values << QVariant::fromValue(listed(a.rows(), a.cols(), hits, [rows](long long k) { return double(k / rows + 1); }));
    out.values << QVariant::fromValue(listed(a.rows(), a.cols(), hits, [d](long long k) { return d[k]; }));
    out.valueTypes << MatrixType << MatrixType << MatrixType;
    return out;
}

// find and nnz of a comparison read in place: one output, the options as
// find reads them (a refused option is left to the call of the array).
bool findOfComparison(const ComparisonMask& m, const CallArguments& args, Result* out)
{
    if (args.size() > 3 || OutputCount::current() >= 2)
        return false;
    FindLimit limit;
    Result failure;
    if (!readFindLimit(args, &limit, &failure))
        return false;
    *out = indicesOf(HoldingElements{m}, m.rows(), m.cols(), limit);
    return true;
}

bool nnzOfComparison(const ComparisonMask& m, const CallArguments& args, Result* out)
{
    if (args.size() != 1)
        return false;
    *out = doubleResult(double(m.count()));
    return true;
}

}  // namespace

Result SearchBuiltins::evaluateFind(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("SearchBuiltins", "find函数需要1-3个参数"));
    NumericOperand a;
    Result failure;
    if (!readNumbers(args.value(0), QT_TRANSLATE_NOOP("TextValues", "find函数需要数值参数"), &a, &failure))
        return failure;
    FindLimit limit;
    if (!readFindLimit(args, &limit, &failure))
        return failure;
    return findIn(a.values(), limit);
}

Result SearchBuiltins::evaluateNnz(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("SearchBuiltins", "nnz函数需要1个参数"));
    NumericOperand a;
    Result failure;
    if (!readNumbers(args.value(0), QT_TRANSLATE_NOOP("TextValues", "nnz函数需要数值参数"), &a, &failure))
        return failure;
    const Eigen::MatrixXd& m = a.values().eigen();
    return doubleResult(double(NonzeroScan::count(m.data(), m.size())));
}

Result SearchBuiltins::evaluateNonzeros(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("SearchBuiltins", "nonzeros函数需要1个参数"));
    const Result& r = args.value(0);
    NumericOperand a;
    if (r.valueType == StringType || !NumericOperand::read(r, &a))
        return makeResult(ArgumentError, QCoreApplication::translate("SearchBuiltins", "nonzeros函数只支持数值和矩阵"));
    // Counted, then copied into a column of that length: two passes over
    // the cores in fixed stretches, each stretch's values placed after
    // those of the stretches before it, so the column is the serial one;
    // Ctrl+C is polled between stretches, and no result is zeroed first.
    const Eigen::MatrixXd& m = a.values().eigen();
    const double* in = m.data();
    const long long size = static_cast<long long>(m.size());
    constexpr long long kStretch = 1 << 16;
    const long long stretches = (size + kStretch - 1) / kStretch;
    std::vector<long long> placeOf(std::size_t(stretches) + 1, 0);
    ParallelElements::run(stretches, 4, 1, [&](long long first, long long last) {
        for (long long c = first; c < last; ++c) {
            const long long begin = c * kStretch;
            placeOf[std::size_t(c) + 1] = NonzeroScan::count(in + begin, std::min(size, begin + kStretch) - begin);
        }
    });
    for (std::size_t c = 1; c < placeOf.size(); ++c)
        placeOf[c] += placeOf[c - 1];
    const long long count = placeOf.back();
    if (!a.isMatrixForm() && count == 1)
        return doubleResult(in[0]);
    Eigen::MatrixXd out(count, 1);
    double* const to = out.data();
    ParallelElements::run(stretches, 4, 1, [&](long long first, long long last) {
        for (long long c = first; c < last; ++c) {
            // Every element is written and the next one overwrites it unless
            // it was nonzero: no branch on the values, which a scattered
            // pattern mispredicts; the stretch ends at its last nonzero.
            long long at = placeOf[std::size_t(c)];
            const long long found = placeOf[std::size_t(c) + 1];
            for (long long k = c * kStretch; at < found; ++k) {
                to[at] = in[k];
                at += in[k] != 0.0;
            }
        }
    });
    return matrixResult(NVRMatrixDouble(std::move(out)));
}

Result SearchBuiltins::evaluateNumel(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, TextValues::tr("numel函数需要1个参数"));
    const Result& r = args.value(0);
    if (const NVRMatrixDouble* m = heldMatrix(r))
        return doubleResult(double(m->numel()));
    long long rows = 0, cols = 0;
    TextValues::shapeOf(r, &rows, &cols);
    return doubleResult(double(rows * cols));
}

Result SearchBuiltins::evaluateNdims(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, TextValues::tr("ndims函数需要1个参数"));
    const Result& r = args.value(0);
    const NVRMatrixDouble* m = heldMatrix(r);
    // A complex array's sides travel with its parts.
    if (!m && isComplexMatrix(r.value))
        m = &static_cast<const NVRComplexMatrix*>(r.value.constData())->real();
    return doubleResult(double(m ? std::max(2, m->ndims()) : 2));
}

void SearchBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("find"), &evaluateFind,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "find函数计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("nnz"), &evaluateNnz,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "nnz计算错误: %1")});
    BuiltinTable& table = BuiltinTable::instance();
    table.addComparisonForm(QStringLiteral("find"), 1, [](NVRExpressionEvaluator&, const ComparisonMask* masks,
                                                          const CallArguments& args, Result* out) {
        return findOfComparison(masks[0], args, out);
    });
    table.addComparisonForm(QStringLiteral("nnz"), 1, [](NVRExpressionEvaluator&, const ComparisonMask* masks,
                                                         const CallArguments& args, Result* out) {
        return nnzOfComparison(masks[0], args, out);
    });
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("nonzeros"), &evaluateNonzeros,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Nonzeros计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("numel"), &evaluateNumel,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Numel计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("ndims"), &evaluateNdims,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Ndims计算错误: %1")});
    IndexConversionBuiltins::registerAll();
}
