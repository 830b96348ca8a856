#include "core/NVRMatrixDouble.h"

#include "core/AbandonableCall.h"
#include "core/ParallelElements.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace {

enum CompareOp { Less, LessEqual, Greater, GreaterEqual };

// Elements from which a transpose goes tile by tile over the cores.
constexpr long long kTiledTransposeFrom = 1 << 16;
// A tile's side: two tiles (the one read, the one written) stay in cache.
constexpr Eigen::Index kTransposeTile = 32;

// out = in' for in of rows x cols, a tile at a time: walking whole columns
// on one side steps a column's length at a time on the other, a cache miss
// for every element. Tiles are taken in order along the source's columns,
// so each thread writes on along the same output columns; Ctrl+C is polled
// between blocks of tiles (throws InterruptPoll::Stopped).
void transposeTiles(const double* in, Eigen::Index rows, Eigen::Index cols, double* out)
{
    const long long across = (cols + kTransposeTile - 1) / kTransposeTile;
    const long long tiles = across * ((rows + kTransposeTile - 1) / kTransposeTile);
    ParallelElements::run(tiles, 64, 256, [&](long long from, long long to) {
        for (long long t = from; t < to; ++t) {
            const Eigen::Index ib = Eigen::Index(t / across) * kTransposeTile;
            const Eigen::Index jb = Eigen::Index(t % across) * kTransposeTile;
            const Eigen::Index ie = std::min(ib + kTransposeTile, rows);
            const Eigen::Index je = std::min(jb + kTransposeTile, cols);
            for (Eigen::Index i = ib; i < ie; ++i)
                for (Eigen::Index j = jb; j < je; ++j)
                    out[j + i * cols] = in[i + j * rows];
        }
    });
}

// out = a * b for an out of the product's size. Where Eigen hands the
// product to dgemm it first zeroes out in a pass of its own and has dgemm
// add to it (beta 1); dgemm with beta 0, as numpy calls it, zeroes over its
// threads as it goes. OpenBLAS adds to a zeroed result either way: the same
// sums, the same bits. Eigen's own loops (small products) and dgemv
// (a vector result) stay Eigen's.
void productInto(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b, Eigen::MatrixXd* out)
{
    if (a.rows() <= 1 || b.cols() <= 1 || b.rows() + a.rows() + b.cols() < EIGEN_GEMM_TO_COEFFBASED_THRESHOLD) {
        out->noalias() = a * b;
        return;
    }
    const int m = int(a.rows());
    const int n = int(b.cols());
    const int k = int(a.cols());
    const char plain = 'N';
    const double one = 1.0;
    const double zero = 0.0;
    dgemm_(&plain, &plain, &m, &n, &k, &one, a.data(), &m, b.data(), &k, &zero, out->data(), &m);
}

// The product in one dgemm, as numpy's: BLAS splits it over its threads
// best whole. A long one runs where Ctrl+C can leave it (AbandonableCall),
// on its own shares of both factors and of the result.
Eigen::MatrixXd multiply(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    const double work = double(a.rows()) * double(a.cols()) * double(b.cols());
    if (!AbandonableCall::runsApart(work)) {
        Eigen::MatrixXd product(a.rows(), b.cols());
        productInto(a.eigen(), b.eigen(), &product);
        return product;
    }
    const auto product = std::make_shared<Eigen::MatrixXd>(a.rows(), b.cols());
    AbandonableCall::run(work, [product, a, b] { productInto(a.eigen(), b.eigen(), product.get()); });
    return std::move(*product);
}

// Refusals as whole sentences, one per operation, so that each has its
// wording in the ExceptionText translation context.
struct Refusal {
    const char* operation;
    const char* text;
};

const Refusal kNotSquare[] = {
    {"Cholesky decomposition", QT_TRANSLATE_NOOP("ExceptionText", "Matrix must be square for Cholesky decomposition")},
    {"LU decomposition", QT_TRANSLATE_NOOP("ExceptionText", "Matrix must be square for LU decomposition")},
    {"condition number", QT_TRANSLATE_NOOP("ExceptionText", "Matrix must be square for condition number")},
    {"determinant", QT_TRANSLATE_NOOP("ExceptionText", "Matrix must be square for determinant")},
    {"eig", QT_TRANSLATE_NOOP("ExceptionText", "Matrix must be square for eig")},
    {"eigenvaluesComplex", QT_TRANSLATE_NOOP("ExceptionText", "Matrix must be square for eigenvaluesComplex")},
    {"inverse", QT_TRANSLATE_NOOP("ExceptionText", "Matrix must be square for inverse")},
    {"matrix power", QT_TRANSLATE_NOOP("ExceptionText", "Matrix must be square for matrix power")},
    {"solve", QT_TRANSLATE_NOOP("ExceptionText", "Matrix must be square for solve")},
    {"trace", QT_TRANSLATE_NOOP("ExceptionText", "Matrix must be square for trace")},
};

const Refusal kSizeMismatch[] = {
    {"addition", QT_TRANSLATE_NOOP("ExceptionText", "Matrix dimensions incompatible for addition")},
    {"subtraction", QT_TRANSLATE_NOOP("ExceptionText", "Matrix dimensions incompatible for subtraction")},
};

// The sentence of `operation` from `table`, or `prefix` and the operation's
// name for an operation the table does not list.
template <std::size_t N>
std::string refusal(const Refusal (&table)[N], const char* prefix, const char* operation)
{
    for (const Refusal& r : table)
        if (std::strcmp(r.operation, operation) == 0)
            return r.text;
    return std::string(prefix) + operation;
}

void requireSameSize(const NVRMatrixDouble& a, const NVRMatrixDouble& b, const char* what)
{
    if (a.rows() != b.rows() || a.cols() != b.cols())
        throw std::invalid_argument(refusal(kSizeMismatch, "Matrix dimensions incompatible for ", what));
}

