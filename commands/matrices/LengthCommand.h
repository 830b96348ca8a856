#pragma once
#include "commands/matrices/MatrixElementwiseCommand.h"

// length(A): the largest dimension, printed as a bare number and kept as "ans".
class LengthCommand : public MatrixElementwiseCommand
{
public:
    LengthCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
