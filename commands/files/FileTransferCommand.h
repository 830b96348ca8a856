#pragma once
#include "commands/files/FileManagementCommand.h"

// copyfile(source, destination) and movefile(source, destination). A
// destination folder receives the source under its own name; an existing
// destination file is replaced only once the new content is complete, and
// the source is never touched before that. Copying or moving a file onto
// itself is refused.
class FileTransferCommand : public FileManagementCommand
{
public:
    explicit FileTransferCommand(const QString& name);
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool perform(const QStringList& paths, ConsoleOutput* console) override;

private:
    bool moving() const;
    // Streams source (a regular file only, Ctrl+C polled) into a temporary
    // file that replaces destination once whole; false with *why set when
    // there is more to say than that the copy failed.
    static bool copyAtomically(const QString& source, const QString& destination, QString* why);
    static bool moveFile(const QString& source, const QString& destination, QString* why);
};
