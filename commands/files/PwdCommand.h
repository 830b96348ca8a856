/*
 * Declares a command without arguments: validateArgs accepts every list and run ignores the line.
 */
#pragma once
#include "commands/files/IOCommand.h"

// pwd: the current folder.
class PwdCommand : public IOCommand
{
public:
    PwdCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
