#pragma once
#include "commands/matrices/PolynomialCommand.h"

// compan p: the companion matrix of p (leading zeros dropped).
class CompanCommand : public PolynomialCommand
{
public:
    CompanCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
