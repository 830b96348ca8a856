/*
 * Tells what a name stands for and prints the answer with a numeric code. run() passes the first
 * word to existenceCode(), which asks the evaluator or, without one, the workspace, and then the
 * file system. The first match wins, so a variable hides a file of the same name.
 */
#include "commands/files/ExistCommand.h"

#include "builtins/workspace/WorkspaceBuiltins.h"
#include "commands/ConsoleAccess.h"
#include "commands/files/FileCommandSupport.h"
#include "core/EvaluationResult.h"
#include "core/WorkspaceStore.h"

#include <QFileInfo>
#include <QCoreApplication>

ExistCommand::ExistCommand() : IOCommand(QStringLiteral("exist"), QCoreApplication::translate("ExistCommand", "检查文件或变量是否存在")) {}

bool ExistCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString ExistCommand::getUsage() const
{
    return QCoreApplication::translate("ExistCommand", "exist name - 检查文件或变量是否存在");
}

int ExistCommand::existenceCode(const QString& name, ConsoleOutput* console)
{
    // Variables and built-ins are answered by the exist built-in itself, so
    // the command and exist('name') agree; files and folders come after.
    if (NVRExpressionEvaluator* ev = ConsoleAccess::evaluator(console)) {
        // A name such as data.txt cannot be a variable, so it goes straight to the file checks.
        if (FileCommandSupport::isVariableName(name)) {
            const int code = int(WorkspaceBuiltins::existCode(ev->workspace(), name, QString()));
            if (code != 0)
                return code;
        }
    } else if (const WorkspaceStore* ws = ConsoleAccess::workspace(console)) {
        // Without an evaluator only variables can be found here; built-in functions are not looked
        // up.
        if (ws->hasVariable(name))
            return 1;
    }
    const QFileInfo info(name);
    // Symbolic links are followed, so a link counts as its target and a dangling link yields 0.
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
        printFailure(QCoreApplication::translate("ExistCommand", "exist 需要一个名称参数"), console);
        return false;
    }
    const int code = existenceCode(args.first(), console);
    const QString word = code == 1   ? QCoreApplication::translate("ExistCommand", "变量")
                         : code == 5 ? QCoreApplication::translate("ExistCommand", "内置函数")
                         : code == 2 ? QCoreApplication::translate("ExistCommand", "文件")
                         : code == 7 ? QCoreApplication::translate("ExistCommand", "目录")
                                     : QCoreApplication::translate("ExistCommand", "不存在");
    outputText(QCoreApplication::translate("ExistCommand", "'%1': %2 (代码: %3)").arg(args.first(), word).arg(code), console);
    // Finding nothing is an answer too, so code 0 still returns true.
    return true;
}
