#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// null A: an orthonormal basis of the null space from the singular value decomposition.
class NullCommand : public AdvancedLinearAlgebraCommand
{
public:
    NullCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
