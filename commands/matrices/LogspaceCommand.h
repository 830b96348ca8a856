#pragma once
#include "commands/matrices/VectorCommand.h"

// logspace a b [n]: n powers of ten from 10^a to 10^b (50 by default).
class LogspaceCommand : public VectorCommand
{
public:
    LogspaceCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
