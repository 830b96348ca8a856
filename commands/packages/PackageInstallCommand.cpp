/*
 * Installs one Python package through pip and confirms the result by checking that its module can
 * be found. run turns the typed words into a checked specifier, stops early if the package is
 * already there and no version was asked for, and otherwise calls installPackage. That method
 * finds an interpreter, runs pip as a child process while polling it, and ends in verify. Details
 * of a failure are printed where it happens, and run then adds general advice.
 */
#include "commands/packages/PackageInstallCommand.h"

#include "commands/ConsoleAccess.h"
#include "python/PipPackages.h"
#include "python/PythonNameChecker.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace {

// All three are milliseconds: 5 seconds for pip to start, 2 seconds per poll and 300 seconds in
// total, which is at most 150 polls.
constexpr int kStartMs = 5000;
constexpr int kPollMs = 2000;
constexpr int kLimitMs = 300000;

// The import name pip's distribution name most likely provides.
QString moduleOf(const QString& distribution)
{
    // Hyphens are not allowed in a Python module name, so typing-extensions is looked up as
    // typing_extensions. A name without hyphens is returned unchanged.
    QString name = distribution;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

} // namespace

PackageInstallCommand::PackageInstallCommand()
    : PythonPackageCommand(QStringLiteral("install"), QCoreApplication::translate("PackageInstallCommand", "Install Python package"))
{
}

bool PackageInstallCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString PackageInstallCommand::getUsage() const
{
    return QCoreApplication::translate("PackageInstallCommand", "Usage: install [package] [version] - Install Python package");
}

QString PackageInstallCommand::specifierOf(const QStringList& args)
{
    QString specifier = args.value(0).trimmed();
    if (args.size() == 2) {
        // The version must begin with a digit and have at most 64 characters, so 1.26.4 passes
        // while >=2 does not. \A and \z tie the match to the whole text, without the allowance for
        // a final newline that $ would give.
        static const QRegularExpression version(QStringLiteral("\\A[0-9][0-9A-Za-z.*+!_-]{0,63}\\z"));
        if (!version.match(args.at(1).trimmed()).hasMatch())
            return QString();
        specifier += QStringLiteral("==") + args.at(1).trimmed();
    }
    // The joined text is checked as a whole, which covers the package name as well. With a single
    // argument this is the only check, and an empty result tells run to refuse.
    return PipPackages::isValidSpecifier(specifier) ? specifier : QString();
}

bool PackageInstallCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    // After this check args holds one or two entries, which specifierOf relies on when it reads
    // the second one as a version.
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("PackageInstallCommand", "install requires package name"), console);
        return false;
    }
    const QString specifier = specifierOf(args);
    if (specifier.isEmpty()) {
        reportError(PipPackages::refusal(args.join(QLatin1Char(' '))), console);
        return false;
    }
    const QString name = PipPackages::nameOf(specifier);
    outputText(QCoreApplication::translate("PackageInstallCommand", "=== Python包安装向导 ==="), console);
    outputText(QCoreApplication::translate("PackageInstallCommand", "📦 准备安装包: %1").arg(specifier), console);
    const PackageInfo before = checkPackage(moduleOf(name));
    // The shortcut applies only without a version. For install numpy 1.26.4 the specifier is
    // numpy==1.26.4, which differs from the bare name, so pip runs even if some numpy is already
    // installed.
    if (before.installed && specifier == name) {
        outputText(QCoreApplication::translate("PackageInstallCommand", "ℹ️  该包已安装: %1 %2").arg(name, before.version), console);
        outputText(QCoreApplication::translate("PackageInstallCommand", "如需重新安装或升级，请使用: pip install --upgrade %1").arg(name), console);
        return true;
    }
    printTips(name, console);
    // installPackage and verify have already printed the specific reason, so this block only
    // closes with a summary and suggestions.
    if (!installPackage(specifier, console)) {
        outputText(QString(), console);
        ConsoleAccess::appendError(console, QCoreApplication::translate("PackageInstallCommand", "❌ 安装失败"));
        ConsoleAccess::appendError(console, QCoreApplication::translate("PackageInstallCommand", "无法安装 %1").arg(specifier));
        outputText(QCoreApplication::translate("PackageInstallCommand", "💡 解决建议:"), console);
        outputText(QCoreApplication::translate("PackageInstallCommand", "• 检查网络连接"), console);
        outputText(QCoreApplication::translate("PackageInstallCommand", "• 尝试: pip install --upgrade pip"), console);
        outputText(QCoreApplication::translate("PackageInstallCommand", "• 检查Python和pip是否正确安装"), console);
        return false;
    }
    outputText(QString(), console);
    outputText(QCoreApplication::translate("PackageInstallCommand", "🎉 安装完成！"), console);
    outputText(QCoreApplication::translate("PackageInstallCommand", "=== 安装向导完成 ==="), console);
    return true;
}

