#include "commands/session/ConsoleDisplay.h"

void ConsoleDisplay::statementStarted(const QString&)
{
}

void ConsoleDisplay::statementFailed()
{
}

void ConsoleDisplay::showHelp()
{
}

bool ConsoleDisplay::requestPython(const QString&)
{
    return false;
}
