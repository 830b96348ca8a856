/*
 * Implements one class that serves several console commands and picks its behaviour from the
 * command name it was built with. run parses the line, stops on a syntax error and passes control
 * to the handler for pkg, pip, pyenv or science. The handlers rely on static helpers that first
 * find a Python which answers --version, then start it as a child process and turn its output into
 * a PackageInfo or a name-to-version map. The helpers keep nothing between calls, so each valid
 * package name probes the interpreter again. Failures come back as an error text or an empty
 * result.
 */
#include "commands/packages/PythonPackageCommand.h"

#include "commands/ConsoleAccess.h"
#include "python/PipPackages.h"
#include "python/PythonNameChecker.h"
#include "python/PythonProcessRunner.h"
#include "python/PythonResolver.h"

#include <QFileInfo>
#include <QCoreApplication>

namespace {

// The third argument of every child process call in this file, in milliseconds. The fourth varies
// with the work: 3000 for --version, 5000 for an import or the pip version, 10000 for the package
// list.
constexpr int kStartMs = 3000;

// One row per command name. The texts stay plain literals that QT_TRANSLATE_NOOP marks for
// extraction; they are translated when read, with the same context string as in the marks.
struct PackageCommandInfo {
    const char* name;
    const char* description;
    const char* usage;
};

const PackageCommandInfo kInfo[] = {
    {"pkg",
     QT_TRANSLATE_NOOP("PythonPackageCommand", "Check Python package installation"),
     QT_TRANSLATE_NOOP("PythonPackageCommand", "Usage: pkg [package1] [package2] ... - Check package installation")},
    {"pip",
     QT_TRANSLATE_NOOP("PythonPackageCommand", "List installed Python packages"),
     QT_TRANSLATE_NOOP("PythonPackageCommand", "Usage: pip [filter] - List installed packages")},
    {"pyenv",
     QT_TRANSLATE_NOOP("PythonPackageCommand", "Show Python environment information"),
     QT_TRANSLATE_NOOP("PythonPackageCommand", "Usage: pyenv - Show Python environment information")},
    {"science",
     QT_TRANSLATE_NOOP("PythonPackageCommand", "Check scientific computing packages"),
     QT_TRANSLATE_NOOP("PythonPackageCommand", "Usage: science - Check scientific computing packages")},
};

// Returns null for a name without a row, so callers must test the result. The pointer refers to
// the static table and must not be freed.
const PackageCommandInfo* infoOf(const QString& name)
{
    for (const PackageCommandInfo& i : kInfo)
        if (name == QLatin1String(i.name))
            return &i;
    return nullptr;
}

// Imports the module named by the first argument: the name is data.
const char* const kImportProbe =
    "import importlib, os, sys\n"
    "m = importlib.import_module(sys.argv[1])\n"
    "print(getattr(m, '__version__', ''))\n"
    "print(os.path.dirname(os.path.abspath(getattr(m, '__file__', '') or '')))\n";

} // namespace

// A description passed in wins over the table. With an empty one the row's text is used, and
// infoOf is tested before it is dereferenced, so an unknown name keeps the empty description.
PythonPackageCommand::PythonPackageCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description.isEmpty() && infoOf(name) ? QCoreApplication::translate("PythonPackageCommand", infoOf(name)->description)
                                                                   : description)
{
}

bool PythonPackageCommand::validateArgs(const QStringList&) const
{
    // Arguments are judged later: runCheck insists on at least one name, and checkPackage vets
    // each name.
    return true;
}

QString PythonPackageCommand::getUsage() const
{
    const PackageCommandInfo* info = infoOf(commandName());
    return info ? QCoreApplication::translate("PythonPackageCommand", info->usage) : AbstractCommand::getUsage();
}

QString PythonPackageCommand::findPythonExecutable()
{
    const QString python = PythonResolver::interpreter();
    // The resolver's answer is just a candidate until it has run. Each call therefore costs a
    // child process, which matters to callers that loop.
    const PythonRunResult r = PythonProcessRunner::run(python, {QStringLiteral("--version")}, kStartMs, 3000);
    return r.succeeded() ? python : QString();
}

