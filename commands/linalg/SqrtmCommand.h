#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// sqrtm A: the principal matrix square root, stored as "ans".
class SqrtmCommand : public AdvancedLinearAlgebraCommand
{
public:
    SqrtmCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
