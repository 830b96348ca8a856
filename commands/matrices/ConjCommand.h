#pragma once
#include "commands/matrices/ComplexCommand.h"

// conj z: the complex conjugate as a complex "ans".
class ConjCommand : public ComplexCommand
{
public:
    ConjCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
