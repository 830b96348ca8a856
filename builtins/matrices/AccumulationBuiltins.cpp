#include "builtins/matrices/AccumulationBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/linalg/HandleArgument.h"
#include "builtins/matrices/MatrixArguments.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/FunctionHandle.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>
#include <QCoreApplication>
#include <QPair>

using Result = AccumulationBuiltins::Result;

namespace {

// Truncated toward zero; NaN and values beyond int read as INT_MIN.
int subscript(double x)
{
    const double t = std::trunc(x);
    return std::isfinite(t) && t >= INT_MIN && t <= INT_MAX ? static_cast<int>(t) : INT_MIN;
}

// Whether x is finite and whole, without a library call per element (so
// the loop vectorises): below 2^52, adding and taking away 2^52 rounds |x|
// to a whole number, which is |x| only when it was one; from 2^52 on every
// finite double is whole.
bool isWhole(double x)
{
    constexpr double kWholeFrom = 4503599627370496.0;
    const double a = std::fabs(x);
    return a < kWholeFrom ? (a + kWholeFrom) - kWholeFrom == a : a <= std::numeric_limits<double>::max();
}

// subscript() of a whole x.
int wholeSubscript(double x)
{
    return x >= INT_MIN && x <= INT_MAX ? static_cast<int>(x) : INT_MIN;
}

// Every pass over the subscripts or values polls Ctrl+C this often: each
// of them runs over a whole long operand.
constexpr long long kAccumulationPollStride = 1 << 16;

bool stoppedAccumulating(long long k, Result* failure)
{
    if (!InterruptPoll::requestedEvery(k, kAccumulationPollStride))
        return false;
    *failure = makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    return true;
}

bool readNumbers(const Result& r, const char* message, NumericOperand* out, Result* failure)
{
    if (CompactText::isText(r.value) || r.valueType == StructType || r.valueType == ComplexType
        || !NumericOperand::read(r, out)) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", message));
        return false;
    }
    return true;
}

struct Layout {
    bool twoD = false;
    std::vector<int> rows, cols;  // cols empty in one-dimensional mode
};

bool readSubscripts(const Result& r, Layout* out, Result* failure)
{
    NumericOperand s;
    if (!readNumbers(r, QT_TRANSLATE_NOOP("AccumulationBuiltins", "subs参数必须是数值"), &s, failure))
        return false;
    const NVRMatrixDouble& m = s.values();
    if (m.cols() != 1 && m.cols() != 2 && m.rows() > 0) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "当前实现仅支持1维或2维索引"));
        return false;
    }
    // Subscripts are whole numbers: a fraction is refused, never truncated.
    const Eigen::MatrixXd& values = m.eigen();
    for (Eigen::Index k = 0; k < values.size(); ++k) {
        if (stoppedAccumulating(k, failure))
            return false;
        if (!(std::isfinite(values(k)) && values(k) == std::trunc(values(k)))) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "subs必须是整数"));
            return false;
        }
    }
    out->twoD = m.cols() == 2;
    out->rows.reserve(std::size_t(m.rows()));
    if (out->twoD)
        out->cols.reserve(std::size_t(m.rows()));
    for (int i = 0; i < m.rows(); ++i) {
        if (stoppedAccumulating(i, failure))
            return false;
        out->rows.push_back(subscript(m(i, 0)));
        if (out->twoD)
            out->cols.push_back(subscript(m(i, 1)));
    }
    return true;
}

// Row-by-row values, one per subscript (a single value serves them all).
bool readValues(const Result& r, std::size_t n, std::vector<double>* out, Result* failure)
{
    NumericOperand v;
    if (!readNumbers(r, QT_TRANSLATE_NOOP("AccumulationBuiltins", "vals参数必须是数值"), &v, failure))
        return false;
    const Eigen::MatrixXd& m = v.values().eigen();
    const std::size_t count = std::size_t(m.size());
    if (count != 1 && count != n) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "subs和vals必须具有相同的长度"));
        return false;
    }
    // Copied in column order a stretch at a time, polled between them.
    out->resize(n);
    for (std::size_t begin = 0; begin < n; begin += std::size_t(kAccumulationPollStride)) {
        if (stoppedAccumulating(0, failure))
            return false;
        const std::size_t end = std::min(n, begin + std::size_t(kAccumulationPollStride));
        for (std::size_t k = begin; k < end; ++k)
            (*out)[k] = m(Eigen::Index(count == 1 ? 0 : k));
    }
    return true;
}

// The largest of the subscripts, 0 at least.
long long largestOf(const std::vector<int>& v)
{
    long long best = 0;
    for (int x : v)
        best = std::max<long long>(best, x);
    return best;
}

