#pragma once
#include "commands/files/IOCommand.h"

// save file.csv A / save file.txt [1,2;3,4]: writes a matrix (literal,
// variable or expression) at full precision; no suffix adds ".txt".
// save file.nqw [names]: writes the workspace (or the named variables) as
// a workspace file.
class SaveCommand : public IOCommand
{
public:
    SaveCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool saveWorkspace(const QString& path, const QStringList& names, ConsoleOutput* console) const;
};
