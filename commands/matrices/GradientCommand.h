#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

// gradient y [x]: the numerical gradient of sampled values (unit spacing, or
// at the coordinates x), computed by the evaluator's gradient and kept as
// "ans".
class GradientCommand : public MatrixFamilyCommand
{
public:
    GradientCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
