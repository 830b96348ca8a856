#pragma once

#include <Eigen/Dense>

#include <vector>

// Generalized Schur form, reordering of Schur forms, balancing and the
// complex Schur form, through LAPACK (the routines scipy.linalg uses, so
// results agree with it to rounding).
class CanonicalForms
{
public:
    // A = Q * S * Z' and B = Q * T * Z' (dgges): S upper quasi-triangular,
    // T upper triangular, Q and Z orthogonal. False without convergence.
    struct Qz {
        Eigen::MatrixXd s, t, q, z;
    };
    static bool qz(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b, Qz* out);

    // Moves the selected eigenvalues of the real Schur form U * T * U' to
    // the leading block by orthogonal swaps (dtrsen); U and T are updated.
    // A selected member of a complex pair selects the pair. False when a
    // swap was refused as too ill-conditioned.
    static bool reorderSchur(const std::vector<bool>& select, Eigen::MatrixXd* u, Eigen::MatrixXd* t);

    // The same for a generalized Schur pair (S, T) (dtgsen); Q and Z
    // collect the transformations.
    static bool reorderQz(const std::vector<bool>& select, Eigen::MatrixXd* s, Eigen::MatrixXd* t,
                          Eigen::MatrixXd* q, Eigen::MatrixXd* z);

    // Diagonal scaling by powers of two, B = D^-1 * A * D (dgebal, scaling
    // only): rows and columns of comparable norm; ends after finitely many
    // sweeps.
    static void balance(const Eigen::MatrixXd& a, Eigen::MatrixXd* b, Eigen::VectorXd* d);

    // Zero below the first subdiagonal, no two adjacent subdiagonal
    // entries (within tol) and complex eigenvalues in every 2x2 block: a
    // real Schur form.
    static bool isQuasiTriangular(const Eigen::MatrixXd& t, double tol);
    // The tolerance a Schur form is read with: relative to its largest entry.
    static double formTolerance(const Eigen::MatrixXd& t);
    // Entries the form says are zero, made exactly zero for LAPACK.
    static Eigen::MatrixXd cleanedSchur(const Eigen::MatrixXd& t, double tol);
    // A select argument read in column order: true where the entry is set.
    static std::vector<bool> selection(const Eigen::MatrixXd& select);
    static bool isUpperTriangular(const Eigen::MatrixXd& t, double tol);

    // The complex upper-triangular Schur form of a real Schur form, each
    // 2 x 2 block split by a complex Givens rotation.
    static Eigen::MatrixXcd complexSchur(const Eigen::MatrixXd& t);
};
