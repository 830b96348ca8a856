#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// ones, ones(n), ones(m, n): a matrix of ones as "ans".
class OnesCommand : public MatrixCreationCommand
{
public:
    OnesCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
