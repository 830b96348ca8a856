#pragma once
#include "commands/matrices/MatrixTransformCommand.h"

// repmat A m n: A tiled m times down and n times across.
class RepmatCommand : public MatrixTransformCommand
{
public:
    RepmatCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
