#include "base/LogCategories.h"

Q_LOGGING_CATEGORY(lcBase, "nuvrel.base", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCore, "nuvrel.core", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBuiltins, "nuvrel.builtins", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLanguage, "nuvrel.language", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPython, "nuvrel.python", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCommands, "nuvrel.commands", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "nuvrel.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDebugger, "nuvrel.debug", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProjects, "nuvrel.projects", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "nuvrel.app", QtInfoMsg)

// Rules set here rank below QT_LOGGING_RULES, so a rule from the
// environment still decides over the switch.
void LogCategories::enableDebug(bool on)
{
    QLoggingCategory::setFilterRules(on ? QStringLiteral("nuvrel.*.debug=true") : QString());
}
