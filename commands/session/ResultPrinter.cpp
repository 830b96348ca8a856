#include "commands/session/ResultPrinter.h"

#include "commands/ConsoleOutput.h"
#include "core/CompactText.h"
#include "core/EvaluationResult.h"
#include "core/GlobalDisplayFormat.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/StructFormatter.h"
#include "core/ValueFormatter.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include <QCoreApplication>


namespace {

const QColor kResultColor(0x00, 0x66, 0xcc);
const QColor kWarningColor(0xcc, 0x66, 0x00);

// Characters of a string value shown before it is cut with a note.
constexpr int kMaxShownChars = 1000;

QString cutString(const QString& first, qsizetype size)
{
    return QCoreApplication::translate("ResultPrinter", "\"%1...\" (%2 characters, the first %3 shown)")
        .arg(first)
        .arg(size)
        .arg(kMaxShownChars);
}

QString shownString(const QVariant& value)
{
    // A long compact text is cut from its bytes, never widened whole.
    if (const CompactText* text = CompactText::of(value); text && text->size() > kMaxShownChars)
        return cutString(QString::fromLatin1(text->data(), kMaxShownChars), text->size());
    const QString text = value.toString();
    if (text.size() <= kMaxShownChars)
        return QStringLiteral("\"%1\"").arg(text);
    return cutString(text.left(kMaxShownChars), text.size());
}

// The matrix a result stands for: its typed matrix, or its value when that
// holds one. Read in place; *copy holds it only when it had to be taken out
// of the QVariant.
const NVRMatrixDouble* resultMatrix(const NvrValue& typed, const QVariant& value, NVRMatrixDouble* copy)
{
    if (typed.isMatrix())
        return &typed.toMatrix();
    return VariantValues::toMatrix(value, copy) ? copy : nullptr;
}

// Whether the store holds a result stored from its typed value as it holds
// the result stored from its QVariant: the value's own kind of QVariant.
bool storesAsItIs(const EvaluationResult& r)
{
    if (r.nvrValue.isNull())
        return true;
    const int id = r.value.metaType().id();
    if (r.nvrValue.isDouble())
        return id == QMetaType::Double;
    if (r.nvrValue.isLogical())
        return id == QMetaType::Bool;
    if (r.nvrValue.isMatrix())
        return id == nvrMatrixDoubleTypeId();
    return r.nvrValue.isComplex() && id == nvrComplexTypeId();
}

} // namespace

ResultPrinter::ResultPrinter(ConsoleOutput* console) : m_console(console) {}

QString ResultPrinter::formatNumber(double value)
{
    return ValueFormatter::scalar(value);
}

QString ResultPrinter::formatMatrixInline(const NVRMatrixDouble& m)
{
    QString text;
    if (ValueFormatter::inlineRow(m, &text))
        return text;
    return ValueFormatter::sizeLabel(m.rows(), m.cols());
}

bool ResultPrinter::printsInline(const NVRMatrixDouble& m)
{
    if ((m.rows() != 1 && m.rows() * static_cast<long long>(m.cols()) != 0) || m.isNDArray())
        return false;
    QString text;
    return ValueFormatter::inlineRow(m, &text) || static_cast<long long>(m.cols()) > ValueFormatter::kMaxShownElements;
}

QString ResultPrinter::formatValue(const NvrValue& typed, const QVariant& value, int type)
{
    switch (type) {
    case DoubleType: {
        if (typed.isDouble() || typed.isLogical())
            return formatNumber(typed.toDouble(0.0));
        if (typed.isMatrix() && typed.toMatrix().rows() == 1 && typed.toMatrix().cols() == 1)
            return formatNumber(typed.toMatrix()(0, 0));
        if (const auto x = VariantValues::toDouble(value))
            return formatNumber(*x);
        NVRMatrixDouble copy;
        if (const NVRMatrixDouble* m = resultMatrix(typed, value, &copy))
            return m->rows() == 1 ? formatMatrixInline(*m) : ValueFormatter::sizeLabel(m->rows(), m->cols());
        return value.toString();
    }
    case IntType:
        return QString::number(value.toLongLong());
    case StringType:
        return shownString(value);
    case BoolType:
        // A logical shows its number, 1 or 0.
        if (typed.isLogical() || typed.isDouble())
            return typed.toBool(false) ? QStringLiteral("1") : QStringLiteral("0");
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case ComplexType: {
        if (typed.isComplex())
            return ValueFormatter::complexScalar(typed.toComplex().real, typed.toComplex().imag);
        NVRComplex z;
        if (VariantValues::toComplex(value, &z))
            return ValueFormatter::complexScalar(z.real, z.imag);
        return value.toString();
    }
    default:
        return value.toString();
    }
}

void ResultPrinter::printLine(const QString& text)
{
    if (!m_console->outputSuppressed())
        m_console->appendColoredText(text, kResultColor, 700);
}

void ResultPrinter::store(const QString& name, ValueType type, const QVariant& value, const QString& display,
                          const NVRMatrixDouble* matrix, bool sizeEmpty)
{
    WorkspaceStore* ws = m_console->store();
    if (!ws)
        return;
    updateWorkspaceVariable(ws, name, type, value, display);
    fitDimensions(ws, name, type, matrix, sizeEmpty);
}

void ResultPrinter::fitDimensions(WorkspaceStore* ws, const QString& name, ValueType type,
                                  const NVRMatrixDouble* matrix, bool sizeEmpty)
{
    if (type != MatrixType || !matrix || (!sizeEmpty && matrix->isEmpty()))
        return;
    // The store sizes a matrix itself; a second announcement only when it differs.
    const auto it = ws->variables().constFind(name);
    if (it == ws->variables().cend() || it->rows != matrix->rows() || it->cols != matrix->cols())
        ws->setVariableDimensions(name, matrix->rows(), matrix->cols());
}

