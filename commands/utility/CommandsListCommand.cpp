/*
 * Prints command names in one of two forms. Without an argument it gives a fixed text grouped by
 * category; with -all it asks the command registry for the names and lays them out in columns
 * through the base class. The run checks the argument count before it looks at the option, and a
 * wrong count or option ends in an error and a false result.
 */
#include "commands/utility/CommandsListCommand.h"

#include "commands/CommandRegistry.h"

#include <QCoreApplication>
#include <algorithm>

CommandsListCommand::CommandsListCommand()
    : HelpCommand(QStringLiteral("commands"), QCoreApplication::translate("CommandsListCommand", "List all available commands"))
{
}

bool CommandsListCommand::validateArgs(const QStringList& args) const
{
    return args.size() <= 1;
}

QString CommandsListCommand::getUsage() const
{
    return QCoreApplication::translate("CommandsListCommand", "Usage: commands [-all] - List available commands");
}

// The list is literal text and does not consult the registry, so adding or removing a command
// leaves it as it is until this string is edited. The whole text is one translation key; changing
// a word here means its translations must be updated too.
QString CommandsListCommand::categoryListText()
{
    return QCoreApplication::translate(
        "CommandsListCommand",
        "Available Commands by Category:\n"
        "\n"
        "Matrix Operations:\n"
        "  eye, zeros, ones, rand, diag, magic, pascal, hilb\n"
        "  transpose, inv, det, rank, trace, size, reshape\n"
        "  tril, triu, flipud, fliplr, rot90, repmat, cat\n"
        "\n"
        "Mathematical Functions:\n"
        "  sin, cos, tan, exp, log, sqrt, abs\n"
        "  sind, cosd, tand, asin, acos, atan, atan2\n"
        "  round, floor, ceil, fix, mod, rem, sign\n"
        "  pi, e, inf, nan, eps\n"
        "\n"
        "Vector Operations:\n"
        "  linspace, logspace, dot, cross, normalize\n"
        "  length, sort, unique\n"
        "\n"
        "Statistical Functions:\n"
        "  mean, std, var, sum, prod, min, max\n"
        "  numel, ndims, isempty, all, any\n"
        "\n"
        "Linear Algebra:\n"
        "  eig, svd, qr, lu, chol, norm, cond, pinv\n"
        "\n"
        "Help System:\n"
        "  help, commands, version, clear, who, whos\n"
        "\n"
        "Use 'help [command]' for detailed information about any command.");
}

bool CommandsListCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("CommandsListCommand", "%1: Invalid arguments").arg(getName()), console);
        return false;
    }
    if (args.isEmpty()) {
        outputText(categoryListText(), console);
        return true;
    }
    // At most one argument gets this far, and the match is exact: -ALL is refused.
    if (args.first() != QLatin1String("-all")) {
        reportError(QCoreApplication::translate("CommandsListCommand", "Unknown option. Use 'commands' or 'commands -all'"), console);
        return false;
    }
    QStringList names = CommandRegistry::instance().getCommandNames();
    // The comparison goes by character code, so upper-case names would come before lower-case
    // ones.
    std::sort(names.begin(), names.end());
    outputText(QCoreApplication::translate("CommandsListCommand", "All Commands (%1 total):\n").arg(names.size())
                   + formatCommandList(names),
               console);
    return true;
}
