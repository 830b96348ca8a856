#pragma once
#include "commands/AbstractCommand.h"

// format [word...]: changes and reports the process-wide display format.
// formatNumber is the program's one formatter of a number for display.
class FormatCommand : public AbstractCommand
{
public:
    FormatCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    // One number in the current display format.
    static QString formatNumber(double value);
    // "当前格式: <mode> <loose|compact> (精度: <precision>位)"
    static QString formatStatusText();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    void applyWord(const QString& word, ConsoleOutput* console) const;
};
