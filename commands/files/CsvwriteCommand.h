#pragma once
#include "commands/files/IOCommand.h"

// csvwrite file M: the matrix (literal, variable or expression) as
// comma-separated rows at full precision.
class CsvwriteCommand : public IOCommand
{
public:
    CsvwriteCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
