#pragma once
#include "commands/files/IOCommand.h"

// dlmread file [delimiter]: numbers split at the delimiter (',' ';' '\t' or
// any single character; runs of white space when none is given and the
// file holds no comma), printed and stored as "ans".
class DlmreadCommand : public IOCommand
{
public:
    DlmreadCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    static bool separatorOf(const QString& word, QChar& separator);
};
