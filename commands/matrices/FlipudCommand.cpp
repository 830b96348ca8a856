/*
 * Flips a matrix upside down by evaluating a call written as text, then emits the evaluated
 * result. Argument count and evaluation status are both checked first, and either failure returns
 * false.
 */
#include "commands/matrices/FlipudCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"

#include <QCoreApplication>

FlipudCommand::FlipudCommand()
    : MatrixTransformCommand(QStringLiteral("flipud"), QCoreApplication::translate("FlipudCommand", "Flip matrix up-down"))
{
}

bool FlipudCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString FlipudCommand::getUsage() const
{
    return QCoreApplication::translate("FlipudCommand", "Usage: flipud [matrix] - Flip matrix up-down");
}

bool FlipudCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("FlipudCommand", "Invalid arguments"), console);
        return false;
    }
    // The argument goes in as written, so A becomes "flipud(A)" and is resolved against this
    // console's workspace; no matrix is parsed here.
    const EvaluationResult r = DetachedEvaluation::evaluate(
        QStringLiteral("flipud(%1)").arg(args[0]), ConsoleAccess::workspace(console));
    if (!r.isSuccess()) {
        reportError(r.errorMessage, console);
        return false;
    }
    emitEvaluated(r, console);
    return true;
}
