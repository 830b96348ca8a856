#pragma once
#include "commands/matrices/MatrixOperationCommand.h"

// rank A: the numerical rank as "ans".
class RankCommand : public MatrixOperationCommand
{
public:
    RankCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
