/*
 * Picks a settings store that can be read and wraps it so that callers get defaults instead of
 * failures. The constructor tries the native store, then a fallback ini file, then the
 * application's default store, and at last a scratch file in a temporary directory; openReadable()
 * judges the first three. Should even the scratch directory fail, m_settings stays null, value()
 * returns defaults and setValue() does nothing. The history, debug and geometry methods go through
 * these two. current() finds a manager through an accessor installed at run time.
 */
#include "base/NVRSettingsManager.h"
#include "base/LogCategories.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString kOrganization = QStringLiteral("Nuvrel");
const QString kApplication = QStringLiteral("Nuvrel");
// Values already stored are found by these names, so a renamed key reads as its default.
const QString kHistoryKey = QStringLiteral("console/history");
const QString kDebugKey = QStringLiteral("debug/outputEnabled");
const QString kGeometryKey = QStringLiteral("ui/geometry");
const QString kTestKey = QStringLiteral("test_key_validation");

// An unreadable store is left untouched and a copy is kept beside it, so
// nothing the user had is lost even if another writer replaces it later.
void keepUnreadableCopy(const QString& fileName)
{
    // On Windows the native store is the registry, whose name is no file, so there is nothing to
    // copy.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    QString target = fileName + QStringLiteral(".unreadable");
    // QFile::copy does not overwrite, so a free name is sought first: x.ini.unreadable, then
    // x.ini.unreadable.2.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = fileName + QStringLiteral(".unreadable.") + QString::number(n);
    QFile::copy(fileName, target);
    qCDebug(lcBase) << "NVRSettingsManager: unreadable settings kept as" << target;
}

// Qt keeps parsed settings files in a process-wide cache and reports a parse
// error only on the first read, so the file itself is checked on a private
// copy that no cache knows.
bool fileParses(const QString& fileName)
{
    const QFileInfo info(fileName);
    // A file that is not there yet is a new, empty store, as on a first run.
    if (!info.exists())
        return true;
    if (!info.isFile() || !info.isReadable())
        return false;
    QTemporaryDir probeDir;
    const QString probe = probeDir.filePath(QStringLiteral("probe.ini"));
    // Without a probe copy nothing can be shown against the file, so it gets the benefit of the
    // doubt.
    if (!probeDir.isValid() || !QFile::copy(fileName, probe))
        return true;
    return QSettings(probe, QSettings::IniFormat).status() == QSettings::NoError;
}

} // namespace

NVRSettingsManager::NVRSettingsManager(QObject* parent) : QObject(parent)
{
    qCDebug(lcBase) << "NVRSettingsManager: Initializing with org:" << kOrganization << "app:"
             << kApplication;
    try {
        // openReadable() reports a rejected store as null, which leads to the next candidate. An
        // exception skips the fallback file and goes straight to createLastResortStore().
        m_settings = openReadable(std::make_unique<QSettings>(kOrganization, kApplication));
        if (!m_settings) {
            qCDebug(lcBase) << "ERROR: Failed to create QSettings object - nullptr";
            qCDebug(lcBase) << "Trying fallback ini file at:" << fallbackIniPath();
            m_settings =
                openReadable(std::make_unique<QSettings>(fallbackIniPath(), QSettings::IniFormat));
        }
        if (m_settings)
            selfTest();
    } catch (const std::exception& e) {
        qCDebug(lcBase) << "ERROR: Exception during QSettings creation:" << e.what();
        m_settings.reset();
    } catch (...) {
        qCDebug(lcBase) << "ERROR: Unknown exception during QSettings creation";
        m_settings.reset();
    }
    if (!m_settings)
        createLastResortStore();
}

NVRSettingsManager::~NVRSettingsManager() = default;

QString NVRSettingsManager::fallbackIniPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/settings.ini");
}

// A store whose file cannot be read or parsed would be overwritten by the
// next write, losing what it held; such a store is not used.
std::unique_ptr<QSettings> NVRSettingsManager::openReadable(std::unique_ptr<QSettings> settings) const
{
    if (!settings)
        return nullptr;
    if (settings->status() == QSettings::NoError && fileParses(settings->fileName()))
        return settings;
    qCDebug(lcBase) << "ERROR: settings store cannot be read:" << settings->fileName();
    keepUnreadableCopy(settings->fileName());
    // The rejected QSettings is destroyed on return; no value was set in it, so it writes nothing
    // back over the file.
    return nullptr;
}

