#pragma once
#include "commands/matrices/ComplexCommand.h"

// imag z: the imaginary part as "ans".
class ImagCommand : public ComplexCommand
{
public:
    ImagCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
