/*
 * Starts the shared command registry on the first call, makes later calls on the same object
 * return at once, and prints the command count if the hook supplies a console.
 */
#include "ui/CommandRoute.h"

#include "commands/CommandRegistry.h"
#include "ui/NVRConsoleWidget.h"

CommandRoute::CommandRoute(QObject* parent, Hooks hooks) : QObject(parent), m_hooks(std::move(hooks)) {}

void CommandRoute::initializeCommandSystem()
{
    if (m_initialized)
        return;
    CommandRegistry::instance().initialize();
    // Set before the console is looked up, so without a console the report is dropped, not
    // retried.
    m_initialized = true;
    if (NVRConsoleWidget* console = m_hooks.mainConsole())
        console->appendOutput(tr("Command system initialized with %1 commands.")
                                  .arg(CommandRegistry::instance().getCommandNames().size()) +
                              QLatin1Char('\n'));
}
