#pragma once
#include <QObject>
#include <QString>

// Driver of the Python 3 interpreter (one-shot scripts, the interactive
// session, plot runs). The interpreter comes from PythonResolver.
class NVRPythonExecutor : public QObject
{
    Q_OBJECT
public:
    explicit NVRPythonExecutor(QObject* parent = nullptr);
    ~NVRPythonExecutor() override;

    QString pythonPath() const { return m_pythonPath; }
    bool isPythonAvailable() const { return m_available; }

Q_SIGNALS:
    void pythonAvailabilityChanged(bool available);

private:
    QString m_pythonPath;
    bool m_available = false;
};
