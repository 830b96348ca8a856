/*
 * Tries the arguments as a numeric call first and turns to the symbolic engine only if that fails,
 * so numeric differences work even where the engine cannot start. A quoted first argument is a
 * formula and skips the numeric attempt.
 */
#include "commands/signal/symbolic/DiffCommand.h"

#include "base/NVR_TranslationManager.h"
#include "commands/signal/BuiltinCall.h"
#include "commands/signal/SignalCommandTexts.h"
#include "commands/signal/SnippetArguments.h"
#include "core/EvaluationResult.h"
#include "python/SymbolicEngine.h"
#include <QCoreApplication>

DiffCommand::DiffCommand()
    : SymbolicCommand(QStringLiteral("diff"), SignalCommandTexts::description(QStringLiteral("diff")))
{
}

bool DiffCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = SnippetArguments::split(line, getName());
    if (reportSyntaxError(args, console))
        return false;
    if (!validateArgs(args)) {
        outputText(trOperationFailed(QCoreApplication::translate("DiffCommand", "diff 需要至少一个表达式参数")), console);
        outputText(getUsage(), console);
        return false;
    }
    const QString first = args.at(0).trimmed();
    const bool quoted = first.startsWith(QLatin1Char('\'')) || first.startsWith(QLatin1Char('"'));
    if (!quoted) {
        // A failed evaluation does not end the command: an expression such as x^2 with no usable x
        // simply goes on to the symbolic branch.
        const EvaluationResult numeric = BuiltinCall::evaluate(getName(), args, console);
        if (numeric.isSuccess()) {
            BuiltinCall::show(numeric, console);
            return true;
        }
    }
    if (!ensureEngine(console))
        return false;
    // Only the first two arguments reach the engine; the variable is passed without its quotes,
    // while toSympyExpression() unwraps the quoted formula itself.
    QString variable = args.size() > 1 ? args.at(1).trimmed() : QStringLiteral("x");
    if (variable.size() >= 2 && (variable.front() == QLatin1Char('\'') || variable.front() == QLatin1Char('"')))
        variable = variable.mid(1, variable.size() - 2);
    return printResult(SymbolicEngine::instance().diff(toSympyExpression(first), variable), console);
}
