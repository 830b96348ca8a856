#include "commands/utility/VersionCommand.h"

#include "python/PythonProcessRunner.h"
#include "python/PythonResolver.h"

#include <Eigen/Core>
#include <RuntimeMetaData.h>

#include <QMutex>

namespace {

QString eigenVersion()
{
    return QStringLiteral("%1.%2.%3")
        .arg(EIGEN_WORLD_VERSION)
        .arg(EIGEN_MAJOR_VERSION)
        .arg(EIGEN_MINOR_VERSION);
}

QString askPythonVersion()
{
    const PythonRunResult run = PythonProcessRunner::run(
        PythonResolver::interpreter(), {QStringLiteral("--version")}, 3000, 3000);
    // Old interpreters print their version on standard error.
    const QString text = (run.output + run.error).trimmed();
    if (!run.succeeded() || !text.startsWith(QLatin1String("Python")))
        return QStringLiteral("not found");
    return text;
}

} // namespace

VersionCommand::VersionCommand()
    : HelpCommand(QStringLiteral("version"), QStringLiteral("Display version information"))
{
}

bool VersionCommand::validateArgs(const QStringList& args) const
{
    return args.isEmpty();
}

QString VersionCommand::getUsage() const
{
    return QStringLiteral("Usage: version - Display version information");
}

QString VersionCommand::pythonVersion()
{
    static QMutex mutex;
    static QString cached;
    QMutexLocker lock(&mutex);
    if (cached.isEmpty())
        cached = askPythonVersion();
    return cached;
}

QString VersionCommand::versionText()
{
    QStringList lines;
    lines << titleLine() << QStringLiteral("Version: 1.0.0 (Build 88) Beta")
          << QStringLiteral("Architecture: Process separation")
          << QStringLiteral("Python: %1 (external process communication)").arg(pythonVersion())
          << QStringLiteral("Graphics: matplotlib via IPC")
          << QStringLiteral("Matrix Engine: Eigen %1").arg(eigenVersion())
          << QStringLiteral("UI Framework: Qt %1").arg(QString::fromLatin1(qVersion()))
          << QStringLiteral("Parser Runtime: ANTLR %1")
                 .arg(QString::fromStdString(antlr4::RuntimeMetaData::getRuntimeVersion()))
          << QStringLiteral("Command System: Advanced Command Pattern") << QString()
          << QStringLiteral("Features:") << QStringLiteral("  ✓ Matrix operations")
          << QStringLiteral("  ✓ Advanced mathematical functions")
          << QStringLiteral("  ✓ Linear algebra computations")
          << QStringLiteral("  ✓ Statistical analysis tools")
          << QStringLiteral("  ✓ Vector operations")
          << QStringLiteral("  ✓ Extensible command system")
          << QStringLiteral("  ✓ Process-separated Python integration");
    return lines.join(QLatin1Char('\n'));
}

bool VersionCommand::run(const QString&, ConsoleOutput* console)
{
    // Extra words after the name are ignored.
    outputText(versionText(), console);
    return true;
}
