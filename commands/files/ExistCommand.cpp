#include "commands/files/ExistCommand.h"

#include "commands/ConsoleAccess.h"
#include "core/WorkspaceStore.h"

#include <QFileInfo>

ExistCommand::ExistCommand() : IOCommand(QStringLiteral("exist"), QStringLiteral("检查文件或变量是否存在")) {}

bool ExistCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString ExistCommand::getUsage() const
{
    return QStringLiteral("exist name - 检查文件或变量是否存在");
}

int ExistCommand::existenceCode(const QString& name, ConsoleOutput* console)
{
    if (const WorkspaceStore* ws = ConsoleAccess::workspace(console))
        if (ws->hasVariable(name))
            return 1;
    const QFileInfo info(name);
    if (info.isFile())
        return 2;
    if (info.isDir())
        return 7;
    return 0;
}

bool ExistCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = words(line);
    if (args.isEmpty() || args.first().isEmpty()) {
        printFailure(QStringLiteral("exist 需要一个名称参数"), console);
        return false;
    }
    const int code = existenceCode(args.first(), console);
    const QString word = code == 1   ? QStringLiteral("变量")
                         : code == 2 ? QStringLiteral("文件")
                         : code == 7 ? QStringLiteral("目录")
                                     : QStringLiteral("不存在");
    outputText(QStringLiteral("'%1': %2 (代码: %3)").arg(args.first(), word).arg(code), console);
    return true;
}
