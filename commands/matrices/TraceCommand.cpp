/*
 * Runs trace as a lambda given to the inherited runOnMatrix, which refuses an operand that is not
 * square and passes a square one on to outputBuiltin.
 */
#include "commands/matrices/TraceCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>

TraceCommand::TraceCommand()
    : MatrixOperationCommand(QStringLiteral("trace"), QCoreApplication::translate("TraceCommand", "Compute matrix trace"))
{
}

bool TraceCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString TraceCommand::getUsage() const
{
    return QCoreApplication::translate("TraceCommand", "Usage: trace [matrix] - Compute matrix trace (sum of diagonal elements)");
}

bool TraceCommand::run(const QString& line, ConsoleOutput* console)
{
    // The lambda captures by reference, so it is valid only while this call of run lasts and must
    // not be kept for later.
    return runOnMatrix(line, console, QCoreApplication::translate("TraceCommand", "Trace computation failed: %1"),
                       [&](const NVRMatrixDouble& m, const QStringList& args) {
                           Q_UNUSED(args);
                           // A 2 x 3 operand stops here with an error and false, so outputBuiltin
                           // is reached with square input only.
                           if (!m.isSquare()) {
                               reportError(QCoreApplication::translate("TraceCommand", "Matrix must be square for trace"), console);
                               return false;
                           }
                           outputBuiltin(m, console);
                           return true;
                       });
}
