#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// hilb(n): the Hilbert matrix of order n as "ans".
class HilbCommand : public MatrixCreationCommand
{
public:
    HilbCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
