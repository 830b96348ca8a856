#pragma once
#include "commands/linalg/LinearAlgebraCommand.h"

// chol A: the upper-triangular factor R with R' * R = A, read from the upper triangle of A.
class CholCommand : public LinearAlgebraCommand
{
public:
    CholCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
