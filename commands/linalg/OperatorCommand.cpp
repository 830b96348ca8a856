/*
 * Runs the language's operators as commands on operands given as text. parseMatrixArgument turns
 * each text into a matrix, applyOperator hands the pair to the evaluator's operator code, and
 * resultMatrix reads the answer back. runDivision chains these for both divisions, and the
 * Division it is given says which operand is the divisor and how failures are worded.
 */
#include "commands/linalg/OperatorCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/NumberLiteral.h"
#include "core/EvaluatorResults.h"
#include "core/NVRMatrixDouble.h"
#include "core/TextOperators.h"
#include "core/WorkspaceStore.h"

#include <exception>
#include <stdexcept>
#include <QCoreApplication>

namespace {

// Being noreturn, it can end the last catch block of parseMatrixArgument with no return value
// there.
[[noreturn]] void notFound(const QString& text)
{
    throw std::invalid_argument(
        QCoreApplication::translate("OperatorCommand", "Variable '%1' not found or invalid matrix format").arg(text).toStdString());
}

bool isNumeric(const WorkspaceVariable& v)
{
    return v.type == DoubleType || v.type == IntType || v.type == MatrixType || v.type == BoolType;
}

} // namespace

OperatorCommand::OperatorCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

void OperatorCommand::reportError(const QString& message, ConsoleOutput* console) const
{
    outputText(QCoreApplication::translate("OperatorCommand", "错误: %1").arg(message), console);
}

// arg() fills only the outer %1, so the one inside pattern survives for the exception's text:
// "求解失败: %1" becomes "错误: 求解失败: %1".
OperatorCommand::ErrorScope::ErrorScope(const OperatorCommand* command, const QString& pattern)
    : scope(command, QCoreApplication::translate("OperatorCommand", "错误: %1").arg(pattern), Line::Output)
{
}

NVRMatrixDouble OperatorCommand::parseMatrixArgument(const QString& text, ConsoleOutput* console) const
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
        try {
            return NumberLiteral::parse(t);
        } catch (const std::invalid_argument&) {
            // Elements that are expressions ([a 2], [sin(1) 2]) are the
            // evaluator's; without it the literal's own error stands.
            if (!console)
                throw;
            try {
                return resolveMatrixVariable(t, console);
            } catch (const std::invalid_argument&) {
            }
            // The inner handler has ended, so this rethrows the literal's own error and not the
            // one from resolveMatrixVariable.
            throw;
        }
    }
    WorkspaceStore* ws = ConsoleAccess::workspace(console);
    // A stored variable of a non-numeric type is refused by name before the resolver sees it. ws
    // may be null, and then the resolver decides alone.
    if (ws && ws->hasVariable(t) && !isNumeric(ws->getVariable(t)))
        notFound(t);
    try {
        return resolveMatrixVariable(t, console);
    } catch (const std::invalid_argument&) {
        // Only std::invalid_argument is reworded; other exceptions pass to the caller unchanged.
        notFound(t);
    }
}

EvaluationResult OperatorCommand::applyOperator(const QString& op, const NVRMatrixDouble& left,
                                                const NVRMatrixDouble& right)
{
    return TextOperators::applyBinary(op, matrixResult(NVRMatrixDouble(left)), matrixResult(NVRMatrixDouble(right)));
}

NVRMatrixDouble OperatorCommand::resultMatrix(const EvaluationResult& result)
{
    if (const NVRMatrixDouble* m = heldMatrix(result))
        return *m;
    return NVRMatrixDouble(1, 1, heldNumber(result));
}

bool OperatorCommand::runDivision(const QString& line, ConsoleOutput* console, const Division& division) const
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        reportError(getUsage(), console);
        return false;
    }
    // Placed after the argument check, which reports the usage text itself, and before parsing, so
    // bad operands get failureFormat.
    const ErrorScope wording(this, division.failureFormat);
    const NVRMatrixDouble a = parseMatrixArgument(args.at(0), console);
    const NVRMatrixDouble b = parseMatrixArgument(args.at(1), console);
    // A single element on either side lifts the row check, so 2 and [4; 6] pass although they have
    // 1 and 2 rows.
    const bool scalarOperand = a.numel() == 1 || b.numel() == 1;
    // Right division has no size check here; a mismatch there is left to the operator.
    if (division.left && !scalarOperand && a.rows() != b.rows()) {
        reportError(QCoreApplication::translate("OperatorCommand", "矩阵维度不匹配：A的行数必须等于b的行数"), console);
        return false;
    }
    const EvaluationResult r = applyOperator(division.left ? QStringLiteral("\\") : QStringLiteral("/"), a, b);
    if (!r.isSuccess()) {
        const bool squareDivisor = division.left ? a.isSquare() : b.isSquare();
        // For right division by a 2 x 3 matrix even a ComputationError goes through failureFormat,
        // since singular only fits a square divisor.
        reportError(squareDivisor && r.status == ComputationError ? division.singular
                                                                  : division.failureFormat.arg(r.errorMessage),
                    console);
        return false;
    }
    outputMatrix(resultMatrix(r), console);
    // A successful result can carry a message too, and it is printed after the matrix.
    if (!r.errorMessage.isEmpty())
        outputText(r.errorMessage, console);
    return true;
}
