/*
 * Answers determinants, inverses, linear and least-squares systems, rank, eigenvalues and
 * factorizations of a dense double matrix by passing eigen() to the LAPACK wrappers and shaping
 * what comes back. Empty matrices are settled before any routine runs, so the code after those
 * checks may read sigma(0) freely. Failures travel in two ways: lu, qr, svd and cholesky return a
 * result with ok unset when the computation fails, while the others throw. InterruptPoll::Stopped
 * passes through both kinds, so a stopped computation is not mistaken for a failed one.
 */
#include "core/NVRMatrixDouble.h"

#include "core/InterruptPoll.h"
#include "core/NVRMatrixDoubleLapack.h"
#include "core/ZeroFill.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace {

using Lapack = NVRMatrixDoubleLapack;

// Spacing of doubles at 1, about 2.2e-16. Multiplied by the larger dimension and the largest
// singular value, it gives the level below which a singular value counts as rounding noise.
constexpr double kEps = std::numeric_limits<double>::epsilon();
// Answers of a wide system from this many elements on are formed by
// wideMinimumNorm.
constexpr double kWideByProduct = 1 << 20;

// Whether the matrix is finite is read while the routine's copy is made.
Lapack::Svd computeSvd(const Eigen::MatrixXd& a, Lapack::SvdVectors vectors)
{
    // A false return covers two cases, and finiteInput tells them apart: a matrix that was not
    // factored because of NaN or Inf, and a routine that failed on finite data.
    Lapack::Svd parts;
    if (Lapack::svd(a, vectors, &parts))
        return parts;
    if (!parts.finiteInput)
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed: matrix has NaN or Inf elements"));
    throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed"));
}

// Throws only when the routine fails. A zero pivot is not a failure, so a singular matrix comes
// back factored and the caller decides what that means.
Lapack::Lu factored(const Eigen::MatrixXd& a)
{
    Lapack::Lu lu;
    if (!Lapack::luFactor(a, &lu))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "LU decomposition failed"));
    return lu;
}

// The unit lower factor of a packed LU, column by column: a zero run, the
// one, then the stored part copied (each a memset or memcpy, where a
// triangular view goes element by element).
Eigen::MatrixXd unitLowerOf(const Eigen::MatrixXd& packed)
{
    const Eigen::Index n = packed.rows();
    // The storage starts uninitialised, so the three writes must cover each column completely. For
    // n = 3 and j = 1, row 0 is zeroed, row 1 gets the one and row 2 is copied. A column with j >=
    // n is all zeros.
    Eigen::MatrixXd l(n, packed.cols());
    for (Eigen::Index j = 0; j < l.cols(); ++j) {
        double* column = l.col(j).data();
        const Eigen::Index top = std::min(j, n);
        std::fill(column, column + top, 0.0);
        if (j < n) {
            column[j] = 1.0;
            std::copy(packed.col(j).data() + j + 1, packed.col(j).data() + n, column + j + 1);
        }
    }
    return l;
}

// Works in place on U's storage. L lives in the same elements, so it must have been copied out
// before this runs.
void clearBelowDiagonal(Eigen::MatrixXd* m)
{
    const Eigen::Index n = m->rows();
    for (Eigen::Index j = 0; j + 1 < n && j < m->cols(); ++j)
        std::fill(m->col(j).data() + j + 1, m->col(j).data() + n, 0.0);
}

