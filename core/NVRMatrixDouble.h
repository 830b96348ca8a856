#pragma once

#include <Eigen/Dense>
#include <QMetaType>

#include "core/SharedMatrix.h"

#include <complex>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

struct MatrixPairResult;
struct MatrixTripleResult;
struct CholeskyResult;

// Dense column-major double matrix with an optional N-d view of its shape.
// Copies share their elements until one of them is written: every writing
// access (non-const operator() and eigen()) first gives a shared matrix its
// own elements, so no reference or pointer from a writing access may be kept
// across a copy of the matrix. Reading through a const matrix never copies.
// Preconditions throw standard exceptions with fixed English texts; callers
// at built-in and command boundaries catch std::exception.
// A logical matrix (comparison and logical results, masks) is the same
// matrix of 0/1 elements marked logical; the mark travels with copies and
// any writing access drops it, so arithmetic results are double unless a
// kernel marks them after its last write. An int32 value is marked the same
// way: whole numbers within the int32 range, the mark dropped by any write.
class NVRMatrixDouble {
public:
    NVRMatrixDouble();
    NVRMatrixDouble(int rows, int cols);
    NVRMatrixDouble(int rows, int cols, double value);
    explicit NVRMatrixDouble(const std::vector<std::vector<double>>& rowsData);
    // Literal rows, NVRMatrixDouble({{1, 2}, {3, 4}}); same rules as above.
    NVRMatrixDouble(std::initializer_list<std::initializer_list<double>> rowsData);
    explicit NVRMatrixDouble(const Eigen::MatrixXd& m);
    explicit NVRMatrixDouble(Eigen::MatrixXd&& m);

    NVRMatrixDouble(const NVRMatrixDouble& other);
    NVRMatrixDouble(NVRMatrixDouble&& other) noexcept;
    NVRMatrixDouble& operator=(const NVRMatrixDouble& other);
    NVRMatrixDouble& operator=(NVRMatrixDouble&& other) noexcept;
    ~NVRMatrixDouble() = default;

    static NVRMatrixDouble zeros(int rows, int cols);
    static NVRMatrixDouble ones(int rows, int cols);
    static NVRMatrixDouble identity(int n);
    // Uniform in [low, high) from the process-wide generator.
    static NVRMatrixDouble random(int rows, int cols, double low, double high);
    // Standard normal values (mean 0, deviation 1) from the same generator.
    static NVRMatrixDouble randn(int rows, int cols);
    static NVRMatrixDouble diag(const std::vector<double>& v);

    // The one generator behind random/randn and the random built-ins. It is
    // seeded once from std::random_device; tests fix it with setRandomSeed.
    static std::mt19937& randomEngine();
    static void setRandomSeed(std::uint32_t seed);

    // Refuses sizes that cannot be held in memory, before anything is
    // allocated (std::length_error with a readable text).
    static void ensureAllocatable(long long rows, long long cols);
    // Most elements a range (a:b, a:s:b) may hold; a result travels through
    // several copies on its way to the workspace, so ranges stay far below
    // what memory could hold.
    static constexpr double kMaxRangeElements = 1e7;

    int rows() const { return static_cast<int>(matrix().rows()); }
    int cols() const { return static_cast<int>(matrix().cols()); }
    long long numel() const;
    int ndims() const;
    const std::vector<int>& shape() const;
    bool isNDArray() const { return m_isND; }
    bool isLogical() const { return m_logical; }
    // Marks the elements as logical (they are expected to be 0 or 1).
    void setLogical(bool logical) { m_logical = logical; }
    bool isInt32() const { return m_int32; }
    // Marks the elements as int32 (whole numbers within the int32 range).
    void setInt32(bool int32) { m_int32 = int32; }
    void setShape(const std::vector<int>& dims);
    void resetShape();

    double& operator()(int row, int col) { return writable()(row, col); }
    double operator()(int row, int col) const { return matrix()(row, col); }
    double at(int row, int col) const;

    NVRMatrixDouble indexLinear(const std::vector<int>& indices) const;
    NVRMatrixDouble indexRowsCols(const std::vector<int>& rowIndices,
                                  const std::vector<int>& colIndices) const;
    NVRMatrixDouble indexLogical(const NVRMatrixDouble& mask) const;

    std::string toString() const;
    // All elements in column-major order (column 0 top to bottom, then column 1, ...).
    std::vector<double> toStdVector() const;
    // All elements row by row, for writers that need row-major data.
    std::vector<double> toStdVectorRowMajor() const;

