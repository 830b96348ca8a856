#include "core/NVRMatrixDouble.h"

#include <QtGlobal>

#include <new>
#include <stdexcept>
#include <string>

namespace {

enum CompareOp { Less, LessEqual, Greater, GreaterEqual };

void requireSameSize(const NVRMatrixDouble& a, const NVRMatrixDouble& b, const char* what)
{
    if (a.rows() != b.rows() || a.cols() != b.cols())
        throw std::invalid_argument(std::string("NVRMatrixDouble dimensions incompatible for ")
                                    + what);
}

[[noreturn]] void outOfMemory(long long rows, long long cols)
{
    throw std::length_error("NVRMatrixDouble too large to allocate: " + std::to_string(rows)
                            + " x " + std::to_string(cols));
}

} // namespace

void NVRMatrixDouble::requireSquare(const char* name) const
{
    if (!isSquare())
        throw std::invalid_argument(std::string("NVRMatrixDouble must be square for ") + name);
}

void NVRMatrixDouble::requireNonEmpty(const char* name) const
{
    if (isEmpty())
        throw std::invalid_argument(std::string("NVRMatrixDouble cannot be empty for ") + name);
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
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "NVRMatrixDouble dimensions incompatible for multiplication"));
    ensureAllocatable(rows(), other.cols());
    try {
        Eigen::MatrixXd product(rows(), other.cols());
        if (cols() == 0)
            product.setZero();
        else
            product.noalias() = eigen() * other.eigen();
        return NVRMatrixDouble(std::move(product));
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
        return NVRMatrixDouble(Eigen::MatrixXd(eigen().transpose()));
    } catch (const std::bad_alloc&) {
        outOfMemory(cols(), rows());
    }
}

double NVRMatrixDouble::trace() const
{
    requireSquare("trace");
    requireNonEmpty("trace");
    return eigen().trace();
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
    Eigen::LLT<Eigen::MatrixXd> llt(eigen());
    return llt.info() == Eigen::Success;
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
