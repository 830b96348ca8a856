#pragma once
#include "commands/matrices/MatrixOperationCommand.h"

// size A: the line ans = [rows cols]; the pair is kept as "ans".
class SizeCommand : public MatrixOperationCommand
{
public:
    SizeCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
