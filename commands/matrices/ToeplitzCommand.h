#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// toeplitz(c): the symmetric Toeplitz matrix with c as first row and column.
class ToeplitzCommand : public MatrixCreationCommand
{
public:
    ToeplitzCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
