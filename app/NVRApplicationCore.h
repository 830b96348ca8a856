#pragma once
#include <QObject>
#include <QString>

class NVRSettingsManager;
class NVRPythonExecutor;

// Process-wide core: the per-user data folders, the settings manager, the
// shared Python executor and the debug-output switch.
class NVRApplicationCore : public QObject
{
    Q_OBJECT
public:
    static NVRApplicationCore* instance();
    // The core if it exists, without creating it.
    static NVRApplicationCore* existingInstance();

    ~NVRApplicationCore() override;

    bool initialize();
    void shutdown();
    bool isInitialized() const { return m_initialized; }

    NVRSettingsManager* settingsManager() const { return m_settingsManager; }
    NVRPythonExecutor* pythonExecutor() const { return m_pythonExecutor; }

    // Writes "[DEBUG] text" while debug output is on; never creates the core.
    static void debugLog(const QString& text);
    // Whether debug output is on now (false without a core).
    static bool isDebugOutputActive();
    void setDebugOutputEnabled(bool enabled);

    // The per-user data folders in creation order.
    static QStringList applicationDirectories();

private:
    explicit NVRApplicationCore(QObject* parent = nullptr);

    bool createApplicationDirectories();
    void initializePythonExecutor();
    bool debugOutputSwitch() const;

    bool m_initialized = false;
    NVRSettingsManager* m_settingsManager = nullptr; // owned, Qt child of the core
    NVRPythonExecutor* m_pythonExecutor = nullptr;   // owned, Qt child of the core
    bool m_debugOutputEnabled = false;
};
