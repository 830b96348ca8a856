#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// rand, rand(n), rand(m, n): uniform values in [0, 1) as "ans".
class RandCommand : public MatrixCreationCommand
{
public:
    RandCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
