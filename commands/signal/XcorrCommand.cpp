/*
 * Computes the correlation sequence of one vector with itself or of two vectors, over a symmetric
 * range of lags. run() splits the line, checks the argument count and gives compute() a resolver
 * that turns argument texts into matrices. compute() sorts out which argument is which, pads the
 * vectors to one length and leaves the sums to correlate(). Wrong shapes come back as false with a
 * reason, while a bad maxlag is thrown, so a caller of compute() has to handle both.
 */
#include "commands/signal/XcorrCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/signal/BuiltinCall.h"
#include "commands/signal/SignalCommandTexts.h"
#include "commands/signal/SnippetAnswer.h"
#include "commands/signal/SnippetArguments.h"
#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <cmath>
#include <numeric>
#include <stdexcept>
#include <QCoreApplication>

namespace {

// A 1x1 matrix passes as a vector of length one; an empty or truly two-dimensional matrix fails
// and leaves *out as it was.
bool vectorOf(const NVRMatrixDouble& m, std::vector<double>* out)
{
    if (m.rows() == 0 || m.cols() == 0 || (m.rows() != 1 && m.cols() != 1))
        return false;
    *out = m.toStdVector();
    return true;
}

// The vector must not be empty, since the sum is divided by its length; compute() gets here only
// with vectors that vectorOf() accepted.
void removeMean(std::vector<double>& v)
{
    const double mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    for (double& x : v)
        x -= mean;
}

// Quotes are dropped and case is ignored, so 'Coeff' and coeff mean the same. *scale is written
// only on a match, which lets the caller keep its default.
bool scaleOf(const QString& text, XcorrCommand::Scale* scale)
{
    const QString word = text.trimmed().remove(QLatin1Char('\'')).remove(QLatin1Char('"')).toLower();
    if (word == QLatin1String("none"))
        *scale = XcorrCommand::Scale::None;
    else if (word == QLatin1String("biased"))
        *scale = XcorrCommand::Scale::Biased;
    else if (word == QLatin1String("unbiased"))
        *scale = XcorrCommand::Scale::Unbiased;
    else if (word == QLatin1String("coeff"))
        *scale = XcorrCommand::Scale::Coeff;
    else
        return false;
    return true;
}

} // namespace

XcorrCommand::XcorrCommand(const QString& name)
    : StatisticalAnalysisCommand(name, SignalCommandTexts::description(name))
{
}

bool XcorrCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty() && args.size() <= 4;
}

// The checks run before the cast, so the double is known to fit an int. With the upper limit of
// 1e8, the 2 * maxLag + 1 lags in correlate() still fit as well: 200000001 at most.
int XcorrCommand::parseMaxLag(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument(QCoreApplication::translate("XcorrCommand", "maxlag 必须是有限实数").toStdString());
    const double r = std::round(value);
    if (std::fabs(r - value) > 1e-9)
        throw std::invalid_argument(QCoreApplication::translate("XcorrCommand", "maxlag 必须是整数").toStdString());
    if (r < 0)
        throw std::invalid_argument(QCoreApplication::translate("XcorrCommand", "maxlag 必须是非负整数").toStdString());
    if (r > 1e8)
        throw std::invalid_argument(QCoreApplication::translate("XcorrCommand", "maxlag 太大").toStdString());
    return static_cast<int>(r);
}

// The length is read from x alone, so y must be at least as long; compute() ensures this by
// padding. For x = y = {1, 2, 3} and maxLag 1 the plain sums are 8, 14, 8: at lag 1, 2*1 + 3*2 =
// 8.
std::vector<double> XcorrCommand::correlate(const std::vector<double>& x, const std::vector<double>& y,
                                            int maxLag, Scale scale)
{
    const int n = static_cast<int>(x.size());
    std::vector<double> out;
    out.reserve(static_cast<size_t>(2 * maxLag + 1));
    for (int lag = -maxLag; lag <= maxLag; ++lag) {
        double sum = 0.0;
        // A negative lag starts k at -lag so that k + lag never drops below 0. From |lag| = n on
        // the loop has no turns and the sum stays 0.
        for (int k = std::max(0, -lag); k < n && k + lag < n; ++k)
            sum += x[static_cast<size_t>(k + lag)] * y[static_cast<size_t>(k)];
        if (scale == Scale::Biased)
            sum /= n;
        else if (scale == Scale::Unbiased)
            sum = n - std::abs(lag) > 0 ? sum / (n - std::abs(lag)) : 0.0;
        out.push_back(sum);
    }
    // Dividing by the root of both energies makes lag 0 of a nonzero vector with itself equal 1.
    // If either vector is all zeros, the norm is 0 and the whole sequence becomes NaN.
    if (scale == Scale::Coeff) {
        const double xx = std::inner_product(x.begin(), x.end(), x.begin(), 0.0);
        const double yy = std::inner_product(y.begin(), y.end(), y.begin(), 0.0);
        const double norm = std::sqrt(xx * yy);
        for (double& v : out)
            v = norm > 0 ? v / norm : std::nan("");
    }
    return out;
}

