/*
 * Declares the deletefile command; the inherited run() parses the line, calls validateArgs(), and
 * only then perform() with the cleaned arguments.
 */
#pragma once
#include "commands/files/FileManagementCommand.h"

// deletefile('name'): removes one file (never a folder).
class DeletefileCommand : public FileManagementCommand
{
public:
    DeletefileCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool perform(const QStringList& paths, ConsoleOutput* console) override;
};
