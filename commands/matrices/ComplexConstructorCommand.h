#pragma once
#include "commands/matrices/ComplexCommand.h"

// complex a b: the complex number a + bi as "ans"; a and b are real values.
class ComplexConstructorCommand : public ComplexCommand
{
public:
    ComplexConstructorCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
