#pragma once
#include "commands/files/FileManagementCommand.h"

// mkdir('a/b') or mkdir('parent', 'name'): creates the folder and every
// missing parent; an existing folder counts as success.
class MkdirCommand : public FileManagementCommand
{
public:
    MkdirCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool perform(const QStringList& paths, ConsoleOutput* console) override;
};
