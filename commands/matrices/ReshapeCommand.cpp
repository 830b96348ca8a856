/*
 * Rearranges a matrix into new dimensions through the reshape builtin. runOnMatrix supplies the
 * matrix, and the callable checks the two sizes before it makes the call, so the builtin sees only
 * sizes that fit.
 */
#include "commands/matrices/ReshapeCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>

ReshapeCommand::ReshapeCommand()
    : MatrixOperationCommand(QStringLiteral("reshape"), QCoreApplication::translate("ReshapeCommand", "Reshape matrix"))
{
}

bool ReshapeCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 3;
}

QString ReshapeCommand::getUsage() const
{
    return QCoreApplication::translate("ReshapeCommand", "Usage: reshape [matrix] [rows] [cols] - Reshape matrix to new dimensions");
}

bool ReshapeCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("ReshapeCommand", "Reshape failed: %1"),
                       [&](const NVRMatrixDouble& m, const QStringList& args) {
                           Q_UNUSED(args);
                           int r = 0, c = 0;
                           // r and c are tested only once both reads have succeeded. As each must
                           // be at least 1, an empty matrix cannot pass the element count check
                           // that follows.
                           if (!readInteger(args[1], console, &r) || !readInteger(args[2], console, &c) || r <= 0 || c <= 0) {
                               reportError(QCoreApplication::translate("ReshapeCommand", "New dimensions must be positive integers"), console);
                               return false;
                           }
                           // The products are formed in long long because two int sizes can
                           // overflow: 100000 by 100000 is 10000000000 elements. A 2 by 3 matrix
                           // may become 3 by 2 or 6 by 1, but not 4 by 2.
                           if (static_cast<long long>(r) * c != static_cast<long long>(m.rows()) * m.cols()) {
                               reportError(QCoreApplication::translate("ReshapeCommand", "New dimensions must preserve total number of elements"), console);
                               return false;
                           }
                           outputMatrix(BuiltinCall::matrix(QStringLiteral("reshape"), {QVariant::fromValue(m), double(r), double(c)}), console);
                           return true;
                       });
}
