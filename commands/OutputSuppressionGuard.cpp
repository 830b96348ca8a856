/*
 * Sets the flag on construction and puts the earlier value back on destruction, so the console
 * must outlive the guard.
 */
#include "commands/OutputSuppressionGuard.h"

#include "commands/ConsoleOutput.h"

OutputSuppressionGuard::OutputSuppressionGuard(ConsoleOutput* console, bool value)
    : m_console(console)
{
    if (!console)
        return;
    m_saved = console->outputSuppressed();
    if (value != m_saved) {
        console->setOutputSuppressed(value);
        m_changed = true;
    }
}

OutputSuppressionGuard::~OutputSuppressionGuard()
{
    if (m_console && m_changed)
        m_console->setOutputSuppressed(m_saved);
}
