#pragma once
#include "commands/utility/HelpCommand.h"

// who: the names of the workspace's variables.
class WhoCommand : public HelpCommand
{
public:
    WhoCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    // "Your variables are:", an empty line, the names in columns, an empty
    // line; empty text for no names.
    static QString listingText(const QStringList& names);

    // The names matching any of the patterns typed after who/whos (`x`,
    // `a*`, quoted or not); all names when none is typed.
    static QStringList selectedNames(const QStringList& names, const QStringList& patterns);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