PackageInfo PythonPackageCommand::checkPackage(const QString& name)
{
    PackageInfo info;
    info.name = name;
    // This test must stay ahead of the import, because importing a module runs its code. A refused
    // name returns with installed still false and starts no process.
    if (!PythonNameChecker::isDottedName(name)) {
        info.error = PythonNameChecker::refusal(name);
        return info;
    }
    const QString python = findPythonExecutable();
    if (python.isEmpty()) {
        info.error = QCoreApplication::translate("PythonPackageCommand", "未找到可用的Python解释器");
        return info;
    }
    // Python places what follows the -c program in sys.argv from index 1, so the name arrives as
    // sys.argv[1] and is never pasted into the source.
    const PythonRunResult r = PythonProcessRunner::run(
        python, {QStringLiteral("-c"), QString::fromUtf8(kImportProbe), name}, kStartMs, 5000);
    // Tested before succeeded() so that a run which did not finish gets its own message, not the
    // last line of whatever the child wrote.
    if (!r.finished) {
        info.error = QCoreApplication::translate("PythonPackageCommand", "检查超时或Python不可用");
        return info;
    }
    if (!r.succeeded()) {
        // A Python traceback ends with the exception, for example "ModuleNotFoundError: No module
        // named 'foo'", so the last line is the one to show. Trimming first removes the final
        // newline, which would otherwise make the last piece empty.
        const QStringList lines = r.error.trimmed().split(QLatin1Char('\n'));
        info.error = lines.isEmpty() ? QString() : lines.last().trimmed();
        return info;
    }
    // The order matches the probe's two print calls: for "1.26.4\n/opt/numpy\n", value(0) is the
    // version and value(1) the directory. value() yields an empty string for an absent line, and
    // trimming also drops a carriage return.
    const QStringList lines = r.output.split(QLatin1Char('\n'));
    info.installed = true;
    info.version = lines.value(0).trimmed();
    if (info.version.isEmpty())
        info.version = QCoreApplication::translate("PythonPackageCommand", "(版本未知)");
    info.location = lines.value(1).trimmed();
    return info;
}

QMap<QString, QString> PythonPackageCommand::getInstalledPackages()
{
    QMap<QString, QString> map;
    const QString python = findPythonExecutable();
    if (python.isEmpty())
        return map;
    const PythonRunResult r = PythonProcessRunner::run(python, PipPackages::listArguments(), kStartMs, 10000);
    if (!r.succeeded())
        return map;
    QList<PipPackage> packages;
    QString error;
    if (!PipPackages::parseList(r.output.toUtf8(), &packages, &error))
        return map;
    // QMap keeps its keys sorted, which gives runList its name order. If a name occurs twice, the
    // later version replaces the earlier one.
    for (const PipPackage& p : packages)
        map.insert(p.name, p.version);
    return map;
}

void PythonPackageCommand::printPackageStatus(const PackageInfo& info, ConsoleOutput* console) const
{
    if (info.installed) {
        // Both values go into a single arg call, so a percent sign followed by a digit inside the
        // name is not taken for a placeholder.
        outputText(QStringLiteral("✅ %1: %2").arg(info.name, info.version), console);
        if (!info.location.isEmpty())
            outputText(QCoreApplication::translate("PythonPackageCommand", "   位置: %1").arg(info.location), console);
        return;
    }
    ConsoleAccess::appendError(console, QCoreApplication::translate("PythonPackageCommand", "❌ %1: 未安装").arg(info.name));
    if (!info.error.isEmpty())
        ConsoleAccess::appendError(console, QStringLiteral("   %1").arg(info.error));
}

void PythonPackageCommand::printMissingEnvironment(ConsoleOutput* console) const
{
    ConsoleAccess::appendError(console,
                               QCoreApplication::translate("PythonPackageCommand", "未找到可用的Python解释器: %1").arg(PythonResolver::interpreter()));
    outputText(QCoreApplication::translate("PythonPackageCommand", "💡 解决方法："), console);
    outputText(QCoreApplication::translate("PythonPackageCommand", "1. 在设置中指定 Python/Executable，或设置环境变量 NUVREL_PYTHON"), console);
    outputText(QCoreApplication::translate("PythonPackageCommand", "2. 或将Python放在程序目录下的 thirdpart/Python310 文件夹中"), console);
    outputText(QCoreApplication::translate("PythonPackageCommand", "3. 运行 'pydiag' 查看诊断信息"), console);
}

