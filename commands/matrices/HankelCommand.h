#pragma once
#include "commands/matrices/MatrixCreationCommand.h"

// hankel(c): c in the first column, zeros below the anti-diagonal.
class HankelCommand : public MatrixCreationCommand
{
public:
    HankelCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
