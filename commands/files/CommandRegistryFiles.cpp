// Register methods of the file command groups: data files and folders, and
// the file-management commands.
#include "commands/CommandRegistry.h"
#include "commands/files/CdCommand.h"
#include "commands/files/CsvreadCommand.h"
#include "commands/files/CsvwriteCommand.h"
#include "commands/files/DeletefileCommand.h"
#include "commands/files/DirCommand.h"
#include "commands/files/DlmreadCommand.h"
#include "commands/files/ExistCommand.h"
#include "commands/files/FileTransferCommand.h"
#include "commands/files/IOStubCommand.h"
#include "commands/files/LoadCommand.h"
#include "commands/files/MkdirCommand.h"
#include "commands/files/PwdCommand.h"
#include "commands/files/SaveCommand.h"

// Builds the table for the file-management names and hands it over under the group's name. A new
// command of this group needs its entry in place before registerGroup is called, since that call
// is the last use of the local table.
void CommandRegistry::registerP2FileManagementCommands()
{
    ClassTable classes = {
        {QStringLiteral("mkdir"), make<MkdirCommand>()},
        {QStringLiteral("deletefile"), make<DeletefileCommand>()},
    };
    // Both names are served by the one class FileTransferCommand, so they are given as a list of
    // names instead of a row each.
    addNamed<FileTransferCommand>(classes, {QStringLiteral("copyfile"), QStringLiteral("movefile")});
    registerGroup(QStringLiteral("registerP2FileManagementCommands"), classes);
}

// Pairs each data-file and folder command name with its class. Names backed by a class of their
// own stand in the table, while the four that share IOStubCommand are added by name afterwards.
void CommandRegistry::registerIOCommands()
{
    ClassTable classes = {
        {QStringLiteral("load"), make<LoadCommand>()},
        {QStringLiteral("save"), make<SaveCommand>()},
        {QStringLiteral("csvread"), make<CsvreadCommand>()},
        {QStringLiteral("csvwrite"), make<CsvwriteCommand>()},
        {QStringLiteral("dlmread"), make<DlmreadCommand>()},
        {QStringLiteral("exist"), make<ExistCommand>()},
        {QStringLiteral("dir"), make<DirCommand>()},
        {QStringLiteral("pwd"), make<PwdCommand>()},
        {QStringLiteral("cd"), make<CdCommand>()},
    };
    // fprintf is left to the fprintf built-in, which prints; a stub here
    // would take the typed line away from it.
    addNamed<IOStubCommand>(classes, {QStringLiteral("dlmwrite"), QStringLiteral("xlsread"),
                                      QStringLiteral("xlswrite"), QStringLiteral("fscanf")});
    // Comes last so that the table handed over holds the stub names as well.
    registerGroup(QStringLiteral("registerIOCommands"), classes);
}
