#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

// svds A [k]: the k largest singular values as a column.
class SvdsCommand : public AdvancedLinearAlgebraCommand
{
public:
    SvdsCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
