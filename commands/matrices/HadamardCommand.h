#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// hadamard(n): Sylvester's Hadamard matrix, n a power of 2.
class HadamardCommand : public MatrixCreationCommand
{
public:
    HadamardCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
