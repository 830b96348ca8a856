#pragma once
#include "commands/matrices/VectorCommand.h"

// normalize v: the language's normalize of the vector (centred and scaled to
// unit standard deviation), as the built-in computes it.
class NormalizeCommand : public VectorCommand
{
public:
    NormalizeCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
