#pragma once
#include "commands/matrices/MatrixOperationCommand.h"

// trace A: the sum of the diagonal of a square matrix as "ans".
class TraceCommand : public MatrixOperationCommand
{
public:
    TraceCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
