#pragma once
#include "commands/matrices/MatrixElementwiseCommand.h"

// mrdivide(A, B) and mrdivide A / B: A times the inverse of the square,
// regular B.
class MrdivideCommand : public MatrixElementwiseCommand
{
public:
    MrdivideCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
