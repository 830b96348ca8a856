#pragma once
#include "commands/matrices/ComplexCommand.h"

// complex a b: a + bi as "ans", computed by the complex built-in; a and b
// are real values or matrices of one size, a single value beside a matrix.
class ComplexConstructorCommand : public ComplexCommand
{
public:
    ComplexConstructorCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
