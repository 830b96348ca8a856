#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// hess A: the upper Hessenberg form H as "ans" (A = P * H * P'); [P, H] = hess(A) gives P too.
class HessCommand : public AdvancedLinearAlgebraCommand
{
public:
    HessCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
