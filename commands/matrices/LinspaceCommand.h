#pragma once
#include "commands/matrices/VectorCommand.h"

// linspace a b [n]: n points from a to b (100 by default; n truncated).
class LinspaceCommand : public VectorCommand
{
public:
    LinspaceCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
