#pragma once

#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"

#include <QMetaType>
#include <QVariant>

#include <complex>
#include <vector>

// A matrix of complex values: the real and imaginary parts are two real
// matrices of one size, each shared between copies until written, like the
// elements of NVRMatrixDouble. It travels in a QVariant beside the real
// matrix; code that does not know it sees an unknown value and refuses it,
// so an imaginary part is never dropped by accident.
class NVRComplexMatrix {
public:
    using Complex = std::complex<double>;

    NVRComplexMatrix() = default;
    // Zero imaginary parts.
    explicit NVRComplexMatrix(const NVRMatrixDouble& real);
    // Parts of one size (std::invalid_argument otherwise).
    NVRComplexMatrix(const NVRMatrixDouble& real, const NVRMatrixDouble& imag);
    explicit NVRComplexMatrix(const Eigen::MatrixXcd& values);

    int rows() const { return m_real.rows(); }
    int cols() const { return m_real.cols(); }
    long long numel() const { return static_cast<long long>(rows()) * cols(); }
    bool isEmpty() const { return numel() == 0; }

    const NVRMatrixDouble& real() const { return m_real; }
    const NVRMatrixDouble& imag() const { return m_imag; }
    NVRMatrixDouble& real() { return m_real; }
    NVRMatrixDouble& imag() { return m_imag; }
    Complex at(int row, int col) const;
    // Element k in column-major order.
    Complex linear(long long k) const;
    void set(int row, int col, const Complex& z);
    Eigen::MatrixXcd toEigen() const;
    bool hasImaginaryPart() const;

    NVRComplexMatrix indexLinear(const std::vector<int>& indices) const;
    NVRComplexMatrix indexRowsCols(const std::vector<int>& rowIndices, const std::vector<int>& colIndices) const;
    NVRComplexMatrix indexLogical(const NVRMatrixDouble& mask) const;
    // Plain transpose (.'); with conjugate the conjugate transpose (').
    NVRComplexMatrix transpose(bool conjugate) const;

    bool operator==(const NVRComplexMatrix& other) const;

private:
    NVRMatrixDouble m_real;
    NVRMatrixDouble m_imag;
};

Q_DECLARE_METATYPE(NVRComplexMatrix)

// The cached meta type id of "NVRComplexMatrix".
int nvrComplexMatrixTypeId();

// The value a complex result stands for, in the narrowest form the value
// model has: a complex matrix while any imaginary part is not zero (one
// element: a complex scalar), otherwise the real matrix. A 1 x 1 real
// result stays a matrix unless scalarForm is set, which makes it a double.
QVariant complexValue(const NVRComplexMatrix& m, bool scalarForm = true);
QVariant complexValue(const Eigen::MatrixXcd& m, bool scalarForm = true);

// The complex matrix a value holds: a complex matrix, a complex scalar, a
// real matrix, a number or a logical. False for any other value.
bool toComplexMatrix(const QVariant& v, NVRComplexMatrix* out);
bool isComplexMatrix(const QVariant& v);
