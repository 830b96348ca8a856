#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// eye, eye(n), eye(m, n): the identity matrix as "ans".
class EyeCommand : public MatrixCreationCommand
{
public:
    EyeCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
