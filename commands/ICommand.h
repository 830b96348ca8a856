#pragma once
#include <QString>
#include <QStringList>

class ConsoleOutput;

// A named command of the command window. The registry builds a fresh object
// for every call; the caller runs execute once and destroys it. A null console
// means a silent run: nothing printed, no workspace, no evaluator.
class ICommand
{
public:
    virtual ~ICommand() = default;

    // Runs the command on the statement as typed (command name first, no
    // trailing ";"). True on success, false after the error was reported.
    virtual bool execute(const QString& line, ConsoleOutput* console) = 0;
    virtual QString getName() const = 0;
    virtual QString getDescription() const = 0;
    virtual bool validateArgs(const QStringList& args) const = 0;
    virtual QString getUsage() const = 0;
};
