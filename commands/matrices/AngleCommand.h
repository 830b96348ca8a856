#pragma once
#include "commands/matrices/ComplexCommand.h"

// angle z: the phase in radians, in (-pi, pi], as "ans".
class AngleCommand : public ComplexCommand
{
public:
    AngleCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
