/*
 * Parses one matrix, asks the built-in length for its largest dimension, then stores the number as
 * the answer and prints it. A wrong argument count stops the command before the matrix is parsed,
 * so nothing is stored.
 */
#include "commands/matrices/LengthCommand.h"

#include "commands/matrices/BuiltinCall.h"
#include <QCoreApplication>
#include <algorithm>

LengthCommand::LengthCommand()
    : MatrixElementwiseCommand(QStringLiteral("length"), QCoreApplication::translate("LengthCommand", "Return maximum dimension"))
{
}

bool LengthCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString LengthCommand::getUsage() const
{
    return QCoreApplication::translate("LengthCommand", "Usage: length(A) - Returns the maximum dimension of matrix A");
}

bool LengthCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (!validateArgs(args)) {
        printError(QCoreApplication::translate("LengthCommand", "Invalid length format. Use: length(A)"), console);
        return false;
    }
    const NVRMatrixDouble a = parseMatrix(args[0], console);
    // The built-in's answer is fetched as a matrix and its single element taken: a 3x5 matrix
    // gives 5. Format 'g' prints that without decimals.
    const double n = BuiltinCall::matrix(QStringLiteral("length"), {QVariant::fromValue(a)})(0, 0);
    storeAns(console, QVariant(n), DoubleType);
    emitLine(QString::number(n, 'g', 15), console);
    return true;
}
