/*
 * Prints a value through Python. The run cuts the argument out of the line, evaluates it here
 * against the workspace, turns the result into a Python literal, puts that literal into a stored
 * script and runs it in the interpreter with a time limit. A failed evaluation, a type without a
 * literal, or a script that did not succeed gives an error message and a false result. With no
 * console, the run ends before anything is evaluated.
 */
#include "commands/utility/PrintCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"
#include "commands/utility/QuotedText.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "python/NVRPythonExecutor.h"
#include "python/PythonLiteral.h"
#include "python/PythonSource.h"

#include <QCoreApplication>
#include <cmath>

namespace {

constexpr int kTimeoutMs = 5000;

QString tr(const char* text)
{
    return QCoreApplication::translate("PrintCommand", text);
}

// The causes are tested before the details: not started, then timed out, then Python's own error
// text. The exit code is the last resort, for a failure that left no text.
QString failureMessage(const PythonRunResult& run)
{
    if (!run.started)
        return QCoreApplication::translate("PrintCommand", "Error: Python interpreter could not be started");
    if (run.timedOut)
        return QCoreApplication::translate("PrintCommand", "Error: timed out");
    if (!run.error.trimmed().isEmpty())
        return QCoreApplication::translate("PrintCommand", "Error: %1").arg(run.error.trimmed());
    return QCoreApplication::translate("PrintCommand", "Error: exit code %1").arg(run.exitCode);
}

// Whole numbers print as Python ints (2+2 prints 4, not 4.0).
QString numberLiteral(double x)
{
    // Below 2 to the power 53 a double holds whole numbers exactly, so the cast loses nothing and
    // cannot overflow. 4.0 becomes 4; 2.5, infinities and larger values take the other path.
    if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 9007199254740992.0)
        return QString::number(static_cast<qint64>(x));
    return PythonLiteral::number(x);
}

QString listLiteral(const QStringList& items)
{
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// The shape decides the nesting: a 1x1 matrix becomes a bare number, a 1x3 row and a 3x1 column
// both become [1, 2, 3], and [1 2; 3 4] becomes [[1, 2], [3, 4]]. A 0x0 matrix gives [].
QString matrixLiteral(const NVRMatrixDouble& m)
{
    if (m.rows() == 1 && m.cols() == 1)
        return numberLiteral(m(0, 0));
    if (m.rows() == 1 || m.cols() == 1) {
        QStringList items;
        for (int i = 0; i < m.rows(); ++i)
            for (int j = 0; j < m.cols(); ++j)
                items << numberLiteral(m(i, j));
        return listLiteral(items);
    }
    QStringList rows;
    for (int i = 0; i < m.rows(); ++i) {
        QStringList items;
        for (int j = 0; j < m.cols(); ++j)
            items << numberLiteral(m(i, j));
        rows << listLiteral(items);
    }
    return listLiteral(rows);
}

} // namespace

PrintCommand::PrintCommand()
    : CommandBase(QStringLiteral("print"), QCoreApplication::translate("PrintCommand", "打印变量或表达式"))
{
}

QString PrintCommand::getHelp() const
{
    return tr("Print Variable or Expression\n"
              "━━━━━━━━━━━━━━━━━━━━━━━━━━━\n"
              "\n"
              "SYNTAX:\n"
              "  print <variable>               - Print variable value\n"
              "  print <expression>             - Print expression result\n"
              "\n"
              "DESCRIPTION:\n"
              "  Print the value of a variable or the result of an\n"
              "  expression using Python's print() function.\n"
              "\n"
              "EXAMPLES:\n"
              "  print x                        - Print value of x\n"
              "  print A                        - Print matrix A\n"
              "  print 2+2                      - Print expression result\n"
              "\n"
              "DIFFERENCE FROM DISP:\n"
              "  print:  Uses Python print() function\n"
              "  disp:   Uses its own formatted display\n"
              "\n"
              "NOTE:\n"
              "  For Python expressions, consider using\n"
              "  'python' or '>>>' commands instead.\n"
              "\n"
              "SEE ALSO:\n"
              "  disp, python, >>>\n");
}

bool PrintCommand::pythonLiteral(const EvaluationResult& r, QString* literal)
{
    const QVariant& v = r.value;
    // Matrices are tested before the type code is looked at, first in the native value and then in
    // the QVariant, so a matrix in either form gets the list treatment.
    if (r.nvrValue.isMatrix()) {
        *literal = matrixLiteral(r.nvrValue.toMatrix());
        return true;
    }
    if (v.userType() == nvrMatrixDoubleTypeId()) {
        *literal = matrixLiteral(v.value<NVRMatrixDouble>());
        return true;
    }
    switch (r.valueType) {
    case DoubleType:
    case IntType:
        *literal = numberLiteral(v.isValid() ? v.toDouble() : r.nvrValue.toDouble(0.0));
        return true;
    case BoolType:
        *literal = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return true;
    case StringType:
        *literal = PythonLiteral::string(v.toString());
        return true;
    case ComplexType:
        if (!v.canConvert<NVRComplex>())
            return false;
        *literal = PythonLiteral::complex(v.value<NVRComplex>());
        return true;
    // The error text from the conversion is dropped; a false result makes the caller report the
    // unsupported value itself.
    default: {
        QString error;
        return PythonLiteral::fromVariant(v, literal, &error, true);
    }
    }
}

// The literal becomes part of the program source, so it must be finished Python syntax; raw
// argument text must not be passed here.
QString PrintCommand::script(const QString& literal)
{
    QString program = PythonSource::text(QStringLiteral("print_value"));
    return program.replace(QStringLiteral("__NVR_VALUE__"), literal);
}

// A false result means the error has already been reported, so the run adds nothing. Quoted text
// skips the evaluator and goes straight to a Python string.
bool PrintCommand::evaluateArgument(const QString& arg, ConsoleOutput* console,
                                    QString* literal) const
{
    if (QuotedText::isQuoted(arg)) {
        *literal = PythonLiteral::string(QuotedText::unquote(arg));
        return true;
    }
    const EvaluationResult r = DetachedEvaluation::evaluate(arg, ConsoleAccess::workspace(console));
    if (!r.isSuccess()) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("PrintCommand", "错误: %1").arg(r.errorMessage));
        return false;
    }
    if (!pythonLiteral(r, literal)) {
        ConsoleAccess::appendError(console,
                                   QCoreApplication::translate("PrintCommand", "错误: print 不支持此类型的值: %1").arg(arg));
        return false;
    }
    return true;
}

bool PrintCommand::run(const QString& line, ConsoleOutput* console)
{
    const QString t = line.trimmed();
    if (t.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() <= 1) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("PrintCommand", "错误: print 需要一个参数"));
        return false;
    }
    // A silent run has nowhere to show what Python prints.
    if (!console)
        return true;
    // Drops the six characters of the name and one blank: print 2+2 gives 2+2.
    const QString arg = t.mid(6).trimmed();
    QString literal;
    if (!evaluateArgument(arg, console, &literal))
        return false;
    NVRPythonExecutor executor;
    const PythonRunResult run = executor.runScript(script(literal), kTimeoutMs);
    if (!run.succeeded()) {
        ConsoleAccess::appendError(console, failureMessage(run));
        return false;
    }
    // Trimming removes the line break Python's print adds, along with blanks at both ends of the
    // text.
    ConsoleAccess::appendOutput(console, run.output.trimmed());
    return true;
}
