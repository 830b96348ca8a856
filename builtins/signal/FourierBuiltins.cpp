#include "builtins/signal/FourierBuiltins.h"

#include "builtins/signal/SpectralMath.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplex.h"
#include "core/NVRExpressionEvaluator.h"

#include <cmath>
#include <QCoreApplication>

using Result = FourierBuiltins::Result;
using Args = FourierBuiltins::Args;

namespace {

Result transform(NVRExpressionEvaluator& ev, const Args& args, bool inverse)
{
    const QString name = inverse ? QStringLiteral("ifft") : QStringLiteral("fft");
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("FourierBuiltins", "%1函数需要至少一个参数").arg(name));
    NVRMatrixDouble x;
    Result failure;
    if (!StatisticsData::readData(ev, args.at(0), QCoreApplication::translate("FourierBuiltins", "%1的输入必须是数值或矩阵").arg(name), &x, &failure))
        return failure;
    int dim = StatisticsData::firstNonSingleton(x);
    if (args.size() == 3 && !StatisticsData::readDimension(ev, args.at(2), QCoreApplication::translate("FourierBuiltins", "%1维度参数必须是1或2").arg(name), &dim, &failure))
        return failure;
    if (dim > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("FourierBuiltins", "%1维度参数必须是1或2").arg(name));
    int n = StatisticsData::sliceLength(x, dim);
    if (args.size() >= 2 && args.at(1).trimmed() != QLatin1String("[]")) {
        double length = 0.0;
        const QString message = QCoreApplication::translate("FourierBuiltins", "%1的长度参数必须是正整数").arg(name);
        if (!StatisticsData::readNumber(ev, args.at(1), message, &length, &failure) || !isNearInteger(length, &n, 0.0)
            || n < 1 || n > 10000000)
            return makeResult(ArgumentError, message);
    }
    try {
        const int slices = StatisticsData::sliceCount(x, dim);
        NVRMatrixDouble re = dim == 1 ? NVRMatrixDouble(n, x.cols()) : NVRMatrixDouble(x.rows(), n);
        NVRMatrixDouble im = re;
        double largestImaginary = 0.0;
        double largestReal = 0.0;
        for (int s = 0; s < slices; ++s) {
            const StatisticsData::Slice v = StatisticsData::slice(x, dim, s);
            SpectralMath::Spectrum c(v.begin(), v.end());
            const SpectralMath::Spectrum y = SpectralMath::dft(c, n, inverse);
            StatisticsData::Slice real(y.size());
            StatisticsData::Slice imag(y.size());
            for (std::size_t k = 0; k < y.size(); ++k) {
                real[k] = y[k].real();
                imag[k] = y[k].imag();
                largestImaginary = std::max(largestImaginary, std::abs(imag[k]));
                largestReal = std::max(largestReal, std::abs(real[k]));
            }
            StatisticsData::putSlice(re, dim, s, real);
            StatisticsData::putSlice(im, dim, s, imag);
        }
        if (re.numel() == 1 && largestImaginary != 0.0) {
            Result r;
            r.status = Success;
            r.setValue(QVariant::fromValue(NVRComplex{re(0, 0), im(0, 0)}));
            r.valueType = ComplexType;
            return r;
        }
        Result r = StatisticsData::valueResult(std::move(re));
        // Rounding leaves tiny imaginary parts on conjugate-symmetric data.
        if (largestImaginary > 1e-12 * std::max(largestReal, 1.0))
            r.errorMessage = FourierBuiltins::droppedImaginaryWarning();
        return r;
    } catch (const std::exception& e) {
        return StatisticsData::caught(QCoreApplication::translate("FourierBuiltins", "%1计算错误: %2").arg(name.toUpper()), e);
    }
}

Result shift(NVRExpressionEvaluator& ev, const Args& args, bool inverse)
{
    const QString name = inverse ? QStringLiteral("ifftshift") : QStringLiteral("fftshift");
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("FourierBuiltins", "%1函数需要至少一个参数").arg(name));
    NVRMatrixDouble x;
    Result failure;
    if (!StatisticsData::readData(ev, args.at(0), QCoreApplication::translate("FourierBuiltins", "%1的输入必须是数值或矩阵").arg(name), &x, &failure))
        return failure;
    std::vector<int> dims;
    if (args.size() == 2) {
        int d = 0;
        if (!StatisticsData::readDimension(ev, args.at(1), QCoreApplication::translate("FourierBuiltins", "%1维度参数必须是1或2").arg(name), &d, &failure))
            return failure;
        dims.push_back(d);
    } else {
        dims = {1, 2};
    }
    for (int dim : dims) {
        if (dim > 2)
            continue;
        const int n = StatisticsData::sliceLength(x, dim);
        // fftshift moves the zero bin to the middle: a rotation by floor(n/2).
        const int by = inverse ? n - n / 2 : n / 2;
        x = StatisticsData::transform(x, dim, [n, by](const StatisticsData::Slice& v) {
            StatisticsData::Slice out(v.size());
            for (int k = 0; k < n; ++k)
                out[std::size_t((k + by) % n)] = v[std::size_t(k)];
            return out;
        });
    }
    return StatisticsData::valueResult(std::move(x));
}

}  // namespace

QString FourierBuiltins::droppedImaginaryWarning()
{
    return QCoreApplication::translate("FourierBuiltins", "警告: 结果是复数矩阵，已丢弃虚部，只返回实部");
}

Result FourierBuiltins::evaluateFft(NVRExpressionEvaluator& ev, const Args& args)
{
    return transform(ev, args, false);
}

Result FourierBuiltins::evaluateIfft(NVRExpressionEvaluator& ev, const Args& args)
{
    return transform(ev, args, true);
}

Result FourierBuiltins::evaluateFftshift(NVRExpressionEvaluator& ev, const Args& args)
{
    return shift(ev, args, false);
}

Result FourierBuiltins::evaluateIfftshift(NVRExpressionEvaluator& ev, const Args& args)
{
    return shift(ev, args, true);
}
