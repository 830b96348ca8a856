#pragma once

#include <QLoggingCategory>

// Diagnostics of the grammar path. Off unless debug output is switched on,
// because the tree evaluator would otherwise log every loop iteration.
Q_DECLARE_LOGGING_CATEGORY(lcLanguage)

namespace LanguageLog {
// Debug output of the grammar path: the application's debug switch, or the
// "nuvrel.language" logging category enabled for debug messages.
bool debugOutputActive();
}