// The minimum-norm solution of a wide system from the thin SVD,
// x = V S^+ U' b, singular values up to rcond times the largest counting as
// zero as in dgelsd. dgelsd takes seconds for a long row with many
// right-hand sides; this takes a product, in row panels that poll Ctrl+C.
Eigen::MatrixXd wideMinimumNorm(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b, double rcond)
{
    const Lapack::Svd svd = computeSvd(a, Lapack::SvdVectors::Thin);
    // c has one row per singular value and one column per right-hand side. Scaling its rows by the
    // inverse singular values here leaves a single product with V for the loop below.
    Eigen::MatrixXd c = svd.u.transpose() * b;
    const double cut = rcond * svd.sigma(0);
    // Both branches are made RowVectorXd because the conditional operator needs one common type,
    // which Eigen's quotient and zero expressions do not share. The strict comparison also sends
    // an all-zero matrix, where cut is 0, to the zero row instead of dividing by zero.
    for (Eigen::Index i = 0; i < c.rows(); ++i)
        c.row(i) = svd.sigma(i) > cut ? Eigen::RowVectorXd(c.row(i) / svd.sigma(i))
                                      : Eigen::RowVectorXd::Zero(c.cols());
    NVRMatrixDouble::ensureAllocatable(a.cols(), b.cols());
    Eigen::MatrixXd x(a.cols(), b.cols());
    // Each row of x costs c.rows() * c.cols() multiplications, and a panel holds about 1e7 of
    // them, which bounds the work between two polls. With c of 10 x 1000 a row costs 10000, so a
    // panel has 1000 rows and x with 5000 rows takes five. The lower limit of one row keeps the
    // loop advancing when a single row exceeds the budget.
    const double perRow = std::max(1.0, double(c.rows()) * double(c.cols()));
    const Eigen::Index panel = std::max<Eigen::Index>(1, Eigen::Index(1e7 / perRow));
    for (Eigen::Index r = 0; r < x.rows(); r += panel) {
        const Eigen::Index h = std::min(panel, x.rows() - r);
        // noalias writes the product straight into x without a temporary, which is valid because x
        // shares no storage with V or c.
        x.middleRows(r, h).noalias() = svd.v.middleRows(r, h) * c;
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
    }
    return x;
}

// Turns a failed allocation into a length_error naming the shape. The text is translated here
// because the numbers are inserted into it, whereas the fixed messages elsewhere are only marked
// for translation. Being noreturn, it lets the catch blocks end without a return value.
[[noreturn]] void outOfMemory(long long rows, long long cols)
{
    throw std::length_error(QCoreApplication::translate("ExceptionText", "Matrix too large to allocate: %1 x %2")
                                .arg(rows)
                                .arg(cols)
                                .toStdString());
}

} // namespace

double NVRMatrixDouble::determinant() const
{
    requireSquare("determinant");
    if (isEmpty())
        return 1.0; // the empty product
    try {
        return Lapack::luDeterminant(factored(eigen()));
    } catch (const std::bad_alloc&) {
        outOfMemory(rows(), cols());
    }
}