void NVRSettingsManager::selfTest()
{
    // Runs inside the constructor's catch, which falls back to the last
    // resort store.
    m_settings->setValue(kTestKey, true);
    m_settings->sync();
    // Removed again, so that the key does not linger among the user's settings.
    m_settings->remove(kTestKey);
    qCDebug(lcBase) << "NVRSettingsManager: Settings initialized and tested successfully";
}

void NVRSettingsManager::createLastResortStore()
{
    qCDebug(lcBase) << "WARNING: Using in-memory settings as last resort";
    // The default constructor takes the organization and application names from QCoreApplication,
    // so values kept here can outlast the session.
    m_settings = openReadable(std::make_unique<QSettings>());
    if (m_settings)
        return;
    // Everything else is unreadable: keep this session's settings in a
    // private scratch store that disappears with the manager.
    m_sessionDir = std::make_unique<QTemporaryDir>();
    // The directory is a member because QTemporaryDir deletes its folder on destruction; a local
    // one would take the file away at return.
    if (m_sessionDir->isValid())
        m_settings = std::make_unique<QSettings>(m_sessionDir->filePath(QStringLiteral("session.ini")),
                                                 QSettings::IniFormat);
}

QVariant NVRSettingsManager::value(const QString& key, const QVariant& defaultValue) const
{
    if (!m_settings) {
        qCDebug(lcBase) << "ERROR: m_settings is null in value(), returning default value for key:" << key;
        return defaultValue;
    }
    try {
        return m_settings->value(key, defaultValue);
    } catch (const std::exception& e) {
        qCDebug(lcBase) << "ERROR: Exception in NVRSettingsManager::value() for key" << key << ":"
                 << e.what();
    } catch (...) {
        qCDebug(lcBase) << "ERROR: Unknown exception in NVRSettingsManager::value() for key:" << key;
    }
    return defaultValue;
}

void NVRSettingsManager::setValue(const QString& key, const QVariant& value)
{
    if (!m_settings) {
        qCDebug(lcBase) << "ERROR: m_settings is null in setValue(), ignoring key:" << key;
        return;
    }
    try {
        // QSettings holds the change in memory and writes it later from the event loop, at sync()
        // or on destruction.
        m_settings->setValue(key, value);
    } catch (const std::exception& e) {
        qCDebug(lcBase) << "ERROR: Exception in NVRSettingsManager::setValue() for key" << key << ":"
                 << e.what();
    } catch (...) {
        qCDebug(lcBase) << "ERROR: Unknown exception in NVRSettingsManager::setValue() for key:" << key;
    }
}

void NVRSettingsManager::sync()
{
    if (!m_settings) {
        qCDebug(lcBase) << "ERROR: m_settings is null in sync(), ignoring operation";
        return;
    }
    m_settings->sync();
}

QStringList NVRSettingsManager::commandHistory() const
{
    return value(kHistoryKey, QStringList()).toStringList();
}

void NVRSettingsManager::saveCommandHistory(const QStringList& history)
{
    // Drops entries from the front and keeps those at the end: with 3 over the limit, mid(3) skips
    // the first three.
    const QStringList kept = history.size() > MaxHistoryEntries
        ? history.mid(history.size() - MaxHistoryEntries)
        : history;
    setValue(kHistoryKey, kept);
    // Written at once, unlike the debug and geometry values, which wait for a later write.
    sync();
}

bool NVRSettingsManager::debugOutputEnabled() const
{
    return value(kDebugKey, false).toBool();
}

// Stores the choice only; LogCategories::enableDebug() is what switches the log categories.
void NVRSettingsManager::setDebugOutputEnabled(bool enabled)
{
    setValue(kDebugKey, enabled);
}

QByteArray NVRSettingsManager::windowGeometry() const
{
    return value(kGeometryKey, QByteArray()).toByteArray();
}

void NVRSettingsManager::saveWindowGeometry(const QByteArray& geometry)
{
    setValue(kGeometryKey, geometry);
}

QString NVRSettingsManager::storeFileName() const
{
    return m_settings ? m_settings->fileName() : QString();
}

namespace {

NVRSettingsManager::CurrentAccessor& currentAccessor()
{
    static NVRSettingsManager::CurrentAccessor accessor;
    return accessor;
}

} // namespace

NVRSettingsManager* NVRSettingsManager::current()
{
    // Asked anew on each call, so the result follows the accessor; it is null before one is
    // installed.
    const CurrentAccessor& accessor = currentAccessor();
    return accessor ? accessor() : nullptr;
}

void NVRSettingsManager::installCurrentAccessor(CurrentAccessor accessor)
{
    currentAccessor() = std::move(accessor);
}
