#pragma once
#include "commands/files/SparseCreationCommand.h"

// spdiags(d, n): ones on diagonal d of an n x n matrix (0 main, > 0 above,
// < 0 below).
class SpdiagsCommand : public SparseCreationCommand
{
public:
    SpdiagsCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
