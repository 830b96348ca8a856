#pragma once
#include <QLoggingCategory>

// One logging category per layer, "nuvrel.<layer>". Debug lines are off by
// default; the program's debug-output switch (DebugLog) turns them on for
// every layer, and QT_LOGGING_RULES="nuvrel.<layer>.debug=true" turns on one
// layer alone. Each layer logs through its own category only.
Q_DECLARE_LOGGING_CATEGORY(lcBase)
Q_DECLARE_LOGGING_CATEGORY(lcCore)
Q_DECLARE_LOGGING_CATEGORY(lcBuiltins)
Q_DECLARE_LOGGING_CATEGORY(lcLanguage)
Q_DECLARE_LOGGING_CATEGORY(lcPython)
Q_DECLARE_LOGGING_CATEGORY(lcCommands)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcDebugger)
Q_DECLARE_LOGGING_CATEGORY(lcProjects)
Q_DECLARE_LOGGING_CATEGORY(lcApp)

namespace LogCategories {
// Turns the debug lines of every layer's category on or off.
void enableDebug(bool on);
}
