#pragma once
#include <QString>

// Strict checks for names that end up inside generated Python source
// (variables, symbols, modules). Anything that fails is refused by the caller.
class PythonNameChecker
{
public:
    // A plain identifier: ASCII letter or "_" first, then letters, digits or
    // "_", at most 63 characters, not a Python keyword, not a dunder name.
    static bool isIdentifier(const QString& name);

    // Identifiers joined by single dots ("scipy.signal").
    static bool isDottedName(const QString& name);

    // The message callers show when a name is refused.
    static QString refusal(const QString& name);
};
