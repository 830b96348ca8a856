#include "builtins/signal/WindowBuiltins.h"

#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/InterruptPoll.h"
#include "core/LogicalValues.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"
#include "core/VariantValues.h"

#include <cmath>
#include <QCoreApplication>

using Result = WindowBuiltins::Result;

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Longest window or transform built here.
constexpr int kMaxLength = 10000000;

// a0 - a1 cos(2 pi k / M) + a2 cos(4 pi k / M), M = N - 1 (N when periodic).
// A symmetric window computes its first half and mirrors it (so it is
// exactly symmetric); a long one is computed over the cores.
std::vector<double> cosineWindow(int n, bool periodic, double a0, double a1, double a2)
{
    std::vector<double> w(std::size_t(std::max(n, 0)), 1.0);
    if (n <= 1)
        return w;
    const double m = periodic ? n : n - 1;
    const long long computed = periodic ? n : (n + 1) / 2;
    ParallelElements::run(computed, ParallelElements::kExpensiveFrom, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k) {
            const double x = kTwoPi * double(k) / m;
            // With a2 zero the second term is an exact zero: not computed.
            w[std::size_t(k)] = a2 == 0.0 ? a0 - a1 * std::cos(x)
                                          : a0 - a1 * std::cos(x) + a2 * std::cos(2 * kTwoPi * double(k) / m);
        }
    });
    if (!periodic)
        for (int k = 0; k < n / 2; ++k)
            w[std::size_t(n - 1 - k)] = w[std::size_t(k)];
    return w;
}

// The window's length: a whole number, 0 or [] making the empty window; a
// logical or a text is no length.
bool readLength(const EvaluationResult& value, int* n)
{
    if (LogicalValues::isLogical(value.value) || CompactText::isText(value.value))
        return false;
    NVRMatrixDouble m;
    if (VariantValues::toMatrix(value.value, &m) && m.isEmpty()) {
        *n = 0;
        return true;
    }
    double x = 0.0;
    Result failure;
    return StatisticsData::readNumber(value, QString(), &x, &failure) && isNearInteger(x, n, 0.0) && *n >= 0
           && *n <= kMaxLength;
}

Result window(const CallArguments& args, const char* rawName,
              std::vector<double> (*make)(int, bool))
{
    const QString name = QString::fromLatin1(rawName);
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("WindowBuiltins", "%1函数需要一个参数 [N]").arg(name));
    const QString message = QCoreApplication::translate("WindowBuiltins", "%1函数的参数N必须是正整数").arg(name);
    int n = 0;
    if (!readLength(args.value(0), &n))
        return makeResult(ArgumentError, message);
    bool periodic = false;
    if (args.size() == 2) {
        const QString flag = args.textOf(1).toLower();
        if (flag != QLatin1String("periodic") && flag != QLatin1String("symmetric"))
            return makeResult(ArgumentError, QCoreApplication::translate("WindowBuiltins", "%1的第二个参数必须是'symmetric'或'periodic'").arg(name));
        periodic = flag == QLatin1String("periodic");
    }
    const std::vector<double> w = make(n, periodic);
    NVRMatrixDouble column(n, 1);
    std::copy(w.begin(), w.end(), column.eigen().data());
    return StatisticsData::valueResult(std::move(column));
}

}  // namespace

std::vector<double> WindowBuiltins::hamming(int n, bool periodic)
{
    return cosineWindow(n, periodic, 0.54, 0.46, 0.0);
}

std::vector<double> WindowBuiltins::hann(int n, bool periodic)
{
    return cosineWindow(n, periodic, 0.5, 0.5, 0.0);
}

std::vector<double> WindowBuiltins::blackman(int n, bool periodic)
{
    return cosineWindow(n, periodic, 0.42, 0.5, 0.08);
}

Result WindowBuiltins::evaluateHamming(NVRExpressionEvaluator&, const Args& args)
{
    return window(args, "hamming", &hamming);
}

Result WindowBuiltins::evaluateHann(NVRExpressionEvaluator&, const Args& args)
{
    return window(args, "hann", &hann);
}

Result WindowBuiltins::evaluateBlackman(NVRExpressionEvaluator&, const Args& args)
{
    return window(args, "blackman", &blackman);
}
