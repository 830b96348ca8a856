#pragma once
#include "commands/AbstractCommand.h"

// spsave(A, 'file') or spsave(A, 'file', 'format'): writes a workspace
// matrix as Matrix Market (default), COO, NQM or NPY.
class SparseSaveCommand : public AbstractCommand
{
public:
    SparseSaveCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
