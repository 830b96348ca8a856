#pragma once
#include "commands/files/IOCommand.h"

// cd path: makes path the process's current folder.
class CdCommand : public IOCommand
{
public:
    CdCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
