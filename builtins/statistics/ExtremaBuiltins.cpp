#include "builtins/statistics/ExtremaBuiltins.h"

#include "builtins/statistics/ComplexReductions.h"
#include "builtins/statistics/ExtremaScan.h"
#include "builtins/statistics/ReductionOptions.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/ElementPairing.h"
#include "core/ClassRules.h"
#include "core/Int32Values.h"
#include "core/InterruptPoll.h"
#include "core/LoopFunctions.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCoreApplication>

using Result = ExtremaBuiltins::Result;
using View = StatisticsData::View;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Position of the best non-NaN element (first among equals); 0 for an
// all-NaN slice.
int bestIndex(const View& v, bool largest)
{
    if (v.stride == 1)
        return int(ExtremaScan::bestIndex(v.data, v.n, largest));
    int best = -1;
    for (int k = 0; k < v.n; ++k) {
        const double x = v[k];
        if (std::isnan(x))
            continue;
        if (best < 0 || (largest ? x > v[best] : x < v[best]))
            best = k;
    }
    return best < 0 ? 0 : best;
}

// The value at bestIndex, without looking for its position where the
// value alone says what it is (a zero may be +0 or -0, an infinity may stand
// for an all-NaN slice: those take the position).
double bestValue(const View& v, bool largest)
{
    if (v.stride == 1) {
        const double b = ExtremaScan::bestValue(v.data, v.n, largest);
        if (b != 0.0 && std::isfinite(b))
            return b;
    }
    return v[bestIndex(v, largest)];
}

double pick(double a, double b, bool largest)
{
    if (std::isnan(a))
        return b;
    if (std::isnan(b))
        return a;
    return largest ? std::max(a, b) : std::min(a, b);
}

// Whether the class rules keep the answer of `name` int32.
bool keptInt32(const QString& name, bool anyInt32)
{
    ClassRules::Class kept = ClassRules::Class::Double;
    QString refused;
    return anyInt32 && ClassRules::ofBuiltin(name, {ClassRules::Class::Int32}, &kept, &refused)
           && kept == ClassRules::Class::Int32;
}

// Element by element with implicit expansion of singleton dimensions; with
// 'includenan' a NaN on either side gives NaN.
Result elementwise(const NVRMatrixDouble& a, const NVRMatrixDouble& b, bool largest, bool includeNaN,
                   const QString& name)
{
    const bool int32 = keptInt32(name, a.isInt32() || b.isInt32());
    int rows = 0;
    int cols = 0;
    if (!ElementPairing::pairSize(a.rows(), a.cols(), b.rows(), b.cols(), &rows, &cols))
        return makeResult(ArgumentError, QCoreApplication::translate("ExtremaBuiltins", "%1的两个参数尺寸不兼容").arg(name));
    Eigen::MatrixXd out;
    if (includeNaN)
        ElementPairing::apply(a.eigen(), b.eigen(), rows, cols, &out,
                              [largest](double x, double y) { return std::isnan(x) || std::isnan(y) ? kNaN : pick(x, y, largest); });
    else
        ElementPairing::apply(a.eigen(), b.eigen(), rows, cols, &out, [largest](double x, double y) { return pick(x, y, largest); });
    NVRMatrixDouble picked(std::move(out));
    if (int32)
        Int32Values::mark(&picked);
    return StatisticsData::valueResult(std::move(picked));
}

// With 'includenan' a slice holding NaN answers NaN, at its first NaN.
void includeNaNs(const NVRMatrixDouble& data, int dim, int slices, NVRMatrixDouble* values, NVRMatrixDouble* positions)
{
    long long work = 0;
    for (int s = 0; s < slices; ++s) {
        InterruptPoll::stopAfter(&work, StatisticsData::sliceLength(data, dim));
        const View v = StatisticsData::view(data, dim, s);
        for (int k = 0; k < v.n; ++k) {
            if (!std::isnan(v[k]))
                continue;
            values->eigen().data()[s] = kNaN;
            if (positions)
                positions->eigen().data()[s] = k + 1.0;
            break;
        }
    }
}

// Complex values pair by magnitude, then by phase angle.
Result complexElementwise(const NVRComplexMatrix& a, const NVRComplexMatrix& b, bool largest, const QString& name)
{
    NVRComplexMatrix out;
    if (!ComplexReductions::pick(a, b, largest, &out))
        return makeResult(ArgumentError, QCoreApplication::translate("ExtremaBuiltins", "%1的两个参数尺寸不兼容").arg(name));
    return ComplexReductions::valueResult(out);
}

// The rows of a matrix a column at a time, not each row across the
// columns; `values` (and `positions`, when asked) have the reduced shape.
void alongRows(const NVRMatrixDouble& m, bool largest, NVRMatrixDouble* values, NVRMatrixDouble* positions)
{
    double* at = positions ? positions->eigen().data() : nullptr;
    ExtremaScan::alongRows(m, largest, values->eigen().data(), at);
    for (int i = 0; at && i < m.rows(); ++i)
        at[i] += 1.0;
}

// Each slice's extreme along o.dim; positions (from 1) when `positions`
// is given.
void slicesAlong(const ReductionOptions& o, int slices, bool largest, NVRMatrixDouble* values, NVRMatrixDouble* positions)
{
    long long work = 0;
    for (int s = 0; s < slices; ++s) {
        InterruptPoll::stopAfter(&work, StatisticsData::sliceLength(o.data, o.dim));
        const View v = StatisticsData::view(o.data, o.dim, s);
        // One output asks for no positions.
        if (!positions) {
            values->eigen().data()[s] = bestValue(v, largest);
            continue;
        }
        const int k = bestIndex(v, largest);
        values->eigen().data()[s] = v[k];
        positions->eigen().data()[s] = k + 1.0;
    }
}

