#pragma once
#include "commands/files/SparseCreationCommand.h"

// sparse(A): A with every |a| <= 1e-10 (and NaN) set to 0; sparse(m, n): an
// m x n zero matrix.
class SparseCommand : public SparseCreationCommand
{
public:
    SparseCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool fromMatrix(const QString& text, ConsoleOutput* console) const;
    bool zeroMatrix(const QStringList& args, ConsoleOutput* console) const;
};
