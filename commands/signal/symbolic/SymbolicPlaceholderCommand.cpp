/*
 * Reports that the command is still in development and fails, whatever its arguments are; the line
 * is not read and the symbolic engine is not started.
 */
#include "commands/signal/symbolic/SymbolicPlaceholderCommand.h"

#include "commands/signal/SignalCommandTexts.h"
#include <QCoreApplication>

SymbolicPlaceholderCommand::SymbolicPlaceholderCommand(const QString& name)
    : SymbolicCommand(name, SignalCommandTexts::description(name))
{
}

bool SymbolicPlaceholderCommand::run(const QString&, ConsoleOutput* console)
{
    reportError(QCoreApplication::translate("SymbolicPlaceholderCommand", "%1 命令开发中...").arg(getName()), console);
    return false;
}