bool XcorrCommand::compute(const QString& name, QStringList args, const Resolver& resolve,
                           NVRMatrixDouble* sequence, NVRMatrixDouble* lags, QString* error)
{
    Scale scale = Scale::None;
    // The scale word is taken off first, so the positions below count only vectors and maxlag. The
    // first argument is never tried as a scale.
    if (args.size() > 1 && scaleOf(args.last(), &scale))
        args.removeLast();
    std::vector<double> x;
    const NVRMatrixDouble xm = resolve(args.at(0));
    if (!vectorOf(xm, &x)) {
        *error = QCoreApplication::translate("XcorrCommand", "第一个参数必须是一维向量");
        return false;
    }
    std::vector<double> y = x;
    // -1 marks "no maxlag given"; parseMaxLag() refuses negative numbers, so no argument can
    // produce it.
    int maxLag = -1;
    int next = 1;
    if (args.size() > 1) {
        const NVRMatrixDouble second = resolve(args.at(1));
        // A single value is maxlag only when it is the last argument left: xcorr(x, 5) asks for
        // lags up to 5, but in xcorr(x, 5, 2) the 5 is a second vector of length one and 2 is
        // maxlag.
        if (second.rows() * second.cols() == 1 && args.size() == 2) {
            maxLag = parseMaxLag(second(0, 0));
        } else if (!vectorOf(second, &y)) {
            *error = QCoreApplication::translate("XcorrCommand", "第二个参数必须是一维向量或标量");
            return false;
        }
        next = 2;
    }
    if (next < args.size()) {
        const NVRMatrixDouble m = resolve(args.at(next));
        if (m.rows() * m.cols() != 1)
            throw std::invalid_argument(QCoreApplication::translate("XcorrCommand", "maxlag 必须是标量").toStdString());
        maxLag = parseMaxLag(m(0, 0));
    }
    if (args.size() > 3) {
        *error = QCoreApplication::translate("XcorrCommand", "参数错误");
        return false;
    }
    // The means go before the padding, so the added zeros do not count in them: [1 3] becomes [-1
    // 1] and then, padded to three, [-1 1 0].
    if (name == QLatin1String("xcov")) {
        removeMean(x);
        removeMean(y);
    }
    const size_t n = std::max(x.size(), y.size());
    x.resize(n, 0.0);
    y.resize(n, 0.0);
    if (maxLag < 0)
        maxLag = static_cast<int>(n) - 1;
    // The result has 2 * maxLag + 1 values. It is a row when x is a row or a scalar, and a column
    // otherwise.
    const std::vector<double> c = correlate(x, y, maxLag, scale);
    *sequence = NVRMatrixDouble(xm.rows() == 1 ? 1 : static_cast<int>(c.size()),
                                xm.rows() == 1 ? static_cast<int>(c.size()) : 1, 0.0);
    *lags = NVRMatrixDouble(1, static_cast<int>(c.size()), 0.0);
    for (int i = 0; i < static_cast<int>(c.size()); ++i) {
        // One dimension is 1, so the position in storage equals the position in the sequence for a
        // row and a column alike.
        sequence->eigen().data()[i] = c[static_cast<size_t>(i)];
        (*lags)(0, i) = i - maxLag;
    }
    return true;
}

bool XcorrCommand::run(const QString& line, ConsoleOutput* console)
{
    QStringList args = SnippetArguments::split(line, getName());
    if (reportSyntaxError(args, console))
        return false;
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("XcorrCommand", "参数错误"), console);
        outputText(getUsage(), console);
        return false;
    }
    // The second placeholder is filled with a literal %1, so the command name is already in the
    // wording and one placeholder stays open.
    const FailureScope wording(this, QCoreApplication::translate("XcorrCommand", "%1 计算失败: %2").arg(getName(), QStringLiteral("%1")));
    NVRMatrixDouble sequence;
    NVRMatrixDouble lags;
    QString error;
    const Resolver resolve = [&](const QString& text) { return resolveMatrixVariable(text, console); };
    if (!compute(getName(), args, resolve, &sequence, &lags, &error)) {
        reportError(error, console);
        return false;
    }
    EvaluationResult r = makeResult(Success, QString());
    r.setValue(QVariant::fromValue(sequence));
    r.valueType = MatrixType;
    // The lags are the second output of [r, lags] = xcorr(...) only.
    BuiltinCall::show(r, console);
    return true;
}
