/*
 * Computes the one- and two-dimensional cosine and sine transforms for the evaluator. Each entry
 * point passes a transform kind and its name to transform or transform2, which read the arguments
 * through TransformArgument and return at the first refusal. Data presents real or complex input
 * as one or two real matrices; FourierSlices::trigAlong runs on each, and answer joins the results
 * again. Nothing is kept between calls.
 */
#include "builtins/signal/TrigTransformBuiltins.h"

#include "builtins/signal/FourierSlices.h"
#include "builtins/signal/TransformArgument.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

using Result = TrigTransformBuiltins::Result;

namespace {

using Trig = FourierSlices::Trig;
using Arguments = std::vector<TransformArgument>;

QString worded(const char* text)
{
    // The lookup happens at run time, so callers mark their literals with QT_TRANSLATE_NOOP under
    // this same context for the translation tools to find them.
    return QCoreApplication::translate("TrigTransformBuiltins", text);
}

// A refusal, worded as when scipy refused it: "dct执行失败: ...".
Result refused(const QString& name, const QString& why)
{
    // Both texts go into one arg call, so a percent sequence inside why is not taken for a
    // placeholder.
    return makeResult(ComputationError, worded(QT_TRANSLATE_NOOP("TrigTransformBuiltins", "%1执行失败: %2")).arg(name, why));
}

QString invalid(const Arguments& a, int i)
{
    // The value's text is inserted last for the same reason: no later arg call can replace a
    // percent sequence within it.
    return worded(QT_TRANSLATE_NOOP("TrigTransformBuiltins", "第%1个参数无效: %2")).arg(i + 1).arg(a[std::size_t(i)].repr());
}

// The transform length at i; [] or no argument keeps *n.
bool readLength(const Arguments& a, int i, const QString& name, long long* n, Result* failure)
{
    if (int(a.size()) <= i || a[std::size_t(i)].isEmptyList())
        return true;
    bool one = true;
    if (!a[std::size_t(i)].onlyWhole(n, &one)) {
        *failure = refused(name, invalid(a, i));
        return false;
    }
    // one is tested first because *n is not set when the argument has other than one element. The
    // sign is tested after truncation: 2.9 is accepted as 2, but 0.5 becomes 0 and is refused.
    if (!one || *n <= 0) {
        *failure = refused(name, worded(QT_TRANSLATE_NOOP("TrigTransformBuiltins", "第%1个参数必须是正整数")).arg(i + 1));
        return false;
    }
    return true;
}

// The dimension at i, 1 or 2; 0 when not given.
bool readDimension(const Arguments& a, int i, const QString& name, int* dim, Result* failure)
{
    if (int(a.size()) <= i)
        return true;
    long long d = 0;
    // Unlike the length, [] does not count as absent here: whole refuses a matrix without exactly
    // one element.
    if (!a[std::size_t(i)].whole(&d)) {
        *failure = refused(name, invalid(a, i));
        return false;
    }
    if (d != 1 && d != 2) {
        *failure = refused(name, worded(QT_TRANSLATE_NOOP("TrigTransformBuiltins", "第%1个参数必须是维度 1 或 2")).arg(i + 1));
        return false;
    }
    *dim = int(d);
    return true;
}

// dct2's sizes: (A, [m n]) or (A, m, n).
bool readSizes(const Arguments& a, const QString& name, long long* m, long long* n, Result* failure)
{
    // With two arguments the second holds both sizes; floats lists a row and a column alike, so [m
    // n] and [m; n] are read the same.
    if (a.size() == 2) {
        std::vector<double> size;
        QString why;
        if (!a[1].floats(&size, &why)) {
            *failure = refused(name, why);
            return false;
        }
        if (size.size() != 2) {
            *failure = refused(name, worded(QT_TRANSLATE_NOOP("TrigTransformBuiltins", "第2个参数必须是 [m n]")));
            return false;
        }
        if (!TransformArgument::truncated(size[0], m, &why) || !TransformArgument::truncated(size[1], n, &why)) {
            *failure = refused(name, why);
            return false;
        }
    } else if (a.size() >= 3) {
        for (int i : {1, 2}) {
            if (!a[std::size_t(i)].whole(i == 1 ? m : n)) {
                *failure = refused(name, invalid(a, i));
                return false;
            }
        }
    } else {
        // Without sizes the caller's values, the data's own, stay as they are. They may be 0,
        // which transform2 refuses with different words.
        return true;
    }
    if (std::min(*m, *n) <= 0) {
        *failure = refused(name, worded(QT_TRANSLATE_NOOP("TrigTransformBuiltins", "变换尺寸必须是正整数")));
        return false;
    }
    return true;
}

QString noPoints(const QString& shape)
{
    return worded(QT_TRANSLATE_NOOP("TrigTransformBuiltins", "invalid number of data points (%1) specified")).arg(shape);
}

// The data and its two parts as transformed: a real matrix, or the real
// and imaginary parts of a complex one.
struct Data {
    // Null means complex holds the data. Otherwise this points into the first TransformArgument,
    // so the argument vector must outlive this struct.
    const NVRMatrixDouble* real = nullptr;
    NVRComplexMatrix complex;
    // Part 1 exists only for complex data; loops stay below parts().
    const Eigen::MatrixXd& part(int k) const { return k == 0 ? (real ? real->eigen() : complex.real().eigen()) : complex.imag().eigen(); }
    long long rows() const { return part(0).rows(); }
    long long cols() const { return part(0).cols(); }
    int parts() const { return real ? 1 : 2; }
};

bool readData(const Arguments& a, const QString& name, Data* data, Result* failure)
{
    QString why;
    if (a[0].data(&data->real, &data->complex, &why))
        return true;
    *failure = refused(name, why);
    return false;
}

// parts must hold the real result first and, for complex data, the imaginary one second; both
// matrices are moved from.
Result answer(const Data& data, std::vector<Eigen::MatrixXd>&& parts)
{
    if (data.parts() == 1)
        return matrixResult(NVRMatrixDouble(std::move(parts[0])));
    return valueResult(complexValue(NVRComplexMatrix(NVRMatrixDouble(std::move(parts[0])), NVRMatrixDouble(std::move(parts[1]))), false));
}

// (x [, n] [, dim]): a vector (the bridge's flat list) along its length,
// a column staying a column; a matrix along dim.
Result transform(const CallArguments& args, Trig kind, const QString& name)
{
    Arguments a;
    Result failure;
    Data data;
    // -1 stands for no length given; 0 cannot, since it is the length of empty data.
    long long n = -1;
    int dim = 0;
    // The order decides which refusal is reported: evaluation of all arguments first, then the
    // data, the length and the dimension.
    if (!TransformArgument::readAll(name, args, &a, &failure) || !readData(a, name, &data, &failure)
        || !readLength(a, 1, name, &n, &failure) || !readDimension(a, 2, name, &dim, &failure))
        return failure;
    const long long rows = data.rows();
    const long long cols = data.cols();
    // A matrix without rows also counts as flat. A single number is flat but not a column, so with
    // n = 4 it gives a 1 x 4 row.
    const bool flat = rows <= 1 || cols == 1;
    const bool column = flat && cols == 1 && rows > 1;
    // Flat data ignores the dimension, though readDimension has already checked it.
    const int along = flat || dim == 0 ? 1 : dim;
    // A 3 x 4 matrix gets n = 3 along its columns and n = 4 along dimension 2.
    if (n < 0)
        n = flat ? rows * cols : (along == 1 ? rows : cols);
    if (n == 0)
        return refused(name, noPoints(QStringLiteral("0")));
    std::vector<Eigen::MatrixXd> parts;
    for (int k = 0; k < data.parts(); ++k) {
        const Eigen::MatrixXd& x = data.part(k);
        if (!flat) {
            parts.push_back(FourierSlices::trigAlong(x, along, n, kind));
            continue;
        }
        // The map views the elements as one column without copying, so a row can also be
        // transformed along dimension 1.
        const Eigen::Map<const Eigen::MatrixXd> vector(x.data(), x.size(), 1);
        Eigen::MatrixXd y = FourierSlices::trigAlong(vector, 1, n, kind);
        // The element count stays n, so Eigen's resize keeps the values and only turns the column
        // into a row.
        if (!column)
            y.resize(1, n);
        parts.push_back(std::move(y));
    }
    return answer(data, std::move(parts));
}

// (A [, m, n] or A [, [m n]]): along the columns, then the rows.
Result transform2(const CallArguments& args, Trig kind, const QString& name)
{
    Arguments a;
    Result failure;
    Data data;
    if (!TransformArgument::readAll(name, args, &a, &failure) || !readData(a, name, &data, &failure))
        return failure;
    // The data's own sizes are set first because readSizes overwrites them only when sizes are
    // given.
    long long m = data.rows();
    long long n = data.cols();
    if (!readSizes(a, name, &m, &n, &failure))
        return failure;
    // Given sizes are already known to be positive, so only empty data without sizes gets here: 3
    // x 0 is reported as [3, 0].
    if (m == 0 || n == 0)
        // The bridge sent a matrix of no rows as a flat empty list, one row of none.
        return refused(name, noPoints(data.rows() == 0 ? QStringLiteral("[1, 0]") : QStringLiteral("[%1, %2]").arg(m).arg(n)));
    std::vector<Eigen::MatrixXd> parts;
    for (int k = 0; k < data.parts(); ++k) {
        const Eigen::MatrixXd& x = data.part(k);
        // Columns the row transforms cut off are never transformed.
        const Eigen::MatrixXd columns = FourierSlices::trigAlong(x.leftCols(std::min<long long>(n, x.cols())), 1, m, kind);
        // For a 4 x 6 matrix with m = 8 and n = 3, the first pass turns three columns into 8 x 3
        // and this one works along its rows. With n = 10 all six columns are transformed first and
        // the rows are lengthened to 10 here.
        parts.push_back(FourierSlices::trigAlong(columns, 2, n, kind));
    }
    return answer(data, std::move(parts));
}

} // namespace

