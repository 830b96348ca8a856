/*
 * Static forwarders to the debug log and the settings manager, in which a null manager reads as an
 * empty recall list and makes a save do nothing.
 */
#include "ui/UiServices.h"

#include "base/DebugLog.h"
#include "base/NVRSettingsManager.h"

void UiServices::debugLog(const QString& text)
{
    DebugLog::write(text);
}

NVRSettingsManager* UiServices::settingsManager()
{
    return NVRSettingsManager::current();
}

QStringList UiServices::recallList(NVRSettingsManager* settings)
{
    return settings ? settings->commandHistory() : QStringList();
}

void UiServices::saveRecallList(NVRSettingsManager* settings, const QStringList& lines)
{
    if (settings)
        settings->saveCommandHistory(lines);
}
