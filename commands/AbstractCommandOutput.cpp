// Result output of AbstractCommand: "ans" stored and printed.
#include "commands/AbstractCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/ConsoleOutput.h"
#include "commands/session/ResultPrinter.h"
#include "core/NvrValue.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/ValueFormatter.h"
#include "core/WorkspaceStore.h"
#include <QCoreApplication>

namespace {

const QColor kResultColor(QStringLiteral("#0066cc"));
constexpr int kResultWeight = 700;

} // namespace

// Stores ans before it asks about suppression, so a statement ended in ";" still updates the
// variable. The workspace is reached through the console, so without a console nothing is stored
// or printed.
void AbstractCommand::outputValue(const QVariant& value, int typeCode,
                                  ConsoleOutput* console) const
{
    if (!console)
        return;
    if (WorkspaceStore* ws = ConsoleAccess::workspace(console))
        ws->setVariable(QStringLiteral("ans"), static_cast<ValueType>(typeCode), value,
                        QCoreApplication::translate("AbstractCommandOutput", "上次计算结果"));
    if (ConsoleAccess::outputSuppressed(console))
        return;
    // A command's "ans" prints as the evaluator's does: one layout on every route.
    if (typeCode == MatrixType && value.userType() != nvrMatrixDoubleTypeId() && !isComplexMatrix(value))
        return;
    // Real scalars get the one-line form; other types that come this far go to ResultPrinter,
    // which receives both the converted NvrValue and the original QVariant.
    if (typeCode == DoubleType || typeCode == IntType) {
        printScalarLine(value, typeCode, console);
        return;
    }
    ResultPrinter(console).showValue(QStringLiteral("ans"), typeCode, NvrValue::fromQVariant(value), value);
}

// An int is widened to double so that both scalar types share scalarResultText: a DoubleType or
// IntType 5 prints as "ans = 5".
void AbstractCommand::printScalarLine(const QVariant& value, int typeCode,
                                      ConsoleOutput* console) const
{
    QString text;
    if (typeCode == DoubleType)
        text = scalarResultText(value.toDouble());
    else if (typeCode == IntType)
        text = scalarResultText(double(value.toInt()));
    else if (typeCode == ComplexType && value.canConvert<NVRComplex>())
        text = ValueFormatter::complexScalar(value.value<NVRComplex>().real, value.value<NVRComplex>().imag);
    else
        text = value.toString();
    ConsoleAccess::appendColoredText(console, QStringLiteral("ans = ") + text, kResultColor,
                                     kResultWeight);
}

void AbstractCommand::outputMatrix(const NVRMatrixDouble& matrix, ConsoleOutput* console) const
{
    // Tested here as well as in outputValue, so that the matrix is not wrapped in a QVariant when
    // there is no console to receive it.
    if (!console)
        return;
    outputValue(QVariant::fromValue(matrix), MatrixType, console);
}

void AbstractCommand::outputScalar(double value, ConsoleOutput* console) const
{
    // The QVariant holds a double and is labelled DoubleType; the two have to agree, since
    // printing picks its conversion by the type code.
    outputValue(QVariant(value), DoubleType, console);
}
