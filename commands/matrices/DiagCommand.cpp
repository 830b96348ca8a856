/*
 * Builds one operand from the arguments and passes it to the inherited output step for diag.
 * Reading and building are kept apart, so each stage reports failure with its own message.
 */
#include "commands/matrices/DiagCommand.h"

#include <QCoreApplication>

DiagCommand::DiagCommand()
    : MatrixCreationCommand(QStringLiteral("diag"), QCoreApplication::translate("DiagCommand", "Create diagonal matrix or extract diagonal"))
{
}

bool DiagCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString DiagCommand::getUsage() const
{
    return QCoreApplication::translate("DiagCommand", "Usage: diag([v1,v2,...,vn]) - Create diagonal matrix with given values (MATLAB format)");
}

bool DiagCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArgs(line);
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("DiagCommand", "Invalid arguments"), console);
        return false;
    }
    NVRMatrixDouble operand;
    try {
        // A single argument keeps its shape, so a matrix stays a matrix. Several are joined into
        // one row in the order given: diag(1, 2, 3) yields the operand [1 2 3].
        if (args.size() == 1) {
            operand = readMatrix(args[0], console);
        } else {
            std::vector<double> values;
            for (const QString& a : args)
                for (double x : readValues(a, console))
                    values.push_back(x);
            operand = NVRMatrixDouble({values});
        }
    } catch (const std::exception&) {
        // Any standard exception raised while reading ends in this one message, whatever its own
        // text says.
        reportError(QCoreApplication::translate("DiagCommand", "Arguments must be numeric"), console);
        return false;
    }
    return outputBuilt({QVariant::fromValue(operand)}, QCoreApplication::translate("DiagCommand", "Failed to create diagonal matrix: %1"), console);
}
