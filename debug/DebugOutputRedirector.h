#pragma once
#include <QObject>
#include <QPointer>

class NVRDebugManager;

// Passes output and error text to the debug manager's panel.
class DebugOutputRedirector : public QObject
{
    Q_OBJECT
public:
    explicit DebugOutputRedirector(NVRDebugManager* manager, QObject* parent = nullptr);

public slots:
    void redirectOutput(const QString& output, const QString& category);
    void redirectError(const QString& error);

private:
    QPointer<NVRDebugManager> m_manager;
};
