#pragma once
#include "commands/utility/HelpCommand.h"

// clearvars [name...]: removes the named variables, or all of them.
class ClearVarsCommand : public HelpCommand
{
public:
    ClearVarsCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
