/*
 * Removes variables from the console's workspace: all of them when there are no arguments or only
 * words meaning everything, otherwise those named or matched by a * pattern. Names that match
 * nothing are passed over silently, and the command still succeeds.
 */
#include "commands/utility/ClearCommand.h"

#include "commands/ConsoleAccess.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

bool clearsEverything(const QStringList& args)
{
    if (args.isEmpty())
        return true;
    // Every argument has to be such a word. In "clear all x" the x spoils it, and all is then
    // looked up as an ordinary variable name.
    for (const QString& a : args)
        if (a != QLatin1String("all") && a != QLatin1String("-all") && a != QLatin1String("variables")
            && a != QLatin1String("-variables"))
            return false;
    return true;
}

// The workspace names one argument stands for: itself, or every name its
// wildcard pattern matches.
QStringList namesMatching(const WorkspaceStore& store, const QString& pattern)
{
    if (!pattern.contains(QLatin1Char('*')))
        return store.hasVariable(pattern) ? QStringList{pattern} : QStringList{};
    // Escaping makes every character literal, and only the escaped star is then reopened as .*;
    // the pattern must cover the whole name, so a* matches a and a1 but not ba.
    const QRegularExpression re(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(pattern).replace(QStringLiteral("\\*"), QStringLiteral(".*"))));
    QStringList names;
    for (const QString& name : store.getVariableNames())
        if (re.match(name).hasMatch())
            names << name;
    return names;
}

} // namespace

ClearCommand::ClearCommand()
    : HelpCommand(QStringLiteral("clear"), QCoreApplication::translate("ClearCommand", "Clear variables from workspace"))
{
}

bool ClearCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString ClearCommand::getUsage() const
{
    return QCoreApplication::translate("ClearCommand", "Usage: clear [all | var1 var2 ...] - Remove variables (all if no arguments); "
                                       "clc clears the command window");
}

bool ClearCommand::run(const QString& line, ConsoleOutput* console)
{
    WorkspaceStore* store = ConsoleAccess::workspace(console);
    if (!store) {
        // A silent run has nothing to clear; a window without a workspace says so.
        if (console)
            reportError(QCoreApplication::translate("ClearCommand", "clear: no workspace"), console);
        return console == nullptr;
    }
    const QStringList args = parseArguments(line);
    if (clearsEverything(args)) {
        store->clearVariables();
        return true;
    }
    // The matches are gathered in a list of their own before anything is removed, so the removals
    // do not disturb the search.
    for (const QString& arg : args)
        for (const QString& name : namesMatching(*store, arg))
            store->removeVariable(name);
    return true;
}