// Only exact singularity is refused. diag(1, 1e-300) has no zero pivot and gets an inverse holding
// 1e300, so a result is no evidence of good conditioning.
NVRMatrixDouble NVRMatrixDouble::inverse() const
{
    requireSquare("inverse");
    if (isEmpty())
        return NVRMatrixDouble(0, 0);
    try {
        Eigen::MatrixXd inv;
        const Lapack::Inversion outcome = Lapack::invert(eigen(), &inv);
        if (outcome == Lapack::Inversion::Failed)
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "LU decomposition failed"));
        // Refused rather than answered with a matrix of Inf and NaN.
        if (outcome == Lapack::Inversion::Singular)
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Matrix is singular to working precision"));
        return NVRMatrixDouble(std::move(inv));
    } catch (const std::bad_alloc&) {
        outOfMemory(rows(), cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::solve(const NVRMatrixDouble& b) const
{
    requireSquare("solve");
    if (b.rows() != rows())
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Matrix dimensions incompatible for solve"));
    if (isEmpty())
        return NVRMatrixDouble(0, b.cols());
    try {
        const Lapack::Lu lu = factored(eigen());
        // finiteInput goes along because a non-finite pivot means singular only if the matrix
        // itself was finite.
        if (!Lapack::exactlySingular(lu, lu.finiteInput)) {
            // luSolve overwrites its right-hand side, so it works on a copy and b stays intact for
            // the QR fallback.
            Eigen::MatrixXd x = b.eigen();
            if (Lapack::luSolve(lu, &x))
                return NVRMatrixDouble(std::move(x));
        }
        // A rank-deficient system gets the basic solution of a pivoted QR.
        Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(eigen());
        // Basic means that unknowns outside the pivoted columns are zero. For [1 1; 1 1] x = [2;
        // 2] one unknown is 2 and the other 0, whereas leastSquares gives the minimum-norm (1, 1).
        return NVRMatrixDouble(Eigen::MatrixXd(qr.solve(b.eigen())));
    } catch (const std::bad_alloc&) {
        outOfMemory(cols(), b.cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::leastSquares(const NVRMatrixDouble& b) const
{
    if (b.rows() != rows())
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Matrix dimensions incompatible for least squares"));
    // No equations or no unknowns: the minimum-norm solution is zero.
    if (isEmpty() || b.isEmpty())
        return NVRMatrixDouble(cols(), b.cols());
    try {
        // Lapack::leastSquares has no finiteInput to report, so the matrix is checked here before
        // either path is chosen.
        if (!eigen().allFinite())
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed: matrix has NaN or Inf elements"));
        // Minimum-norm solution; singular values at rounding level count as zero.
        const double rcond = std::max(rows(), cols()) * kEps;
        // The answer has cols() x b.cols() elements, counted in double so that the product cannot
        // overflow an integer. A 1 x 2000 row with 1000 right-hand sides gives 2,000,000, above
        // the limit of 1,048,576, and takes the product path. Both paths share rcond and so drop
        // singular values by the same rule.
        if (rows() < cols() && double(cols()) * b.cols() >= kWideByProduct)
            return NVRMatrixDouble(wideMinimumNorm(eigen(), b.eigen(), rcond));
        Eigen::MatrixXd x;
        if (!Lapack::leastSquares(eigen(), b.eigen(), rcond, &x))
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed"));
        return NVRMatrixDouble(std::move(x));
    } catch (const std::bad_alloc&) {
        outOfMemory(cols(), b.cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::pseudoInverse() const
{
    if (isEmpty())
        return NVRMatrixDouble(cols(), rows());
    try {
        const Lapack::Svd svd = computeSvd(eigen(), Lapack::SvdVectors::Thin);
        // Singular values at or below tol are replaced by 0 instead of inverted, since inverting
        // noise would swamp the result. diag(2, 0) gives diag(0.5, 0), and an all-zero matrix
        // gives zeros because 0 > 0 is false.
        const double tol = std::max(rows(), cols()) * kEps * svd.sigma(0);
        Eigen::VectorXd inv(svd.sigma.size());
        for (Eigen::Index i = 0; i < svd.sigma.size(); ++i)
            inv(i) = svd.sigma(i) > tol ? 1.0 / svd.sigma(i) : 0.0;
        return NVRMatrixDouble(
            Eigen::MatrixXd(svd.v * inv.asDiagonal() * svd.u.transpose()));
    } catch (const std::bad_alloc&) {
        outOfMemory(cols(), rows());
    }
}

int NVRMatrixDouble::rank() const
{
    if (isEmpty())
        return 0;
    const Lapack::Svd svd = computeSvd(eigen(), Lapack::SvdVectors::None);
    // The cut is relative to the largest singular value, so scaling the matrix leaves the rank
    // alone. For diag(1, 1e-17) tol is about 4.4e-16 and the rank is 1.
    const double tol = std::max(rows(), cols()) * kEps * svd.sigma(0);
    int r = 0;
    for (Eigen::Index i = 0; i < svd.sigma.size(); ++i)
        r += svd.sigma(i) > tol ? 1 : 0;
    return r;
}

double NVRMatrixDouble::conditionNumber() const
{
    requireSquare("condition number");
    if (isEmpty())
        return 0.0; // the norm of [] times the norm of its inverse []
    const Lapack::Svd svd = computeSvd(eigen(), Lapack::SvdVectors::None);
    // The values are descending, so the last is the smallest. Testing it for zero first gives
    // infinity for an all-zero matrix too, where the quotient would be 0/0. A matrix singular only
    // up to rounding gets a large finite number.
    const double sigmaMin = svd.sigma(svd.sigma.size() - 1);
    if (sigmaMin == 0.0)
        return std::numeric_limits<double>::infinity();
    return svd.sigma(0) / sigmaMin;
}

namespace {

// The eigenvalues of a matrix holding NaN or Inf are not defined: refused by
// name, as numpy refuses them.
void requireFiniteForEig(const Eigen::MatrixXd& m)
{
    if (!m.allFinite())
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "matrix has NaN or Inf elements"));
}

// Whether m is symmetric to eig's tolerance (isApprox of its transpose at
// 1e-12). A pair of the first column and row further apart than the whole
// tolerance allows settles it before the norms over all of m are taken:
// their squares alone would pass it twice over.
bool symmetricForEig(const Eigen::MatrixXd& m)
{
    constexpr double kTolerance = 1e-12;
    // isApprox compares squared norms, so the tolerance is squared as well. With a squared norm of
    // 2 the bound is 2e-24, and one pair differing by 1e-11 gives 1e-22 and ends the test at once.
    // Passing the loop proves nothing, so the full comparison still has to follow.
    const double bound = kTolerance * kTolerance * m.squaredNorm();
    for (Eigen::Index i = 1; i < m.rows(); ++i) {
        const double d = m(i, 0) - m(0, i);
        if (d * d > bound)
            return false;
    }
    return m.isApprox(m.transpose(), kTolerance);
}

}  // namespace

// Returns vectors and a diagonal matrix of values, both as real parts only: [0 -1; 1 0], with
// eigenvalues i and -i, yields a zero diagonal. Callers that need the imaginary parts use
// eigenvaluesComplex or complexEigen. Symmetric input gets no separate treatment, so the values
// keep dgeev's order.
std::pair<NVRMatrixDouble, NVRMatrixDouble> NVRMatrixDouble::eigenvalues() const
{
    requireSquare("eig");
    requireFiniteForEig(eigen());
    if (isEmpty())
        return {NVRMatrixDouble(0, 0), NVRMatrixDouble(0, 0)};
    Eigen::VectorXcd values;
    Eigen::MatrixXcd vectors;
    if (!Lapack::generalEigen(eigen(), &values, &vectors))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
    NVRMatrixDouble v(Eigen::MatrixXd(vectors.real()));
    NVRMatrixDouble d(rows(), cols());
    Eigen::MatrixXd& dd = d.eigen();
    for (Eigen::Index j = 0; j < values.size(); ++j)
        dd(j, j) = values(j).real();
    return {std::move(v), std::move(d)};
}

std::vector<std::complex<double>> NVRMatrixDouble::eigenvaluesComplex() const
{
    requireSquare("eigenvaluesComplex");
    requireFiniteForEig(eigen());
    if (isEmpty())
        return {};
    Eigen::VectorXcd values;
    if (!Lapack::generalEigen(eigen(), &values, nullptr))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
    return std::vector<std::complex<double>>(values.data(), values.data() + values.size());
}

void NVRMatrixDouble::complexEigen(Eigen::VectorXcd* values, Eigen::MatrixXcd* vectors) const
{
    requireSquare("eig");
    requireFiniteForEig(eigen());
    if (isEmpty()) {
        values->resize(0);
        if (vectors)
            vectors->resize(0, 0);
        return;
    }
    // The symmetric routine guarantees real, ascending values and orthonormal vectors, while the
    // general one promises neither order nor orthogonality. It reads only the lower triangle, so
    // differences within the tolerance in the upper one are ignored.
    if (symmetricForEig(eigen())) {
        Eigen::VectorXd real;
        Eigen::MatrixXd basis;
        if (!Lapack::symmetricEigen(eigen(), &real, vectors ? &basis : nullptr))
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
        *values = real.cast<std::complex<double>>();
        if (vectors)
            *vectors = basis.cast<std::complex<double>>();
        return;
    }
    if (!Lapack::generalEigen(eigen(), values, vectors))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
}

void NVRMatrixDouble::complexEigen(Eigen::VectorXcd* values, Eigen::MatrixXd* vectorsRe,
                                   Eigen::MatrixXd* vectorsIm) const
{
    requireSquare("eig");
    requireFiniteForEig(eigen());
    // Emptied before any branch, because an empty imaginary part is how the caller learns that all
    // vectors are real. The empty and symmetric branches rely on this and do not touch it again.
    // Unlike the overload above, this one needs both vector pointers to be non-null.
    vectorsIm->resize(0, 0);
    if (isEmpty()) {
        values->resize(0);
        vectorsRe->resize(0, 0);
        return;
    }
    if (symmetricForEig(eigen())) {
        Eigen::VectorXd real;
        if (!Lapack::symmetricEigen(eigen(), &real, vectorsRe))
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
        *values = real.cast<std::complex<double>>();
        return;
    }
    if (!Lapack::generalEigen(eigen(), values, vectorsRe, vectorsIm))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
}

MatrixTripleResult NVRMatrixDouble::lu() const
{
    requireSquare("LU decomposition");
    MatrixTripleResult result;
    if (isEmpty()) {
        result.first = result.second = result.third = NVRMatrixDouble(0, 0);
        result.ok = true;
        return result;
    }
    try {
        Lapack::Lu lu = factored(eigen());
        result.third = NVRMatrixDouble(Lapack::luPermutation(lu));
        // L must be copied out before the next steps, which clear its elements and then move the
        // storage away.
        result.first = NVRMatrixDouble(unitLowerOf(lu.packed));
        // U takes the factor's own storage, its part below the diagonal cleared.
        clearBelowDiagonal(&lu.packed);
        result.second = NVRMatrixDouble(std::move(lu.packed));
        // Set last, so ok is true only once all three factors are in place.
        result.ok = true;
    } catch (const InterruptPoll::Stopped&) {
        throw;
    } catch (const std::exception&) {
        return MatrixTripleResult();
    }
    return result;
}

MatrixPairResult NVRMatrixDouble::qr() const
{
    MatrixPairResult result;
    if (isEmpty()) {
        // Q is the identity of the row space; R has the matrix's shape.
        result.first = NVRMatrixDouble(Eigen::MatrixXd(Eigen::MatrixXd::Identity(rows(), rows())));
        result.second = NVRMatrixDouble(rows(), cols());
        result.ok = true;
        return result;
    }
    try {
        Eigen::MatrixXd q;
        Eigen::MatrixXd r;
        // For a 5 x 3 matrix Q is 5 x 3 and R is 3 x 3. Only the empty case above returns a square
        // Q, so callers should take the shapes from the result.
        if (!Lapack::qr(eigen(), &q, &r))
            return MatrixPairResult();
        result.first = NVRMatrixDouble(std::move(q));
        result.second = NVRMatrixDouble(std::move(r));
        result.ok = true;
    } catch (const InterruptPoll::Stopped&) {
        throw;
    } catch (const std::exception&) {
        return MatrixPairResult();
    }
    return result;
}

MatrixTripleResult NVRMatrixDouble::svd() const
{
    MatrixTripleResult result;
    if (isEmpty()) {
        // No singular values: both bases are identities.
        result.first = NVRMatrixDouble(Eigen::MatrixXd(Eigen::MatrixXd::Identity(rows(), rows())));
        result.second = NVRMatrixDouble(rows(), cols());
        result.third = NVRMatrixDouble(Eigen::MatrixXd(Eigen::MatrixXd::Identity(cols(), cols())));
        result.ok = true;
        return result;
    }
    try {
        // A matrix with NaN or Inf makes computeSvd throw, which the general handler below turns
        // into a result without ok.
        Lapack::Svd svd = computeSvd(eigen(), Lapack::SvdVectors::Full);
        // With full bases U is m x m and V is n x n, so S must keep the matrix's own m x n shape
        // for U S V' to fit. Singular values 5 and 1 of a 2 x 3 matrix give S = [5 0 0; 0 1 0].
        Eigen::MatrixXd s = ZeroFill::matrix(rows(), cols());
        for (Eigen::Index i = 0; i < svd.sigma.size(); ++i)
            s(i, i) = svd.sigma(i);
        result.first = NVRMatrixDouble(std::move(svd.u));
        result.second = NVRMatrixDouble(std::move(s));
        result.third = NVRMatrixDouble(std::move(svd.v));
        result.ok = true;
    } catch (const InterruptPoll::Stopped&) {
        throw;
    } catch (const std::exception&) {
        return MatrixTripleResult();
    }
    return result;
}

CholeskyResult NVRMatrixDouble::cholesky() const
{
    requireSquare("Cholesky decomposition");
    CholeskyResult result;
    if (isEmpty()) {
        result.factor = NVRMatrixDouble(0, 0);
        result.ok = true;
        return result;
    }
    try {
        Eigen::MatrixXd lower;
        // A matrix that is not positive definite is an ordinary outcome here, reported through ok
        // rather than thrown. Only the lower triangle is read, so success does not show that the
        // matrix was symmetric.
        if (!Lapack::cholesky(eigen(), &lower))
            return CholeskyResult();
        result.factor = NVRMatrixDouble(std::move(lower));
        result.ok = true;
    } catch (const InterruptPoll::Stopped&) {
        throw;
    } catch (const std::exception&) {
        return CholeskyResult();
    }
    return result;
}
