#pragma once
#include "commands/linalg/LinearAlgebraCommand.h"

// norm A [type]: the 1-, 2-, Inf- or Frobenius norm (2 by default).
class NormCommand : public LinearAlgebraCommand
{
public:
    NormCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
