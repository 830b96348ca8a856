#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// hess A: the upper Hessenberg form H as "ans" (A = Q * H * Q'), Q as hess_Q.
class HessCommand : public AdvancedLinearAlgebraCommand
{
public:
    HessCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
