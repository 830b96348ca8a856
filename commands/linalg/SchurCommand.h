#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// schur A: the real Schur form T as "ans" (A = U * T * U'); [U, T] = schur(A) gives U too.
class SchurCommand : public AdvancedLinearAlgebraCommand
{
public:
    SchurCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
