#include "commands/matrices/NormalizeCommand.h"

#include <stdexcept>

NormalizeCommand::NormalizeCommand()
    : VectorCommand(QStringLiteral("normalize"), QStringLiteral("Normalize vector to unit length"))
{
}

bool NormalizeCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString NormalizeCommand::getUsage() const
{
    return QStringLiteral("Usage: normalize [vector] - Normalize vector to unit length");
}

bool NormalizeCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVector(line, console, QStringLiteral("normalize failed: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble v = parseVector(args[0], console);
        if (v.rows() * v.cols() == 0)
            throw std::invalid_argument("Cannot normalize zero vector");
        printResult(builtin(QStringLiteral("normalize"), {QVariant::fromValue(v)}), console);
        return true;
    });
}
