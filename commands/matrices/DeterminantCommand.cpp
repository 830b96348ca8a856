/*
 * Prints the determinant of one matrix, refusing any that is not square. The inherited matrix flow
 * supplies the parsed operand, and the lambda checks its shape before handing it to the built-in
 * output helper.
 */
#include "commands/matrices/DeterminantCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>

DeterminantCommand::DeterminantCommand()
    : MatrixOperationCommand(QStringLiteral("det"), QCoreApplication::translate("DeterminantCommand", "Compute matrix determinant"))
{
}

bool DeterminantCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString DeterminantCommand::getUsage() const
{
    return QCoreApplication::translate("DeterminantCommand", "Usage: det [matrix] - Compute matrix determinant");
}

bool DeterminantCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("DeterminantCommand", "Determinant failed: %1"),
                       [&](const NVRMatrixDouble& m, const QStringList& args) {
                           Q_UNUSED(args);
                           // Tested before the built-in is reached: a 2x3 operand stops here with
                           // its own message, which does not go through the "Determinant failed:
                           // %1" text.
                           if (!m.isSquare()) {
                               reportError(QCoreApplication::translate("DeterminantCommand", "Matrix must be square for determinant"), console);
                               return false;
                           }
                           outputBuiltin(m, console);
                           return true;
                       });
}
