/*
 * Raises the elements of one matrix to the powers in another: the line is split at ".^", both
 * texts are parsed, and evaluatePair applies the operator.
 */
#include "commands/matrices/PowerCommand.h"

#include <QCoreApplication>
#include <cmath>
#include <stdexcept>

PowerCommand::PowerCommand()
    : MatrixElementwiseCommand(QStringLiteral("power"), QCoreApplication::translate("PowerCommand", "Element-wise power (.^)"))
{
}

bool PowerCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString PowerCommand::getUsage() const
{
    return QCoreApplication::translate("PowerCommand", "Usage: power(A, B) or A .^ B - Element-wise power");
}

bool PowerCommand::run(const QString& line, ConsoleOutput* console)
{
    QStringList operands;
    if (!operandTexts(line, QStringLiteral(".^"), console, &operands))
        return false;
    return computeAndPrint(console, [&] {
        const NVRMatrixDouble a = parseMatrix(operands[0], console);
        const NVRMatrixDouble b = parseMatrix(operands[1], console);
        // The shapes are checked before evaluation so that a mismatch is reported in this
        // command's own words.
        requirePairing(a, b, QCoreApplication::translate("PowerCommand", "Matrix dimensions must match for element-wise power"));
        return evaluatePair(QStringLiteral(".^"), a, b);
    });
}
