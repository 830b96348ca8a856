#pragma once
#include "commands/matrices/ComplexCommand.h"

// real z: the real part as "ans".
class RealCommand : public ComplexCommand
{
public:
    RealCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
