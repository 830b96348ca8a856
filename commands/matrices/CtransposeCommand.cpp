/*
 * Prints the transpose of one matrix through the inherited matrix flow, which supplies the parsed
 * operand to a lambda. The result comes from a built-in and goes straight to the output helper.
 */
#include "commands/matrices/CtransposeCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>

CtransposeCommand::CtransposeCommand()
    : MatrixOperationCommand(QStringLiteral("ctranspose"), QCoreApplication::translate("CtransposeCommand", "Compute matrix conjugate transpose"))
{
}

bool CtransposeCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString CtransposeCommand::getUsage() const
{
    return QCoreApplication::translate("CtransposeCommand", "Usage: ctranspose [matrix] - Compute matrix conjugate transpose (A')");
}

bool CtransposeCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("CtransposeCommand", "Conjugate transpose failed: %1"),
                       [&](const NVRMatrixDouble& m, const QStringList& args) {
                           Q_UNUSED(args);
                           // The built-in is asked for by the name "transpose", not the command's
                           // own: the elements are doubles, so conjugation would change nothing.
                           outputMatrix(BuiltinCall::matrix(QStringLiteral("transpose"), {QVariant::fromValue(m)}), console);
                           return true;
                       });
}
