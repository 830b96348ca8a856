#include "commands/ConsoleAccess.h"

#include "ui/NVRConsoleWidget.h"

void ConsoleAccess::appendOutput(NVRConsoleWidget* console, const QString& text)
{
    if (console)
        console->appendOutput(text);
}

void ConsoleAccess::appendError(NVRConsoleWidget* console, const QString& text)
{
    if (console)
        console->appendError(text);
}

void ConsoleAccess::appendColoredText(NVRConsoleWidget* console, const QString& text,
                                      const QColor& color, int weight)
{
    if (console)
        console->appendColoredText(text, color, weight);
}

void ConsoleAccess::printValue(NVRConsoleWidget* console, const NVRMatrixDouble& matrix)
{
    if (console)
        console->printValue(matrix);
}

void ConsoleAccess::clearOutput(NVRConsoleWidget* console)
{
    if (console)
        console->clearOutput();
}

WorkspaceStore* ConsoleAccess::workspace(NVRConsoleWidget* console)
{
    return console ? console->store() : nullptr;
}

NVRExpressionEvaluator* ConsoleAccess::evaluator(NVRConsoleWidget* console)
{
    return console ? console->evaluator() : nullptr;
}

bool ConsoleAccess::outputSuppressed(NVRConsoleWidget* console)
{
    return console && console->suppressOutput;
}
