#pragma once
#include "commands/linalg/OperatorCommand.h"

// transpose_assign A B: stores A' under the name B (what B = A' does).
class TransposeAssignCommand : public OperatorCommand
{
public:
    TransposeAssignCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
