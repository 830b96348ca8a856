#pragma once
#include "commands/files/IOCommand.h"

// dir [path]: the folder's files and subfolders by name.
class DirCommand : public IOCommand
{
public:
    DirCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    // "[DIR]  name" and "[FILE] name (n bytes)" lines, names ordered ignoring
    // case; empty for a missing folder.
    static QStringList listDirectory(const QString& path);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
