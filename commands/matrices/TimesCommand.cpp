/*
 * Multiplies two matrices element by element. operandTexts splits the statement, and the callable
 * passed to computeAndPrint parses both sides, checks their shapes and hands them to evaluatePair.
 */
#include "commands/matrices/TimesCommand.h"

#include <QCoreApplication>
#include <cmath>
#include <stdexcept>

TimesCommand::TimesCommand()
    : MatrixElementwiseCommand(QStringLiteral("times"), QCoreApplication::translate("TimesCommand", "Element-wise multiplication (.*)"))
{
}

bool TimesCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString TimesCommand::getUsage() const
{
    return QCoreApplication::translate("TimesCommand", "Usage: times(A, B) or A .* B - Element-wise multiplication");
}

bool TimesCommand::run(const QString& line, ConsoleOutput* console)
{
    QStringList operands;
    // A statement that cannot be split ends here, before a matrix is parsed.
    if (!operandTexts(line, QStringLiteral(".*"), console, &operands))
        return false;
    return computeAndPrint(console, [&] {
        const NVRMatrixDouble a = parseMatrix(operands[0], console);
        const NVRMatrixDouble b = parseMatrix(operands[1], console);
        requirePairing(a, b, QCoreApplication::translate("TimesCommand", "Matrix dimensions must match for element-wise multiplication"));
        // The operator text selects the element-wise product: 1 2 times 3 4 gives 3 8, not a
        // matrix product.
        return evaluatePair(QStringLiteral(".*"), a, b);
    });
}
