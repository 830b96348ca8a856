#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// ordschur U T select: reorders a real Schur form so the selected eigenvalues come first; the new T as "ans", the new U as ordschur_U.
class OrdSchurCommand : public AdvancedLinearAlgebraCommand
{
public:
    OrdSchurCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
