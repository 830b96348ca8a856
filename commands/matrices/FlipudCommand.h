#pragma once
#include "commands/matrices/MatrixTransformCommand.h"

// flipud A: the evaluator's flipud of the argument (literal, variable or
// expression), kept and shown as ans.
class FlipudCommand : public MatrixTransformCommand
{
public:
    FlipudCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
