#include "builtins/linalg/StructureBuiltins.h"

#include "builtins/linalg/LinalgArguments.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/LogicalValues.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <mutex>

using Result = StructureBuiltins::Result;

namespace {

constexpr double kTriangularTol = 1e-12;
constexpr double kSymmetricTol = 1e-10;

QString tr(const char* text) { return QCoreApplication::translate("StructureBuiltins", text); }

Result truth(bool b) { return LogicalValues::scalar(b); }

// The absolute value of a tolerance argument, or the default.
bool readTolerance(const CallArguments& args, int index, double fallback, double* tol, Result* failure)
{
    bool ok = true;
    QString error;
    const double t = args.optionalScalar(index, fallback, &ok, &error);
    if (!ok) {
        *failure = makeResult(ArgumentError, error);
        return false;
    }
    *tol = std::abs(t);
    return true;
}

// The frame of the triangular and diagonal tests: 1 or 2 arguments, a
// matrix, a tolerance; `offending(i, j)` names the entries that must vanish.
template <typename Offending>
Result triangularTest(const CallArguments& args, const char* name, bool squareOnly,
                      Offending offending)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr(qPrintable(QCoreApplication::translate("StructureBuiltins", "%1函数需要1或2个参数").arg(name))));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr(qPrintable(QCoreApplication::translate("StructureBuiltins", "%1函数需要矩阵参数").arg(name))),
                                     &a, &failure))
        return failure;
    double tol = kTriangularTol;
    if (!readTolerance(args, 1, kTriangularTol, &tol, &failure))
        return failure;
    if (squareOnly && !a.isSquare())
        return truth(false);
    // Down the columns, as the values lie, polling Ctrl+C between them.
    const Eigen::MatrixXd& m = std::as_const(a).eigen();
    long long work = 0;
    for (Eigen::Index j = 0; j < m.cols(); ++j) {
        if (InterruptPoll::requestedAfter(&work, m.rows()))
            return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
        for (Eigen::Index i = 0; i < m.rows(); ++i)
            if (offending(int(i), int(j)) && std::abs(m(i, j)) > tol)
                return truth(false);
    }
    return truth(true);
}

// Elements from which a pass goes over the cores.
constexpr long long kParallelFrom = 1 << 17;
// A tile's side: a tile and its mirror stay in cache while compared.
constexpr Eigen::Index kTile = 32;

// All at once when small, else from the first unit.
long long parallelFrom(const NVRMatrixDouble& a)
{
    return static_cast<long long>(a.rows()) * a.cols() >= kParallelFrom ? 0 : LLONG_MAX;
}

// A square matrix's largest |entry| and largest |A - A'| (|A + A'| for
// skew); a pair that is equal (opposite) counts 0, so entries of Inf
// mirrored alike do too, and a NaN makes the asymmetry NaN.
struct Symmetry {
    double largest = 0.0;
    double asymmetry = 0.0;
};

// Over tile bands of columns in parallel, each tile below the diagonal
// against its mirror above; Ctrl+C polled between bands.
Symmetry symmetryOf(const NVRMatrixDouble& a, bool skew)
{
    const Eigen::Index n = a.rows();
    const double* m = a.eigen().data();
    const long long bands = (n + kTile - 1) / kTile;
    Symmetry total;
    bool nan = false;
    std::mutex lock;
    ParallelElements::run(bands, parallelFrom(a), 4, [&](long long from, long long to) {
        double largest = 0.0, worst = 0.0;
        bool sawNaN = false;
        for (Eigen::Index jb = Eigen::Index(from) * kTile; jb < std::min<Eigen::Index>(Eigen::Index(to) * kTile, n); jb += kTile) {
            const Eigen::Index je = std::min(jb + kTile, n);
            for (Eigen::Index ib = jb; ib < n; ib += kTile) {
                const Eigen::Index ie = std::min(ib + kTile, n);
                for (Eigen::Index j = jb; j < je; ++j)
                    for (Eigen::Index i = std::max(ib, j); i < ie; ++i) {
                        const double x = m[i + j * n], y = m[j + i * n];
                        largest = std::max(largest, std::max(std::abs(x), std::abs(y)));
                        const double d = skew ? (x == -y ? 0.0 : std::abs(x + y)) : (x == y ? 0.0 : std::abs(x - y));
                        sawNaN = sawNaN || std::isnan(d);
                        worst = std::max(worst, d);
                    }
            }
        }
        std::lock_guard<std::mutex> guard(lock);
        total.largest = std::max(total.largest, largest);
        total.asymmetry = std::max(total.asymmetry, worst);
        nan = nan || sawNaN;
    });
    if (nan)
        total.asymmetry = std::numeric_limits<double>::quiet_NaN();
    return total;
}

}  // namespace

// Each column from its ends inward: below the diagonal from the last row
// up, above it from the first row down, each stopping at its first entry
// above tol or where no farther diagonal is left to find. Over the cores
// a few columns at a time, Ctrl+C polled between them.
std::pair<int, int> StructureBuiltins::countBandwidth(const NVRMatrixDouble& a, double tol)
{
    const Eigen::Index rows = a.rows();
    const double* m = a.eigen().data();
    const auto counts = [tol](double x) { return !(std::abs(x) <= tol); };  // NaN counts
    int lower = 0;
    int upper = 0;
    std::mutex lock;
    const long long columns = std::max<long long>(1, (1 << 16) / std::max<Eigen::Index>(rows, 1));
    ParallelElements::run(a.cols(), parallelFrom(a), columns, [&](long long from, long long to) {
        Eigen::Index low = 0, up = 0;
        for (Eigen::Index j = from; j < to; ++j) {
            const double* col = m + j * rows;
            for (Eigen::Index i = rows - 1; i > j + low; --i)
                if (counts(col[i])) {
                    low = i - j;
                    break;
                }
            for (Eigen::Index i = 0; i < std::min(j - up, rows); ++i)
                if (counts(col[i])) {
                    up = j - i;
                    break;
                }
        }
        std::lock_guard<std::mutex> guard(lock);
        lower = std::max(lower, int(low));
        upper = std::max(upper, int(up));
    });
    return {lower, upper};
}

