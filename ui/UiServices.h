#pragma once
#include <QString>
#include <QStringList>

class NVRSettingsManager;
class NVRPythonExecutor;

// The few application services the panels use: the debug log switch, the
// settings manager's recall list and the shared Python executor.
class UiServices
{
public:
    static void debugLog(const QString& text);
    static NVRSettingsManager* settingsManager();
    static QStringList recallList(NVRSettingsManager* settings);
    static void saveRecallList(NVRSettingsManager* settings, const QStringList& lines);
};
