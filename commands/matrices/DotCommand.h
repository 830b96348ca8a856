#pragma once
#include "commands/matrices/VectorCommand.h"

// dot u v: the dot product as a scalar "ans".
class DotCommand : public VectorCommand
{
public:
    DotCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
