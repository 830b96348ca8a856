/*
 * Prints the dot product of two vectors with equal element counts. The lambda given to the
 * inherited vector flow parses both, settles the empty case itself and passes the rest to the
 * built-in as rows.
 */
#include "commands/matrices/DotCommand.h"

#include <QCoreApplication>
#include <stdexcept>

DotCommand::DotCommand()
    : VectorCommand(QStringLiteral("dot"), QCoreApplication::translate("DotCommand", "Compute dot product of vectors"))
{
}

bool DotCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString DotCommand::getUsage() const
{
    return QCoreApplication::translate("DotCommand", "Usage: dot [vector1] [vector2] - Compute dot product of two vectors");
}

bool DotCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVector(line, console, QCoreApplication::translate("DotCommand", "dot product failed: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble u = parseVector(args[0], console);
        const NVRMatrixDouble v = parseVector(args[1], console);
        // Counts are compared, not shapes, so a 1x3 row pairs with a 3x1 column.
        if (u.rows() * u.cols() != v.rows() * v.cols())
            throw std::invalid_argument(QCoreApplication::translate("DotCommand", "Vectors must have the same length for dot product").toStdString());
        // The counts are equal by now, so testing one covers both; the sum over no elements is 0.
        if (u.rows() * u.cols() == 0) {
            outputScalar(0.0, console);
            return true;
        }
        // Both as rows, so the built-in pairs them element by element.
        const NVRMatrixDouble a({u.toStdVector()});
        const NVRMatrixDouble b({v.toStdVector()});
        // The built-in returns a matrix, and its first element is the scalar: [1 2 3] with [4 5 6]
        // gives 4 + 10 + 18 = 32.
        outputScalar(builtin(QStringLiteral("dot"), {QVariant::fromValue(a), QVariant::fromValue(b)})(0, 0), console);
        return true;
    });
}
