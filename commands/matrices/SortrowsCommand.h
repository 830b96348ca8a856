#pragma once
#include "commands/matrices/DataManipulationCommand.h"

// sortrows A [col]: the rows in ascending order of column col (of every column
// in turn without col).
class SortrowsCommand : public DataManipulationCommand
{
public:
    SortrowsCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
