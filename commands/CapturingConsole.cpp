/*
 * Keeps error lines and the last non-blank output for the caller, and drops colored text, printed
 * matrices and clearing. The evaluator is built on the same store as the command uses, so "ans"
 * can be read back through it. The store is not owned and must outlive the console.
 */
#include "commands/CapturingConsole.h"

#include "core/NVRExpressionEvaluator.h"

CapturingConsole::CapturingConsole(WorkspaceStore* store)
    : m_store(store), m_evaluator(std::make_unique<NVRExpressionEvaluator>(store))
{
}

CapturingConsole::~CapturingConsole() = default;

void CapturingConsole::appendOutput(const QString& text)
{
    // A blank line printed after a message must not replace it, since failureOf may word the
    // failure from it.
    if (!text.trimmed().isEmpty())
        m_lastOutput = text.trimmed();
}

void CapturingConsole::appendColoredText(const QString&, const QColor&, int) {}

void CapturingConsole::appendError(const QString& text)
{
    m_errors << text;
}

void CapturingConsole::clearOutput() {}

void CapturingConsole::printValue(const NVRMatrixDouble&) {}

WorkspaceStore* CapturingConsole::store() const
{
    return m_store;
}

NVRExpressionEvaluator* CapturingConsole::evaluator() const
{
    return m_evaluator.get();
}

bool CapturingConsole::outputSuppressed() const
{
    return true;
}

void CapturingConsole::setOutputSuppressed(bool) {}
