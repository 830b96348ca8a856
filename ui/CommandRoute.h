#pragma once
#include <QObject>

#include <functional>

class NVRConsoleWidget;

// Starts the command registry for the main window and reports its size in
// the main command window. Typed lines reach commands through each command
// window's ConsoleSession, not through this class.
class CommandRoute : public QObject
{
    Q_OBJECT
public:
    // What the route asks of the window it serves.
    struct Hooks
    {
        std::function<NVRConsoleWidget*()> mainConsole;
    };

    CommandRoute(QObject* parent, Hooks hooks);

    // Initialises the command registry once and reports it.
    void initializeCommandSystem();

private:
    Hooks m_hooks;
    bool m_initialized = false;
};
