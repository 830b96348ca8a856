#pragma once
#include "commands/AbstractCommand.h"

// spinfo(A): size, non-zeros, sparsity and memory of a workspace matrix.
class SparseInfoCommand : public AbstractCommand
{
public:
    SparseInfoCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
