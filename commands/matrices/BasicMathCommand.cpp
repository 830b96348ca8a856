/*
 * Applies an elementary function, chosen by the command's name, to one argument. The constructor
 * looks the function up in the table of the elementary built-ins, and the message for a wrong
 * argument count comes from the same table. run checks syntax and count, reads the operand, then
 * computes and prints, with separate wording for a bad argument and for a failed computation.
 */
#include "commands/matrices/BasicMathCommand.h"

#include "builtins/elementary/ElementaryBuiltins.h"
#include "core/EvaluationResult.h"
#include "core/ExceptionText.h"

#include <QCoreApplication>

BasicMathCommand::BasicMathCommand(const QString& name)
    : MathFunctionCommand(name, QCoreApplication::translate("BasicMathCommand", "Compute %1 function").arg(name))
{
    // This runs after the base class has been given the name, which the table search compares with
    // each row.
    initializeFunction();
}

void BasicMathCommand::initializeFunction()
{
    // The scalar function of the built-in's own table, so both agree.
    for (const ElementaryBuiltins::Row& row : ElementaryBuiltins::rows()) {
        // The first row with this name wins; without a match the function member is left as the
        // base class set it.
        if (commandName() == QLatin1String(row.name)) {
            function = row.f;
            return;
        }
    }
}

QString BasicMathCommand::countMessage() const
{
    // The built-in's own wording, so a call reads the same on every route.
    for (const ElementaryBuiltins::Row& row : ElementaryBuiltins::rows())
        if (commandName() == QLatin1String(row.name))
            return ElementaryBuiltins::worded(row.arityText);
    // Reached only when the table has no row for this name.
    return QCoreApplication::translate("BasicMathCommand", "Invalid arguments");
}

bool BasicMathCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString BasicMathCommand::getUsage() const
{
    return QCoreApplication::translate("BasicMathCommand", "Usage: %1 [number] - Compute %1 of number").arg(commandName());
}

bool BasicMathCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    // Syntax comes before the count, so a malformed line is reported as such and not as a wrong
    // number of arguments.
    if (reportSyntaxError(args, console))
        return false;
    if (!validateArgs(args)) {
        reportError(countMessage(), console);
        return false;
    }
    QList<NVRMatrixDouble> operands;
    // Only the reading is inside the try, so its message can quote the argument. args[0] is valid
    // in the handler because the count check has passed.
    try {
        operands = readOperands(args, console);
    } catch (const std::exception& e) {
        // The argument's own text is part of the message, not of a pattern.
        reportError(QCoreApplication::translate("BasicMathCommand", "Cannot evaluate argument '%1': %2")
                        .arg(args[0].trimmed(), ExceptionText::of(e)),
                    console);
        return false;
    }
    // The scope starts after the operand is read, so this wording applies to computing and
    // printing alone.
    const FailureScope wording(this, QCoreApplication::translate("BasicMathCommand", "Math function error: %1"));
    emitValue(compute(operands), console);
    return true;
}
