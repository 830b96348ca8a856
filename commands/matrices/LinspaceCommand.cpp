/*
 * Resolves two end points and an optional count to scalars, then has the built-in linspace compute
 * the points. The lambda passed to runVector returns false once it has reported a bad count, and
 * true after printing.
 */
#include "commands/matrices/LinspaceCommand.h"

#include <QCoreApplication>
#include <cmath>

LinspaceCommand::LinspaceCommand()
    : VectorCommand(QStringLiteral("linspace"), QCoreApplication::translate("LinspaceCommand", "Create linearly spaced vector"))
{
}

bool LinspaceCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2 || args.size() == 3;
}

QString LinspaceCommand::getUsage() const
{
    return QCoreApplication::translate("LinspaceCommand", "Usage: linspace [start] [end] [n] - Create n linearly spaced points from start to end");
}

bool LinspaceCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVector(line, console, QCoreApplication::translate("LinspaceCommand", "linspace failed: %1"), [&](const QStringList& args) {
        const double start = resolveScalarVariable(args[0], console);
        const double end = resolveScalarVariable(args[1], console);
        const double count = args.size() == 3 ? resolveScalarVariable(args[2], console) : 100.0;
        // Written as a negated >= so that NaN is refused too. Testing before truncation means the
        // count passed on is at least 1: 0.5 is refused, while 2.9 becomes 2.
        if (!(count >= 1.0)) {
            reportError(QCoreApplication::translate("LinspaceCommand", "Number of points must be a positive integer"), console);
            return false;
        }
        printResult(builtin(QStringLiteral("linspace"), {start, end, std::trunc(count)}), console);
        return true;
    });
}
