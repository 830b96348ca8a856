/*
 * Converts the variants a Python snippet returns into evaluation results and prints the main one.
 * toResult picks a conversion by the variant's exact type, with partMatrix and toMatrix reading
 * array data and setMatrix storing it. show runs toResult over the whole answer before printing,
 * so an unreadable part leaves the console untouched. Reading is strict: an unexpected type or
 * shape gives false, not a guessed value.
 */
#include "commands/signal/SnippetAnswer.h"

#include "core/NVRComplexMatrix.h"

#include "commands/ConsoleAccess.h"
#include "commands/session/ResultPrinter.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <utility>
#include <vector>
#include <QCoreApplication>

namespace {

// Bool is left out on purpose of the numeric types: toResult converts a lone bool itself, while a
// bool inside a row list makes toMatrix refuse the list.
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

// Nested row lists (or one flat row) to a matrix; ragged rows refused.
bool toMatrix(const QVariantList& list, NVRMatrixDouble* out)
{
    // An empty list has no first element to inspect, so it must be handled before the shape is
    // worked out.
    if (list.isEmpty()) {
        *out = NVRMatrixDouble(0, 0);
        return true;
    }
    // The first element decides the layout: [1, 2, 3] is read as 1x3 and [[1, 2], [3, 4]] as 2x2.
    const bool nested = list.first().userType() == QMetaType::QVariantList;
    const int rows = nested ? list.size() : 1;
    const int cols = nested ? list.first().toList().size() : list.size();
    NVRMatrixDouble m(rows, cols, 0.0);
    for (int r = 0; r < rows; ++r) {
        const QVariantList row = nested ? list.at(r).toList() : list;
        // The size test refuses [[1, 2], [3]]. The type test is needed for [[], 5], where 5
        // converts to an empty list and would otherwise match the zero columns of the first row.
        if (row.size() != cols || (nested && list.at(r).userType() != QMetaType::QVariantList))
            return false;
        for (int c = 0; c < cols; ++c) {
            if (!isNumber(row.at(c)))
                return false;
            m(r, c) = row.at(c).toDouble();
        }
    }
    *out = std::move(m);
    return true;
}

// A part of the answer: a matrix (large arrays arrive as matrices) or row lists.
bool partMatrix(const QVariant& v, NVRMatrixDouble* out)
{
    // The cast is valid only because the type id was compared first.
    if (v.userType() == nvrMatrixDoubleTypeId()) {
        *out = *static_cast<const NVRMatrixDouble*>(v.constData());
        return true;
    }
    return toMatrix(v.toList(), out);
}

// A 1x1 matrix is stored as a plain number, so [[5]] and 5 give the same result.
void setMatrix(EvaluationResult* out, NVRMatrixDouble m)
{
    if (m.rows() == 1 && m.cols() == 1) {
        out->setValue(m(0, 0));
        out->valueType = DoubleType;
        return;
    }
    out->setValue(QVariant::fromValue(std::move(m)));
    out->valueType = MatrixType;
}

} // namespace

bool SnippetAnswer::toResult(const QVariant& value, EvaluationResult* out, QString* error)
{
    *out = makeResult(Success, QString());
    if (isNumber(value)) {
        out->setValue(value.toDouble());
        out->valueType = DoubleType;
        return true;
    }
    if (value.userType() == QMetaType::Bool) {
        // Booleans become 1.0 or 0.0, since the result is stored as a double.
        out->setValue(value.toBool() ? 1.0 : 0.0);
        out->valueType = DoubleType;
        return true;
    }
    if (value.userType() == QMetaType::QString) {
        out->setValue(value.toString());
        out->valueType = StringType;
        return true;
    }
    if (value.userType() == nvrComplexMatrixTypeId()) {
        out->setValue(complexValue(*static_cast<const NVRComplexMatrix*>(value.constData()), false));
        out->valueType = valueTypeOf(out->value);
        return true;
    }
    if (value.userType() == QMetaType::QVariantList || value.userType() == nvrMatrixDoubleTypeId()) {
        NVRMatrixDouble m;
        if (!partMatrix(value, &m)) {
            *error = QCoreApplication::translate("SnippetAnswer", "Python返回的矩阵无法读取");
            return false;
        }
        setMatrix(out, std::move(m));
        return true;
    }
    const QVariantMap pair = value.toMap();
    // Exactly these two keys are accepted; a map with a third key falls through to the
    // unreadable-result error.
    if (value.userType() == QMetaType::QVariantMap && pair.size() == 2 &&
        pair.contains(QStringLiteral("real")) && pair.contains(QStringLiteral("imag"))) {
        const QVariant re = pair.value(QStringLiteral("real"));
        const QVariant im = pair.value(QStringLiteral("imag"));
        // Two plain numbers stay ComplexType even when the imaginary part is 0, unlike the matrix
        // path below, which lets valueTypeOf decide. If only one part is a number, it reads as a
        // 0x0 matrix, so pairing it with a non-empty list fails the size comparison.
        if (isNumber(re) && isNumber(im)) {
            out->setValue(QVariant::fromValue(NVRComplex{re.toDouble(), im.toDouble()}));
            out->valueType = ComplexType;
            return true;
        }
        NVRMatrixDouble real;
        NVRMatrixDouble imag;
        if (!partMatrix(re, &real) || !partMatrix(im, &imag) ||
            real.rows() != imag.rows() || real.cols() != imag.cols()) {
            *error = QCoreApplication::translate("SnippetAnswer", "Python返回的复数矩阵无法读取");
            return false;
        }
        // The value keeps its imaginary part: a complex matrix, a complex
        // scalar, or a real matrix when every imaginary part is zero.
        const QVariant v = complexValue(NVRComplexMatrix(real, imag), false);
        out->setValue(v);
        out->valueType = valueTypeOf(v);
        return true;
    }
    *error = QCoreApplication::translate("SnippetAnswer", "Python返回的结果无法读取");
    return false;
}

bool SnippetAnswer::show(const QVariantMap& answer, ConsoleOutput* console, QString* error)
{
    EvaluationResult value;
    if (!toResult(answer.value(QStringLiteral("value")), &value, error))
        return false;
    // The further results are checked even though only `[a, b] = f(...)` keeps them.
    for (const QVariant& item : answer.value(QStringLiteral("outputs")).toList()) {
        const QVariantList pair = item.toList();
        EvaluationResult r;
        if (pair.size() != 2 || !toResult(pair.at(1), &r, error))
            return false;
    }
    // Without a console the call only validates the answer.
    if (!console)
        return true;
    const QString info = answer.value(QStringLiteral("info")).toString();
    // Suppressed output silences the information text only; the value still goes to the printer
    // below.
    if (!info.trimmed().isEmpty() && !ConsoleAccess::outputSuppressed(console))
        ConsoleAccess::appendOutput(console, info);
    // The command writes no variable but "ans".
    ResultPrinter(console).handleExpressionResult(value);
    return true;
}
