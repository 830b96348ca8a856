/*
 * Divides two matrices element by element. run splits the statement into two operand texts, parses
 * both, checks that their shapes go together and leaves the arithmetic to evaluatePair.
 */
#include "commands/matrices/RdivideCommand.h"

#include <QCoreApplication>
#include <cmath>
#include <stdexcept>

RdivideCommand::RdivideCommand()
    : MatrixElementwiseCommand(QStringLiteral("rdivide"), QCoreApplication::translate("RdivideCommand", "Element-wise right division (./)"))
{
}

bool RdivideCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString RdivideCommand::getUsage() const
{
    return QCoreApplication::translate("RdivideCommand", "Usage: rdivide(A, B) or A ./ B - Element-wise right division");
}

bool RdivideCommand::run(const QString& line, ConsoleOutput* console)
{
    QStringList operands;
    if (!operandTexts(line, QStringLiteral("./"), console, &operands))
        return false;
    return computeAndPrint(console, [&] {
        const NVRMatrixDouble a = parseMatrix(operands[0], console);
        const NVRMatrixDouble b = parseMatrix(operands[1], console);
        // The shapes are checked before evaluation so that a mismatch is described in this
        // command's own words. The order matters below: a is the dividend and b the divisor.
        requirePairing(a, b, QCoreApplication::translate("RdivideCommand", "Matrix dimensions must match for element-wise division"));
        return evaluatePair(QStringLiteral("./"), a, b);
    });
}
