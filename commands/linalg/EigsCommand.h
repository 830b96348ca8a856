#pragma once
#include "commands/linalg/AdvancedLinearAlgebraCommand.h"

#include <Eigen/Dense>

// eigs A [k]: the k eigenvalues of largest modulus as [real, imaginary] rows.
class EigsCommand : public AdvancedLinearAlgebraCommand
{
public:
    EigsCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

    // "  λ1 = -5", "  λ2 = 0 + 1i", one line per eigenvalue.
    static QString printEigenvalues(const Eigen::VectorXcd& values);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
