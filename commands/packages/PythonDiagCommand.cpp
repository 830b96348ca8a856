/*
 * Prints a report on the Python setup and changes nothing in it. run first tries each candidate
 * interpreter, then asks the resolver for the one in use and checks its pip, its scientific
 * packages and its module search path. Each check starts a short child process with time limits
 * and returns plain data, and run does most of the printing. The closing verdict rests on two
 * values gathered on the way: whether pip answered and how many key packages could be imported.
 */
#include "commands/packages/PythonDiagCommand.h"

#include "commands/ConsoleAccess.h"
#include "python/PipPackages.h"
#include "python/PythonProcessRunner.h"
#include "python/PythonResolver.h"
#include <QCoreApplication>

namespace {

constexpr int kStartMs = 3000;

} // namespace

PythonDiagCommand::PythonDiagCommand()
    : AbstractCommand(QStringLiteral("pydiag"), QCoreApplication::translate("PythonDiagCommand", "Diagnose Python environment and configuration"))
{
}

bool PythonDiagCommand::validateArgs(const QStringList& args) const
{
    return args.isEmpty();
}

QString PythonDiagCommand::getUsage() const
{
    return QCoreApplication::translate("PythonDiagCommand", "Usage: pydiag - Diagnose Python environment and configuration");
}

// Three outcomes are kept apart: a run that did not finish gets a fixed text, one that finished
// but failed gives its own error text, and only a successful one sets available and version.
PythonCheckResult PythonDiagCommand::checkPythonExecutable(const QString& path)
{
    PythonCheckResult result;
    result.path = path;
    const PythonRunResult r = PythonProcessRunner::run(path, {QStringLiteral("--version")}, kStartMs, 5000);
    if (!r.finished) {
        result.error = QCoreApplication::translate("PythonDiagCommand", "超时或无法启动");
        return result;
    }
    if (!r.succeeded()) {
        result.error = r.error.trimmed();
        return result;
    }
    result.available = true;
    // Some older interpreters print their version to standard error, so that text is used when the
    // normal output is blank.
    result.version = r.output.trimmed().isEmpty() ? r.error.trimmed() : r.output.trimmed();
    return result;
}

bool PythonDiagCommand::checkPip(const QString& python)
{
    return PythonProcessRunner::run(python, PipPackages::pipVersionArguments(), kStartMs, 5000).succeeded();
}

// Each package is imported in its own process, so one that crashes or hangs on import cannot spoil
// the result for the others. The price is five interpreter starts, one after another.
QStringList PythonDiagCommand::checkCommonPackages(const QString& python)
{
    QStringList found;
    for (const char* name : {"numpy", "matplotlib", "pandas", "scipy", "seaborn"}) {
        const QString module = QString::fromLatin1(name);
        // With -c, sys.argv[0] is -c itself and the module name arrives as sys.argv[1]. The Python
        // code therefore stays the same for each package.
        const PythonRunResult r = PythonProcessRunner::run(
            python, {QStringLiteral("-c"), QStringLiteral("import importlib, sys; importlib.import_module(sys.argv[1])"),
                     module},
            kStartMs, 5000);
        if (r.succeeded())
            found << module;
    }
    return found;
}

