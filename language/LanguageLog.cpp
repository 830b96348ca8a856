/*
 * Reads both switches on each call; either one is enough.
 */
#include "language/LanguageLog.h"

#include "base/DebugLog.h"

bool LanguageLog::debugOutputActive()
{
    return lcLanguage().isDebugEnabled() || DebugLog::isActive();
}
