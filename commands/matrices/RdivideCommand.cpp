#include "commands/matrices/RdivideCommand.h"

#include <cmath>
#include <stdexcept>

RdivideCommand::RdivideCommand()
    : MatrixElementwiseCommand(QStringLiteral("rdivide"), QStringLiteral("Element-wise right division (./)"))
{
}

bool RdivideCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString RdivideCommand::getUsage() const
{
    return QStringLiteral("Usage: rdivide(A, B) or A ./ B - Element-wise right division");
}

bool RdivideCommand::run(const QString& line, ConsoleOutput* console)
{
    QStringList operands;
    if (!operandTexts(line, QStringLiteral("./"), console, &operands))
        return false;
    return computeAndPrint(console, [&] {
        const NVRMatrixDouble a = parseMatrix(operands[0], console);
        const NVRMatrixDouble b = parseMatrix(operands[1], console);
        requirePairing(a, b, "Matrix dimensions must match for element-wise division");
        for (double x : b.toStdVector())
            if (std::fabs(x) < 1e-10)
                throw std::invalid_argument("Division by zero in element-wise division");
        return evaluatePair(QStringLiteral("a1 ./ a2"), a, b);
    });
}
