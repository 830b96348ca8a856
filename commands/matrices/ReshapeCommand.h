#pragma once
#include "commands/matrices/MatrixOperationCommand.h"

// reshape A r c: the elements of A, column by column, in r rows and c columns.
class ReshapeCommand : public MatrixOperationCommand
{
public:
    ReshapeCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
