#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

// One recovery routine per error category, registered with the error handler.
class NVRErrorRecovery : public QObject
{
    Q_OBJECT
public:
    static NVRErrorRecovery* instance();

    // Registers the seven routines (categories 0 to 6).
    void initialize();

    // Puts back the PYTHONPATH and PYTHONHOME the Python routine cleared.
    // Runs by itself on the next turn of the event loop.
    void restorePythonEnvironment();
    bool pythonEnvironmentCleared() const { return m_pythonEnvCleared; }

    // Nuvrel's own scratch folder that the file routine empties.
    static QString temporaryDataFolder();

private:
    explicit NVRErrorRecovery(QObject* parent = nullptr);

    void recoverPython(const QString& message);
    void recoverFileIO(const QString& message);
    void recoverIPC(const QString& message);
    void recoverMatrix(const QString& message);
    void recoverUI(const QString& message);
    void recoverMemory(const QString& message);
    void recoverSystem(const QString& message);

    void clearPythonEnvironment();
    void resetTemporaryDataFolder();

    struct SavedVariable {
        bool wasSet = false;
        QByteArray value;
    };
    bool m_pythonEnvCleared = false;
    SavedVariable m_savedPythonPath;
    SavedVariable m_savedPythonHome;
};
