#pragma once
#include <QByteArray>
#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QTemporaryDir;

// The program-wide settings store of the application core. Never throws and
// never fails a caller: reads fall back to their defaults.
class NVRSettingsManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxHistoryEntries = 500;

    using CurrentAccessor = std::function<NVRSettingsManager*()>;

    explicit NVRSettingsManager(QObject* parent = nullptr);
    ~NVRSettingsManager() override;

    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);
    void sync();

    QStringList commandHistory() const;
    void saveCommandHistory(const QStringList& history);

    bool debugOutputEnabled() const;
    void setDebugOutputEnabled(bool enabled);

    QByteArray windowGeometry() const;
    void saveWindowGeometry(const QByteArray& geometry);

    // The file behind the store in use (empty for none).
    QString storeFileName() const;

    // Where the ini fallback lives when the native store cannot be read.
    static QString fallbackIniPath();

    // The application's settings store (null before the application core
    // made one); the core installs the accessor at start-up.
    static NVRSettingsManager* current();
    static void installCurrentAccessor(CurrentAccessor accessor);

private:
    std::unique_ptr<QSettings> openReadable(std::unique_ptr<QSettings> settings) const;
    void selfTest();
    void createLastResortStore();

    std::unique_ptr<QTemporaryDir> m_sessionDir;
    std::unique_ptr<QSettings> m_settings;
};
