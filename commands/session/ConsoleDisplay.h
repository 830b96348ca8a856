#pragma once
#include "commands/ConsoleOutput.h"

#include <QString>

// The window a console session prints into and reports to: the command
// window, or a sink in tests. Besides the printing it keeps the count of
// plain lines, the statement history and the way to Python. The defaults
// suit a sink without history, help text or Python.
class ConsoleDisplay : public ConsoleOutput
{
public:
    // Plain lines printed since the output was last cleared.
    virtual int lineCount() const = 0;
    // Whether the output ends in an empty line already, so that output
    // following it needs no blank line to stand apart.
    virtual bool endsWithBlankLine() const;

    // Text a program prints (fprintf, disp), as it comes: a line feed ends
    // its line, the text after the last one stays open and the next print
    // goes on from it. The default writes each finished line through
    // appendOutput and keeps the open text until endPrintedLine.
    virtual void appendPrinted(const QString& text);
    // The open printed line ends here (other output follows, or the run
    // ended); nothing when no printed line is open.
    virtual void endPrintedLine();

    // A statement is about to run (it enters the history as completed).
    virtual void statementStarted(const QString& statement);
    // Whether statementStarted keeps the statement now (a typed line's
    // statements share its one history row): false spares making the text.
    virtual bool recordsStatements() const { return true; }
    // The statement just run failed without printing an error line itself.
    virtual void statementFailed();
    // The syntax help shown for "help" while no command of that name exists.
    virtual void showHelp();
    // Python code to run later in the persistent interpreter. True when it
    // was taken; false after the reason, if any, has been printed.
    virtual bool requestPython(const QString& code);

private:
    QString m_openPrinted;
};
