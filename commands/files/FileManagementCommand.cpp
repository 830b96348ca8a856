/*
 * Runs the file-management commands through one fixed sequence: parse, validate, strip quotes,
 * then the subclass's perform().
 */
#include "commands/files/FileManagementCommand.h"

#include "commands/files/FileCommandSupport.h"

#include <stdexcept>
#include <QCoreApplication>

FileManagementCommand::FileManagementCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

bool FileManagementCommand::run(const QString& line, ConsoleOutput* console)
{
    QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("FileManagementCommand", "参数错误"), console);
        outputText(getUsage(), console);
        return false;
    }
    for (QString& a : args)
        a = FileCommandSupport::withoutQuotes(a).trimmed();
    // The second value is a literal "%1", left as the slot for the message: movefile gets
    // "movefile错误: %1". The object needs a name so that it lives until perform() returns.
    const FailureScope wording(
        this, QCoreApplication::translate("FileManagementCommand", "%1错误: %2").arg(commandName(), QStringLiteral("%1")));
    return perform(args, console);
}
