#pragma once
#include "commands/matrices/MatrixOperationCommand.h"

// transpose A: the transposed matrix as "ans".
class TransposeCommand : public MatrixOperationCommand
{
public:
    TransposeCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
