#pragma once

class ConsoleOutput;

// Sets a console's output-suppressed flag for the length of a scope and
// restores it afterwards; a null console is allowed and does nothing. Only
// what the guard changed is restored.
class OutputSuppressionGuard
{
public:
    OutputSuppressionGuard(ConsoleOutput* console, bool value);
    ~OutputSuppressionGuard();
    OutputSuppressionGuard(const OutputSuppressionGuard&) = delete;
    OutputSuppressionGuard& operator=(const OutputSuppressionGuard&) = delete;

private:
    ConsoleOutput* m_console;
    bool m_saved = false;
    bool m_changed = false;
};
