#pragma once
#include <QString>

#include <functional>

// The program's debug-output switch for every layer. The application core
// owns the switch (it lives in the settings) and installs it at start-up;
// until then debug output is off. The switch also turns the debug lines of
// every layer's logging category (LogCategories) on and off.
class DebugLog
{
public:
    using ActivePredicate = std::function<bool()>;
    using SwitchSetter = std::function<void(bool)>;

    // Writes "[DEBUG] text" while debug output is on.
    static void write(const QString& text);
    static bool isActive();
    // Turns the switch on or off (no effect before one is installed).
    static void setEnabled(bool enabled);
    // Brings the layers' logging categories in line with the switch (after
    // the owner of the switch read it from the settings, say).
    static void applyToCategories();

    static void install(ActivePredicate isActive, SwitchSetter setEnabled);
};
