#pragma once
#include "commands/linalg/LinearAlgebraCommand.h"

#include <Eigen/Dense>

// eig A: the eigenvalues, printed in full (complex ones too); "ans" keeps their real parts.
class EigCommand : public LinearAlgebraCommand
{
public:
    EigCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;

protected:
    bool run(const QString& line, ConsoleOutput* console) override;

private:
    // "ans = [2; 3]", "ans = [1i; -1i]", "ans = [1+2i; 1-2i]".
    void printComplexEigenvalues(const Eigen::VectorXcd& values, ConsoleOutput* console) const;
    // The imaginary parts the stored column leaves out, named in full.
    void printDroppedImaginaryWarning(const Eigen::VectorXcd& values, ConsoleOutput* console) const;
};