void ResultPrinter::handleMultiOutput(const EvaluationResult& r)
{
    const bool quiet = m_console->outputSuppressed();
    for (int i = 0; i < r.outputNames.size(); ++i) {
        const QString name = r.outputNames.at(i);
        const QVariant value = r.values.value(i);
        const ValueType type = r.valueTypes.value(i, valueTypeOf(value));
        const NvrValue typed = i < r.nvrValues.size() ? r.nvrValues.at(i) : NvrValue::fromQVariant(value);
        NVRMatrixDouble copy;
        const NVRMatrixDouble* m = resultMatrix(typed, value, &copy);
        store(name, type, value, QCoreApplication::translate("ResultPrinter", "多输出赋值"), m, false);
        if (quiet)
            continue;
        if (type == MatrixType && m && !printsInline(*m)) {
            // The name line of an output is plain, with an empty line after it.
            m_console->appendOutput(QStringLiteral("%1 =").arg(name));
            m_console->appendOutput(QString());
            m_console->printValue(*m);
        } else {
            printNamed(name, type, typed, value, m);
        }
    }
    printWarning(r);
}

// "name = value" of one result; a multi-row matrix goes below its name line.
void ResultPrinter::printNamed(const QString& name, int type, const NvrValue& typed, const QVariant& value,
                               const NVRMatrixDouble* m)
{
    if (isComplexMatrix(value)) {
        printLine(QStringLiteral("%1 =").arg(name));
        m_console->printValue(value.value<NVRComplexMatrix>());
    } else if (type == StructType) {
        printStruct(name, value);
    } else if (type != MatrixType) {
        printLine(name + QLatin1String(" = ") + formatValue(typed, value, type));
    } else if (!m) {
        printLine(QCoreApplication::translate("ResultPrinter", "%1 = <矩阵>").arg(name));
    } else if (!printsInline(*m)) {
        printLine(QStringLiteral("%1 =").arg(name));
        m_console->printValue(*m);
    } else {
        printLine(name + QLatin1String(" = ") + formatMatrixInline(*m));
    }
}

// A value that reads as one line (a handle, a date, a duration) prints on its
// name line; a struct lists its fields below it.
void ResultPrinter::printStruct(const QString& name, const QVariant& value)
{
    const QString single = StructFormatter::oneLine(value);
    if (!single.isEmpty() || value.typeId() != QMetaType::QVariantMap) {
        printLine(QStringLiteral("%1 = %2").arg(name, single.isEmpty() ? value.toString() : single));
        return;
    }
    printLine(QStringLiteral("%1 =").arg(name));
    for (const QString& line : StructFormatter::fieldLines(value.toMap(), 4))
        m_console->appendOutput(line);
    if (GlobalDisplayFormat::loose)
        m_console->appendOutput(QString());
}

void ResultPrinter::handleExpressionResult(const EvaluationResult& r, Stored stored)
{
    if (r.isMultiOutput && !r.outputNames.isEmpty()) {
        handleMultiOutput(r);
        return;
    }
    const bool quiet = m_console->outputSuppressed();
    const bool bare = r.variableName.isEmpty();
    // A block that computed no value (a while loop, say) leaves ans alone.
    if (bare && !r.value.isValid() && r.nvrValue.isNull()) {
        printWarning(r);
        return;
    }
    NVRMatrixDouble copy;
    const NVRMatrixDouble* m = resultMatrix(r.nvrValue, r.value, &copy);
    const QString name = bare ? QStringLiteral("ans") : r.variableName;
    WorkspaceStore* ws = m_console->store();
    if (bare) {
        if (ws) {
            store(name, r.valueType, r.value, QCoreApplication::translate("ResultPrinter", "上次计算结果"), m, true);
        } else {
            m_console->appendOutput(QCoreApplication::translate("ResultPrinter", "[调试] 警告: 工作区指针为空，无法保存ans变量"));
        }
    } else {
        const QString label = QCoreApplication::translate("ResultPrinter", "变量赋值");
        // What the evaluator stored is what storing again would store: only
        // the label is the printer's.
        if (stored == Stored::ByEvaluator && storesAsItIs(r) && ws && ws->setDisplayText(name, label))
            fitDimensions(ws, name, r.valueType, m, false);
        else
            store(name, r.valueType, r.value, label, m, false);
    }
    if (!quiet)
        printNamed(name, r.valueType, r.nvrValue, r.value, m);
    printWarning(r);
}

// A bare variable name shows the variable under its own name; nothing is
// stored, so "ans" and the panel stay as they are.
void ResultPrinter::showVariable(const QString& name)
{
    WorkspaceStore* ws = m_console->store();
    if (!ws || !ws->hasVariable(name) || m_console->outputSuppressed())
        return;
    const WorkspaceVariable v = ws->getVariable(name);
    const QVariant value = v.data.isValid() ? v.data : v.value.toQVariant();
    const NvrValue typed = v.value.isNull() ? NvrValue::fromQVariant(value) : v.value;
    showValue(name, v.type, typed, value);
}

void ResultPrinter::showValue(const QString& name, int type, const NvrValue& typed, const QVariant& value)
{
    if (m_console->outputSuppressed())
        return;
    NVRMatrixDouble copy;
    printNamed(name, type, typed, value, resultMatrix(typed, value, &copy));
}

// A successful result may carry a warning (an imaginary part dropped from a
// stored value, say); it is shown even when the line's output is suppressed.
void ResultPrinter::printWarning(const EvaluationResult& r)
{
    if (r.status == Success && !r.errorMessage.isEmpty())
        showWarning(r.errorMessage);
}

void ResultPrinter::showWarning(const QString& text)
{
    m_console->appendColoredText(text, kWarningColor, 400);
}
