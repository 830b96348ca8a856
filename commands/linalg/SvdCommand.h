#pragma once
#include "commands/linalg/LinearAlgebraCommand.h"

// svd A: the singular values as a descending column.
class SvdCommand : public LinearAlgebraCommand
{
public:
    SvdCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
