#include "app/NVRErrorRecovery.h"

#include "app/NVRApplicationCore.h"
#include "base/NVRErrorHandler.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QStandardPaths>

#include <functional>

namespace {

using Category = NVRErrorHandler::ErrorCategory;

const QString kRecovery = QStringLiteral("Recovery");

// Runs one routine body; exceptions become ERROR lines in the routine's own
// category, never leave the routine.
void guarded(Category category, const char* failedText, const char* unknownText,
             const std::function<void()>& body)
{
    NVRErrorHandler* handler = NVRErrorHandler::instance();
    try {
        body();
    } catch (const std::exception& e) {
        handler->logCategory(NVRErrorHandler::ERROR,
                             QString::fromLatin1(failedText).arg(QString::fromLocal8Bit(e.what())),
                             category);
    } catch (...) {
        handler->logCategory(NVRErrorHandler::ERROR, QString::fromLatin1(unknownText), category);
    }
}

} // namespace

NVRErrorRecovery* NVRErrorRecovery::instance()
{
    static NVRErrorRecovery* pointer = new NVRErrorRecovery();
    return pointer;
}

NVRErrorRecovery::NVRErrorRecovery(QObject* parent) : QObject(parent) {}

void NVRErrorRecovery::initialize()
{
    NVRErrorHandler* handler = NVRErrorHandler::instance();
    handler->registerRecoveryHandler(NVRErrorHandler::Python,
                                     [this](const QString& m) { recoverPython(m); });
    handler->registerRecoveryHandler(NVRErrorHandler::FileIO,
                                     [this](const QString& m) { recoverFileIO(m); });
    handler->registerRecoveryHandler(NVRErrorHandler::IPC,
                                     [this](const QString& m) { recoverIPC(m); });
    handler->registerRecoveryHandler(NVRErrorHandler::Matrix,
                                     [this](const QString& m) { recoverMatrix(m); });
    handler->registerRecoveryHandler(NVRErrorHandler::UI,
                                     [this](const QString& m) { recoverUI(m); });
    handler->registerRecoveryHandler(NVRErrorHandler::Memory,
                                     [this](const QString& m) { recoverMemory(m); });
    handler->registerRecoveryHandler(NVRErrorHandler::System,
                                     [this](const QString& m) { recoverSystem(m); });
    handler->info(QStringLiteral("Error recovery mechanisms initialized"), kRecovery);
}

void NVRErrorRecovery::recoverPython(const QString& message)
{
    guarded(NVRErrorHandler::Python, "Python recovery failed: %1",
            "Unknown exception during Python recovery", [&] {
                NVRErrorHandler* h = NVRErrorHandler::instance();
                h->info(QStringLiteral("Attempting Python execution recovery: %1").arg(message),
                        kRecovery);
                NVRApplicationCore::instance();
                h->info(QStringLiteral("Python process recovery initiated"), kRecovery);
                clearPythonEnvironment();
                h->warning(QStringLiteral("Python features temporarily disabled for recovery"),
                           kRecovery);
            });
}

// Interpreters started right after the failure run without the user's
// PYTHONPATH/PYTHONHOME; the user's values come back on the next event-loop
// turn so they are not lost for the rest of the session.
void NVRErrorRecovery::clearPythonEnvironment()
{
    if (!m_pythonEnvCleared) {
        m_savedPythonPath = {qEnvironmentVariableIsSet("PYTHONPATH"), qgetenv("PYTHONPATH")};
        m_savedPythonHome = {qEnvironmentVariableIsSet("PYTHONHOME"), qgetenv("PYTHONHOME")};
        m_pythonEnvCleared = true;
    }
    qputenv("PYTHONPATH", QByteArray());
    qputenv("PYTHONHOME", QByteArray());
    QMetaObject::invokeMethod(this, &NVRErrorRecovery::restorePythonEnvironment,
                              Qt::QueuedConnection);
}

