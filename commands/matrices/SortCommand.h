#pragma once
#include "commands/matrices/VectorCommand.h"

// sort v [ascend|descend]: the sorted vector; NaN sorts last.
class SortCommand : public VectorCommand
{
public:
    SortCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
