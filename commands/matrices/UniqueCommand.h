#pragma once
#include "commands/matrices/VectorCommand.h"

// unique v: the distinct values in ascending order (NaN last).
class UniqueCommand : public VectorCommand
{
public:
    UniqueCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
