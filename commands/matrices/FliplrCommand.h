#pragma once
#include "commands/matrices/MatrixTransformCommand.h"

// fliplr A: the columns in reverse order.
class FliplrCommand : public MatrixTransformCommand
{
public:
    FliplrCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
