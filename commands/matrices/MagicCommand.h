#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// magic(n): the magic square of order n as "ans".
class MagicCommand : public MatrixCreationCommand
{
public:
    MagicCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
