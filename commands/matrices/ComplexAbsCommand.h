/*
 * Declares a command that takes exactly one complex argument and yields a real scalar, not a
 * complex value.
 */
#pragma once
#include "commands/matrices/ComplexCommand.h"

// cabs z: the magnitude as "ans".
class ComplexAbsCommand : public ComplexCommand
{
public:
    ComplexAbsCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
