#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// rsf2csf T: the complex Schur form of a real one as "ans".
class Rsf2csfCommand : public AdvancedLinearAlgebraCommand
{
public:
    Rsf2csfCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
