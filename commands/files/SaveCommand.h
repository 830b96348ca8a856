#pragma once
#include "commands/files/IOCommand.h"

// save file.csv A / save file.txt [1,2;3,4]: writes a matrix (literal,
// variable or expression) at full precision; no suffix adds ".txt".
class SaveCommand : public IOCommand
{
public:
    SaveCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