// The output size from the size argument or the largest subscripts
// (largestCol read in two-dimensional mode only).
bool outputSize(bool twoD, long long largestRow, long long largestCol, const Result* sizeArg, long long* rows,
                long long* cols, Result* failure)
{
    const NVRMatrixDouble* m = sizeArg ? heldMatrix(*sizeArg) : nullptr;
    if (twoD) {
        if (sizeArg && !m) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "二维累加需要指定[rows, cols]尺寸"));
            return false;
        }
        if (m && m->rows() * m->cols() < 2) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "size参数必须包含两个元素"));
            return false;
        }
        const std::vector<double> sz = m ? m->toStdVector() : std::vector<double>();
        *rows = m ? subscript(sz[0]) : largestRow;
        *cols = m ? subscript(sz[1]) : largestCol;
        if (*rows <= 0 || *cols <= 0) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "输出尺寸必须为正整数"));
            return false;
        }
        return true;
    }
    if (m && m->rows() * m->cols() == 0) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "size参数不能为空"));
        return false;
    }
    *rows = sizeArg ? subscript(m ? (*m)(0, 0) : heldNumber(*sizeArg)) : largestRow;
    *cols = 1;
    if (*rows <= 0) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "输出尺寸必须是正整数"));
        return false;
    }
    return true;
}

bool isEmptyValue(const Result& r)
{
    const NVRMatrixDouble* m = heldMatrix(r);
    return m && m->rows() * m->cols() == 0;
}

// What each cell of the output gets from the values its subscripts reach:
// their sum unless a function is named; cells no subscript reaches hold fill.
struct Reduction {
    enum Kind { Sum, Product, Largest, Smallest, Mean, Handle };
    Kind kind = Sum;
    QString handle;  // the handle text a Handle reduction calls
    QList<WorkspaceVariable> kept;  // the values the handle keeps
    double fill = 0.0;
};

bool readReduction(const Result& value, Reduction* out, Result* failure)
{
    const HandleArgument::Reading fun = HandleArgument::of(value);
    if (fun.kind == HandleArgument::Invalid) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "fun参数必须是函数句柄"));
        return false;
    }
    static const QList<QPair<QString, Reduction::Kind>> named = {
        {QStringLiteral("sum"), Reduction::Sum},       {QStringLiteral("prod"), Reduction::Product},
        {QStringLiteral("max"), Reduction::Largest},   {QStringLiteral("min"), Reduction::Smallest},
        {QStringLiteral("mean"), Reduction::Mean}};
    out->kind = Reduction::Handle;
    for (const auto& n : named)
        if (fun.kind == HandleArgument::Name && fun.text == n.first)
            out->kind = n.second;
    out->handle = HandleArgument::asHandle(fun);
    out->kept = fun.kept;
    return true;
}

// The fourth and fifth arguments: the function (empty means a sum) and the
// fill value. A number in fourth place is read as the fill value.
bool readReductionArguments(const CallArguments& args, Reduction* out, Result* failure)
{
    if (args.size() >= 4) {
        const Result& fourth = args.value(3);
        NumericOperand number;
        if (!CompactText::isText(fourth.value) && (isEmptyValue(fourth) || NumericOperand::read(fourth, &number))) {
            if (!isEmptyValue(fourth) && number.values().rows() * number.values().cols() != 1) {
                *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "fun参数必须是函数句柄"));
                return false;
            }
            if (!isEmptyValue(fourth))
                out->fill = number.values()(0, 0);
        } else if (!readReduction(fourth, out, failure)) {
            return false;
        }
    }
    if (args.size() == 5) {
        const Result& fifth = args.value(4);
        NumericOperand f;
        if (!isEmptyValue(fifth) && (!NumericOperand::read(fifth, &f) || f.values().rows() * f.values().cols() != 1)) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "fillval参数必须是数值标量"));
            return false;
        }
        out->fill = isEmptyValue(fifth) ? 0.0 : f.values()(0, 0);
    }
    return true;
}

// One cell's values reduced by a named function, computed here.
double reduceNamed(Reduction::Kind kind, const std::vector<double>& group)
{
    double r = kind == Reduction::Product ? 1.0 : 0.0;
    if (kind == Reduction::Largest || kind == Reduction::Smallest)
        r = std::numeric_limits<double>::quiet_NaN();
    for (double v : group) {
        switch (kind) {
        case Reduction::Product: r *= v; break;
        case Reduction::Largest: r = std::isnan(r) || v > r ? v : r; break;
        case Reduction::Smallest: r = std::isnan(r) || v < r ? v : r; break;
        default: r += v; break;
        }
    }
    return kind == Reduction::Mean ? r / double(group.size()) : r;
}

