/*
 * Resolves two exponents and an optional count to scalars, then leaves the powers of ten to the
 * built-in logspace; 0, 2 and 3 give 1, 10 and 100. The lambda handed to runVector decides
 * success: false for a refused count, true once the result is printed.
 */
#include "commands/matrices/LogspaceCommand.h"

#include <QCoreApplication>
#include <cmath>

LogspaceCommand::LogspaceCommand()
    : VectorCommand(QStringLiteral("logspace"), QCoreApplication::translate("LogspaceCommand", "Create logarithmically spaced vector"))
{
}

bool LogspaceCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2 || args.size() == 3;
}

QString LogspaceCommand::getUsage() const
{
    return QCoreApplication::translate("LogspaceCommand", "Usage: logspace [start] [end] [n] - Create n logarithmically spaced points from 10^start to 10^end");
}

bool LogspaceCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVector(line, console, QCoreApplication::translate("LogspaceCommand", "logspace failed: %1"), [&](const QStringList& args) {
        const double start = resolveScalarVariable(args[0], console);
        const double end = resolveScalarVariable(args[1], console);
        const double count = args.size() == 3 ? resolveScalarVariable(args[2], console) : 50.0;
        // NaN fails every comparison, so the negated form refuses it along with counts below 1.
        // Truncation follows the test, so 3.7 passes and asks for 3 points.
        if (!(count >= 1.0)) {
            reportError(QCoreApplication::translate("LogspaceCommand", "Number of points must be a positive integer"), console);
            return false;
        }
        printResult(builtin(QStringLiteral("logspace"), {start, end, std::trunc(count)}), console);
        return true;
    });
}
