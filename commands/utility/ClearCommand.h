#pragma once
#include "commands/utility/HelpCommand.h"

// clear: removes variables from the workspace. No argument, "all" or
// "variables" removes every variable; names remove those (a "*" in a name
// matches any text); names that are not there are passed over silently.
// Emptying the command window is clc's job.
class ClearCommand : public HelpCommand
{
public:
    ClearCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