[[noreturn]] void outOfMemory(long long rows, long long cols)
{
    throw std::length_error(QCoreApplication::translate("ExceptionText", "Matrix too large to allocate: %1 x %2")
                                .arg(rows)
                                .arg(cols)
                                .toStdString());
}

} // namespace

void NVRMatrixDouble::requireSquare(const char* name) const
{
    if (!isSquare())
        throw std::invalid_argument(refusal(kNotSquare, "Matrix must be square for ", name));
}

// For an operation that has no answer for an empty matrix (the kernels
// here all have one).
void NVRMatrixDouble::requireNonEmpty(const char* name) const
{
    if (isEmpty())
        throw std::invalid_argument(std::string("Matrix cannot be empty for ") + name);
}

NVRMatrixDouble NVRMatrixDouble::operator+(const NVRMatrixDouble& other) const
{
    requireSameSize(*this, other, "addition");
    try {
        return NVRMatrixDouble(Eigen::MatrixXd(eigen() + other.eigen()));
    } catch (const std::bad_alloc&) {
        outOfMemory(rows(), cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::operator-(const NVRMatrixDouble& other) const
{
    requireSameSize(*this, other, "subtraction");
    try {
        return NVRMatrixDouble(Eigen::MatrixXd(eigen() - other.eigen()));
    } catch (const std::bad_alloc&) {
        outOfMemory(rows(), cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::operator*(const NVRMatrixDouble& other) const
{
    if (cols() != other.rows())
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Matrix dimensions incompatible for multiplication"));
    ensureAllocatable(rows(), other.cols());
    try {
        if (cols() == 0)
            return NVRMatrixDouble(Eigen::MatrixXd(Eigen::MatrixXd::Zero(rows(), other.cols())));
        return NVRMatrixDouble(multiply(*this, other));
    } catch (const std::bad_alloc&) {
        outOfMemory(rows(), other.cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::operator*(double scalar) const
{
    try {
        return NVRMatrixDouble(Eigen::MatrixXd(eigen() * scalar));
    } catch (const std::bad_alloc&) {
        outOfMemory(rows(), cols());
    }
}

bool NVRMatrixDouble::operator==(const NVRMatrixDouble& other) const
{
    if (rows() != other.rows() || cols() != other.cols())
        return false;
    if (shape() != other.shape())
        return false;
    return eigen().isApprox(other.eigen(), 1e-12);
}

NVRMatrixDouble NVRMatrixDouble::compareWith(double x, int op) const
{
    NVRMatrixDouble result(rows(), cols());
    const double* src = eigen().data();
    double* dst = result.eigen().data();
    const Eigen::Index n = eigen().size();
    for (Eigen::Index k = 0; k < n; ++k) {
        const double v = src[k];
        bool hit = false; // NaN compares false everywhere
        switch (op) {
        case Less: hit = v < x; break;
        case LessEqual: hit = v <= x; break;
        case Greater: hit = v > x; break;
        default: hit = v >= x; break;
        }
        dst[k] = hit ? 1.0 : 0.0;
    }
    return result;
}

NVRMatrixDouble NVRMatrixDouble::lessThan(double x) const { return compareWith(x, Less); }
NVRMatrixDouble NVRMatrixDouble::lessEqual(double x) const { return compareWith(x, LessEqual); }
NVRMatrixDouble NVRMatrixDouble::greaterThan(double x) const { return compareWith(x, Greater); }
NVRMatrixDouble NVRMatrixDouble::greaterEqual(double x) const
{
    return compareWith(x, GreaterEqual);
}

NVRMatrixDouble NVRMatrixDouble::transpose() const
{
    try {
        const long long count = static_cast<long long>(rows()) * cols();
        if (count < kTiledTransposeFrom)
            return NVRMatrixDouble(Eigen::MatrixXd(eigen().transpose()));
        Eigen::MatrixXd out(cols(), rows());
        // A row or a column holds its elements in the same order either way.
        if (rows() == 1 || cols() == 1) {
            const double* in = eigen().data();
            ParallelElements::run(count, 1 << 20, 1 << 18, [&](long long begin, long long end) {
                std::copy(in + begin, in + end, out.data() + begin);
            });
        } else {
            transposeTiles(eigen().data(), rows(), cols(), out.data());
        }
        return NVRMatrixDouble(std::move(out));
    } catch (const std::bad_alloc&) {
        outOfMemory(cols(), rows());
    }
}

double NVRMatrixDouble::trace() const
{
    requireSquare("trace");
    return isEmpty() ? 0.0 : eigen().trace();
}

bool NVRMatrixDouble::isSingular(double tol) const
{
    if (!isSquare())
        return true;
    return std::abs(determinant()) < tol;
}

bool NVRMatrixDouble::isPositiveDefinite() const
{
    if (!isSquare())
        return false;
    if (isEmpty())
        return true;
    // One factorisation of seconds for a large matrix: run where Ctrl+C
    // can leave it, on its own share of the matrix.
    const double n = double(rows());
    return AbandonableCall::value(n * n * n / 3.0, [](const NVRMatrixDouble& m) {
        return Eigen::LLT<Eigen::MatrixXd>(m.eigen()).info() == Eigen::Success;
    }, *this);
}

double NVRMatrixDouble::norm() const
{
    return isEmpty() ? 0.0 : eigen().norm();
}

double NVRMatrixDouble::lpNorm1() const
{
    return isEmpty() ? 0.0 : eigen().cwiseAbs().sum();
}

double NVRMatrixDouble::lpNormInf() const
{
    return isEmpty() ? 0.0 : eigen().cwiseAbs().maxCoeff();
}
