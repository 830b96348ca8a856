#pragma once
#include "commands/AbstractCommand.h"

// Common base of the help and workspace utility commands.
class HelpCommand : public AbstractCommand
{
public:
    using AbstractCommand::AbstractCommand;

    // Names in columns of 15 characters, four to a line; a longer name is
    // cut to 12 characters and "...".
    static QString formatCommandList(const QStringList& names);

    // "Nuvrel - Computing Environment"
    static QString titleLine();
};
