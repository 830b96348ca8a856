#pragma once
#include <QObject>
#include <QString>

#include <functional>

class EditorTabsController;
class NVRConsoleWidget;

// The main window's second route for command text (the plot commands post
// their Python code through it): Python-looking text goes to the window's
// Python route, a first word the command registry knows runs that command,
// and a few words of the window itself answer the rest.
class CommandRoute : public QObject
{
    Q_OBJECT
public:
    // What the route asks of the window it serves.
    struct Hooks
    {
        std::function<NVRConsoleWidget*()> mainConsole;
        // The main command window, else the first one, else none.
        std::function<NVRConsoleWidget*()> defaultConsole;
        // The given command window, else the default one; the window makes
        // it the active one when there is one.
        std::function<NVRConsoleWidget*(NVRConsoleWidget* console)> resolveTarget;
        std::function<void(const QString& code, NVRConsoleWidget* console)> runPython;
    };

    CommandRoute(QObject* parent, EditorTabsController* editors, Hooks hooks);

    // Initialises the command registry once and reports it.
    void initializeCommandSystem();
    void execute(const QString& command, NVRConsoleWidget* console);
    static bool isPythonCommand(const QString& command);
    void handleBuiltinCommand(const QString& command, NVRConsoleWidget* console);
    void openFileCommand(const QString& command, NVRConsoleWidget* console);
    void listTabsCommand(const QString& command, NVRConsoleWidget* console);

private:
    NVRConsoleWidget* orDefault(NVRConsoleWidget* console) const
    {
        return console ? console : m_hooks.defaultConsole();
    }

    EditorTabsController* m_editors;
    Hooks m_hooks;
    bool m_initialized = false;
};
