/*
 * Runs a named built-in on the arguments of a command line and emits its result. The count check
 * is the virtual one, so each derived command sets its own limit, and a refused count or failed
 * evaluation returns false with nothing emitted.
 */
#include "commands/matrices/DataAnalysisCommand.h"

#include "commands/matrices/BuiltinCall.h"
#include "core/EvaluationResult.h"

DataAnalysisCommand::DataAnalysisCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

DataAnalysisCommand::~DataAnalysisCommand() = default;

bool DataAnalysisCommand::runBuiltin(const QString& line, ConsoleOutput* console,
                                     const QString& builtinName)
{
    const QStringList args = arguments(line);
    if (!validateArgs(args)) {
        reportError(getUsage(), console);
        return false;
    }
    // Operands keep the order of the arguments.
    QVariantList operands;
    for (const QString& a : args)
        operands << QVariant::fromValue(readMatrix(a, console));
    const EvaluationResult r = BuiltinCall::call(builtinName, operands);
    if (!r.isSuccess()) {
        reportError(r.errorMessage, console);
        return false;
    }
    emitEvaluated(r, console);
    return true;
}
