#pragma once
#include "commands/matrices/MatrixTransformCommand.h"

// tril A [k]: the part on and below diagonal k.
class TrilCommand : public MatrixTransformCommand
{
public:
    TrilCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
