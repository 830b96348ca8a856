/*
 * Divides matrix A by matrix B from the right for a console line. The line is cut into two operand
 * texts, each is parsed to a matrix, B is checked, and evaluatePair then computes the quotient
 * with the "/" operator.
 */
#include "commands/matrices/MrdivideCommand.h"

#include <QCoreApplication>
#include <cmath>
#include <stdexcept>

MrdivideCommand::MrdivideCommand()
    : MatrixElementwiseCommand(QStringLiteral("mrdivide"), QCoreApplication::translate("MrdivideCommand", "Matrix right division (/)"))
{
}

bool MrdivideCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString MrdivideCommand::getUsage() const
{
    return QCoreApplication::translate("MrdivideCommand", "Usage: mrdivide(A, B) or A / B - Matrix right division (A * inv(B))");
}

bool MrdivideCommand::run(const QString& line, ConsoleOutput* console)
{
    QStringList operands;
    if (!operandTexts(line, QStringLiteral(" / "), console, &operands))
        return false;
    return computeAndPrint(console, [&] {
        const NVRMatrixDouble a = parseMatrix(operands[0], console);
        const NVRMatrixDouble b = parseMatrix(operands[1], console);
        // A scalar divisor divides each element, IEEE-wise like the operator.
        const bool scalarDivisor = b.rows() == 1 && b.cols() == 1;
        if (!b.isSquare())
            throw std::invalid_argument(QCoreApplication::translate("MrdivideCommand", "Second matrix must be square for right division").toStdString());
        // A rank below the row count means B has no inverse: [1 2; 2 4] has rank 1 of 2 and is
        // refused. A 1 x 1 B skips this test, so a divisor of 0 reaches the operator, and so does
        // an empty B.
        if (!scalarDivisor && b.rows() > 0 && b.rank() < b.rows())
            throw std::invalid_argument(QCoreApplication::translate("MrdivideCommand", "Second matrix is singular, cannot perform right division").toStdString());
        return evaluatePair(QStringLiteral("/"), a, b);
    });
}
