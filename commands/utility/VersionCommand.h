#pragma once
#include "commands/utility/HelpCommand.h"

// version: the program's version and the versions of the libraries and the
// Python interpreter it actually runs with.
class VersionCommand : public HelpCommand
{
public:
    VersionCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    static QString versionText();
    // "Python 3.x.y" of the interpreter the resolver picked, found once per
    // process; "not found" when it does not answer.
    static QString pythonVersion();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
