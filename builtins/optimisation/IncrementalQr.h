#pragma once

#include <Eigen/Dense>

#include <vector>

// The Householder QR of a matrix built one column at a time, with Q' d
// kept beside it: the least-squares solution over the columns so far costs
// a few passes over the rows per added column instead of a factorisation
// of all of them. The products are plain loops, not BLAS calls: these are
// many short calls, which OpenBLAS would hand to its threads one by one.
class IncrementalQr {
public:
    IncrementalQr(const Eigen::MatrixXd& c, const Eigen::VectorXd& d);

    // Appends column j of C. A rebuild of many columns of many rows takes
    // seconds: each column polls Ctrl+C by its work (InterruptPoll::Stopped).
    void add(Eigen::Index j);
    // Starts again with these columns of C, in this order.
    void rebuild(const std::vector<Eigen::Index>& columns);
    // False when the columns so far are close to dependent (the solution
    // is then the minimum-norm one, which this factor does not give).
    bool wellConditioned() const;
    // The least-squares coefficients of the columns, in the order added.
    Eigen::VectorXd solve() const;
    const std::vector<Eigen::Index>& columns() const { return m_columns; }

private:
    // Applies reflector k to the rows k.. of v.
    void reflect(Eigen::Index k, double* v) const;

    const Eigen::MatrixXd& m_c;
    const Eigen::VectorXd& m_d;
    Eigen::MatrixXd m_h;     // reflector k in column k, rows k..
    Eigen::VectorXd m_beta;  // 2 / (h' h) of each reflector, 0 for none
    Eigen::MatrixXd m_r;     // upper triangle
    Eigen::VectorXd m_qtd;   // Q' d
    std::vector<Eigen::Index> m_columns;
    long long m_work = 0;  // since the last poll of Ctrl+C
};
