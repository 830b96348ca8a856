#pragma once
#include "commands/files/IOCommand.h"

// csvread file [startRow] [startCol]: the numbers of a comma-separated file
// from a 0-based row and column, printed and stored as "ans".
class CsvreadCommand : public IOCommand
{
public:
    CsvreadCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    static int startIndex(const QStringList& args, int at);
};
