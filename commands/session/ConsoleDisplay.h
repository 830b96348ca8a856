#pragma once
#include "commands/ConsoleOutput.h"

// The window a console session prints into and reports to: the command
// window, or a sink in tests. Besides the printing it keeps the count of
// plain lines, the statement history and the way to Python. The defaults
// suit a sink without history, help text or Python.
class ConsoleDisplay : public ConsoleOutput
{
public:
    // Plain lines printed since the output was last cleared.
    virtual int lineCount() const = 0;

    // A statement is about to run (it enters the history as completed).
    virtual void statementStarted(const QString& statement);
    // The statement just run failed without printing an error line itself.
    virtual void statementFailed();
    // The syntax help shown for "help" while no command of that name exists.
    virtual void showHelp();
    // Python code to run later in the persistent interpreter. True when it
    // was taken; false after the reason, if any, has been printed.
    virtual bool requestPython(const QString& code);
};
