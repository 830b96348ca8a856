// Storing and printing of evaluation results.
#include "ui/NVRConsoleWidget.h"

#include "commands/FormatCommand.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "core/WorkspaceStore.h"
#include "ui/VariantValues.h"

#include <QDebug>

namespace {

const QColor kResultColor(0x00, 0x66, 0xcc);
const QColor kWarningColor(0xcc, 0x66, 0x00);

// The matrix a result stands for: its typed matrix, or its value when that
// holds one.
bool resultMatrix(const NvrValue& typed, const QVariant& value, NVRMatrixDouble* out)
{
    // The typed matrix is taken first; the QVariant is converted only when there is none. Callers
    // may use out only after a true return.
    if (typed.isMatrix()) {
        *out = typed.toMatrix();
        return true;
    }
    return VariantValues::toMatrix(value, out);
}

} // namespace

QString NVRConsoleWidget::formatNumber(double value) const
{
    return FormatCommand::formatNumber(value);
}

// Reads row 0 only and therefore needs at least one row unless there are no columns; callers check
// for a single row first. A 1x1 matrix becomes a bare number, and a row of 1, 2 and 3 becomes "[1
// 2  3]".
QString NVRConsoleWidget::formatMatrixInline(const NVRMatrixDouble& m) const
{
    if (m.cols() == 1 && m.rows() == 1)
        return formatNumber(m(0, 0));
    QStringList elems;
    for (int c = 0; c < m.cols(); ++c)
        elems << formatNumber(m(0, c));
    return QLatin1Char('[') + elems.join(QStringLiteral("  ")) + QLatin1Char(']');
}

// Never throws: a value that does not convert is shown as its text.
QString NVRConsoleWidget::formatValue(const NvrValue& typed, const QVariant& value, int type) const
{
    // The declared type picks the format. For doubles, booleans and complex numbers the typed
    // value is asked first and the QVariant is the fallback; integers and strings are read from
    // the QVariant alone.
    switch (type) {
    case DoubleType: {
        if (typed.isDouble() || typed.isLogical())
            return formatNumber(typed.toDouble(0.0));
        if (typed.isMatrix() && typed.toMatrix().rows() == 1 && typed.toMatrix().cols() == 1)
            return formatNumber(typed.toMatrix()(0, 0));
        if (const auto x = VariantValues::toDouble(value))
            return formatNumber(*x);
        // A value declared as a double may still hold a larger matrix. One row is written out in
        // brackets, while 3 rows by 2 columns give just the size, "<3x2 矩阵>".
        NVRMatrixDouble m;
        if (resultMatrix(typed, value, &m))
            return m.rows() == 1 ? formatMatrixInline(m) : QStringLiteral("<%1x%2 矩阵>").arg(m.rows()).arg(m.cols());
        return value.toString();
    }
    case IntType:
        return QString::number(value.toLongLong());
    case StringType:
        return QStringLiteral("\"%1\"").arg(value.toString());
    case BoolType:
        if (typed.isLogical() || typed.isDouble())
            return typed.toBool(false) ? QStringLiteral("true") : QStringLiteral("false");
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case ComplexType: {
        if (typed.isComplex())
            return complexToString(typed.toComplex());
        NVRComplex z;
        if (VariantValues::toComplex(value, &z))
            return complexToString(z);
        return value.toString();
    }
    default:
        return value.toString();
    }
}

// Checks suppression itself, so callers need no test of their own around it, unlike appendOutput
// and printValue.
void NVRConsoleWidget::printResultLine(const QString& text)
{
    if (!suppressOutput)
        appendColoredText(text, kResultColor, 700);
}

// Without a store this does nothing. matrix may be null, which leaves the dimensions unset.
// sizeEmpty decides about an empty matrix: its dimensions are recorded when it is true, as for
// ans, and skipped when it is false, as for named variables.
void NVRConsoleWidget::storeResult(const QString& name, int type, const QVariant& value, const QString& display,
                                   const NVRMatrixDouble* matrix, bool sizeEmpty)
{
    WorkspaceStore* ws = store();
    if (!ws)
        return;
    updateWorkspaceVariable(ws, name, type, value, display);
    if (type == MatrixType && matrix && (sizeEmpty || !matrix->isEmpty()))
        ws->setVariableDimensions(name, matrix->rows(), matrix->cols());
}