// Each cell's values in the order their subscripts come, then reduced.
bool reduceGroups(NVRExpressionEvaluator& ev, const Reduction& reduction, const std::vector<long long>& cellOf,
                  const std::vector<double>& values, NVRMatrixDouble* out, Result* failure)
{
    std::vector<std::vector<double>> groups(static_cast<std::size_t>(out->rows()) * std::size_t(out->cols()));
    for (std::size_t k = 0; k < cellOf.size(); ++k)
        groups[std::size_t(cellOf[k])].push_back(values[k]);
    const FunctionHandle fn(&ev, reduction.handle, reduction.kept);
    for (std::size_t c = 0; c < groups.size(); ++c) {
        if (stoppedAccumulating(static_cast<long long>(c), failure))
            return false;
        const std::vector<double>& group = groups[c];
        double v = reduction.fill;
        QString error;
        if (!group.empty() && reduction.kind != Reduction::Handle)
            v = reduceNamed(reduction.kind, group);
        else if (!group.empty()
                 && !fn.evaluateScalar(QList<double>(group.begin(), group.end()), &v, &error)) {
            *failure = makeResult(ComputationError, error);
            return false;
        }
        out->eigen()(Eigen::Index(c)) = v;
    }
    return true;
}


// The sum reduction read and written in place: the subscripts' checks and
// largest values in one pass, each value added to its cell in a second, in
// the order the subscripts come (as the general way adds them). The same
// refusals in the same order as the general way.
Result sumsInPlace(const Result& subs, const Result& vals, const Result* size, double fill)
{
    Result failure;
    NumericOperand s;
    if (!readNumbers(subs, QT_TRANSLATE_NOOP("AccumulationBuiltins", "subs参数必须是数值"), &s, &failure))
        return failure;
    const NVRMatrixDouble& sm = s.values();
    if (sm.cols() != 1 && sm.cols() != 2 && sm.rows() > 0)
        return makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "当前实现仅支持1维或2维索引"));
    const bool twoD = sm.cols() == 2;
    const long long n = sm.rows();
    const double* sub = std::as_const(sm).eigen().data();
    // Subscripts are whole numbers: a fraction is refused, never truncated.
    // One pass checks them and finds each column's smallest and largest,
    // over the cores: each stretch's answers are exact, so their
    // combination is what one core finds.
    bool whole = true;
    double top[2] = {0.0, 0.0};
    double bottom[2] = {1.0, 1.0};
    std::mutex merging;
    for (int c = 0; c < (twoD ? 2 : 1); ++c) {
        const double* column = sub + c * n;
        try {
            ParallelElements::run(n, ParallelElements::kExpensiveFrom * 16, kAccumulationPollStride,
                                  [&](long long begin, long long end) {
                                      bool stretchWhole = true;
                                      double stretchTop = 0.0;
                                      double stretchBottom = 1.0;
                                      for (long long k = begin; k < end; ++k) {
                                          const double x = column[k];
                                          stretchWhole &= isWhole(x);
                                          stretchTop = stretchTop < x ? x : stretchTop;
                                          stretchBottom = stretchBottom > x ? x : stretchBottom;
                                      }
                                      const std::lock_guard<std::mutex> hold(merging);
                                      whole = whole && stretchWhole;
                                      top[c] = std::max(top[c], stretchTop);
                                      bottom[c] = std::min(bottom[c], stretchBottom);
                                  });
        } catch (const InterruptPoll::Stopped&) {
            return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
        }
    }
    if (!whole)
        return makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "subs必须是整数"));
    if (n == 0)
        return matrixResult(NVRMatrixDouble(0, 0));
    // The largest subscript that reads as one (those past int read as none).
    long long largest[2] = {0, 0};
    for (int c = 0; c < (twoD ? 2 : 1); ++c) {
        if (top[c] <= INT_MAX) {
            largest[c] = static_cast<long long>(top[c]);
            continue;
        }
        for (long long k = 0; k < n; ++k)
            largest[c] = std::max<long long>(largest[c], wholeSubscript(sub[c * n + k]));
    }
    NumericOperand v;
    if (!readNumbers(vals, QT_TRANSLATE_NOOP("AccumulationBuiltins", "vals参数必须是数值"), &v, &failure))
        return failure;
    const long long count = static_cast<long long>(v.values().rows()) * v.values().cols();
    if (count != 1 && count != n)
        return makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "subs和vals必须具有相同的长度"));
    const double* value = std::as_const(v.values()).eigen().data();
    long long rows = 0, cols = 0;
    if (!outputSize(twoD, largest[0], largest[1], size, &rows, &cols, &failure))
        return failure;
    if (!MatrixArguments::checkSize(double(rows), double(cols), &failure))
        return failure;
    NVRMatrixDouble out(static_cast<int>(rows), static_cast<int>(cols));
    double* cells = out.eigen().data();
    std::vector<unsigned char> reached(fill != 0.0 ? std::size_t(rows * cols) : 0, 0);
    const long long step = count == 1 ? 0 : 1;
    for (long long begin = 0; begin < n; begin += kAccumulationPollStride) {
        if (stoppedAccumulating(0, &failure))
            return failure;
        const long long end = std::min(n, begin + kAccumulationPollStride);
        // One dimension alone: the subscript is its cell, checked as a double;
        // the cells reached are only marked when a fill value needs them.
        if (!twoD) {
            const double last = double(rows);
            bool inside = true;
            if (reached.empty() && bottom[0] >= 1.0 && top[0] <= last) {
                // Every subscript is known to be a cell: no test per value.
                for (long long k = begin; k < end; ++k)
                    cells[static_cast<long long>(sub[k]) - 1] += value[k * step];
            } else if (reached.empty()) {
                for (long long k = begin; k < end && inside; ++k) {
                    const double r = sub[k];
                    inside = r >= 1.0 && r <= last;
                    if (inside)
                        cells[static_cast<long long>(r) - 1] += value[k * step];
                }
            } else {
                for (long long k = begin; k < end && inside; ++k) {
                    const double r = sub[k];
                    inside = r >= 1.0 && r <= last;
                    if (inside) {
                        cells[static_cast<long long>(r) - 1] += value[k * step];
                        reached[std::size_t(r) - 1] = 1;
                    }
                }
            }
            if (!inside)
                return makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "索引超出累积数组长度"));
            continue;
        }
        for (long long k = begin; k < end; ++k) {
            const long long r = wholeSubscript(sub[k]);
            const long long c = twoD ? wholeSubscript(sub[n + k]) : 1;
            if (r < 1 || r > rows || c < 1 || c > cols)
                return makeResult(ArgumentError, twoD ? QCoreApplication::translate("AccumulationBuiltins", "索引超出累积数组尺寸")
                                                      : QCoreApplication::translate("AccumulationBuiltins", "索引超出累积数组长度"));
            const long long cell = (c - 1) * rows + (r - 1);
            cells[cell] += value[k * step];
            if (fill != 0.0)
                reached[std::size_t(cell)] = 1;
        }
    }
    if (fill != 0.0)
        for (long long k = 0; k < rows * cols; ++k) {
            if (stoppedAccumulating(k, &failure))
                return failure;
            if (!reached[std::size_t(k)])
                cells[k] = fill;
        }
    return matrixResult(std::move(out));
}

}  // namespace

