/*
 * Forwards each call to the console when there is one, so commands can print and look up their
 * workspace without testing the pointer themselves. Callers still have to check what workspace and
 * evaluator return, which may be null even for a real console.
 */
#include "commands/ConsoleAccess.h"

#include "commands/ConsoleOutput.h"

void ConsoleAccess::appendOutput(ConsoleOutput* console, const QString& text)
{
    if (console)
        console->appendOutput(text);
}

void ConsoleAccess::appendError(ConsoleOutput* console, const QString& text)
{
    if (console)
        console->appendError(text);
}

void ConsoleAccess::appendColoredText(ConsoleOutput* console, const QString& text,
                                      const QColor& color, int weight)
{
    if (console)
        console->appendColoredText(text, color, weight);
}

void ConsoleAccess::printValue(ConsoleOutput* console, const NVRMatrixDouble& matrix)
{
    if (console)
        console->printValue(matrix);
}

void ConsoleAccess::clearOutput(ConsoleOutput* console)
{
    if (console)
        console->clearOutput();
}

WorkspaceStore* ConsoleAccess::workspace(ConsoleOutput* console)
{
    return console ? console->store() : nullptr;
}

NVRExpressionEvaluator* ConsoleAccess::evaluator(ConsoleOutput* console)
{
    return console ? console->evaluator() : nullptr;
}

bool ConsoleAccess::outputSuppressed(ConsoleOutput* console)
{
    // A null console answers false, so a silent run does not count as suppressed.
    return console && console->outputSuppressed();
}
