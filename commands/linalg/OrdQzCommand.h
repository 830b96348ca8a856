#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// ordqz S T select: reorders a generalized Schur pair so the selected eigenvalues come first; the new S as "ans".
class OrdQzCommand : public AdvancedLinearAlgebraCommand
{
public:
    OrdQzCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
