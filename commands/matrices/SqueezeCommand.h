#pragma once
#include "commands/matrices/ArrayManipulationCommand.h"

// squeeze A: singleton dimensions removed; a 2-D matrix stays as it is.
class SqueezeCommand : public ArrayManipulationCommand
{
public:
    SqueezeCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