Result extreme(const CallArguments& args, bool largest)
{
    const QString name = largest ? QStringLiteral("max") : QStringLiteral("min");
    const QString arity = QCoreApplication::translate("ExtremaBuiltins", "%1函数需要1或2个参数: %1(A, [dim])").arg(name);
    const QString dimMessage = QCoreApplication::translate("ExtremaBuiltins", "%1维度参数必须是数值").arg(name);
    const QString dataMessage = QCoreApplication::translate("ExtremaBuiltins", "%1输入必须是数值或矩阵").arg(name);
    ReductionOptions o;
    // Texts take part as their character codes.
    o.textAsCodes = true;
    Result failure;
    if (!o.read(args, 3, arity, dataMessage, &failure, true))
        return failure;
    if (o.positional >= 2 && !args.isPlaceholder(1)) {
        if (o.positional == 3)
            return makeResult(ArgumentError, arity);
        ReductionOptions other;
        other.textAsCodes = true;
        if (!other.readData(args.value(1), dataMessage, &failure, true))
            return failure;
        if (o.complex || other.complex)
            return complexElementwise(o.complexData(), other.complexData(), largest, name);
        return elementwise(o.data, other.data, largest, o.includeNaN, name);
    }
    if (!o.readDim(args, 2, dimMessage, &failure))
        return failure;
    if (o.data.rows() == 0 && o.data.cols() == 0 && !o.dimGiven)
        return StatisticsData::multiResult({NVRMatrixDouble(), NVRMatrixDouble()});
    const bool int32 = keptInt32(name, o.data.isInt32());
    o.settle();
    if (o.complex) {
        NVRMatrixDouble positions;
        NVRComplexMatrix values = ComplexReductions::extreme(o.complexData(), o.dim, largest, &positions);
        return ComplexReductions::withPositions(values, std::move(positions));
    }
    // A slice of no elements has no extreme: that dimension stays 0.
    NVRMatrixDouble values = StatisticsData::reducedShape(o.data, o.dim, true);
    const int slices = StatisticsData::sliceLength(o.data, o.dim) > 0 ? StatisticsData::sliceCount(o.data, o.dim) : 0;
    const bool withPositions = OutputCount::current() >= 2;
    NVRMatrixDouble positions = withPositions ? StatisticsData::reducedShape(o.data, o.dim, true) : NVRMatrixDouble();
    NVRMatrixDouble* at = withPositions ? &positions : nullptr;
    if (o.dim == 2 && o.data.rows() > 1 && slices > 0)
        alongRows(o.data, largest, &values, at);
    else
        slicesAlong(o, slices, largest, &values, at);
    if (o.includeNaN)
        includeNaNs(o.data, o.dim, slices, &values, at);
    values.setInt32(int32);
    if (!withPositions)
        return StatisticsData::multiResult({std::move(values)});
    return StatisticsData::multiResult({std::move(values), std::move(positions)});
}

}  // namespace

Result ExtremaBuiltins::evaluateMax(NVRExpressionEvaluator&, const Args& args)
{
    return extreme(args, true);
}

Result ExtremaBuiltins::evaluateMin(NVRExpressionEvaluator&, const Args& args)
{
    return extreme(args, false);
}

Result ExtremaBuiltins::evaluateBounds(NVRExpressionEvaluator&, const Args& args)
{
    ReductionOptions o;
    Result failure;
    if (!o.read(args, 2, QCoreApplication::translate("ExtremaBuiltins", "bounds函数需要1或2个参数: bounds(A, [dim])"),
                QCoreApplication::translate("ExtremaBuiltins", "bounds输入必须是数值或矩阵"), &failure)
        || !o.readDim(args, 1, QCoreApplication::translate("ExtremaBuiltins", "bounds维度参数必须是数值"), &failure))
        return failure;
    if (o.data.rows() == 0 && o.data.cols() == 0 && !o.dimGiven)
        return StatisticsData::multiResult({NVRMatrixDouble(), NVRMatrixDouble()});
    o.settle();
    NVRMatrixDouble smallest = StatisticsData::reducedShape(o.data, o.dim, true);
    NVRMatrixDouble largest = StatisticsData::reducedShape(o.data, o.dim, true);
    // Each slice's two extremes as min and max find them (the first of
    // equal ones, NaN for a slice of NaN), a pass each.
    long long work = 0;
    if (StatisticsData::sliceLength(o.data, o.dim) > 0) {
        for (int s = 0; s < StatisticsData::sliceCount(o.data, o.dim); ++s) {
            InterruptPoll::stopAfter(&work, StatisticsData::sliceLength(o.data, o.dim));
            const View v = StatisticsData::view(o.data, o.dim, s);
            smallest.eigen().data()[s] = bestValue(v, false);
            largest.eigen().data()[s] = bestValue(v, true);
        }
    }
    return StatisticsData::multiResult({std::move(smallest), std::move(largest)});
}

void ExtremaBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("max"), &evaluateMax,
        {"ExtremaBuiltins", QT_TRANSLATE_NOOP("ExtremaBuiltins", "%1计算错误: %2"), QStringLiteral("max")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("min"), &evaluateMin,
        {"ExtremaBuiltins", QT_TRANSLATE_NOOP("ExtremaBuiltins", "%1计算错误: %2"), QStringLiteral("min")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("bounds"), &evaluateBounds);
    // max(a, b) and min(a, b) of two real numbers, for compiled loops.
    LoopFunctions::addTwo(QStringLiteral("max"), [](double a, double b) { return pick(a, b, true); }, nullptr);
    LoopFunctions::addTwo(QStringLiteral("min"), [](double a, double b) { return pick(a, b, false); }, nullptr);
}
