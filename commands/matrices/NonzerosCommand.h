#pragma once
#include "commands/matrices/DataManipulationCommand.h"

// nonzeros A: the non-zero elements, column by column, as a column.
class NonzerosCommand : public DataManipulationCommand
{
public:
    NonzerosCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
