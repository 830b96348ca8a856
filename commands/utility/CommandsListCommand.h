#pragma once
#include "commands/utility/HelpCommand.h"

// commands [-all]: a fixed list by category, or every registered name.
class CommandsListCommand : public HelpCommand
{
public:
    CommandsListCommand();

    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    static QString categoryListText();

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
