/*
 * Gives the inherited runOnMatrix a lambda that calls the transpose built-in on the operand and
 * prints the matrix it returns.
 */
#include "commands/matrices/TransposeCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>

TransposeCommand::TransposeCommand()
    : MatrixOperationCommand(QStringLiteral("transpose"), QCoreApplication::translate("TransposeCommand", "Compute matrix transpose"))
{
}

bool TransposeCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString TransposeCommand::getUsage() const
{
    return QCoreApplication::translate("TransposeCommand", "Usage: transpose [matrix] - Compute matrix transpose");
}

bool TransposeCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("TransposeCommand", "Transpose failed: %1"),
                       [&](const NVRMatrixDouble& m, const QStringList& args) {
                           Q_UNUSED(args);
                           // No shape check comes first, since every matrix has a transpose: 2 x 3
                           // becomes 3 x 2. The operand is wrapped in a QVariant because built-ins
                           // take their operands as a list of variants.
                           outputMatrix(BuiltinCall::matrix(QStringLiteral("transpose"), {QVariant::fromValue(m)}), console);
                           return true;
                       });
}
