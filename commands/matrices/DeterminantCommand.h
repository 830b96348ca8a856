#pragma once
#include "commands/matrices/MatrixOperationCommand.h"

// det A: the determinant of a square matrix as "ans".
class DeterminantCommand : public MatrixOperationCommand
{
public:
    DeterminantCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