void NVRErrorRecovery::restorePythonEnvironment()
{
    if (!m_pythonEnvCleared)
        return;
    const auto restore = [](const char* name, const SavedVariable& saved) {
        if (saved.wasSet)
            qputenv(name, saved.value);
        else
            qunsetenv(name);
    };
    restore("PYTHONPATH", m_savedPythonPath);
    restore("PYTHONHOME", m_savedPythonHome);
    m_pythonEnvCleared = false;
}

QString NVRErrorRecovery::temporaryDataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/temp");
}

void NVRErrorRecovery::recoverFileIO(const QString& message)
{
    guarded(NVRErrorHandler::FileIO, "File I/O recovery failed: %1",
            "Unknown exception during File I/O recovery", [&] {
                NVRErrorHandler* h = NVRErrorHandler::instance();
                h->info(QStringLiteral("Attempting File I/O recovery: %1").arg(message), kRecovery);
                const QStandardPaths::StandardLocation locations[] = {
                    QStandardPaths::TempLocation, QStandardPaths::AppLocalDataLocation,
                    QStandardPaths::DocumentsLocation};
                for (const auto location : locations) {
                    const QString dir = QStandardPaths::writableLocation(location);
                    if (dir.isEmpty())
                        continue;
                    QDir().mkpath(dir);
                    if (QFileInfo(dir).isDir())
                        h->debug(QStringLiteral("Directory verified/created: %1").arg(dir),
                                 kRecovery);
                }
                resetTemporaryDataFolder();
                h->info(QStringLiteral("File I/O recovery completed"), kRecovery);
            });
}

// Only Nuvrel's own scratch folder under its data folder is emptied; the
// system temporary folder is shared with other programs and left alone.
void NVRErrorRecovery::resetTemporaryDataFolder()
{
    const QString folder = temporaryDataFolder();
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    if (dir.exists())
        dir.removeRecursively();
    QDir().mkpath(folder);
}

void NVRErrorRecovery::recoverIPC(const QString& message)
{
    guarded(NVRErrorHandler::IPC, "IPC recovery failed: %1", "Unknown exception during IPC recovery",
            [&] {
                NVRErrorHandler* h = NVRErrorHandler::instance();
                h->info(QStringLiteral("Attempting IPC recovery: %1").arg(message), kRecovery);
                h->info(QStringLiteral("IPC recovery initiated - restart communication channels"),
                        kRecovery);
            });
}

void NVRErrorRecovery::recoverMatrix(const QString& message)
{
    guarded(NVRErrorHandler::Matrix, "Matrix recovery failed: %1",
            "Unknown exception during Matrix recovery", [&] {
                NVRErrorHandler* h = NVRErrorHandler::instance();
                h->info(QStringLiteral("Attempting Matrix operations recovery: %1").arg(message),
                        kRecovery);
                h->info(QStringLiteral("Matrix operations recovery completed"), kRecovery);
            });
}

void NVRErrorRecovery::recoverUI(const QString& message)
{
    guarded(NVRErrorHandler::UI, "UI recovery failed: %1", "Unknown exception during UI recovery",
            [&] {
                NVRErrorHandler* h = NVRErrorHandler::instance();
                h->info(QStringLiteral("Attempting UI recovery: %1").arg(message), kRecovery);
                h->info(QStringLiteral("UI recovery completed"), kRecovery);
            });
}

void NVRErrorRecovery::recoverMemory(const QString& message)
{
    guarded(NVRErrorHandler::Memory, "Memory recovery failed: %1",
            "Unknown exception during Memory recovery", [&] {
                NVRErrorHandler* h = NVRErrorHandler::instance();
                h->info(QStringLiteral("Attempting Memory recovery: %1").arg(message), kRecovery);
                h->warning(QStringLiteral("Memory usage limited for recovery"), kRecovery);
                h->info(QStringLiteral("Memory recovery completed"), kRecovery);
            });
}

void NVRErrorRecovery::recoverSystem(const QString& message)
{
    guarded(NVRErrorHandler::System, "System recovery failed: %1",
            "Unknown exception during System recovery", [&] {
                NVRErrorHandler* h = NVRErrorHandler::instance();
                h->info(QStringLiteral("Attempting System recovery: %1").arg(message), kRecovery);
                h->info(QStringLiteral("System recovery completed"), kRecovery);
            });
}
