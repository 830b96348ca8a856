#pragma once
#include "commands/files/IOCommand.h"

// exist name: 1 for a workspace variable, 5 for a built-in function, 2 for
// a file, 7 for a folder, 0 for nothing; printed as "'name': 文件 (代码: 2)".
class ExistCommand : public IOCommand
{
public:
    ExistCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    // The code of `name`: the exist built-in first, then the file system.
    static int existenceCode(const QString& name, ConsoleOutput* console);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
