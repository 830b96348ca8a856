#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// orth A: an orthonormal basis of the column space from the singular value decomposition.
class OrthCommand : public AdvancedLinearAlgebraCommand
{
public:
    OrthCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
