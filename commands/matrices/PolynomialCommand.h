#pragma once
#include "commands/matrices/MatrixFamilyCommand.h"

#include <functional>
#include <vector>

// polyder, polyint, roots, compan, poly, deconv on coefficient vectors in
// descending powers ([3 0 -2 2] is 3x^3 - 2x + 2).
class PolynomialCommand : public MatrixFamilyCommand
{
public:
    PolynomialCommand(const QString& name, const QString& description);
    ~PolynomialCommand() override;

    // A 1 x n or n x 1 matrix as its list; any other shape row by row.
    static std::vector<double> matrixToVector(const NVRMatrixDouble& m);
    static NVRMatrixDouble vectorToMatrix(const std::vector<double>& values, bool row);

protected:
    using Compute = std::function<bool(const QStringList& args)>;
    // The family flow: a refused count prints "参数错误" and the usage; an
    // exception is reported as `failure` around its message.
    bool runPolynomial(const QString& line, ConsoleOutput* console, const QString& failure,
                       const Compute& compute);
};
