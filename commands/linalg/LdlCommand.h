#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// ldl A: P' * A * P = L * D * L' for a symmetric A; L, D and P are stored under those names.
class LdlCommand : public AdvancedLinearAlgebraCommand
{
public:
    LdlCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
