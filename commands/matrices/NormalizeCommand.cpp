/*
 * Parses one vector, refuses it when it has no elements, and otherwise prints what the "normalize"
 * built-in returns for it.
 */
#include "commands/matrices/NormalizeCommand.h"

#include <QCoreApplication>
#include <stdexcept>

NormalizeCommand::NormalizeCommand()
    : VectorCommand(QStringLiteral("normalize"), QCoreApplication::translate("NormalizeCommand", "Normalize vector to unit length"))
{
}

bool NormalizeCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString NormalizeCommand::getUsage() const
{
    return QCoreApplication::translate("NormalizeCommand", "Usage: normalize [vector] - Normalize vector to unit length");
}

bool NormalizeCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVector(line, console, QCoreApplication::translate("NormalizeCommand", "normalize failed: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble v = parseVector(args[0], console);
        // The test looks at the element count alone, so a 1 x 0 input stops here before the
        // built-in is called. The exception leaves the callable, and runVector holds the
        // "normalize failed: %1" pattern for it.
        if (v.rows() * v.cols() == 0)
            throw std::invalid_argument(QCoreApplication::translate("NormalizeCommand", "Cannot normalize zero vector").toStdString());
        printResult(builtin(QStringLiteral("normalize"), {QVariant::fromValue(v)}), console);
        return true;
    });
}
