/*
 * Shows a value in the console without storing it. The run cuts the argument out of the line, then
 * tries three readings in order: quoted text, the name of a workspace variable, and an expression
 * evaluated against the workspace. Variables and evaluation results can carry their value in two
 * forms, a QVariant and a native value, and both paths reduce these to one QVariant plus a type
 * code for the shared display switch. If none of the readings can be shown, an error is printed
 * and the run fails.
 */
#include "commands/utility/DispCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"
#include "commands/utility/QuotedText.h"
#include "core/EvaluationResult.h"
#include "core/SyntaxNames.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "core/StructFormatter.h"
#include "core/ValueFormatter.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("DispCommand", text);
}

QString generalNumber(double x)
{
    return ValueFormatter::scalar(x);
}

bool holdsMatrix(const QVariant& v)
{
    return v.userType() == nvrMatrixDoubleTypeId();
}

} // namespace

DispCommand::DispCommand()
    : CommandBase(QStringLiteral("disp"), tr("Display variable or expression value"))
{
}

QString DispCommand::getHelp() const
{
    return tr("Display Variable or Text\n"
              "━━━━━━━━━━━━━━━━━━━━━━━\n"
              "\n"
              "SYNTAX:\n"
              "  disp <variable>                - Display variable value\n"
              "  disp 'text'                    - Display text string\n"
              "  disp \"text\"                    - Display text string\n"
              "\n"
              "DESCRIPTION:\n"
              "  Display the value of a variable or a text message\n"
              "  to the console output.\n"
              "\n"
              "EXAMPLES:\n"
              "  disp x                         - Show value of variable x\n"
              "  disp A                         - Display matrix A\n"
              "  disp 'Hello World'             - Print text message\n"
              "  disp \"Result calculated\"       - Print with double quotes\n"
              "\n"
              "BEHAVIOR:\n"
              "  Variables:  Displays formatted value from workspace\n"
              "  Strings:    Displays text without quotes\n"
              "  Matrices:   Displays in formatted matrix layout\n"
              "\n"
              "SEE ALSO:\n"
              "  print, fprintf, sprintf\n");
}

// Takes both forms of the statement. For disp(x), seven characters long, mid(5, 1) leaves x; for
// disp x, the five characters of the name and the blank are dropped. Later blanks stay, so disp a
// + b gives a + b. A bare disp and disp() both give an empty text, which the run treats as a
// missing argument.
QString DispCommand::argumentOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1String("disp(")) && t.endsWith(QLatin1Char(')')))
        return t.mid(5, t.size() - 6).trimmed();
    if (t.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() > 1)
        return t.mid(5).trimmed();
    return {};
}

bool DispCommand::run(const QString& line, ConsoleOutput* console)
{
    const QString arg = argumentOf(line);
    if (arg.isEmpty()) {
        ConsoleAccess::appendError(console, tr("Error: disp requires one argument"));
        ConsoleAccess::appendOutput(console, tr("Usage: disp variable or disp 'text'"));
        return false;
    }
    // Quotes are tested first so that disp 'x' prints the letter x even when a variable x exists.
    if (QuotedText::isQuoted(arg)) {
        ConsoleAccess::appendOutput(console, QuotedText::unquote(arg));
        return true;
    }
    // A silent run has no workspace to read and nowhere to show a value.
    if (!console)
        return true;
    WorkspaceStore* ws = ConsoleAccess::workspace(console);
    // A stored variable is read directly, without evaluation. With no workspace the argument still
    // goes to the evaluator.
    if (ws && ws->hasVariable(arg))
        return showVariable(ws->getVariable(arg), console);
    const EvaluationResult result = DetachedEvaluation::evaluate(arg, ws);
    if (result.isSuccess() && showEvaluation(result, console))
        return true;
    // A bare name that could not be shown is reported as undefined; other text gets the
    // evaluator's message.
    if (SyntaxNames::isName(arg))
        ConsoleAccess::appendError(console, QCoreApplication::translate("DispCommand", "未定义的变量: %1").arg(arg));
    else
        ConsoleAccess::appendError(console, QCoreApplication::translate("DispCommand", "错误: %1").arg(result.errorMessage));
    return false;
}

// Returns true whatever the variable holds: a type the switch does not know is shown as a
// placeholder with its type code, and so does not turn into an error.
bool DispCommand::showVariable(const WorkspaceVariable& v, ConsoleOutput* console) const
{
    QVariant data = v.data;
    // The native value is converted only when the QVariant is invalid.
    if (!data.isValid() && !v.value.isNull())
        data = v.value.toQVariant();
    if (!showValue(v.type, data, console))
        ConsoleAccess::appendOutput(console,
                                    QCoreApplication::translate("DispCommand", "<unsupported type: %1>").arg(v.type));
    return true;
}

bool DispCommand::showEvaluation(const EvaluationResult& r, ConsoleOutput* console) const
{
    QVariant data = r.value;
    if (!data.isValid() && !r.nvrValue.isNull())
        data = r.nvrValue.toQVariant();
    // The switch would accept a matrix code without matrix data and print nothing. Refusing it
    // here makes the run report an error instead of a silent success.
    if (r.valueType == MatrixType && !holdsMatrix(data))
        return false;
    return showValue(r.valueType, data, console);
}

bool DispCommand::showValue(int typeCode, const QVariant& data, ConsoleOutput* console) const
{
    switch (typeCode) {
    case DoubleType:
        ConsoleAccess::appendOutput(console, generalNumber(data.toDouble()));
        return true;
    case IntType:
        ConsoleAccess::appendOutput(console, QString::number(data.toLongLong()));
        return true;
    case StringType:
        ConsoleAccess::appendOutput(console, data.toString());
        return true;
    case MatrixType:
        if (holdsMatrix(data))
            ConsoleAccess::printValue(console, data.value<NVRMatrixDouble>());
        return true;
    case BoolType:
        ConsoleAccess::appendOutput(console, data.toBool() ? QStringLiteral("true")
                                                           : QStringLiteral("false"));
        return true;
    case ComplexType:
        // Data that cannot be read as a complex number gets a placeholder, so the type still
        // counts as shown.
        ConsoleAccess::appendOutput(console, data.canConvert<NVRComplex>()
                                                 ? ValueFormatter::complexScalar(data.value<NVRComplex>().real,
                                                                                 data.value<NVRComplex>().imag)
                                                 : QStringLiteral("<complex>"));
        return true;
    case StructType:
        for (const QString& l : StructFormatter::dispLines(data))
            ConsoleAccess::appendOutput(console, l);
        return true;
    default:
        return false;
    }
}
