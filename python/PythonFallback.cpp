/*
 * Answers calls to a fixed set of functions by running them in Python and turning the reply back
 * into the evaluator's result type. Control runs one way: argument texts become values, the values
 * pass a chain of checks, one bridge shared by the process makes the exchange, and the reply is
 * converted by function name first and by its shape second. The converters hold no state of their
 * own. Only the orientation of the first argument and the number of requested outputs travel from
 * the call to the reply, since Python's answer carries neither.
 */
#include "PythonFallback.h"

#include "PythonFunctionBridge.h"
#include "base/LogCategories.h"
#include "builtins/strings/BuiltinConsole.h"
#include "core/CallArguments.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"

#include <QSet>

#include <memory>
#include <QCoreApplication>

namespace {

// Built on first use and then shared by all calls in the process, so a setting made on it for one
// call stays in force for the next.
PythonFunctionBridge& processBridge()
{
    static PythonFunctionBridge bridge;
    return bridge;
}

// Stands in when a caller of PythonFallback::call passes no evaluator; one instance serves all
// such calls.
NVRExpressionEvaluator& literalEvaluator()
{
    static NVRExpressionEvaluator evaluator(nullptr);
    return evaluator;
}

// Tests the stored type, not whether a conversion would work: a Bool or the text "3" also converts
// to double, but must not count as a number here. convertGenericResult relies on this to reach its
// Bool branch.
bool isNumber(const QVariant& v)
{
    switch (v.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// The three lists run in parallel: index i must mean the same output in each, so they are extended
// together.
void addOutput(EvaluationResult& r, const NVRMatrixDouble& m)
{
    const QVariant v = QVariant::fromValue(m);
    r.values << v;
    r.nvrValues << NvrValue(m);
    r.valueTypes << MatrixType;
}

// A matrix of the answer: large arrays arrive as matrices, small ones as
// row lists; a 1-D array (a flat list, or one row) takes the orientation
// of a column argument.
NVRMatrixDouble answerMatrix(const QVariant& v, bool columnVectors = false)
{
    // The type check is what makes the cast of constData valid. With columnVectors a 1 by 5 matrix
    // comes back 5 by 1, while a 2 by 3 one is left alone.
    if (v.userType() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble& m = *static_cast<const NVRMatrixDouble*>(v.constData());
        return columnVectors && m.rows() == 1 ? m.transpose() : m;
    }
    // A variant that holds no list, such as a bare number or a missing value, turns into an empty
    // list here and so into a 0 by 0 matrix.
    return PythonFallback::variantToMatrix(v.toList(), columnVectors);
}

// A key the map lacks gives a 0 by 0 matrix, not an error; a flat list becomes a row.
NVRMatrixDouble matrixOf(const QVariantMap& map, const char* key)
{
    return answerMatrix(map.value(QString::fromLatin1(key)));
}

EvaluationResult matrixResult(const NVRMatrixDouble& m, const QString& message)
{
    EvaluationResult r = makeResult(Success, message);
    r.setValue(QVariant::fromValue(m));
    r.valueType = MatrixType;
    return r;
}

} // namespace

bool PythonFallback::isPythonFunction(const QString& name)
{
    // Being listed is necessary but not sufficient: callWithValues also asks the bridge whether it
    // has a script for the name.
    static const QSet<QString> names{
        "qr", "svd", "chol", "lu", "fft", "ifft", "fft2", "ifft2", "fftn", "ifftn", "fftw", "dct",
        "idct", "dct2", "idct2", "dst", "idst", "del2", "divergence", "curl", "laplacian", "conv",
        "filter", "interp", "upsample", "downsample", "resample1", "upfirdn", "intfilt", "czt",
        "goertzel", "dftmtx", "rectpuls", "tripuls", "gauspuls", "pulstran", "sawtooth", "square",
        "diric", "corrcoef", "cov", "hist", "plot", "scatter", "bar"};
    return names.contains(name);
}

// A drawing shows complex data by its real part, with the warning the
// plotting commands give for it.
void PythonFallback::drawRealParts(QVariantList* values)
{
    bool dropped = false;
    for (QVariant& v : *values) {
        NVRComplexMatrix z;
        // The type test comes first, so real values and text skip the conversion and stay as they
        // are.
        if (!(isComplexMatrix(v) || v.userType() == nvrComplexTypeId()) || !toComplexMatrix(v, &z))
            continue;
        v = QVariant::fromValue(z.real());
        dropped = true;
    }
    if (!dropped)
        return;
    // Reached once per call however many values lost their imaginary parts, so the user sees a
    // single warning.
    const QString warning = QCoreApplication::translate("PlotSeries", "Imaginary parts of complex X and/or Y arguments ignored.");
    BuiltinConsole::warn(QCoreApplication::translate("PlotDataCommand", "Warning: %1").arg(warning));
}

EvaluationResult PythonFallback::call(NVRExpressionEvaluator* evaluator, const QString& name,
                                      const QStringList& args, int requestedOutputs)
{
    NVRExpressionEvaluator* eval = evaluator ? evaluator : &literalEvaluator();
    CallArguments call;
    EvaluationResult failure;
    // Arguments are evaluated before the name is checked, so a bad argument to an unlisted name
    // reports the argument error, not Unsupported.
    if (!call.evaluate(*eval, args, &failure))
        return makeResult(ArgumentError, QStringLiteral("%1: %2").arg(name, failure.errorMessage));
    return callWithValues(name, call, requestedOutputs);
}

EvaluationResult PythonFallback::callWithValues(const QString& name, const CallArguments& args,
                                                int requestedOutputs)
{
    // The checks from here to valuesOf all return before the bridge is asked to run anything, so a
    // refused call costs no exchange with Python.
    if (!isPythonFunction(name))
        return makeResult(Unsupported, QCoreApplication::translate("PythonFallback", "Unknown function: %1").arg(name));
    if (!PythonFunctionBridge::hasScript(name))
        return makeResult(ComputationError, QCoreApplication::translate("PythonFallback", "Python执行失败: %1")
                                                .arg(QCoreApplication::translate("PythonFallback", "不支持的函数: %1").arg(name)));
    const int needed = PythonFunctionBridge::minimumArguments(name);
    if (args.size() < needed)
        return makeResult(ArgumentError, QCoreApplication::translate("PythonFallback", "%1函数需要至少%2个参数").arg(name).arg(needed));

    QVariantList values;
    QString error;
    if (!PythonFunctionBridge::valuesOf(args, &values, &error))
        return makeResult(ArgumentError, QStringLiteral("%1: %2").arg(name, error));

    // Has to come after valuesOf, which fills the list, and before the bridge call, so that a
    // drawing is sent real data only.
    if (PythonFunctionBridge::drawsValues(name))
        drawRealParts(&values);

    // A first argument of 5 by 1 asks for column answers; 1 by 1, 1 by 5 and 5 by 2 do not.
    bool column = false;
    if (!values.isEmpty() && values.first().userType() == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble first = values.first().value<NVRMatrixDouble>();
        column = first.cols() == 1 && first.rows() > 1;
    }
    qCDebug(lcPython) << "Python fallback for:" << name;
    PythonFunctionBridge& bridge = processBridge();
    bridge.debugOutput = true;
    const PythonCallResult reply = bridge.callWithValues(name, values);
    return convertPythonResult(reply.success, reply.error, reply.result, name, column,
                               requestedOutputs);
}

// The order of the tests matters: failure first, then names whose reply has a known layout, then
// the reply's shape, and last the generic conversion that accepts whatever is left.
EvaluationResult PythonFallback::convertPythonResult(bool success, const QString& error,
                                                     const QVariant& result, const QString& name,
                                                     bool columnVectors, int requestedOutputs)
{
    if (!success)
        return makeResult(ComputationError, QCoreApplication::translate("PythonFallback", "Python执行失败: %1").arg(error));
    if (name == QLatin1String("qr") || name == QLatin1String("svd") || name == QLatin1String("lu"))
        return convertDecompositionResult(result, name, requestedOutputs);
    if (name == QLatin1String("fft") || name == QLatin1String("ifft"))
        return convertComplexResult(result, columnVectors);
    if (name == QLatin1String("plot") || name == QLatin1String("scatter") || name == QLatin1String("bar")) {
        const QString path = result.toMap().value(QStringLiteral("image_path")).toString();
        EvaluationResult r = makeResult(Success, QCoreApplication::translate("PythonFallback", "绘图完成，图片保存至: %1").arg(path));
        r.setValue(path);
        r.valueType = StringType;
        return r;
    }
    // A chol reply of another type falls through to the shape tests below.
    if (name == QLatin1String("chol") &&
        (result.userType() == QMetaType::QVariantList || result.userType() == nvrMatrixDoubleTypeId()))
        // numpy gives the lower factor; the language's chol is the upper one.
        return matrixResult(answerMatrix(result).transpose(), QString());
    // For a reply that is not a map this is empty, so the key lookups below simply find nothing.
    const QVariantMap map = result.toMap();
    if ((result.userType() == QMetaType::QVariantMap && map.contains(QStringLiteral("real")) &&
         map.contains(QStringLiteral("imag"))) ||
        result.userType() == nvrComplexMatrixTypeId())
        return convertComplexResult(result, columnVectors);
    // Only the counts are returned; other entries of the map are dropped.
    if (name == QLatin1String("hist") && map.contains(QStringLiteral("counts")))
        return matrixResult(answerMatrix(map.value(QStringLiteral("counts"))), QString());
    return convertGenericResult(result, columnVectors);
}

EvaluationResult PythonFallback::convertDecompositionResult(const QVariant& result,
                                                            const QString& name, int requestedOutputs)
{
    const QVariantMap map = result.toMap();
    EvaluationResult r;
    if (name == QLatin1String("qr")) {
        // Q is both the plain value, for a caller that takes one result, and the first entry of
        // the output lists.
        r = matrixResult(matrixOf(map, "Q"), QCoreApplication::translate("PythonFallback", "QR分解完成，Q矩阵已返回"));
        addOutput(r, matrixOf(map, "Q"));
        addOutput(r, matrixOf(map, "R"));
    } else if (name == QLatin1String("svd")) {
        const NVRMatrixDouble u = matrixOf(map, "U");
        const NVRMatrixDouble vt = matrixOf(map, "Vt");
        // Read as a column, so that s(i, 0) is the i-th singular value of a flat list.
        const NVRMatrixDouble s = answerMatrix(map.value(QStringLiteral("S")), true);
        // Sized to fit between the factors so that U*S*V' is defined: a 3 by 3 U and a 2 by 2 Vt
        // give a 3 by 2 sigma with two values on its diagonal. The loop's bounds keep a longer S
        // from writing outside it.
        NVRMatrixDouble sigma(u.cols(), vt.rows(), 0.0);
        for (int i = 0; i < s.rows() && i < sigma.rows() && i < sigma.cols(); ++i)
            sigma(i, i) = s(i, 0);
        r = matrixResult(u, QCoreApplication::translate("PythonFallback", "SVD分解完成，U矩阵已返回"));
        addOutput(r, u);
        addOutput(r, sigma);
        // Python hands over V already transposed; the language's third output is V itself.
        addOutput(r, vt.transpose());
    } else {
        // scipy factors A = P*L*U; the language's P satisfies P*A = L*U.
        const NVRMatrixDouble p = matrixOf(map, "P");
        const NVRMatrixDouble l = matrixOf(map, "L");
        const NVRMatrixDouble u = matrixOf(map, "U");
        r = matrixResult(l, QCoreApplication::translate("PythonFallback", "LU分解完成，L矩阵已返回"));
        // With two outputs there is no P to return, so the row exchanges are folded into L and L*U
        // still equals A. For a P that swaps two rows, L = [1 0; 0.5 1] becomes [0.5 1; 1 0].
        // Other output counts, or a P that does not fit L, take the three-output branch.
        if (requestedOutputs == 2 && p.rows() == l.rows() && !p.isEmpty()) {
            addOutput(r, p * l);
            addOutput(r, u);
        } else {
            addOutput(r, l);
            addOutput(r, u);
            // The inverse of a permutation matrix is its transpose, so A = P*L*U gives P'*A = L*U.
            addOutput(r, p.transpose());
        }
    }
    r.isMultiOutput = true;
    return r;
}

// A packed complex matrix is rewritten as a real/imag map and passed through this method again;
// the map is not of the packed type, so the recursion ends after one step.
EvaluationResult PythonFallback::convertComplexResult(const QVariant& result, bool columnVectors)
{
    if (result.userType() == nvrComplexMatrixTypeId()) {
        // A packed complex array: one element is a complex number.
        const NVRComplexMatrix& z = *static_cast<const NVRComplexMatrix*>(result.constData());
        if (z.numel() == 1)
            return convertComplexResult(QVariantMap{{QStringLiteral("real"), z.real()(0, 0)},
                                                    {QStringLiteral("imag"), z.imag()(0, 0)}},
                                        columnVectors);
        return convertComplexResult(QVariantMap{{QStringLiteral("real"), QVariant::fromValue(z.real())},
                                                {QStringLiteral("imag"), QVariant::fromValue(z.imag())}},
                                    columnVectors);
    }
    const QVariantMap map = result.toMap();
    const QVariant re = map.value(QStringLiteral("real"));
    const QVariant im = map.value(QStringLiteral("imag"));
    const QVariantList reList = re.toList();
    const QVariantList imList = im.toList();
    // A single number can come as 3 and 4, as [3] and [4], or as two 1 by 1 matrices; all three
    // become a complex scalar.
    const bool scalarPair = isNumber(re) && isNumber(im);
    const bool onePair = reList.size() == 1 && imList.size() == 1 && isNumber(reList.first()) &&
                         isNumber(imList.first());
    const NVRMatrixDouble real = answerMatrix(re, columnVectors);
    const NVRMatrixDouble imag = answerMatrix(im, columnVectors);
    // One element, a packed array or a flat list of one: a complex number.
    const bool packedPair = re.userType() == nvrMatrixDoubleTypeId() &&
                            im.userType() == nvrMatrixDoubleTypeId() && real.numel() == 1 &&
                            imag.numel() == 1;
    if (scalarPair || onePair || packedPair) {
        // For bare numbers the matrices real and imag are 0 by 0, so their elements may be read
        // only when neither of the first two forms applies.
        const NVRComplex z{scalarPair ? re.toDouble() : onePair ? reList.first().toDouble() : real(0, 0),
                           scalarPair ? im.toDouble() : onePair ? imList.first().toDouble() : imag(0, 0)};
        EvaluationResult r = makeResult(Success, QCoreApplication::translate("PythonFallback", "复数结果已转换"));
        r.setValue(QVariant::fromValue(z));
        r.valueType = ComplexType;
        return r;
    }
    // Also catches a reply with one part missing, since that part reads as 0 by 0 beside a filled
    // one.
    if (real.rows() != imag.rows() || real.cols() != imag.cols())
        return makeResult(ComputationError, QCoreApplication::translate("SnippetAnswer", "Python返回的复数矩阵无法读取"));
    EvaluationResult r = makeResult(Success, QString());
    r.setValue(complexValue(NVRComplexMatrix(real, imag), false));
    // The tag is taken from the value that complexValue built, so the two agree whichever type it
    // chose.
    r.valueType = valueTypeOf(r.value);
    return r;
}

// Integers widen to double and a Bool becomes the text "true" or "false". Whatever is neither
// array, number, Bool nor string, a null reply included, gives an empty string with status
// Success.
EvaluationResult PythonFallback::convertGenericResult(const QVariant& result, bool columnVectors)
{
    EvaluationResult r = makeResult(Success, QString());
    if (result.userType() == QMetaType::QVariantList || result.userType() == nvrMatrixDoubleTypeId()) {
        r.setValue(QVariant::fromValue(answerMatrix(result, columnVectors)));
        r.valueType = MatrixType;
    } else if (isNumber(result)) {
        r.setValue(result.toDouble());
        r.valueType = DoubleType;
    } else if (result.userType() == QMetaType::Bool) {
        r.setValue(result.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        r.valueType = StringType;
    } else {
        r.setValue(result.userType() == QMetaType::QString ? result.toString() : QString());
        r.valueType = StringType;
    }
    return r;
}

NVRMatrixDouble PythonFallback::variantToMatrix(const QVariantList& list, bool columnVectors)
{
    // Must precede the look at list.first(), which needs an element.
    if (list.isEmpty())
        return NVRMatrixDouble(0, 0);
    // The first element decides the layout for the whole list, and the first row sets the width:
    // [[1,2,3],[4,5]] gives 2 by 3 with a 0 in the last place, and a longer later row is cut.
    // Nested rows keep their orientation whatever columnVectors says.
    if (list.first().userType() == QMetaType::QVariantList) {
        const int rows = list.size();
        const int cols = list.first().toList().size();
        NVRMatrixDouble m(rows, cols, 0.0);
        for (int i = 0; i < rows; ++i) {
            const QVariantList row = list.at(i).toList();
            for (int j = 0; j < cols && j < row.size(); ++j)
                m(i, j) = row.at(j).toDouble();
        }
        return m;
    }
    // A flat [1,2,3] becomes 3 by 1 with columnVectors and 1 by 3 without; an element that does
    // not convert to a number is stored as 0.
    const int n = list.size();
    NVRMatrixDouble m = columnVectors ? NVRMatrixDouble(n, 1, 0.0) : NVRMatrixDouble(1, n, 0.0);
    for (int i = 0; i < n; ++i) {
        if (columnVectors)
            m(i, 0) = list.at(i).toDouble();
        else
            m(0, i) = list.at(i).toDouble();
    }
    return m;
}
