#pragma once
#include "commands/matrices/MatrixElementwiseCommand.h"

// power(A, B) and power A .^ B: the element-wise power.
class PowerCommand : public MatrixElementwiseCommand
{
public:
    PowerCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