    Eigen::MatrixXd& eigen() { return writable(); }
    const Eigen::MatrixXd& eigen() const { return matrix(); }
    // True when both hold the very same elements (a copy not written since).
    bool sharesElementsWith(const NVRMatrixDouble& other) const;
    // True when no copy shares the elements: a writing access writes them in place.
    bool ownsElements() const { return m_data && m_data.useCount() == 1; }
    // Elements the block holds (ElementCapacity): at least numel().
    long long capacity() const;
    // Grows an unshared matrix to rows x cols within its block's spare
    // room, its elements keeping their linear positions and the new ones
    // zeros; the result is a plain double matrix, as a grown copy would be.
    // A smaller size gives the last elements back to the room. False
    // (nothing changed) when shared or without the room.
    bool extendInPlace(int rows, int cols);
    // As extendInPlace, the block first enlarged to room for `capacity`
    // elements where it lacks it (the elements are not copied when the
    // allocator can move the block's pages). False (nothing changed) when
    // shared or when the block cannot be enlarged.
    bool regrowInPlace(int rows, int cols, long long capacity);
    // Sets the extents within the block's room and leaves every element as
    // it is: for a writer that has set the new elements itself. False
    // (nothing changed) when shared or without the room.
    bool setExtent(int rows, int cols);

    // Arithmetic and comparisons (NVRMatrixDoubleAlgebra.cpp).
    NVRMatrixDouble operator+(const NVRMatrixDouble& other) const;
    NVRMatrixDouble operator-(const NVRMatrixDouble& other) const;
    NVRMatrixDouble operator*(const NVRMatrixDouble& other) const;
    NVRMatrixDouble operator*(double scalar) const;
    bool operator==(const NVRMatrixDouble& other) const;
    bool operator!=(const NVRMatrixDouble& other) const { return !(*this == other); }

    NVRMatrixDouble lessThan(double x) const;
    NVRMatrixDouble lessEqual(double x) const;
    NVRMatrixDouble greaterThan(double x) const;
    NVRMatrixDouble greaterEqual(double x) const;

    NVRMatrixDouble transpose() const;
    double trace() const;
    bool isSquare() const { return rows() == cols(); }
    bool isEmpty() const { return matrix().size() == 0; }
    bool isSingular(double tol) const;
    bool isPositiveDefinite() const;
    double norm() const;
    double lpNorm1() const;
    double lpNormInf() const;

    // Linear algebra (NVRMatrixDoubleLinalg.cpp).
    double determinant() const;
    NVRMatrixDouble inverse() const;
    NVRMatrixDouble solve(const NVRMatrixDouble& b) const;
    NVRMatrixDouble leastSquares(const NVRMatrixDouble& b) const;
    NVRMatrixDouble pseudoInverse() const;
    int rank() const;
    double conditionNumber() const;
    std::pair<NVRMatrixDouble, NVRMatrixDouble> eigenvalues() const;
    std::vector<std::complex<double>> eigenvaluesComplex() const;
    // Eigenvalues and eigenvectors in full; a symmetric matrix goes through
    // the symmetric solver (real values in ascending order).
    void complexEigen(Eigen::VectorXcd* values, Eigen::MatrixXcd* vectors) const;
    // The same with the vectors as real and imaginary parts (the latter
    // left empty when every vector is real), without a complex copy.
    void complexEigen(Eigen::VectorXcd* values, Eigen::MatrixXd* vectorsRe, Eigen::MatrixXd* vectorsIm) const;
    MatrixTripleResult lu() const;
    MatrixPairResult qr() const;
    MatrixTripleResult svd() const;
    CholeskyResult cholesky() const;

    // Matrix functions with complex results (NVRMatrixDoubleFunctions.cpp);
    // square matrices only, an empty matrix gives an empty result.
    // A^p for a real p through the Schur form; s^A as expm(log(s) A).
    Eigen::MatrixXcd complexPower(double p) const;
    Eigen::MatrixXcd complexScalarPower(double s) const;

private:
    void requireSquare(const char* name) const;
    void requireNonEmpty(const char* name) const;
    NVRMatrixDouble compareWith(double x, int op) const;

    const Eigen::MatrixXd& matrix() const { return m_data ? *m_data : s_empty; }
    Eigen::MatrixXd& writable()
    {
        if (!m_data || m_data.useCount() != 1)
            detach();
        m_logical = false;
        m_int32 = false;
        return *m_data;
    }
    void detach();

    static inline const Eigen::MatrixXd s_empty{};
    // Null stands for the empty 0x0 matrix.
    SharedMatrix m_data;
    // The N-d shape; for a 2-d matrix made from rows x cols when first
    // asked, so that making and copying one allocates no shape. One pointer
    // wide, so that the whole value fits in a QVariant without a block.
    mutable std::unique_ptr<std::vector<int>> m_shape;
    bool m_isND = false;
    bool m_logical = false;
    bool m_int32 = false;
};

struct MatrixPairResult {
    NVRMatrixDouble first;
    NVRMatrixDouble second;
    bool ok = false;
};

struct MatrixTripleResult {
    NVRMatrixDouble first;
    NVRMatrixDouble second;
    NVRMatrixDouble third;
    bool ok = false;
};

struct CholeskyResult {
    NVRMatrixDouble factor;
    bool ok = false;
};

// Its members are a pointer, a unique_ptr and flags: safe to move as bytes.
Q_DECLARE_TYPEINFO(NVRMatrixDouble, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(NVRMatrixDouble)

// The cached meta type id of "NVRMatrixDouble".
int nvrMatrixDoubleTypeId();
