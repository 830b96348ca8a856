#include "builtins/search/IndexConversionBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"
#include "core/ParallelElements.h"

#include <atomic>
#include <climits>
#include <utility>
#include <cmath>
#include <vector>
#include <QCoreApplication>

using Result = IndexConversionBuiltins::Result;

namespace {

// Elements from which a loop of cheap steps runs over the cores.
constexpr long long kCheapInParallelFrom = 1 << 18;

// Whether x is a whole number from 1 to INT_MAX, without a library call
// (so the loop vectorises): below 2^52, adding and taking away 2^52
// rounds x to a whole number, which is x only when it was one.
bool wholeFromOne(double x)
{
    constexpr double kWholeFrom = 4503599627370496.0;
    return x >= 1.0 && x <= double(INT_MAX) && (x + kWholeFrom) - kWholeFrom == x;
}

// Whether every one of n values is wholeFromOne, over the cores.
bool allWholeFromOne(const double* values, long long n)
{
    std::atomic<bool> good{true};
    ParallelElements::run(n, kCheapInParallelFrom, [&](long long begin, long long end) {
        bool mine = true;
        for (long long k = begin; k < end; ++k)
            mine &= wholeFromOne(values[k]);
        if (!mine)
            good.store(false, std::memory_order_relaxed);
    });
    return good.load();
}

bool readSizes(const Result& r, std::vector<int>* sizes, Result* failure)
{
    QString error;
    if (!r.toSizeVector(sizes, &error)) {
        *failure = makeResult(ArgumentError, error);
        return false;
    }
    return true;
}

// Positive integers with their shape kept; `name` fills the messages of
// Result::toIntegerVector.
bool readIndices(const Result& r, const QString& name, NVRMatrixDouble* out, Result* failure)
{
    NumericOperand op;
    std::vector<int> check;
    QString error;
    if (r.valueType == StringType || !NumericOperand::read(r, &op)) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "%1必须是整数").arg(name));
        return false;
    }
    const Eigen::MatrixXd& m = op.values().eigen();
    // Whole numbers from 1 to INT_MAX pass in one test over the cores;
    // only an operand with any other value is read one by one, for the
    // first refusal and its message (a near integer is taken).
    if (allWholeFromOne(m.data(), static_cast<long long>(m.size()))) {
        *out = op.values();
        return true;
    }
    for (Eigen::Index k = 0; k < m.size(); ++k) {
        int n = 0;
        if (!isNearInteger(m(k), &n)) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "%1必须是整数").arg(name));
            return false;
        }
        if (n <= 0) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "%1必须是正整数").arg(name));
            return false;
        }
    }
    *out = op.values();
    return true;
}

// Column-major strides and the element total; false when the total does
// not fit in a signed 64-bit integer.
bool strides(const std::vector<int>& sizes, std::vector<long long>* out, long long* total)
{
    out->assign(sizes.size(), 1);
    long long p = 1;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        (*out)[k] = p;
        const long long s = std::max(sizes[k], 1);
        if (p > LLONG_MAX / s)
            return false;
        p *= sizes[k];
    }
    *total = p;
    return true;
}


}  // namespace

Result IndexConversionBuiltins::evaluateInd2sub(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "ind2sub函数需要2个参数: ind2sub(size, indices)"));
    std::vector<int> sizes;
    NVRMatrixDouble indices;
    Result failure;
    if (!readSizes(args.value(0), &sizes, &failure)
        || !readIndices(args.value(1), QCoreApplication::translate("IndexConversionBuiltins", "线性索引"), &indices, &failure))
        return failure;
    const long long count = static_cast<long long>(indices.rows()) * indices.cols();
    std::vector<long long> stride;
    long long total = 0;
    if (count > 0) {
        for (int s : sizes)
            if (s == 0)
                return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "尺寸包含零，无法计算有效下标"));
        if (!strides(sizes, &stride, &total))
            return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "尺寸过大，无法计算下标"));
    }
    // [r, c] = ind2sub([3 4 2], k) folds the trailing dimensions into the
    // last output asked for; outputs past the dimensions are 1.
    const std::size_t asked = std::size_t(std::max(OutputCount::current(), 1));
    // One output is the linear index itself: one subscript, whatever the
    // number of dimensions.
    const bool linear = asked == 1;
    if (linear)
        sizes.assign(1, 1);
    if (asked > 1 && asked < sizes.size()) {
        long long folded = 1;
        for (std::size_t d = asked - 1; d < sizes.size(); ++d) {
            folded *= sizes[d];
            if (folded > INT_MAX)
                return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "尺寸过大，无法计算下标"));
        }
        sizes.resize(asked);
        sizes.back() = int(folded);
    }
    while (sizes.size() < asked)
        sizes.push_back(1);
    std::vector<NVRMatrixDouble> subs;
    // Storage read and written through pointers taken once: a writing
    // access to the indices would first copy the elements the argument
    // shares, and each access looks at the sharing.
    std::vector<double*> to;
    for (std::size_t d = 0; d < sizes.size(); ++d) {
        subs.push_back(NVRMatrixDouble(Eigen::MatrixXd(indices.rows(), indices.cols())));
        to.push_back(subs.back().eigen().data());
    }
    const double* from = std::as_const(indices).eigen().data();
    // Every subscript computed over the cores, each by the same steps as
    // alone; only when an index is past the total are they read again one
    // by one, for the first and its message.
    // The subscripts of linear index b, written at k.
    const auto place = [&](long long k, long long b) {
        if (linear) {
            to[0][k] = double(b);
            return;
        }
        long long l = b - 1;
        for (std::size_t d = 0; d < sizes.size(); ++d) {
            to[d][k] = double(l % sizes[d] + 1);
            l /= sizes[d];
        }
    };
    std::atomic<bool> inside{true};
    ParallelElements::run(count, kCheapInParallelFrom, [&](long long begin, long long end) {
        bool mine = true;
        for (long long k = begin; k < end; ++k) {
            const long long b = static_cast<long long>(from[k]);
            mine &= b - 1 < total;
            place(k, b);
        }
        if (!mine)
            inside.store(false, std::memory_order_relaxed);
    });
    for (long long k = 0; k < (inside.load() ? 0 : count); ++k) {
        const long long b = static_cast<long long>(from[k]);
        if (b - 1 >= total)
            return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "线性索引%1超出范围1:%2").arg(b).arg(total));
        place(k, b);
    }
    // A single output is the linear index itself; [r, c, ...] take one
    // subscript per dimension.
    Result out;
    out.status = Success;
    out.isMultiOutput = true;
    out.setValue(QVariant::fromValue(indices));
    out.valueType = MatrixType;
    for (NVRMatrixDouble& s : subs) {
        out.values << QVariant::fromValue(std::move(s));
        out.valueTypes << MatrixType;
    }
    return out;
}

