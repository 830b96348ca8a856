/*
 * Registers the console's everyday commands, such as help, variable listing, clearing, printing
 * and number format. The table pairs each name with a factory for its class, and registerGroup
 * stores those pairs whose name the catalogue lists for this method.
 */
#include "commands/CommandRegistry.h"

#include "commands/FormatCommand.h"
#include "commands/utility/ClcCommand.h"
#include "commands/utility/ClearCommand.h"
#include "commands/utility/ClearVarsCommand.h"
#include "commands/utility/CommandsListCommand.h"
#include "commands/utility/DispCommand.h"
#include "commands/utility/GeneralHelpCommand.h"
#include "commands/utility/PrintCommand.h"
#include "commands/utility/VersionCommand.h"
#include "commands/utility/WhoCommand.h"
#include "commands/utility/WhosCommand.h"

void CommandRegistry::registerUtilityCommands()
{
    const ClassTable classes = {
        {QStringLiteral("help"), make<GeneralHelpCommand>()},
        {QStringLiteral("commands"), make<CommandsListCommand>()},
        {QStringLiteral("version"), make<VersionCommand>()},
        {QStringLiteral("clear"), make<ClearCommand>()},
        {QStringLiteral("who"), make<WhoCommand>()},
        {QStringLiteral("whos"), make<WhosCommand>()},
        {QStringLiteral("clc"), make<ClcCommand>()},
        {QStringLiteral("clearvars"), make<ClearVarsCommand>()},
        {QStringLiteral("disp"), make<DispCommand>()},
        {QStringLiteral("print"), make<PrintCommand>()},
        {QStringLiteral("format"), make<FormatCommand>()},
    };
    // The table is a local that ends with this call; registerGroup copies the factories into the
    // registry's map, so nothing refers back to it.
    registerGroup(QStringLiteral("registerUtilityCommands"), classes);
}
