/*
 * Has the evaluator invert the argument and looks at the matrix itself only if that fails. Success
 * emits the evaluator's result as it is; the failure path parses the argument to choose the most
 * telling message, and returns false whichever it chooses.
 */
#include "commands/matrices/InverseCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"

#include <QCoreApplication>

InverseCommand::InverseCommand()
    : MatrixOperationCommand(QStringLiteral("inv"), QCoreApplication::translate("InverseCommand", "Compute matrix inverse"))
{
}

bool InverseCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString InverseCommand::getUsage() const
{
    return QCoreApplication::translate("InverseCommand", "Usage: inv [matrix] - Compute matrix inverse");
}

bool InverseCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("InverseCommand", "Invalid arguments"), console);
        return false;
    }
    // The argument's text is placed in the expression, so A becomes inv(A), evaluated with the
    // console's workspace.
    const EvaluationResult r = DetachedEvaluation::evaluate(
        QStringLiteral("inv(%1)").arg(args[0]), ConsoleAccess::workspace(console));
    if (r.isSuccess()) {
        emitEvaluated(r, console);
        return true;
    }
    const QString failure = QCoreApplication::translate("InverseCommand", "Inverse failed: %1");
    const FailureScope wording(this, failure);
    const NVRMatrixDouble m = parseMatrix(args[0], console);
    // Squareness comes first because a determinant needs a square matrix. An exact zero, as for [1
    // 2; 2 4] with 1*4 - 2*2, is reported as singular; otherwise the evaluator's own message is
    // used.
    if (!m.isSquare())
        reportError(QCoreApplication::translate("InverseCommand", "Matrix must be square for inverse"), console);
    else if (m.rows() > 0 && m.determinant() == 0.0)
        reportError(QCoreApplication::translate("InverseCommand", "Matrix is singular and cannot be inverted"), console);
    else
        reportError(framed(failure, r.errorMessage), console);
    return false;
}
