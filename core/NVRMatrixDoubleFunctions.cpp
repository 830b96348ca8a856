// The matrix functions behind fractional matrix powers; kept in one place so
// both evaluation paths compute them the same way (and Eigen's matrix
// function templates are compiled once).
#include "core/NVRMatrixDouble.h"

#include <unsupported/Eigen/MatrixFunctions>

#include <complex>

Eigen::MatrixXcd NVRMatrixDouble::complexPower(double p) const
{
    requireSquare("matrix power");
    if (eigen().size() == 0)
        return Eigen::MatrixXcd(0, 0);
    const Eigen::MatrixXcd c = eigen().cast<std::complex<double>>();
    Eigen::MatrixPower<Eigen::MatrixXcd> power(c);
    return power(p);
}

Eigen::MatrixXcd NVRMatrixDouble::complexScalarPower(double s) const
{
    requireSquare("matrix power");
    if (eigen().size() == 0)
        return Eigen::MatrixXcd(0, 0);
    const std::complex<double> logS = std::log(std::complex<double>(s, 0.0));
    const Eigen::MatrixXcd exponent = eigen().cast<std::complex<double>>() * logS;
    return exponent.exp();
}
