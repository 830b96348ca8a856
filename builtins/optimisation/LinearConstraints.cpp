/*
 * Holds the linear constraints and bounds of a program, measures how far a point breaks them and
 * rewrites them in other forms. The rewriting methods return new objects and leave the original
 * unchanged. The bound vectors define the number of variables, so they must keep full length even
 * when no bound is set.
 */
#include "builtins/optimisation/LinearConstraints.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Starts with no rows but with n columns, so that products with x still have matching sizes.
LinearConstraints::LinearConstraints(Eigen::Index n)
    : G(0, n), h(0), E(0, n), e(0),
      lb(Eigen::VectorXd::Constant(n, -std::numeric_limits<double>::infinity())),
      ub(Eigen::VectorXd::Constant(n, std::numeric_limits<double>::infinity()))
{
}

// The result's own bounds stay infinite, so each bound appears once, as a row. A lower bound of 2
// becomes -x <= -2.
LinearConstraints LinearConstraints::withBoundRows() const
{
    const Eigen::Index n = size();
    Eigen::Index extra = 0;
    for (Eigen::Index j = 0; j < n; ++j)
        extra += (std::isfinite(lb(j)) ? 1 : 0) + (std::isfinite(ub(j)) ? 1 : 0);
    LinearConstraints out(n);
    out.E = E;
    out.e = e;
    out.G.setZero(G.rows() + extra, n);
    out.h.setZero(G.rows() + extra);
    out.G.topRows(G.rows()) = G;
    out.h.head(G.rows()) = h;
    Eigen::Index row = G.rows();
    for (Eigen::Index j = 0; j < n; ++j) {
        if (std::isfinite(lb(j))) {
            out.G(row, j) = -1;
            out.h(row++) = -lb(j);
        }
        if (std::isfinite(ub(j))) {
            out.G(row, j) = 1;
            out.h(row++) = ub(j);
        }
    }
    return out;
}

double LinearConstraints::violation(const Eigen::VectorXd& x) const
{
    double v = 0;
    // The row checks guard maxCoeff, which needs a non-empty vector.
    if (G.rows() > 0)
        v = std::max(v, (G * x - h).maxCoeff());
    if (E.rows() > 0)
        v = std::max(v, (E * x - e).cwiseAbs().maxCoeff());
    // An absent bound yields minus infinity here and cannot raise v.
    for (Eigen::Index j = 0; j < size(); ++j)
        v = std::max({v, lb(j) - x(j), x(j) - ub(j)});
    return v;
}

// The new variables come last with zero coefficients, so the first n keep their indices.
LinearConstraints LinearConstraints::extended(Eigen::Index extra) const
{
    const Eigen::Index n = size();
    LinearConstraints out(n + extra);
    out.G.setZero(G.rows(), n + extra);
    out.G.leftCols(n) = G;
    out.h = h;
    out.E.setZero(E.rows(), n + extra);
    out.E.leftCols(n) = E;
    out.e = e;
    out.lb.head(n) = lb;
    out.ub.head(n) = ub;
    return out;
}

Eigen::VectorXd LinearConstraints::clamp(const Eigen::VectorXd& x) const
{
    // The upper bound is applied last and wins if the two cross.
    return x.cwiseMax(lb).cwiseMin(ub);
}

double LinearConstraints::squaredViolation(const Eigen::VectorXd& x) const
{
    double p = 0;
    if (G.rows() > 0)
        p += (G * x - h).cwiseMax(0.0).squaredNorm();
    if (E.rows() > 0)
        p += (E * x - e).squaredNorm();
    p += (lb - x).cwiseMax(0.0).squaredNorm() + (x - ub).cwiseMax(0.0).squaredNorm();
    return p;
}