bool PythonPackageCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (reportSyntaxError(args, console))
        return false;
    const QString name = commandName();
    if (name == QLatin1String("pkg"))
        return runCheck(args, console);
    if (name == QLatin1String("pip"))
        return runList(args, console);
    if (name == QLatin1String("pyenv"))
        return runEnvironment(console);
    if (name == QLatin1String("science"))
        return runScience(console);
    // Reached when the object was built with a name that has no branch above.
    outputText(QCoreApplication::translate("PythonPackageCommand", "PythonPackageCommand 基类不直接执行命令，请使用具体的子命令"), console);
    return false;
}

bool PythonPackageCommand::runCheck(const QStringList& args, ConsoleOutput* console)
{
    if (args.isEmpty()) {
        reportError(QCoreApplication::translate("PythonPackageCommand", "pkg requires at least one package name"), console);
        return false;
    }
    outputText(QCoreApplication::translate("PythonPackageCommand", "=== Python包检查 ==="), console);
    // A package that fails its check neither stops the loop nor changes the return value; true
    // means that the checks were carried out.
    for (const QString& name : args)
        printPackageStatus(checkPackage(name), console);
    return true;
}

bool PythonPackageCommand::runList(const QStringList& args, ConsoleOutput* console)
{
    // Without an argument value(0) is empty and the filter keeps everything. Both sides are
    // lowercased, so "PY" finds numpy.
    const QString filter = args.value(0).toLower();
    const QMap<QString, QString> all = getInstalledPackages();
    QStringList lines;
    for (auto it = all.constBegin(); it != all.constEnd(); ++it)
        if (filter.isEmpty() || it.key().toLower().contains(filter))
            lines << QStringLiteral("  %1 == %2").arg(it.key(), it.value());
    if (lines.isEmpty()) {
        outputText(QCoreApplication::translate("PythonPackageCommand", "未找到已安装的包"), console);
        return true;
    }
    outputText(QCoreApplication::translate("PythonPackageCommand", "已安装 %1 个包:").arg(lines.size()), console);
    for (const QString& l : lines)
        outputText(l, console);
    return true;
}

bool PythonPackageCommand::runEnvironment(ConsoleOutput* console)
{
    outputText(QCoreApplication::translate("PythonPackageCommand", "=== Python环境信息 ==="), console);
    const QString python = findPythonExecutable();
    if (python.isEmpty()) {
        printMissingEnvironment(console);
        return false;
    }
    const PythonRunResult version = PythonProcessRunner::run(python, {QStringLiteral("--version")}, kStartMs, 3000);
    if (version.succeeded()) {
        // Python 2 writes its version to the error stream, so that text is used when standard
        // output is blank.
        const QString text = version.output.trimmed().isEmpty() ? version.error.trimmed() : version.output.trimmed();
        outputText(QCoreApplication::translate("PythonPackageCommand", "🐍 Python版本: %1").arg(text), console);
        outputText(QCoreApplication::translate("PythonPackageCommand", "📍 Python路径: %1").arg(python), console);
    }
    // pip is optional here: if the call fails, its line is left out and the report goes on.
    const PythonRunResult pip = PythonProcessRunner::run(python, PipPackages::pipVersionArguments(), kStartMs, 5000);
    if (pip.succeeded())
        outputText(QCoreApplication::translate("PythonPackageCommand", "📦 pip版本: %1").arg(pip.output.trimmed()), console);
    outputText(QCoreApplication::translate("PythonPackageCommand", "📊 已安装包数量: %1").arg(getInstalledPackages().size()), console);
    outputText(QString(), console);
    outputText(QCoreApplication::translate("PythonPackageCommand", "✅ 环境检查完成"), console);
    return true;
}

bool PythonPackageCommand::runScience(ConsoleOutput* console)
{
    outputText(QCoreApplication::translate("PythonPackageCommand", "=== 科学计算包状态 ==="), console);
    // Each import runs in its own process, so a package that crashes while loading cannot disturb
    // the checks after it.
    for (const char* name : {"numpy", "scipy", "matplotlib", "pandas", "sympy"})
        printPackageStatus(checkPackage(QString::fromLatin1(name)), console);
    return true;
}
