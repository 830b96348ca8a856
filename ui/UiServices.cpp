#include "ui/UiServices.h"

#include <QDebug>

#if __has_include("app/NVRApplicationCore.h") && __has_include("app/NVRSettingsManager.h")
#define NVR_UI_HAS_CORE 1
#include "app/NVRApplicationCore.h"
#include "app/NVRSettingsManager.h"
#endif

void UiServices::debugLog(const QString& text)
{
#ifdef NVR_UI_HAS_CORE
    NVRApplicationCore::debugLog(text);
#else
    Q_UNUSED(text);
#endif
}

NVRSettingsManager* UiServices::settingsManager()
{
#ifdef NVR_UI_HAS_CORE
    if (auto* core = NVRApplicationCore::existingInstance())
        return core->settingsManager();
#endif
    return nullptr;
}

QStringList UiServices::recallList(NVRSettingsManager* settings)
{
#ifdef NVR_UI_HAS_CORE
    if (settings)
        return settings->commandHistory();
#else
    Q_UNUSED(settings);
#endif
    return {};
}

void UiServices::saveRecallList(NVRSettingsManager* settings, const QStringList& lines)
{
#ifdef NVR_UI_HAS_CORE
    if (settings)
        settings->saveCommandHistory(lines);
#else
    Q_UNUSED(settings);
    Q_UNUSED(lines);
#endif
}
