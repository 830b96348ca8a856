/*
 * Removes variables from the workspace behind the console: the whole set when no name is given,
 * otherwise the names listed. Any number of arguments is accepted, so the run does its own checks:
 * it finds the workspace first, then takes the names one by one. An unknown name is reported and
 * the loop goes on, so it does not hold back the names after it.
 */
#include "commands/utility/ClearVarsCommand.h"

#include "commands/ConsoleAccess.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <exception>

ClearVarsCommand::ClearVarsCommand()
    : HelpCommand(QStringLiteral("clearvars"), QCoreApplication::translate("ClearVarsCommand", "Clear variables from workspace"))
{
}

bool ClearVarsCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString ClearVarsCommand::getUsage() const
{
    return QCoreApplication::translate("ClearVarsCommand", "Usage: clearvars [var1 var2 ...] - Clear variables (all if no arguments)");
}

bool ClearVarsCommand::run(const QString& line, ConsoleOutput* console)
{
    const FailureScope wording(this, QCoreApplication::translate("ClearVarsCommand", "Clear variables failed: %1"));
    const QStringList args = parseArguments(line);
    WorkspaceStore* ws = ConsoleAccess::workspace(console);
    // Without a console there is nowhere to report, so a missing workspace then counts as success;
    // with a console the same case is a failure.
    if (!ws) {
        if (console)
            reportError(QCoreApplication::translate("ClearVarsCommand", "Clear variables failed: no workspace"), console);
        return console == nullptr;
    }
    if (args.isEmpty()) {
        ws->clearVariables();
        outputText(QCoreApplication::translate("ClearVarsCommand", "All variables have been cleared from workspace."), console);
        return true;
    }
    QStringList cleared;
    for (const QString& name : args) {
        if (ws->hasVariable(name)) {
            ws->removeVariable(name);
            if (!cleared.contains(name))
                cleared << name;
        } else {
            outputText(QCoreApplication::translate("ClearVarsCommand", "Variable not found: %1").arg(name), console);
        }
    }
    if (!cleared.isEmpty())
        outputText(QCoreApplication::translate("ClearVarsCommand", "Variables cleared: %1").arg(cleared.join(QStringLiteral(", "))),
                   console);
    return true;
}
