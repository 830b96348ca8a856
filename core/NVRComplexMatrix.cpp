/*
 * Holds a complex matrix as two real matrices and does indexing, transposing and comparison by
 * running the same operation on both parts, which keeps their sizes equal. At the edges,
 * toComplexMatrix widens a QVariant to this form and complexValue narrows a result back, so a
 * computation can run wholly in complex numbers and still hand out a real value when the imaginary
 * part vanished.
 */
#include "core/NVRComplexMatrix.h"

#include <stdexcept>

int nvrComplexMatrixTypeId()
{
    static const int id = qRegisterMetaType<NVRComplexMatrix>("NVRComplexMatrix");
    return id;
}

namespace {
// Registered before main so a QVariant read by name always finds it.
[[maybe_unused]] const int kRegisterComplexMatrixType = nvrComplexMatrixTypeId();
}  // namespace

NVRComplexMatrix::NVRComplexMatrix(const NVRMatrixDouble& real)
    : m_real(real), m_imag(NVRMatrixDouble::zeros(real.rows(), real.cols()))
{
}

NVRComplexMatrix::NVRComplexMatrix(const NVRMatrixDouble& real, const NVRMatrixDouble& imag)
    : m_real(real), m_imag(imag)
{
    // QT_TRANSLATE_NOOP only marks the text for translation; what() carries it untranslated.
    if (real.rows() != imag.rows() || real.cols() != imag.cols())
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Real and imaginary parts must have the same size"));
}

NVRComplexMatrix::NVRComplexMatrix(const Eigen::MatrixXcd& values)
    : m_real(Eigen::MatrixXd(values.real())), m_imag(Eigen::MatrixXd(values.imag()))
{
}

NVRComplexMatrix::Complex NVRComplexMatrix::at(int row, int col) const
{
    return Complex(std::as_const(m_real)(row, col), std::as_const(m_imag)(row, col));
}

NVRComplexMatrix::Complex NVRComplexMatrix::linear(long long k) const
{
    // Reads the raw column-major storage without a range check, so k must lie in 0 to numel() - 1.
    // In a 2 x 3 matrix k = 3 is row 1, column 1, counted from 0.
    return Complex(std::as_const(m_real).eigen().data()[k], std::as_const(m_imag).eigen().data()[k]);
}

void NVRComplexMatrix::set(int row, int col, const Complex& z)
{
    m_real(row, col) = z.real();
    m_imag(row, col) = z.imag();
}

Eigen::MatrixXcd NVRComplexMatrix::toEigen() const
{
    Eigen::MatrixXcd c(rows(), cols());
    c.real() = std::as_const(m_real).eigen();
    c.imag() = std::as_const(m_imag).eigen();
    return c;
}

bool NVRComplexMatrix::hasImaginaryPart() const
{
    // The comparison is exact: 1e-300 counts as an imaginary part, -0.0 does not. An empty matrix
    // has none, since all() over no elements is true.
    const Eigen::MatrixXd& im = std::as_const(m_imag).eigen();
    // NaN counts: NaN imaginary parts are not zero.
    return !(im.array() == 0.0).all();
}

NVRComplexMatrix NVRComplexMatrix::indexLinear(const std::vector<int>& indices) const
{
    return NVRComplexMatrix(m_real.indexLinear(indices), m_imag.indexLinear(indices));
}

NVRComplexMatrix NVRComplexMatrix::indexRowsCols(const std::vector<int>& rowIndices,
                                                 const std::vector<int>& colIndices) const
{
    return NVRComplexMatrix(m_real.indexRowsCols(rowIndices, colIndices), m_imag.indexRowsCols(rowIndices, colIndices));
}

NVRComplexMatrix NVRComplexMatrix::indexLogical(const NVRMatrixDouble& mask) const
{
    return NVRComplexMatrix(m_real.indexLogical(mask), m_imag.indexLogical(mask));
}

NVRComplexMatrix NVRComplexMatrix::transpose(bool conjugate) const
{
    NVRMatrixDouble im = m_imag.transpose();
    // Only the local transposed copy is negated. A zero turns into -0.0, which still compares
    // equal to zero.
    if (conjugate)
        im.eigen() = -im.eigen();
    return NVRComplexMatrix(m_real.transpose(), im);
}

bool NVRComplexMatrix::operator==(const NVRComplexMatrix& other) const
{
    return m_real == other.m_real && m_imag == other.m_imag;
}

QVariant complexValue(const NVRComplexMatrix& m, bool scalarForm)
{
    // With 3+0i, scalarForm gives the double 3, otherwise a 1 x 1 real matrix.
    if (!m.hasImaginaryPart()) {
        if (scalarForm && m.rows() == 1 && m.cols() == 1)
            return QVariant(std::as_const(m.real())(0, 0));
        return QVariant::fromValue(m.real());
    }
    // One element with an imaginary part becomes an NVRComplex whatever scalarForm says.
    if (m.rows() == 1 && m.cols() == 1) {
        const NVRComplexMatrix::Complex z = m.at(0, 0);
        return QVariant::fromValue(NVRComplex{z.real(), z.imag()});
    }
    return QVariant::fromValue(m);
}

QVariant complexValue(const Eigen::MatrixXcd& m, bool scalarForm)
{
    return complexValue(NVRComplexMatrix(m), scalarForm);
}

bool isComplexMatrix(const QVariant& v)
{
    return v.metaType().id() == nvrComplexMatrixTypeId();
}

bool toComplexMatrix(const QVariant& v, NVRComplexMatrix* out)
{
    // The id decides which type constData() may be cast to. On false, *out is left as it was.
    const int id = v.metaType().id();
    if (id == nvrComplexMatrixTypeId()) {
        *out = *static_cast<const NVRComplexMatrix*>(v.constData());
        return true;
    }
    if (id == nvrComplexTypeId()) {
        const NVRComplex z = v.value<NVRComplex>();
        *out = NVRComplexMatrix(NVRMatrixDouble(1, 1, z.real), NVRMatrixDouble(1, 1, z.imag));
        return true;
    }
    if (id == nvrMatrixDoubleTypeId()) {
        *out = NVRComplexMatrix(*static_cast<const NVRMatrixDouble*>(v.constData()));
        return true;
    }
    // A true logical becomes 1+0i; a LongLong beyond 2^53 may be rounded on its way to double.
    if (id == QMetaType::Double || id == QMetaType::Bool || id == QMetaType::Int || id == QMetaType::LongLong) {
        *out = NVRComplexMatrix(NVRMatrixDouble(1, 1, v.toDouble()));
        return true;
    }
    return false;
}
