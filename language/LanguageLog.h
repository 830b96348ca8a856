#pragma once

#include "base/LogCategories.h"

// Diagnostics of the grammar path go to the language layer's category
// (lcLanguage). Off unless debug output is switched on, because the tree
// evaluator would otherwise log every loop iteration.
namespace LanguageLog {
// Debug output of the grammar path: the application's debug switch, or the
// "nuvrel.language" logging category enabled for debug messages.
bool debugOutputActive();
}