void PackageInstallCommand::printTips(const QString& name, ConsoleOutput* console) const
{
    outputText(QCoreApplication::translate("PackageInstallCommand", "提示: 安装过程可能需要几分钟时间"), console);
    outputText(QCoreApplication::translate("PackageInstallCommand", "• 请确保网络连接正常"), console);
    // Compared in lower case so that Matplotlib gets the same hint.
    if (name.toLower() == QLatin1String("matplotlib")) {
        outputText(QCoreApplication::translate("PackageInstallCommand", "📊 matplotlib是大型图表库，包含约50MB数据"), console);
        outputText(QCoreApplication::translate("PackageInstallCommand", "💡 安装完成后可使用: plot(), scatter(), bar()等命令"), console);
    }
    outputText(QString(), console);
    outputText(QCoreApplication::translate("PackageInstallCommand", "⏳ 开始安装，请耐心等待..."), console);
}

// This method is public and can be called without run, so it checks the specifier itself before
// anything reaches pip.
bool PackageInstallCommand::installPackage(const QString& specifier, ConsoleOutput* console)
{
    if (!PipPackages::isValidSpecifier(specifier)) {
        ConsoleAccess::appendError(console, PipPackages::refusal(specifier));
        return false;
    }
    const QString python = findPythonExecutable();
    if (python.isEmpty()) {
        printMissingEnvironment(console);
        ConsoleAccess::appendError(console, QCoreApplication::translate("PackageInstallCommand", "❌ 安装已终止，请修复Python环境后重试"));
        return false;
    }
    outputText(QCoreApplication::translate("PackageInstallCommand", "🐍 使用Python: %1").arg(python), console);
    outputText(QCoreApplication::translate("PackageInstallCommand", "📦 开始安装 %1...").arg(specifier), console);
    QProcess process;
    process.start(python, PipPackages::installArguments(specifier));
    if (!process.waitForStarted(kStartMs)) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("PackageInstallCommand", "❌ 无法启动pip安装进程"));
        return false;
    }
    outputText(QCoreApplication::translate("PackageInstallCommand", "📥 正在下载和安装包..."), console);
    int elapsed = 0;
    // The state is tested first because pip may end while events are processed below, and
    // waitForFinished returns false for a process that has already ended. elapsed adds up full
    // polls only, so it is an approximate time that leaves out the work between them.
    while (process.state() != QProcess::NotRunning && elapsed < kLimitMs && !process.waitForFinished(kPollMs)) {
        elapsed += kPollMs;
        // elapsed grows in steps of 2 seconds, so the message appears on every fifth poll, at 10,
        // 20, 30 seconds and so on.
        if ((elapsed / 1000) % 10 == 0)
            outputText(QCoreApplication::translate("PackageInstallCommand", "⏳ 安装进行中... (%1秒) - 请继续等待").arg(elapsed / 1000), console);
        // Lets the window repaint during a long install. User input is held back, so a key press
        // or click cannot start another command inside this loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Still running here means the 300 seconds are used up. The short wait after kill gives the
    // process time to end before the QProcess object is destroyed at the return.
    if (process.state() != QProcess::NotRunning) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("PackageInstallCommand", "⚠️ 安装超时，强制终止进程"));
        process.kill();
        process.waitForFinished(3000);
        return false;
    }
    // After a crash the exit code has no meaning, so -1 stands in for it and the run counts as
    // failed.
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Reading after the end loses nothing, because QProcess collects both channels in its own
    // buffers while it waits.
    const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (code != 0) {
        outputText(QString(), console);
        if (!out.isEmpty()) {
            outputText(QCoreApplication::translate("PackageInstallCommand", "📄 输出信息:"), console);
            for (const QString& l : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                outputText(QStringLiteral("   %1").arg(l.trimmed()), console);
        }
        if (!err.isEmpty()) {
            ConsoleAccess::appendError(console, QCoreApplication::translate("PackageInstallCommand", "❌ 错误信息:"));
            for (const QString& l : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                ConsoleAccess::appendError(console, QStringLiteral("   %1").arg(l.trimmed()));
        }
        // With both streams empty the exit code is the only clue left for the user.
        if (out.isEmpty() && err.isEmpty())
            ConsoleAccess::appendError(console, QCoreApplication::translate("PackageInstallCommand", "   未知错误，进程退出码: %1").arg(code));
        return false;
    }
    return verify(PipPackages::nameOf(specifier), console);
}

// An exit code of 0 from pip is not taken as enough: the module is looked up again, by the same
// name rule as before the install. A false result here makes the whole install count as failed.
bool PackageInstallCommand::verify(const QString& name, ConsoleOutput* console) const
{
    outputText(QCoreApplication::translate("PackageInstallCommand", "=== 安装过程完成 ==="), console);
    outputText(QCoreApplication::translate("PackageInstallCommand", "📋 正在验证安装结果..."), console);
    const PackageInfo info = checkPackage(moduleOf(name));
    if (!info.installed) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("PackageInstallCommand", "pip报告成功，但导入验证失败: %1").arg(name));
        return false;
    }
    outputText(QCoreApplication::translate("PackageInstallCommand", "✅ 安装验证通过！ %1 %2").arg(name, info.version), console);
    if (!info.location.isEmpty())
        outputText(QCoreApplication::translate("PackageInstallCommand", "📍 安装位置: %1").arg(info.location), console);
    return true;
}
