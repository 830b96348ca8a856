#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// vander(v): the powers of v, highest first, the last column all ones.
class VanderCommand : public MatrixCreationCommand
{
public:
    VanderCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
