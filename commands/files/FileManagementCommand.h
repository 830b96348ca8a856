#pragma once
#include "commands/AbstractCommand.h"

// Family of mkdir, copyfile, movefile and deletefile: arguments in either
// call form with quote characters removed, successes as plain lines and
// errors as "Error in <name>: ..." lines.
class FileManagementCommand : public AbstractCommand
{
public:
    FileManagementCommand(const QString& name, const QString& description);

protected:
    bool run(const QString& line, ConsoleOutput* console) final;
    // The command's work on checked arguments (quotes already removed).
    virtual bool perform(const QStringList& paths, ConsoleOutput* console) = 0;
};