Result IndexConversionBuiltins::evaluateSub2ind(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "sub2ind函数至少需要尺寸和一个下标参数"));
    std::vector<int> sizes;
    Result failure;
    if (!readSizes(args.value(0), &sizes, &failure))
        return failure;
    if (args.size() != static_cast<int>(sizes.size()) + 1)
        return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "sub2ind函数需要%1个下标参数").arg(sizes.size()));
    std::vector<NVRMatrixDouble> subs(sizes.size());
    int shapeFrom = -1;
    for (std::size_t d = 0; d < sizes.size(); ++d) {
        if (!readIndices(args.value(int(d) + 1), QCoreApplication::translate("IndexConversionBuiltins", "下标参数%1").arg(d + 1), &subs[d], &failure))
            return failure;
        const long long n = static_cast<long long>(subs[d].rows()) * subs[d].cols();
        if (n > 1 && shapeFrom < 0)
            shapeFrom = int(d);
    }
    const NVRMatrixDouble& like = subs[shapeFrom < 0 ? 0 : shapeFrom];
    const long long m = static_cast<long long>(like.rows()) * like.cols();
    // An empty subscript pairs only with empty ones; it never stands for 1.
    bool anyEmpty = false;
    bool allEmpty = true;
    for (const NVRMatrixDouble& s : subs) {
        const long long n = static_cast<long long>(s.rows()) * s.cols();
        anyEmpty = anyEmpty || n == 0;
        allEmpty = allEmpty && n == 0;
        if (n != m && n != 1 && n != 0)
            return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "所有下标参数必须具有相同的长度或为标量"));
    }
    if (anyEmpty && !allEmpty)
        return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "所有下标参数必须具有相同的长度或为标量"));
    if (m == 0)
        return matrixResult(NVRMatrixDouble(like.rows(), like.cols()));
    for (int s : sizes)
        if (s == 0)
            return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "尺寸包含零，索引必须为空"));
    std::vector<long long> stride;
    long long total = 0;
    if (!strides(sizes, &stride, &total))
        return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "尺寸过大，无法计算线性索引"));
    NVRMatrixDouble out{Eigen::MatrixXd(like.rows(), like.cols())};
    double* to = out.eigen().data();
    std::vector<const double*> from;
    std::vector<long long> counts;
    for (const NVRMatrixDouble& sub : subs) {
        from.push_back(sub.eigen().data());
        counts.push_back(static_cast<long long>(sub.rows()) * sub.cols());
    }
    // Every index computed over the cores, each by the same steps as alone;
    // only when one falls outside are they read again one by one, for the
    // first and its message.
    std::atomic<bool> inside{true};
    ParallelElements::run(m, kCheapInParallelFrom, [&](long long begin, long long end) {
        bool mine = true;
        for (long long j = begin; j < end; ++j) {
            long long sum = 0;
            for (std::size_t d = 0; d < sizes.size(); ++d) {
                const long long n = counts[d];
                const long long t = n == 0 ? 1 : static_cast<long long>(from[d][n == 1 ? 0 : j]);
                // One past its size is not multiplied out (it could pass
                // the range of long long): the serial reading refuses it.
                const bool fits = t <= sizes[d];
                mine &= fits;
                sum += ((fits ? t : 1) - 1) * stride[d];
            }
            mine &= sum < total;
            to[j] = double(sum + 1);
        }
        if (!mine)
            inside.store(false, std::memory_order_relaxed);
    });
    for (long long j = 0; j < (inside.load() ? 0 : m); ++j) {
        long long sum = 0;
        for (std::size_t d = 0; d < sizes.size(); ++d) {
            const long long n = counts[d];
            const long long t = n == 0 ? 1 : static_cast<long long>(from[d][n == 1 ? 0 : j]);
            if (t > sizes[d])
                return makeResult(ArgumentError,
                                  QCoreApplication::translate("IndexConversionBuiltins", "第%1维索引%2超出范围1:%3").arg(d + 1).arg(t).arg(sizes[d]));
            sum += (t - 1) * stride[d];
        }
        if (sum >= total)
            return makeResult(ArgumentError, QCoreApplication::translate("IndexConversionBuiltins", "线性索引超出范围"));
        to[j] = double(sum + 1);
    }
    if (m == 1)
        return doubleResult(to[0]);
    return matrixResult(std::move(out));
}

void IndexConversionBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("ind2sub"), &evaluateInd2sub);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("sub2ind"), &evaluateSub2ind);
}
