#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

// pi, e, inf, nan, eps: prints the constant with 15 significant digits and
// keeps it as "ans"; arguments are ignored.
class ConstantCommand : public MatrixFamilyCommand
{
public:
    explicit ConstantCommand(const QString& name);
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    double constantValue() const;
    static const QStringList& names();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
