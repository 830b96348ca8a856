#include "app/NVRApplicationCore.h"
#include "base/LogCategories.h"

#include "base/NVRSettingsManager.h"
#include "python/NVRPythonExecutor.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

namespace {

NVRApplicationCore*& instancePointer()
{
    static NVRApplicationCore* pointer = nullptr;
    return pointer;
}

const QString kDebugKey = QStringLiteral("debug/outputEnabled");

} // namespace

NVRApplicationCore* NVRApplicationCore::instance()
{
    NVRApplicationCore*& pointer = instancePointer();
    if (!pointer)
        pointer = new NVRApplicationCore();
    return pointer;
}

NVRApplicationCore* NVRApplicationCore::existingInstance()
{
    return instancePointer();
}

NVRApplicationCore::NVRApplicationCore(QObject* parent) : QObject(parent) {}

NVRApplicationCore::~NVRApplicationCore()
{
    shutdown();
}

bool NVRApplicationCore::initialize()
{
    if (m_initialized)
        return true;
    qCDebug(lcApp) << "Initializing Nuvrel Application Core...";
    if (!createApplicationDirectories()) {
        qCCritical(lcApp) << "Failed to create application directories";
        return false;
    }
    m_settingsManager = new NVRSettingsManager(this);
    qCDebug(lcApp) << "Settings manager initialized";
    initializePythonExecutor();
    qCDebug(lcApp) << "Plugin manager initialized";
    m_initialized = true;
    qCDebug(lcApp) << "Nuvrel Application Core initialized successfully";
    return true;
}

QStringList NVRApplicationCore::applicationDirectories()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return {base, base + QStringLiteral("/projects"), base + QStringLiteral("/plugins"),
            base + QStringLiteral("/temp"), base + QStringLiteral("/cache")};
}

bool NVRApplicationCore::createApplicationDirectories()
{
    for (const QString& dir : applicationDirectories()) {
        if (QDir(dir).exists())
            continue;
        if (!QDir().mkpath(dir)) {
            qCCritical(lcApp) << "Failed to create directory:" << dir;
            return false;
        }
    }
    return true;
}

// The executor takes its interpreter from the one resolver; it is not
// switched to whatever "python" happens to be first on PATH.
void NVRApplicationCore::initializePythonExecutor()
{
    // An exception here is a failed start: the startup's boundary reports it.
    qCDebug(lcApp) << "Initializing basic Python executor...";
    m_pythonExecutor = new NVRPythonExecutor(this);
    if (m_pythonExecutor->isPythonAvailable()) {
        qCDebug(lcApp) << "Python executor initialized successfully";
    } else {
        qCWarning(lcApp) << "Python is not available";
        qCWarning(lcApp) << "Some features may not work correctly";
    }
}

void NVRApplicationCore::shutdown()
{
    if (!m_initialized)
        return;
    qCDebug(lcApp) << "Shutting down Nuvrel Application Core...";
    delete m_pythonExecutor;
    m_pythonExecutor = nullptr;
    delete m_settingsManager;
    m_settingsManager = nullptr;
    m_initialized = false;
    qCDebug(lcApp) << "Nuvrel Application Core shutdown completed";
}

bool NVRApplicationCore::debugOutputSwitch() const
{
    if (m_settingsManager)
        return m_settingsManager->value(kDebugKey, false).toBool();
    return m_debugOutputEnabled;
}

bool NVRApplicationCore::isDebugOutputActive()
{
    const NVRApplicationCore* core = existingInstance();
    return core && core->debugOutputSwitch();
}

void NVRApplicationCore::debugLog(const QString& text)
{
    if (isDebugOutputActive())
        qCDebug(lcApp).noquote() << "[DEBUG]" << text;
}

void NVRApplicationCore::setDebugOutputEnabled(bool enabled)
{
    if (m_settingsManager)
        m_settingsManager->setValue(kDebugKey, enabled);
    m_debugOutputEnabled = enabled;
    LogCategories::enableDebug(enabled);
}
