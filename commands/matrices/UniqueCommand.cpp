/*
 * Parses one vector, passes it to the unique built-in and prints the result, all inside the
 * inherited runVector flow.
 */
#include "commands/matrices/UniqueCommand.h"

#include <QCoreApplication>

UniqueCommand::UniqueCommand()
    : VectorCommand(QStringLiteral("unique"), QCoreApplication::translate("UniqueCommand", "Get unique elements from vector"))
{
}

bool UniqueCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString UniqueCommand::getUsage() const
{
    return QCoreApplication::translate("UniqueCommand", "Usage: unique [vector] - Get unique elements from vector");
}

bool UniqueCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVector(line, console, QCoreApplication::translate("UniqueCommand", "unique failed: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble v = parseVector(args[0], console);
        // An empty operand is answered with a 1 x 0 row and never reaches the built-in. The
        // product also catches shapes such as 0 x 3.
        if (v.rows() * v.cols() == 0) {
            printResult(NVRMatrixDouble(1, 0), console);
            return true;
        }
        printResult(builtin(QStringLiteral("unique"), {QVariant::fromValue(v)}), console);
        return true;
    });
}
