#include "commands/matrices/CtransposeCommand.h"

#include "commands/matrices/BuiltinCall.h"

CtransposeCommand::CtransposeCommand()
    : MatrixOperationCommand(QStringLiteral("ctranspose"), QStringLiteral("Compute matrix conjugate transpose"))
{
}

bool CtransposeCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString CtransposeCommand::getUsage() const
{
    return QStringLiteral("Usage: ctranspose [matrix] - Compute matrix conjugate transpose (A')");
}

bool CtransposeCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QStringLiteral("Conjugate transpose failed: %1"),
                       [&](const NVRMatrixDouble& m, const QStringList& args) {
                           Q_UNUSED(args);
                           outputMatrix(BuiltinCall::matrix(QStringLiteral("transpose"), {QVariant::fromValue(m)}), console);
                           return true;
                       });
}
