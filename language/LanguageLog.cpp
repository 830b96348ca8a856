#include "language/LanguageLog.h"

#include "app/NVRApplicationCore.h"

Q_LOGGING_CATEGORY(lcLanguage, "nuvrel.language", QtWarningMsg)

bool LanguageLog::debugOutputActive()
{
    return lcLanguage().isDebugEnabled() || NVRApplicationCore::isDebugOutputActive();
}
