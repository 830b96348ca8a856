/*
 * Shared base of the polynomial commands: it converts between matrices and coefficient lists and
 * runs a command body through runGuarded with a common argument message.
 */
#include "commands/matrices/PolynomialCommand.h"
#include <QCoreApplication>

PolynomialCommand::PolynomialCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

PolynomialCommand::~PolynomialCommand() = default;

std::vector<double> PolynomialCommand::matrixToVector(const NVRMatrixDouble& m)
{
    if (m.rows() == 0 || m.cols() == 0)
        return {};
    if (m.rows() == 1 || m.cols() == 1)
        return m.toStdVector();
    // Row by row, [1 2; 3 4] becomes 1, 2, 3, 4.
    return m.toStdVectorRowMajor();
}

NVRMatrixDouble PolynomialCommand::vectorToMatrix(const std::vector<double>& values, bool row)
{
    const int n = static_cast<int>(values.size());
    NVRMatrixDouble m = row ? NVRMatrixDouble(1, n) : NVRMatrixDouble(n, 1);
    for (int k = 0; k < n; ++k)
        m.eigen()(k) = values[static_cast<std::size_t>(k)];
    return m;
}

bool PolynomialCommand::runPolynomial(const QString& line, ConsoleOutput* console,
                                      const QString& failure, const Compute& compute)
{
    return runGuarded(line, console, {QCoreApplication::translate("PolynomialCommand", "参数错误"), true, true}, failure, compute);
}
