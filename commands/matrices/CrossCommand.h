#pragma once
#include "commands/matrices/VectorCommand.h"

// cross u v: the cross product of two vectors of three elements.
class CrossCommand : public VectorCommand
{
public:
    CrossCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
