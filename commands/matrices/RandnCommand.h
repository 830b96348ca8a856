#pragma once
#include "commands/matrices/MatrixElementwiseCommand.h"

// randn(n), randn(m, n), randn(m, n, mean, stddev): normally distributed
// values. Sizes must be whole numbers of at least 0.
class RandnCommand : public MatrixElementwiseCommand
{
public:
    RandnCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
