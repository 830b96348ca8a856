#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// pascal(n): the symmetric Pascal matrix of order n as "ans".
class PascalCommand : public MatrixCreationCommand
{
public:
    PascalCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
