#pragma once
#include "commands/matrices/PolynomialCommand.h"

// poly r: the monic polynomial with roots r, as a row; of a square matrix,
// its characteristic polynomial.
class PolyCommand : public PolynomialCommand
{
public:
    PolyCommand();
    bool validateArgs(const QStringList& args) const override;
    QString getUsage() const override;
    // Coefficients of the product of (t - r_k); tiny ones are 0.
    static std::vector<double> fromRoots(const std::vector<std::complex<double>>& roots);

protected:
    bool run(const QString& line, ConsoleOutput* console) override;
};
