/*
 * Declares a console command whose run chooses a guide by one optional argument and passes the
 * guide's lines to printLines for translation and output.
 */
#pragma once
#include "commands/AbstractCommand.h"

// pysetup [install|path|packages]: prints one of three fixed guides.
class PythonSetupCommand : public AbstractCommand
{
public:
    PythonSetupCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    void printLines(std::initializer_list<const char*> lines, ConsoleOutput* console) const;
};