Result AccumulationBuiltins::evaluateAccumarray(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 2 || args.size() > 5)
        return makeResult(ArgumentError, QCoreApplication::translate("AccumulationBuiltins", "accumarray函数需要2~5个参数: accumarray(subs, vals, size, fun, fillval)"));
    const Result& subs = args.value(0);
    const Result& vals = args.value(1);
    const Result* size = args.size() >= 3 ? &args.value(2) : nullptr;
    Result failure;
    Reduction reduction;
    if (!readReductionArguments(args, &reduction, &failure))
        return failure;
    if (reduction.kind == Reduction::Sum)
        return sumsInPlace(subs, vals, size && !isEmptyValue(*size) ? size : nullptr, reduction.fill);
    Layout layout;
    if (!readSubscripts(subs, &layout, &failure))
        return failure;
    const std::size_t n = layout.rows.size();
    if (n == 0)
        return matrixResult(NVRMatrixDouble(0, 0));
    std::vector<double> values;
    if (!readValues(vals, n, &values, &failure))
        return failure;
    // An empty size is the size the subscripts reach.
    const bool sized = size && !isEmptyValue(*size);
    long long rows = 0, cols = 0;
    if (!outputSize(layout.twoD, largestOf(layout.rows), layout.twoD ? largestOf(layout.cols) : 0,
                    sized ? size : nullptr, &rows, &cols, &failure))
        return failure;
    if (!MatrixArguments::checkSize(double(rows), double(cols), &failure))
        return failure;
    NVRMatrixDouble out(static_cast<int>(rows), static_cast<int>(cols));
    std::vector<long long> cellOf(n);
    for (std::size_t k = 0; k < n; ++k) {
        if (stoppedAccumulating(static_cast<long long>(k), &failure))
            return failure;
        const long long r = layout.rows[k];
        const long long c = layout.twoD ? layout.cols[k] : 1;
        if (r < 1 || r > rows || c < 1 || c > cols)
            return makeResult(ArgumentError, layout.twoD ? QCoreApplication::translate("AccumulationBuiltins", "索引超出累积数组尺寸")
                                                         : QCoreApplication::translate("AccumulationBuiltins", "索引超出累积数组长度"));
        cellOf[k] = (c - 1) * rows + (r - 1);
    }
    if (!reduceGroups(ev, reduction, cellOf, values, &out, &failure))
        return failure;
    return matrixResult(std::move(out));
}

void AccumulationBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("accumarray"), &evaluateAccumarray);
}
