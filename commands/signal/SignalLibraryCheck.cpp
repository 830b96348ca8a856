/*
 * Finds out whether the Python side has the libraries the signal commands need, and remembers a
 * positive answer for the process. ensure runs the "check" snippet, whose answer lists missing
 * libraries, and printGuide turns that list into installation help.
 */
#include "commands/signal/SignalLibraryCheck.h"

#include "commands/ConsoleAccess.h"
#include "commands/PythonSnippetRunner.h"

#include <QStringList>
#include <atomic>
#include <QCoreApplication>

namespace {

// Goes from false to true and is never reset. It is atomic because callers may be on different
// threads; two of them may both run the check, but each can only store true.
std::atomic<bool> g_available{false};

// Prints one install line per missing library, followed by fixed instructions for both
// installation methods.
void printGuide(const QStringList& missing, ConsoleOutput* console)
{
    ConsoleAccess::appendError(console, QCoreApplication::translate("SignalLibraryCheck", "❌ 信号处理功能需要安装额外的Python库"));
    ConsoleAccess::appendOutput(console, QString());
    if (missing.isEmpty())
        return;
    ConsoleAccess::appendError(console, QCoreApplication::translate("SignalLibraryCheck", "缺少必要的信号处理库: %1")
                                            .arg(missing.join(QStringLiteral(", "))));
    QStringList lines{QCoreApplication::translate("SignalLibraryCheck", "📦 请使用以下命令安装缺失的库:")};
    for (const QString& name : missing)
        lines << QStringLiteral("   install %1").arg(name);
    lines << QString() << QCoreApplication::translate("SignalLibraryCheck", "🔧 具体安装方法:")
          << QCoreApplication::translate("SignalLibraryCheck", "   方法1: 在Nuvrel中使用内置包管理器") << QStringLiteral("         install scipy")
          << QStringLiteral("         install numpy") << QString()
          << QCoreApplication::translate("SignalLibraryCheck", "   方法2: 在系统命令行中使用pip") << QStringLiteral("         pip install scipy numpy")
          << QString() << QCoreApplication::translate("SignalLibraryCheck", "🚀 推荐安装命令（会自动安装所有依赖）:")
          << QStringLiteral("   install scipy");
    for (const QString& line : lines)
        ConsoleAccess::appendOutput(console, line);
}

} // namespace

bool SignalLibraryCheck::ensure(ConsoleOutput* console)
{
    if (g_available)
        return true;
    const SnippetResult r = PythonSnippetRunner::run(QStringLiteral("signal_commands"),
                                                     QStringLiteral("check"), {});
    if (!r.ok) {
        // A check that did not finish (time-out, interruption, no
        // interpreter) says why; only an answered check names libraries.
        ConsoleAccess::appendError(console, r.message);
        // The flag stays false on this path and on the missing-library path, so the next call asks
        // again and notices libraries installed meanwhile.
        return false;
    }
    // An empty list means nothing is missing.
    const QStringList missing = r.answer.value(QStringLiteral("value")).toStringList();
    if (!missing.isEmpty()) {
        printGuide(missing, console);
        return false;
    }
    g_available = true;
    return true;
}
