#pragma once
#include <QString>

#include <functional>

// The program's debug-output switch for every layer. The application core
// owns the switch (it lives in the settings) and installs it at start-up;
// until then debug output is off.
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

    static void install(ActivePredicate isActive, SwitchSetter setEnabled);
};
