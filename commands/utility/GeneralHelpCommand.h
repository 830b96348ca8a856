#pragma once
#include "commands/utility/HelpCommand.h"

// help [category|command]: the overview, a category's registered commands,
// or one command's description and usage.
class GeneralHelpCommand : public HelpCommand
{
public:
    GeneralHelpCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    static QString overviewText();
    // Category key ("matrix", "math", "vector", "linear") of a lower-case
    // word, or empty.
    static QString categoryOf(const QString& word);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    void categoryHelp(const QString& category, ConsoleOutput* console) const;
    // False when the word names no command.
    bool commandHelp(const QString& word, ConsoleOutput* console) const;
};
