#pragma once
#include "commands/matrices/DataManipulationCommand.h"

// intersect A B: the distinct values present in both, ascending.
class IntersectCommand : public DataManipulationCommand
{
public:
    IntersectCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
