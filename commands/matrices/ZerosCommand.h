#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// zeros, zeros(n), zeros(m, n): a matrix of zeros as "ans".
class ZerosCommand : public MatrixCreationCommand
{
public:
    ZerosCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
