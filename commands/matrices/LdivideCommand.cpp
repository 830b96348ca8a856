/*
 * Splits the line into two operand texts, parses them and has the base class evaluate the pair,
 * with computeAndPrint driving the calculation. A line that operandTexts rejects ends the command
 * before anything is parsed.
 */
#include "commands/matrices/LdivideCommand.h"

#include <QCoreApplication>

LdivideCommand::LdivideCommand()
    : MatrixElementwiseCommand(QStringLiteral("ldivide"), QCoreApplication::translate("LdivideCommand", "Element-wise left division (.\\)"))
{
}

bool LdivideCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString LdivideCommand::getUsage() const
{
    return QCoreApplication::translate("LdivideCommand", "Usage: ldivide(A, B) or A .\\ B - Element-wise left division");
}

bool LdivideCommand::run(const QString& line, ConsoleOutput* console)
{
    QStringList operands;
    if (!operandTexts(line, QStringLiteral(".\\"), console, &operands))
        return false;
    return computeAndPrint(console, [&] {
        // The left operand is the divisor, so the order must be kept: 2 and 8 give 4, not 0.25.
        // requirePairing goes before the evaluation so that a size mismatch gets this command's
        // wording.
        const NVRMatrixDouble a = parseMatrix(operands[0], console);
        const NVRMatrixDouble b = parseMatrix(operands[1], console);
        requirePairing(a, b, QCoreApplication::translate("LdivideCommand", "Matrix dimensions must match for element-wise division"));
        return evaluatePair(QStringLiteral(".\\"), a, b);
    });
}
