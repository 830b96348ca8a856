#pragma once
#include "commands/AbstractCommand.h"

// spload('file') or spload('file', 'name'): reads a matrix file into a
// workspace variable named after the file, the second argument or the
// target of "name = spload(...)".
class SparseLoadCommand : public AbstractCommand
{
public:
    SparseLoadCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    static QString nameFromPath(const QString& path);
};
