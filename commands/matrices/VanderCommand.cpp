/*
 * Reads one vector, checks its shape and hands it to the inherited outputBuilt. Each stage has its
 * own error text, so the user can tell a bad argument from a failed construction.
 */
#include "commands/matrices/VanderCommand.h"

#include <QCoreApplication>

VanderCommand::VanderCommand()
    : MatrixCreationCommand(QStringLiteral("vander"), QCoreApplication::translate("VanderCommand", "Create Vandermonde matrix"))
{
}

bool VanderCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString VanderCommand::getUsage() const
{
    return QCoreApplication::translate("VanderCommand", "Usage: vander([v1,v2,...]) - Create Vandermonde matrix");
}

bool VanderCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArgs(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("VanderCommand", "Invalid arguments for vander command"), console);
        return false;
    }
    NVRMatrixDouble v;
    {
        // This wording ends with the block; the shape check and the building below use their own
        // texts.
        const FailureScope wording(this, QCoreApplication::translate("VanderCommand", "Failed to parse input vector: %1"));
        v = readMatrix(args[0], console);
    }
    // Refused only if neither dimension is 1: 1 x 3, 3 x 1 and a scalar pass, while 2 x 2 and 0 x
    // 0 fail.
    if (v.rows() != 1 && v.cols() != 1) {
        reportError(QCoreApplication::translate("VanderCommand", "Input must be a vector (1xN or Nx1)"), console);
        return false;
    }
    return outputBuilt({QVariant::fromValue(v)}, QCoreApplication::translate("VanderCommand", "Failed to create Vandermonde matrix: %1"), console);
}
