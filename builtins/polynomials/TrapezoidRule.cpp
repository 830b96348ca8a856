/*
 * Integrates a matrix by the trapezoidal rule, one sum per column for dim 1 or per row for dim 2.
 * An empty x means unit spacing, a single value a uniform step, and otherwise x holds the
 * abscissae. The integration does not check shapes itself, so x must already satisfy spacingFits.
 */
#include "builtins/polynomials/TrapezoidRule.h"

#include "core/InterruptPoll.h"

// A 1x5 row gives 2, a 5x1 column 1, and a single element 1.
int TrapezoidRule::firstLongDimension(const NVRMatrixDouble& y)
{
    return y.rows() != 1 ? 1 : (y.cols() != 1 ? 2 : 1);
}

bool TrapezoidRule::spacingFits(const NVRMatrixDouble& x, const NVRMatrixDouble& y, int dim)
{
    const int count = x.rows() * x.cols();
    if (count <= 1 || dim > 2)
        return true;
    if (x.rows() == y.rows() && x.cols() == y.cols())
        return true;
    // For a 3x4 y, a vector x needs 3 elements along dim 1 and 4 along dim 2.
    return (x.rows() == 1 || x.cols() == 1) && count == (dim == 1 ? y.rows() : y.cols());
}

// Slice s of y along dim, with the spacing x gives it.
double TrapezoidRule::slice(const NVRMatrixDouble& y, const NVRMatrixDouble& x, int dim, int s)
{
    const Eigen::MatrixXd& ym = y.eigen();
    const Eigen::MatrixXd& xm = x.eigen();
    const bool along = dim == 1;
    const int length = along ? y.rows() : y.cols();
    const auto at = [along, s](const Eigen::MatrixXd& m, int k) { return along ? m(k, s) : m(s, k); };
    const bool unit = xm.size() == 0;
    const bool uniform = xm.size() == 1;
    const bool full = !unit && !uniform && xm.rows() == ym.rows() && xm.cols() == ym.cols();
    double sum = 0.0;
    // Fewer than two samples give 0. With unit spacing (1, 3, 5) gives 2 + 4 = 6.
    for (int k = 0; k + 1 < length; ++k) {
        double h = 1.0;
        if (uniform)
            h = xm(0, 0);
        else if (full)
            h = at(xm, k + 1) - at(xm, k);
        else if (!unit)
            h = xm(k + 1) - xm(k);
        sum += h * (at(ym, k) + at(ym, k + 1)) * 0.5;
    }
    return sum;
}

NVRMatrixDouble TrapezoidRule::integrate(const NVRMatrixDouble& y, const NVRMatrixDouble& x, int dim)
{
    // A matrix has length one along higher dimensions, so there is no interval to sum and the
    // result keeps y's shape.
    if (dim > 2)
        return NVRMatrixDouble(y.rows(), y.cols());
    const int slices = dim == 1 ? y.cols() : y.rows();
    NVRMatrixDouble out = dim == 1 ? NVRMatrixDouble(1, slices) : NVRMatrixDouble(slices, 1);
    long long work = 0;
    for (int s = 0; s < slices; ++s) {
        InterruptPoll::stopAfter(&work, dim == 1 ? y.rows() : y.cols());
        out.eigen()(s) = slice(y, x, dim, s);
    }
    return out;
}
