#include "commands/files/FileManagementCommand.h"

#include "commands/files/FileCommandSupport.h"
#include "core/ExceptionText.h"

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
    try {
        return perform(args, console);
    } catch (const std::exception& e) {
        reportError(QCoreApplication::translate("FileManagementCommand", "%1错误: %2").arg(commandName(), ExceptionText::of(e)), console);
        return false;
    }
}
