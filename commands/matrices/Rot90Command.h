#pragma once
#include "commands/matrices/MatrixTransformCommand.h"

// rot90 A [k]: k quarter turns counterclockwise (1 by default).
class Rot90Command : public MatrixTransformCommand
{
public:
    Rot90Command();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
