/*
 * Prints setup instructions for Python from texts fixed in the source; it does not look at the
 * installed interpreter. run takes the first argument as the option, prints a heading and sends
 * the chosen guide to printLines, which translates and outputs it line by line. An option that
 * matches no guide ends with an error and false.
 */
#include "commands/packages/PythonSetupCommand.h"

#include "commands/ConsoleAccess.h"
#include <QCoreApplication>

PythonSetupCommand::PythonSetupCommand()
    : AbstractCommand(QStringLiteral("pysetup"), QCoreApplication::translate("PythonSetupCommand", "Python installation and setup guide"))
{
}

bool PythonSetupCommand::validateArgs(const QStringList& args) const
{
    // Zero arguments are valid because run treats a missing option as install.
    return args.size() <= 1;
}

QString PythonSetupCommand::getUsage() const
{
    return QCoreApplication::translate("PythonSetupCommand", "Usage: pysetup [install|path|packages] - Python setup guide");
}

// Each literal is the lookup key for its translation, so changing its wording also detaches
// existing translations. A line with no translation, such as a shell command, comes out as its
// source text. The list's array lives just until the call's full expression ends, so the pointers
// to its elements must not be kept.
void PythonSetupCommand::printLines(std::initializer_list<const char*> lines, ConsoleOutput* console) const
{
    for (const char* line : lines)
        outputText(QCoreApplication::translate("PythonSetupCommand", line), console);
}

bool PythonSetupCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    // value(0) gives an empty string when there is no argument. The comparisons below are exact,
    // so "Path" does not match "path".
    const QString option = args.value(0);
    // Printed before the option is examined, so an unknown option also gets this heading above its
    // error.
    outputText(QCoreApplication::translate("PythonSetupCommand", "=== Python安装配置向导 ===\n"), console);
    if (option.isEmpty() || option == QLatin1String("install")) {
        printLines({QT_TRANSLATE_NOOP("PythonSetupCommand", "🐍 Python安装指南:\n"), QT_TRANSLATE_NOOP("PythonSetupCommand", "方法1 - 官方安装包:"), QT_TRANSLATE_NOOP("PythonSetupCommand", "1. 访问 https://www.python.org/downloads/"),
                    QT_TRANSLATE_NOOP("PythonSetupCommand", "2. 下载Python 3.8+ (推荐3.10+)"), QT_TRANSLATE_NOOP("PythonSetupCommand", "3. 安装时勾选 'Add Python to PATH'"),
                    QT_TRANSLATE_NOOP("PythonSetupCommand", "4. 验证: 打开命令行输入 'python --version'\n"), QT_TRANSLATE_NOOP("PythonSetupCommand", "方法2 - 系统包管理器:"),
                    "1. Debian/Ubuntu: sudo apt install python3 python3-numpy python3-scipy python3-matplotlib",
                    "2. Windows: winget install Python.Python.3\n", QT_TRANSLATE_NOOP("PythonSetupCommand", "验证安装:"), "- python3 --version",
                    "- python3 -m pip --version", QT_TRANSLATE_NOOP("PythonSetupCommand", "- 然后运行 'pydiag' 检查环境")},
                   console);
        return true;
    }
    if (option == QLatin1String("packages")) {
        printLines({QT_TRANSLATE_NOOP("PythonSetupCommand", "📦 科学计算包安装:\n"), QT_TRANSLATE_NOOP("PythonSetupCommand", "基础科学计算栈:"), "python3 -m pip install numpy scipy matplotlib sympy",
                    "", QT_TRANSLATE_NOOP("PythonSetupCommand", "验证安装:"), "python3 -c \"import numpy, scipy, matplotlib; print('OK')\"", "",
                    QT_TRANSLATE_NOOP("PythonSetupCommand", "包管理技巧:"), QT_TRANSLATE_NOOP("PythonSetupCommand", "- pip                       # 在Nuvrel中查看已安装包"),
                    QT_TRANSLATE_NOOP("PythonSetupCommand", "- pkg numpy                 # 在Nuvrel中检查一个包"), QT_TRANSLATE_NOOP("PythonSetupCommand", "- install numpy             # 在Nuvrel中安装一个包")},
                   console);
        return true;
    }
    if (option == QLatin1String("path")) {
        // This search order is fixed text, not read from the resolver. If the order in which
        // interpreters are looked up changes, these lines must be edited by hand to keep the guide
        // true.
        printLines({QT_TRANSLATE_NOOP("PythonSetupCommand", "🛣️ Python路径配置:\n"), QT_TRANSLATE_NOOP("PythonSetupCommand", "Nuvrel按以下顺序查找Python:"), QT_TRANSLATE_NOOP("PythonSetupCommand", "1. 设置项 Python/Executable"),
                    QT_TRANSLATE_NOOP("PythonSetupCommand", "2. 环境变量 NUVREL_PYTHON"), QT_TRANSLATE_NOOP("PythonSetupCommand", "3. 程序目录下的 thirdpart/Python310"), "4. /usr/bin/python3",
                    QT_TRANSLATE_NOOP("PythonSetupCommand", "5. PATH中的 python3 或 python\n"), QT_TRANSLATE_NOOP("PythonSetupCommand", "验证PATH配置:"),
                    "- python3 -c \"import sys; print(sys.executable)\""},
                   console);
        return true;
    }
    ConsoleAccess::appendError(console, QCoreApplication::translate("PythonSetupCommand", "未知选项。用法: pysetup [install|path|packages]"));
    return false;
}
