#include "commands/matrices/UniqueCommand.h"

UniqueCommand::UniqueCommand()
    : VectorCommand(QStringLiteral("unique"), QStringLiteral("Get unique elements from vector"))
{
}

bool UniqueCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString UniqueCommand::getUsage() const
{
    return QStringLiteral("Usage: unique [vector] - Get unique elements from vector");
}

bool UniqueCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVector(line, console, QStringLiteral("unique failed: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble v = parseVector(args[0], console);
        if (v.rows() * v.cols() == 0) {
            printResult(NVRMatrixDouble(1, 0), console);
            return true;
        }
        printResult(builtin(QStringLiteral("unique"), {QVariant::fromValue(v)}), console);
        return true;
    });
}
