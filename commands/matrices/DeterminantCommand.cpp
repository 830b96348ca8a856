#include "commands/matrices/DeterminantCommand.h"

#include "commands/matrices/BuiltinCall.h"

DeterminantCommand::DeterminantCommand()
    : MatrixOperationCommand(QStringLiteral("det"), QStringLiteral("Compute matrix determinant"))
{
}

bool DeterminantCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString DeterminantCommand::getUsage() const
{
    return QStringLiteral("Usage: det [matrix] - Compute matrix determinant");
}

bool DeterminantCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QStringLiteral("Determinant failed: %1"),
                       [&](const NVRMatrixDouble& m, const QStringList& args) {
                           Q_UNUSED(args);
                           if (!m.isSquare()) {
                               reportError(QStringLiteral("Matrix must be square for determinant"), console);
                               return false;
                           }
                           outputBuiltin(m, console);
                           return true;
                       });
}
