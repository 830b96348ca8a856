#pragma once
#include "commands/matrices/DataAnalysisCommand.h"

// find A: the linear indices (column by column) of the non-zero elements.
class FindCommand : public DataAnalysisCommand
{
public:
    FindCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
