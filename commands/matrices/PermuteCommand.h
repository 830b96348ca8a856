#pragma once
#include "commands/matrices/ArrayManipulationCommand.h"

// permute A [2,1] transposes; permute A [1,2] keeps the matrix.
class PermuteCommand : public ArrayManipulationCommand
{
public:
    PermuteCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
