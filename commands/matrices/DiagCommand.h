#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// diag(v) puts a vector on the diagonal (and takes the diagonal of a
// matrix); diag(a, b, c) puts the listed numbers on the diagonal.
class DiagCommand : public MatrixCreationCommand
{
public:
    DiagCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
