#pragma once
#include "commands/matrices/DataManipulationCommand.h"

// nnz A: the number of non-zero elements, as the built-in counts them.
class NnzCommand : public DataManipulationCommand
{
public:
    NnzCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
