#pragma once

#include <Eigen/Dense>

// Least-squares polynomial coefficients (descending powers) of degree n
// through the points (x, y). The Vandermonde matrix is never formed whole:
// [V y] is reduced to its triangular factor by Householder steps a block of
// rows at a time, chunks of rows over the cores and their factors stacked
// in a fixed order (so the result does not depend on the threads), with
// Ctrl+C polled between blocks (InterruptPoll::Stopped). The columns are
// then scaled to unit norm and the small triangle solved with column
// pivoting, which also judges the rank.
class PolynomialFit {
public:
    // False when the matrix is rank-deficient (too few distinct abscissae).
    static bool solve(const double* x, const double* y, long long m, int n, Eigen::VectorXd* p);

private:
    // Folds rows [begin, end) of [V y] into the triangle *r (its rows are
    // those found so far, at most n + 2).
    static void reduceRows(const double* x, const double* y, long long begin, long long end, int n,
                           Eigen::MatrixXd* r);
    // The triangle of the rows stacked in *block, kept in its top rows.
    static void triangulate(Eigen::MatrixXd* block, Eigen::Index rows, Eigen::MatrixXd* r);
};
