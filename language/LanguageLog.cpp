#include "language/LanguageLog.h"

#include "base/DebugLog.h"

Q_LOGGING_CATEGORY(lcLanguage, "nuvrel.language", QtWarningMsg)

bool LanguageLog::debugOutputActive()
{
    return lcLanguage().isDebugEnabled() || DebugLog::isActive();
}
