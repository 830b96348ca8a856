#pragma once
#include "commands/utility/HelpCommand.h"

// clear: empties the command window (variables stay; clearvars removes them).
class ClearCommand : public HelpCommand
{
public:
    ClearCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
