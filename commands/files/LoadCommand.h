#pragma once
#include "commands/files/IOCommand.h"

// load file.csv / file.txt / file.dat: reads the numbers, prints them and
// stores them in the variable named after the file ("data.csv" -> data).
// load file.nqw adds the variables of a workspace file to the workspace.
class LoadCommand : public IOCommand
{
public:
    LoadCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    bool loadDelimited(const QString& path, QChar separator, const QString& kind,
                       const QString& name, ConsoleOutput* console) const;
};
