/*
 * Builds and prints the version text. The Eigen version comes from the headers compiled in, the Qt
 * version from the library in use, and the Python version from running the interpreter with
 * --version. That last answer costs a process start, so it is kept after the first request; the
 * text itself is put together anew on each call.
 */
#include "commands/utility/VersionCommand.h"

#include "python/PythonProcessRunner.h"
#include "python/PythonResolver.h"

#include <QCoreApplication>
#include <Eigen/Core>

#include <QMutex>

namespace {

QString eigenVersion()
{
    return QStringLiteral("%1.%2.%3")
        .arg(EIGEN_WORLD_VERSION)
        .arg(EIGEN_MAJOR_VERSION)
        .arg(EIGEN_MINOR_VERSION);
}

// Returns an empty text on failure, which the caller turns into its own wording.
QString askPythonVersion()
{
    const PythonRunResult run = PythonProcessRunner::run(
        PythonResolver::interpreter(), {QStringLiteral("--version")}, 3000, 3000);
    // Old interpreters print their version on standard error.
    const QString text = (run.output + run.error).trimmed();
    // Success alone is not enough: output that does not begin with Python is not shown as a
    // version.
    if (!run.succeeded() || !text.startsWith(QLatin1String("Python")))
        return {};
    return text;
}

} // namespace

VersionCommand::VersionCommand()
    : HelpCommand(QStringLiteral("version"), QCoreApplication::translate("VersionCommand", "Display version information"))
{
}

bool VersionCommand::validateArgs(const QStringList& args) const
{
    return args.isEmpty();
}

QString VersionCommand::getUsage() const
{
    return QCoreApplication::translate("VersionCommand", "Usage: version - Display version information");
}

QString VersionCommand::pythonVersion()
{
    static QMutex mutex;
    static bool asked = false;
    static QString cached;
    // The lock is held while the interpreter runs, so a second caller waits for the answer instead
    // of starting another process.
    QMutexLocker lock(&mutex);
    // A separate flag is needed because an empty text is also an answer: a failed request is
    // remembered too and is not repeated while the program runs.
    if (!asked) {
        cached = askPythonVersion();
        asked = true;
    }
    // Worded on each call, so the answer follows the chosen language.
    return cached.isEmpty() ? QCoreApplication::translate("VersionCommand", "not found") : cached;
}

QString VersionCommand::versionText()
{
    return QCoreApplication::translate("VersionCommand",
                                       "%1\n"
                                       "Version: 1.0.0 (Build 88) Beta\n"
                                       "Architecture: Process separation\n"
                                       "Python: %2 (external process communication)\n"
                                       "Graphics: matplotlib via IPC\n"
                                       "Matrix Engine: Eigen %3\n"
                                       "UI Framework: Qt %4\n"
                                       "Command System: Advanced Command Pattern\n"
                                       "\n"
                                       "Features:\n"
                                       "  ✓ Matrix operations\n"
                                       "  ✓ Advanced mathematical functions\n"
                                       "  ✓ Linear algebra computations\n"
                                       "  ✓ Statistical analysis tools\n"
                                       "  ✓ Vector operations\n"
                                       "  ✓ Extensible command system\n"
                                       "  ✓ Process-separated Python integration")
        .arg(titleLine(), pythonVersion(), eigenVersion(), QString::fromLatin1(qVersion()));
}

bool VersionCommand::run(const QString&, ConsoleOutput* console)
{
    // Extra words after the name are ignored.
    outputText(versionText(), console);
    return true;
}
