#pragma once
#include "commands/matrices/MatrixTransformCommand.h"

// triu A [k]: the part on and above diagonal k.
class TriuCommand : public MatrixTransformCommand
{
public:
    TriuCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
