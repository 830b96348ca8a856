#pragma once
#include "commands/matrices/DataAnalysisCommand.h"

// numel A under the command name numel2: the number of elements.
class NumelCommand : public DataAnalysisCommand
{
public:
    NumelCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
