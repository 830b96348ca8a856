/*
 * Takes two vectors given as rows or columns, checks that each holds three elements, and prints
 * their cross product. The run method hands a lambda to the inherited vector flow; the lambda
 * parses both operands, turns them into rows and leaves the arithmetic to the built-in.
 */
#include "commands/matrices/CrossCommand.h"

#include <QCoreApplication>
#include <stdexcept>

CrossCommand::CrossCommand()
    : VectorCommand(QStringLiteral("cross"), QCoreApplication::translate("CrossCommand", "Compute cross product of 3D vectors"))
{
}

bool CrossCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString CrossCommand::getUsage() const
{
    return QCoreApplication::translate("CrossCommand", "Usage: cross [vector1] [vector2] - Compute cross product of two 3D vectors");
}

bool CrossCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVector(line, console, QCoreApplication::translate("CrossCommand", "cross product failed: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble u = parseVector(args[0], console);
        const NVRMatrixDouble v = parseVector(args[1], console);
        // The element count is tested, not the shape: 1x3 and 3x1 both pass, a 2x2 matrix with 4
        // elements does not.
        if (u.rows() * u.cols() != 3 || v.rows() * v.cols() != 3)
            throw std::invalid_argument(QCoreApplication::translate("CrossCommand", "Cross product requires 3D vectors").toStdString());
        // Both become rows, so a row and a column operand reach the built-in in the same shape.
        const NVRMatrixDouble a({u.toStdVector()});
        const NVRMatrixDouble b({v.toStdVector()});
        printResult(builtin(QStringLiteral("cross"), {QVariant::fromValue(a), QVariant::fromValue(b)}), console);
        return true;
    });
}
