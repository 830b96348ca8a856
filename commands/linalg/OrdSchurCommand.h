#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// ordschur U T select: reorders a real Schur form so the selected eigenvalues come first; the new U as "ans", as ordschur(U, T, select) gives it.
class OrdSchurCommand : public AdvancedLinearAlgebraCommand
{
public:
    OrdSchurCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