Result TrigTransformBuiltins::evaluateDct(NVRExpressionEvaluator&, const Args& args)
{
    // The name serves only the wording of refusals; the Trig value selects the computation.
    return transform(args, Trig::Cosine, QStringLiteral("dct"));
}

Result TrigTransformBuiltins::evaluateIdct(NVRExpressionEvaluator&, const Args& args)
{
    return transform(args, Trig::InverseCosine, QStringLiteral("idct"));
}

Result TrigTransformBuiltins::evaluateDst(NVRExpressionEvaluator&, const Args& args)
{
    return transform(args, Trig::Sine, QStringLiteral("dst"));
}

Result TrigTransformBuiltins::evaluateIdst(NVRExpressionEvaluator&, const Args& args)
{
    return transform(args, Trig::InverseSine, QStringLiteral("idst"));
}

Result TrigTransformBuiltins::evaluateDct2(NVRExpressionEvaluator&, const Args& args)
{
    return transform2(args, Trig::Cosine, QStringLiteral("dct2"));
}

Result TrigTransformBuiltins::evaluateIdct2(NVRExpressionEvaluator&, const Args& args)
{
    // The columns still go first, as in dct2; the passes act on separate dimensions, so undoing
    // them needs no reversed order.
    return transform2(args, Trig::InverseCosine, QStringLiteral("idct2"));
}
