/*
 * Turns a command's name and argument texts into one call expression, has it evaluated, and prints
 * the value as that of a bare expression.
 */
#include "commands/signal/BuiltinCall.h"

#include "commands/ConsoleAccess.h"
#include "commands/DetachedEvaluation.h"
#include "commands/session/ResultPrinter.h"
#include "core/EvaluationResult.h"
#include "core/NVRExpressionEvaluator.h"

EvaluationResult BuiltinCall::evaluate(const QString& name, const QStringList& args,
                                       ConsoleOutput* console)
{
    // The name median with the arguments x and 2 becomes "median(x, 2)".
    const QString call = QStringLiteral("%1(%2)").arg(name, args.join(QStringLiteral(", ")));
    if (NVRExpressionEvaluator* evaluator = ConsoleAccess::evaluator(console))
        return evaluator->evaluate(call);
    return DetachedEvaluation::evaluate(call, ConsoleAccess::workspace(console));
}

void BuiltinCall::show(const EvaluationResult& result, ConsoleOutput* console)
{
    if (!console)
        return;
    EvaluationResult bare = result;
    // The name is cleared on a copy, since a named result would be stored under that name instead.
    bare.variableName.clear();
    ResultPrinter(console).handleExpressionResult(bare);
}
