/*
 * Computes the running trapezoid integral of a matrix along one dimension. The command resolves
 * its arguments, decides which of them are X, Y and the dimension, and turns X into either one
 * spacing or a list of gaps. integrate then walks the data slice by slice, and its result is
 * printed unless the user interrupts.
 */
#include "commands/numerics/CumtrapzCommand.h"

#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>
#include <QCoreApplication>

namespace {

bool isScalar(const NVRMatrixDouble& m)
{
    return m.rows() == 1 && m.cols() == 1;
}

// The running trapezoid sums of y along axis (0: down each column), spaced
// by dx or by steps; false when the user interrupts.
bool integrate(const NVRMatrixDouble& y, int axis, double dx, const std::vector<double>& steps,
               NVRMatrixDouble* out)
{
    const int rows = y.rows();
    const int cols = y.cols();
    *out = NVRMatrixDouble(rows, cols, 0.0);
    const double* in = y.eigen().data();
    double* to = out->eigen().data();
    const int length = axis == 0 ? rows : cols;
    const int count = axis == 0 ? cols : rows;
    // Element k of slice s sits at s * sliceStride + k * stride.
    const std::ptrdiff_t stride = axis == 0 ? 1 : rows;
    // Both strides rely on column-major storage. For a 3 x 2 matrix along axis 1, stride is 3 and
    // sliceStride is 1, so slice 1 reads offsets 1 and 4.
    const std::ptrdiff_t sliceStride = axis == 0 ? rows : 1;
    // Counted across all slices and not restarted for each, so the interrupt poll also advances
    // through many short ones.
    long long done = 0;
    for (int s = 0; s < count; ++s) {
        const double* a = in + s * sliceStride;
        double* b = to + s * sliceStride;
        double sum = 0.0;
        // Element 0 keeps the 0.0 it was filled with, because no area lies before the first
        // sample.
        for (int k = 1; k < length; ++k, ++done) {
            if (InterruptPoll::requestedEvery(done))
                return false;
            // Entry k - 1 is the gap between samples k - 1 and k. With spacing 1, the samples 0 1
            // 4 give 0, 0.5 and 3.
            const double h = steps.empty() ? dx : steps[std::size_t(k - 1)];
            sum += h * (a[k * stride] + a[(k - 1) * stride]) / 2.0;
            b[k * stride] = sum;
        }
    }
    return true;
}

} // namespace

CumtrapzCommand::CumtrapzCommand() : NumericsCommand(QStringLiteral("cumtrapz"), QCoreApplication::translate("CumtrapzCommand", "累计梯形积分")) {}

bool CumtrapzCommand::validateArgs(const QStringList&) const
{
    // Accepts everything because run makes the checks itself, with a specific message for each
    // case.
    return true;
}

QString CumtrapzCommand::getUsage() const
{
    return QCoreApplication::translate("CumtrapzCommand", "cumtrapz(Y) 或 cumtrapz(X, Y) 或 cumtrapz(..., dim) - 累计梯形积分\n示例: cumtrapz([0,1,4,9,16])");
}

bool CumtrapzCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (reportSyntaxError(args, console))
        return false;
    if (args.isEmpty()) {
        reportError(QCoreApplication::translate("CumtrapzCommand", "cumtrapz 需要至少一个参数"), console);
        printUsage(console);
        return false;
    }
    QList<NVRMatrixDouble> values;
    {
        const FailureScope wording(this, QCoreApplication::translate("CumtrapzCommand", "cumtrapz 执行失败: %1"));
        for (const QString& a : args.mid(0, 3))
            values << resolveMatrixVariable(a, console);
    }
    // The language's forms: a scalar second argument of two is the
    // dimension, otherwise the first of two is X.
    NVRMatrixDouble x;
    NVRMatrixDouble y = values.first();
    bool hasX = false;
    bool hasDim = false;
    double dim = 0;
    // In cumtrapz([1 4 9], 1) the 1 is the dimension. Two scalars, or a scalar before a vector, go
    // to the next branch as X and Y.
    if (values.size() == 2 && isScalar(values.at(1)) && !isScalar(values.at(0))) {
        hasDim = true;
        dim = values.at(1)(0, 0);
    } else if (values.size() >= 2) {
        x = values.at(0);
        y = values.at(1);
        hasX = true;
        if (values.size() == 3) {
            if (!isScalar(values.at(2))) {
                reportError(QCoreApplication::translate("CumtrapzCommand", "维度参数必须是 1 或 2"), console);
                return false;
            }
            hasDim = true;
            dim = values.at(2)(0, 0);
        }
    }
    // The default for a row of several elements is along the row; everything else is summed down
    // the columns, so 1 x 5 gives axis 1 and 3 x 4 gives axis 0.
    int axis = y.rows() == 1 && y.cols() > 1 ? 1 : 0;
    if (hasDim) {
        // Rounded before the test, so 1.2 counts as 1. NaN equals neither value and is refused.
        const double d = std::round(dim);
        if (d != 1 && d != 2) {
            reportError(QCoreApplication::translate("CumtrapzCommand", "维度参数必须是 1 或 2"), console);
            return false;
        }
        axis = static_cast<int>(d) - 1;
    }
    std::vector<double> steps;
    if (hasX && !isScalar(x)) {
        const int needed = axis == 0 ? y.rows() : y.cols();
        // X needs one point per sample along the axis, as a row or a column: a 3 x 2 Y summed down
        // its columns needs 3 points.
        if ((x.rows() != 1 && x.cols() != 1) || x.rows() * x.cols() != needed) {
            reportError(QCoreApplication::translate("CumtrapzCommand", "自变量长度必须与数据尺寸匹配"), console);
            return false;
        }
        // A vector lies contiguous in either orientation, so a plain index works. The points 0 1 3
        // give the steps 1 and 2, one fewer than the points.
        const double* xs = std::as_const(x).eigen().data();
        for (int k = 1; k < needed; ++k)
            steps.push_back(xs[k] - xs[k - 1]);
    }
    // Matters only while steps is empty: a scalar X is the spacing itself, and without X the
    // samples are 1 apart.
    const double dx = hasX && isScalar(x) ? x(0, 0) : 1.0;
    NVRMatrixDouble out;
    // False means an interrupt, so the partly filled result is dropped and not printed.
    if (!integrate(y, axis, dx, steps, &out)) {
        reportError(NVRExpressionEvaluator::interruptedMessage(), console);
        return false;
    }
    outputMatrix(out, console);
    return true;
}
