#include "commands/signal/symbolic/SymbolicPlaceholderCommand.h"

#include "commands/signal/SignalCommandTexts.h"

SymbolicPlaceholderCommand::SymbolicPlaceholderCommand(const QString& name)
    : SymbolicCommand(name, SignalCommandTexts::description(name))
{
}

bool SymbolicPlaceholderCommand::run(const QString&, ConsoleOutput* console)
{
    reportError(QStringLiteral("%1 命令开发中...").arg(getName()), console);
    return false;
}