// Python prints one path per line. Under -c the first entry of sys.path is normally an empty
// string for the current directory; it shows up as a blank first line, which trimming removes. A
// failed run gives an empty list, so run lists no paths.
QStringList PythonDiagCommand::getSysPath(const QString& python)
{
    const PythonRunResult r = PythonProcessRunner::run(
        python, {QStringLiteral("-c"), QStringLiteral("import sys; print('\\n'.join(sys.path))")}, kStartMs, 3000);
    if (!r.succeeded())
        return {};
    return r.output.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void PythonDiagCommand::printPythonStatus(const PythonCheckResult& result, ConsoleOutput* console) const
{
    if (result.available) {
        outputText(QStringLiteral("✅ %1: %2").arg(result.path, result.version), console);
        return;
    }
    ConsoleAccess::appendError(console, QCoreApplication::translate("PythonDiagCommand", "❌ %1: 不可用").arg(result.path));
    if (!result.error.isEmpty())
        ConsoleAccess::appendError(console, QCoreApplication::translate("PythonDiagCommand", "   错误: %1").arg(result.error));
}

void PythonDiagCommand::showInstallationSuggestions(ConsoleOutput* console) const
{
    // The texts are only marked here and translated inside the loop, one console entry at a time,
    // so the context must be the same in both places.
    for (const char* line : {QT_TRANSLATE_NOOP("PythonDiagCommand", "\n💡 解决建议:"), QT_TRANSLATE_NOOP("PythonDiagCommand", "1. 安装Python 3.8+ (带 numpy、scipy、matplotlib)"),
                             QT_TRANSLATE_NOOP("PythonDiagCommand", "   - 访问 https://www.python.org/downloads/"), "",
                             QT_TRANSLATE_NOOP("PythonDiagCommand", "2. 在设置中指定 Python/Executable，或设置环境变量 NUVREL_PYTHON"),
                             QT_TRANSLATE_NOOP("PythonDiagCommand", "3. 运行 'python3 --version' 验证安装"),
                             QT_TRANSLATE_NOOP("PythonDiagCommand", "4. 安装科学计算包: python3 -m pip install numpy scipy matplotlib"), "",
                             QT_TRANSLATE_NOOP("PythonDiagCommand", "使用 'pysetup' 命令查看详细安装指南")})
        outputText(QCoreApplication::translate("PythonDiagCommand", line), console);
}

bool PythonDiagCommand::run(const QString&, ConsoleOutput* console)
{
    outputText(QCoreApplication::translate("PythonDiagCommand", "=== Python环境诊断 ===\n"), console);
    outputText(QCoreApplication::translate("PythonDiagCommand", "🔍 检查Python可执行文件 (按查找顺序):"), console);
    QStringList candidates = PythonResolver::candidates();
    // removeDuplicates keeps the first of equal entries, so the search order announced above still
    // holds.
    candidates.removeDuplicates();
    QString chosen;
    // The loop does not stop at the first hit, because the report should show the state of each
    // candidate. chosen keeps the first one that works.
    for (const QString& candidate : candidates) {
        const PythonCheckResult result = checkPythonExecutable(candidate);
        printPythonStatus(result, console);
        if (result.available && chosen.isEmpty())
            chosen = candidate;
    }
    outputText(QString(), console);
    // Finding no interpreter is a valid finding, so the command still returns true once the
    // suggestions are printed.
    if (chosen.isEmpty()) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("PythonDiagCommand", "❌ 未找到可用的Python解释器"));
        showInstallationSuggestions(console);
        return true;
    }
    // chosen only tells whether some candidate works. The checks below use the interpreter the
    // resolver names, so they describe the one it hands out.
    const QString python = PythonResolver::interpreter();
    outputText(QCoreApplication::translate("PythonDiagCommand", "✅ 使用Python: %1\n").arg(python), console);
    outputText(QCoreApplication::translate("PythonDiagCommand", "📦 检查包管理器:"), console);
    const bool pip = checkPip(python);
    if (pip)
        outputText(QCoreApplication::translate("PythonDiagCommand", "✅ pip: 可用"), console);
    else
        ConsoleAccess::appendError(console, QCoreApplication::translate("PythonDiagCommand", "❌ pip: 不可用"));
    outputText(QString(), console);
    outputText(QCoreApplication::translate("PythonDiagCommand", "🧪 检查关键科学计算包:"), console);
    const QStringList found = checkCommonPackages(python);
    int count = 0;
    // Only these three count towards the score, which runs from 0 to 3. The 3 in the line printed
    // after the loop is written out by hand and must change with this list.
    for (const char* name : {"numpy", "scipy", "matplotlib"}) {
        const QString module = QString::fromLatin1(name);
        if (found.contains(module)) {
            ++count;
            outputText(QCoreApplication::translate("PythonDiagCommand", "✅ %1: 已安装").arg(module), console);
        } else {
            ConsoleAccess::appendError(console, QCoreApplication::translate("PythonDiagCommand", "❌ %1: 未安装").arg(module));
        }
    }
    outputText(QCoreApplication::translate("PythonDiagCommand", "\n📊 关键包可用性: %1/%2").arg(count).arg(3), console);
    outputText(QCoreApplication::translate("PythonDiagCommand", "\n📂 Python系统路径:"), console);
    const QStringList path = getSysPath(python);
    // Shows at most five entries, numbered from 1. With 8 paths it prints 1 to 5 and the next line
    // reports 3 more.
    for (int i = 0; i < path.size() && i < 5; ++i)
        outputText(QStringLiteral("  %1. %2").arg(i + 1).arg(path.at(i)), console);
    if (path.size() > 5)
        outputText(QCoreApplication::translate("PythonDiagCommand", "  ... 还有 %1 个路径").arg(path.size() - 5), console);
    outputText(QCoreApplication::translate("PythonDiagCommand", "\n=== 诊断总结 ==="), console);
    // Missing pip is tested first and outranks the package count. After that two of the three
    // packages are enough for the good verdict, so numpy and scipy without matplotlib still pass,
    // while one or none gives the warning.
    if (!pip)
        outputText(QCoreApplication::translate("PythonDiagCommand", "⚠️ Python可用但pip不可用，包管理功能受限"), console);
    else if (count >= 2)
        outputText(QCoreApplication::translate("PythonDiagCommand", "🎉 Python环境配置良好，可以正常使用"), console);
    else
        outputText(QCoreApplication::translate("PythonDiagCommand", "⚠️ Python基础环境可用，但缺少科学计算包"), console);
    return true;
}