// Symmetric (within rounding of its largest entry) and a Cholesky factor exists.
Result StructureBuiltins::evaluateIsposdef(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, tr("isposdef函数需要1个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("isposdef函数需要矩阵参数"), &a, &failure))
        return failure;
    if (!a.isSquare())
        return truth(false);
    const Symmetry s = symmetryOf(a, false);
    if (!(s.asymmetry <= kSymmetricTol * std::max(1.0, s.largest)))
        return truth(false);
    return truth(a.isPositiveDefinite());
}

Result StructureBuiltins::evaluateIsdiag(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    return triangularTest(args, "isdiag", true, [](int i, int j) { return i != j; });
}

Result StructureBuiltins::evaluateIstril(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    return triangularTest(args, "istril", false, [](int i, int j) { return j > i; });
}

Result StructureBuiltins::evaluateIstriu(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    return triangularTest(args, "istriu", false, [](int i, int j) { return i > j; });
}

// issymmetric(A[, 'skew'][, tol]) and issymmetric(A, tol).
Result StructureBuiltins::evaluateIssymmetric(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, tr("issymmetric函数需要1至3个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("issymmetric函数需要矩阵参数"), &a, &failure))
        return failure;
    bool skew = false;
    double tol = kSymmetricTol;
    if (args.size() >= 2) {
        const QString option = LinalgArguments::optionWord(args.value(1));
        if (option == QLatin1String("skew")) {
            skew = true;
            if (!readTolerance(args, 2, kSymmetricTol, &tol, &failure))
                return failure;
        } else if ((!args.isText(1) || !option.isEmpty()) && !readTolerance(args, 1, kSymmetricTol, &tol, &failure)) {
            return failure;
        }
    }
    if (!a.isSquare())
        return truth(false);
    return truth(symmetryOf(a, skew).asymmetry <= tol);
}

// Every value is real, so Hermitian means symmetric.
Result StructureBuiltins::evaluateIshermitian(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    return evaluateIssymmetric(ev, args);
}

Result StructureBuiltins::evaluateIsbanded(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 3 && args.size() != 4)
        return makeResult(ArgumentError, tr("isbanded函数需要3或4个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("isbanded函数需要矩阵参数"), &a, &failure))
        return failure;
    double limits[2] = {0.0, 0.0};
    for (int k = 0; k < 2; ++k) {
        QString error;
        if (!args.scalar(k + 1, &limits[k], &error))
            return makeResult(ArgumentError, error);
    }
    if (limits[0] < 0 || limits[1] < 0)
        return makeResult(ArgumentError, tr("下三角和上三角带宽必须是非负数"));
    const double p = std::round(limits[0]);
    const double q = std::round(limits[1]);
    if (std::abs(p - limits[0]) > 1e-9 || std::abs(q - limits[1]) > 1e-9)
        return makeResult(ArgumentError, tr("isbanded的带宽参数必须是整数"));
    double tol = kTriangularTol;
    if (!readTolerance(args, 3, kTriangularTol, &tol, &failure))
        return failure;
    const std::pair<int, int> band = countBandwidth(a, tol);
    return truth(band.first <= p && band.second <= q);
}

// bandwidth(A[, tol]) shows [lower upper]; two outputs give them apart;
// bandwidth(A, 'lower') and bandwidth(A, 'upper') give one of them.
Result StructureBuiltins::evaluateBandwidth(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("bandwidth函数需要1或2个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("bandwidth函数需要矩阵参数"), &a, &failure))
        return failure;
    const QString option = args.size() == 2 ? LinalgArguments::optionWord(args.value(1)) : QString();
    const bool typed = option == QLatin1String("lower") || option == QLatin1String("upper");
    double tol = kTriangularTol;
    if (!typed && !readTolerance(args, 1, kTriangularTol, &tol, &failure))
        return failure;
    const std::pair<int, int> band = countBandwidth(a, tol);
    if (typed)
        return doubleResult(option == QLatin1String("lower") ? band.first : band.second);
    NVRMatrixDouble both(1, 2);
    both(0, 0) = band.first;
    both(0, 1) = band.second;
    return LinalgArguments::multiOutput(std::move(both), {NVRMatrixDouble(1, 1, band.first),
                                                          NVRMatrixDouble(1, 1, band.second)});
}

void StructureBuiltins::registerAll()
{
    const auto add = [](const char* name, BuiltinTable::Function fn,
                        BuiltinTable::Failure failure = BuiltinTable::Failure()) {
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(name), std::move(fn), std::move(failure));
    };
    add("isposdef", &evaluateIsposdef,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Isposdef计算错误: %1")});
    add("isdiag", &evaluateIsdiag,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "isdiag计算错误: %1")});
    add("istril", &evaluateIstril,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "istril计算错误: %1")});
    add("istriu", &evaluateIstriu,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "istriu计算错误: %1")});
    const BuiltinTable::Failure symmetric("LinalgArguments",
                                          QT_TRANSLATE_NOOP("LinalgArguments", "Issymmetric计算错误: %1"));
    add("issymmetric", &evaluateIssymmetric, symmetric);
    add("ishermitian", &evaluateIshermitian, symmetric);
    add("isbanded", &evaluateIsbanded,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "isbanded计算错误: %1")});
    add("bandwidth", &evaluateBandwidth,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "bandwidth计算错误: %1")});
}
