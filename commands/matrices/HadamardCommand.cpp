/*
 * Turns one console argument into a matrix size and hands it to the base class's outputBuilt. The
 * checks in run go from argument count to positive integer to power of two, and the first that
 * fails reports its own message and ends the command.
 */
#include "commands/matrices/HadamardCommand.h"

#include <QCoreApplication>

HadamardCommand::HadamardCommand()
    : MatrixCreationCommand(QStringLiteral("hadamard"), QCoreApplication::translate("HadamardCommand", "Create Hadamard matrix"))
{
}

bool HadamardCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString HadamardCommand::getUsage() const
{
    return QCoreApplication::translate("HadamardCommand", "Usage: hadamard(n) - Create n×n Hadamard matrix (n must be power of 2)");
}

bool HadamardCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArgs(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("HadamardCommand", "Invalid arguments for hadamard command"), console);
        return false;
    }
    int n = 0;
    if (!readInteger(args[0], console, &n) || n <= 0) {
        reportError(QCoreApplication::translate("HadamardCommand", "Size must be a positive integer"), console);
        return false;
    }
    // A power of two has a single bit set: 8 & 7 is 0, while 6 & 5 is 4 and is refused. Zero would
    // slip through, as 0 & -1 is 0, so the n <= 0 test has to come first.
    if ((n & (n - 1)) != 0) {
        reportError(QCoreApplication::translate("HadamardCommand", "Hadamard matrix size must be a power of 2"), console);
        return false;
    }
    return outputBuilt({double(n)}, QCoreApplication::translate("HadamardCommand", "Failed to create Hadamard matrix: %1"), console);
}