// Stores first and prints afterwards, so a line ending in ";" still changes the workspace. Results
// with several outputs are handled in the loop; a single one goes to its own name or to ans. Each
// way out passes through printResultWarning.
void NVRConsoleWidget::handleExpressionResult(const EvaluationResult& r)
{
    // Guards the direct calls to appendOutput and printValue below, which do not look at
    // suppression themselves.
    const bool quiet = suppressOutput;
    if (r.isMultiOutput && !r.outputNames.isEmpty()) {
        for (int i = 0; i < r.outputNames.size(); ++i) {
            const QString name = r.outputNames.at(i);
            // There may be more names than values. value(i) gives a default past the end of the
            // list where at(i) would be out of range; the type and the typed value likewise fall
            // back to what the QVariant yields.
            const QVariant value = r.values.value(i);
            const int type = r.valueTypes.value(i, valueTypeOf(value));
            const NvrValue typed = i < r.nvrValues.size() ? r.nvrValues.at(i) : NvrValue::fromQVariant(value);
            NVRMatrixDouble m;
            const bool hasMatrix = resultMatrix(typed, value, &m);
            storeResult(name, type, value, QStringLiteral("多输出赋值"), hasMatrix ? &m : nullptr, false);
            // Goes on instead of returning, because the remaining outputs still have to be stored.
            if (quiet)
                continue;
            if (type != MatrixType) {
                printResultLine(QStringLiteral("%1 = %2").arg(name, formatValue(typed, value, type)));
            } else if (!hasMatrix) {
                // A single row fits on the line of its name, as in "x = [1  2  3]". An N-D array
                // is kept out of that branch even with one row, since the inline form would show
                // only row 0 of it, and is printed as a block.
                printResultLine(QStringLiteral("%1 = <矩阵>").arg(name));
            } else if (m.rows() == 1 && !m.isNDArray()) {
                printResultLine(QStringLiteral("%1 = %2").arg(name, formatMatrixInline(m)));
            } else {
                appendOutput(QStringLiteral("%1 =").arg(name));
                appendOutput(QString());
                printValue(m);
            }
        }
        printResultWarning(r);
        return;
    }

    // An empty variable name means that the line assigned to nothing, so its result goes to ans.
    const bool bare = r.variableName.isEmpty();
    // A block that computed no value (a while loop, say) leaves ans alone.
    if (bare && !r.value.isValid() && r.nvrValue.isNull()) {
        printResultWarning(r);
        return;
    }
    NVRMatrixDouble m;
    const bool hasMatrix = resultMatrix(r.nvrValue, r.value, &m);
    const QString name = bare ? QStringLiteral("ans") : r.variableName;
    if (bare) {
        qDebug() << "[Console] Expression result, saving to 'ans'";
        qDebug() << "[Console] Workspace pointer:" << store();
        qDebug() << "[Console] Result type:" << r.valueType;
        // A missing store prevents only the saving; control still reaches the printing below.
        if (store()) {
            storeResult(name, r.valueType, r.value, QStringLiteral("上次计算结果"), hasMatrix ? &m : nullptr, true);
            qDebug() << "[Console] Variable 'ans' added to workspace";
        } else {
            qDebug() << "[Console] WARNING: Workspace is null!";
            appendOutput(QStringLiteral("[调试] 警告: 工作区指针为空，无法保存ans变量"));
        }
    } else {
        storeResult(name, r.valueType, r.value, QStringLiteral("变量赋值"), hasMatrix ? &m : nullptr, false);
    }
    if (quiet) {
        printResultWarning(r);
        return;
    }
    // Same choice as for several outputs: scalars and single rows go on one line, a matrix that
    // cannot be obtained gets a fixed text, and the others are printed as a block under the name.
    if (r.valueType != MatrixType) {
        printResultLine(QStringLiteral("%1 = %2").arg(name, formatValue(r.nvrValue, r.value, r.valueType)));
    } else if (!hasMatrix) {
        printResultLine(QStringLiteral("%1 = <矩阵>").arg(name));
    } else if (m.rows() != 1 || m.isNDArray()) {
        printResultLine(QStringLiteral("%1 =").arg(name));
        printValue(m);
    } else {
        printResultLine(QStringLiteral("%1 = %2").arg(name, formatMatrixInline(m)));
    }
    printResultWarning(r);
}

// A successful result may carry a warning (an imaginary part dropped from a
// stored value, say); it is shown even when the line's output is suppressed.
void NVRConsoleWidget::printResultWarning(const EvaluationResult& r)
{
    // On a successful result errorMessage holds a warning. On a failed one it is the error itself,
    // which the execution paths print through appendError, so it is left out here.
    if (r.status == Success && !r.errorMessage.isEmpty())
        appendColoredText(r.errorMessage, kWarningColor, 400);
}
