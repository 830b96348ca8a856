#pragma once
#include "commands/utility/HelpCommand.h"

// clc: empties the command window and shows the welcome banner again.
class ClcCommand : public HelpCommand
{
public:
    ClcCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
