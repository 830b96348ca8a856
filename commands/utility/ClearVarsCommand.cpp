#include "commands/utility/ClearVarsCommand.h"

#include "commands/ConsoleAccess.h"
#include "core/WorkspaceStore.h"

#include <exception>

ClearVarsCommand::ClearVarsCommand()
    : HelpCommand(QStringLiteral("clearvars"), QStringLiteral("Clear variables from workspace"))
{
}

bool ClearVarsCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString ClearVarsCommand::getUsage() const
{
    return QStringLiteral("Usage: clearvars [var1 var2 ...] - Clear variables (all if no arguments)");
}

bool ClearVarsCommand::run(const QString& line, ConsoleOutput* console)
{
    try {
        const QStringList args = parseArguments(line);
        WorkspaceStore* ws = ConsoleAccess::workspace(console);
        if (!ws) {
            if (console)
                reportError(QStringLiteral("Clear variables failed: %1")
                                .arg(QStringLiteral("no workspace")),
                            console);
            return console == nullptr;
        }
        if (args.isEmpty()) {
            ws->clearVariables();
            outputText(QStringLiteral("All variables have been cleared from workspace."), console);
            return true;
        }
        QStringList cleared;
        for (const QString& name : args) {
            if (ws->hasVariable(name)) {
                ws->removeVariable(name);
                if (!cleared.contains(name))
                    cleared << name;
            } else {
                outputText(QStringLiteral("Variable not found: %1").arg(name), console);
            }
        }
        if (!cleared.isEmpty())
            outputText(QStringLiteral("Variables cleared: %1").arg(cleared.join(QStringLiteral(", "))),
                       console);
        return true;
    } catch (const std::exception& e) {
        reportError(QStringLiteral("Clear variables failed: %1").arg(QString::fromUtf8(e.what())),
                    console);
        return false;
    }
}
