#include "core/NVRMatrixDouble.h"

#include "core/ElementCapacity.h"

#include "base/LargeBlockCache.h"
#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"
#include "core/UniformFill.h"
#include "core/ValueFill.h"
#include "core/ZeroFill.h"

#include <QCoreApplication>

#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>

namespace {

const char* const kNegativeSize = QT_TRANSLATE_NOOP("ExceptionText", "Matrix dimensions must be non-negative");

void requireNonNegative(long long rows, long long cols)
{
    if (rows < 0 || cols < 0)
        throw std::invalid_argument(kNegativeSize);
}

// Most doubles one matrix may hold: three quarters of the physical memory,
// so a mistyped size is refused instead of paging the machine to death.
long long maxElements()
{
    static const long long limit = [] {
        const long pages = sysconf(_SC_PHYS_PAGES);
        const long pageSize = sysconf(_SC_PAGE_SIZE);
        long long bytes = (pages > 0 && pageSize > 0)
                              ? static_cast<long long>(pages) * pageSize / 4 * 3
                              : (8LL << 30);
        return bytes / static_cast<long long>(sizeof(double));
    }();
    return limit;
}

// Blocks from this size on are checked against the memory the system can
// still give; smaller ones are not worth reading /proc/meminfo for.
constexpr long long kAskSystemFrom = 64LL << 20;
// A value is alive in several copies at once on its way from a kernel to
// the workspace (result records, the stored value and its QVariant twin);
// all of them must fit.
constexpr long long kCopiesOnTheRoad = 8;

// MemAvailable of /proc/meminfo in bytes; -1 when it cannot be read.
long long availableBytes()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kib = 0;
    std::string unit;
    while (meminfo >> key >> kib >> unit) {
        if (key == "MemAvailable:")
            return kib * 1024;
    }
    return -1;
}

// Worded when thrown: the text holds values, so it has no catalogue key.
std::string tooLargeText(long long rows, long long cols)
{
    return QCoreApplication::translate("ExceptionText", "Matrix too large to allocate: %1 x %2")
        .arg(rows)
        .arg(cols)
        .toStdString();
}

// Elements from which a constant matrix is filled over the cores.
constexpr long long kFillInParallelFrom = 1 << 20;

Eigen::MatrixXd allocated(long long rows, long long cols, double value)
{
    requireNonNegative(rows, cols);
    NVRMatrixDouble::ensureAllocatable(rows, cols);
    // +0.0 only: -0.0 has its sign bit set.
    const bool zeros = value == 0.0 && !std::signbit(value);
    Eigen::MatrixXd m;
    try {
        if (zeros)
            m = ZeroFill::unwritten(rows, cols);
        else
            m.resize(rows, cols);
    } catch (const std::bad_alloc&) {
        throw std::length_error(tooLargeText(rows, cols));
    }
    double* data = m.data();
    if (zeros) {
        ZeroFill::zero(data, m.size());
        return m;
    }
    // A large matrix is filled over the cores; the fill is short, so Ctrl+C
    // does not cut it (the statement stops once it returns).
    const bool stream = m.size() >= ValueFill::kStreamFrom;
    ParallelElements::runWhole(m.size(), kFillInParallelFrom, 1 << 16, [&](long long begin, long long end) {
        ValueFill::write(data, begin, end, value, stream);
    });
    return m;
}

// Elements left unset, for a matrix that is written in full at once.
Eigen::MatrixXd unfilled(long long rows, long long cols)
{
    requireNonNegative(rows, cols);
    NVRMatrixDouble::ensureAllocatable(rows, cols);
    try {
        return Eigen::MatrixXd(rows, cols);
    } catch (const std::bad_alloc&) {
        throw std::length_error(tooLargeText(rows, cols));
    }
}

// 53 random bits from two 32-bit draws, a double in [0, 1).
double uniform53(std::uint32_t y1, std::uint32_t y2)
{
    const double bits = static_cast<double>(y2) * 2097152.0 + static_cast<double>(y1 >> 11);
    return bits * (1.0 / 9007199254740992.0);
}

double uniform53(std::mt19937& gen)
{
    const std::uint32_t y1 = gen();
    const std::uint32_t y2 = gen();
    return uniform53(y1, y2);
}

} // namespace

int nvrMatrixDoubleTypeId()
{
    static const int id = qRegisterMetaType<NVRMatrixDouble>("NVRMatrixDouble");
    return id;
}

namespace {
[[maybe_unused]] const int kRegisterMatrixType = nvrMatrixDoubleTypeId();
}

NVRMatrixDouble::NVRMatrixDouble() = default;

NVRMatrixDouble::NVRMatrixDouble(int rows, int cols)
    : m_data(SharedMatrix(allocated(rows, cols, 0.0)))
{
}

NVRMatrixDouble::NVRMatrixDouble(int rows, int cols, double value)
    : m_data(SharedMatrix(allocated(rows, cols, value)))
{
}

NVRMatrixDouble::NVRMatrixDouble(const std::vector<std::vector<double>>& rowsData)
{
    if (rowsData.empty())
        return;
    const std::size_t n = rowsData.front().size();
    for (const auto& row : rowsData) {
        if (row.size() != n)
            throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "All rows must have the same number of columns"));
    }
    const long long r = static_cast<long long>(rowsData.size());
    const long long c = static_cast<long long>(n);
    if (r > std::numeric_limits<int>::max() || c > std::numeric_limits<int>::max())
        throw std::length_error(tooLargeText(r, c));
    Eigen::MatrixXd data = allocated(r, c, 0.0);
    for (Eigen::Index i = 0; i < r; ++i)
        for (Eigen::Index k = 0; k < c; ++k)
            data(i, k) = rowsData[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
    m_data = SharedMatrix(std::move(data));
}

NVRMatrixDouble::NVRMatrixDouble(std::initializer_list<std::initializer_list<double>> rowsData)
    : NVRMatrixDouble(std::vector<std::vector<double>>(rowsData.begin(), rowsData.end()))
{
}

NVRMatrixDouble::NVRMatrixDouble(const Eigen::MatrixXd& m)
    : m_data(SharedMatrix(m))
{
}

NVRMatrixDouble::NVRMatrixDouble(Eigen::MatrixXd&& m)
    : m_data(SharedMatrix(std::move(m)))
{
}

// A 2-d shape is rows x cols, made when asked: a copy allocates it only for
// an N-d array.
NVRMatrixDouble::NVRMatrixDouble(const NVRMatrixDouble& other)
    : m_data(other.m_data), m_shape(other.m_isND ? std::make_unique<std::vector<int>>(*other.m_shape) : nullptr), m_isND(other.m_isND),
      m_logical(other.m_logical), m_int32(other.m_int32)
{
}

NVRMatrixDouble::NVRMatrixDouble(NVRMatrixDouble&& other) noexcept
    : m_data(std::move(other.m_data)), m_shape(std::move(other.m_shape)), m_isND(other.m_isND),
      m_logical(other.m_logical), m_int32(other.m_int32)
{
    other.m_isND = false;
    other.m_logical = false;
    other.m_int32 = false;
}

NVRMatrixDouble& NVRMatrixDouble::operator=(const NVRMatrixDouble& other)
{
    if (this != &other) {
        NVRMatrixDouble copy(other);
        *this = std::move(copy);
    }
    return *this;
}

NVRMatrixDouble& NVRMatrixDouble::operator=(NVRMatrixDouble&& other) noexcept
{
    if (this != &other) {
        m_data = std::move(other.m_data);
        m_shape = std::move(other.m_shape);
        m_isND = other.m_isND;
        other.m_isND = false;
        m_logical = other.m_logical;
        other.m_logical = false;
        m_int32 = other.m_int32;
        other.m_int32 = false;
    }
    return *this;
}

void NVRMatrixDouble::detach()
{
    m_data = m_data ? SharedMatrix(*m_data) : SharedMatrix(Eigen::MatrixXd());
}

bool NVRMatrixDouble::sharesElementsWith(const NVRMatrixDouble& other) const
{
    return m_data && m_data == other.m_data;
}

NVRMatrixDouble NVRMatrixDouble::zeros(int rows, int cols)
{
    return NVRMatrixDouble(rows, cols, 0.0);
}

NVRMatrixDouble NVRMatrixDouble::ones(int rows, int cols)
{
    return NVRMatrixDouble(rows, cols, 1.0);
}

NVRMatrixDouble NVRMatrixDouble::identity(int n)
{
    NVRMatrixDouble m(n, n);
    ZeroFill::setDiagonal(m.writable(), 0, 0, n, nullptr);
    return m;
}

NVRMatrixDouble NVRMatrixDouble::random(int rows, int cols, double low, double high)
{
    Eigen::MatrixXd data = unfilled(rows, cols);
    // Few draws do not pay for moving the engine's state to the bulk generator.
    constexpr long long kBulkFrom = 1 << 12;
    if (static_cast<long long>(rows) * cols < kBulkFrom) {
        std::mt19937& gen = randomEngine();
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                data(i, j) = uniform53(gen) * (high - low) + low;
        return NVRMatrixDouble(std::move(data));
    }
    UniformFill::fill(randomEngine(), low, high, data);
    return NVRMatrixDouble(std::move(data));
}

NVRMatrixDouble NVRMatrixDouble::randn(int rows, int cols)
{
    NVRMatrixDouble m(rows, cols);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::mt19937& gen = randomEngine();
    Eigen::MatrixXd& data = m.writable();
    // Each row meets a page of every column: a large one is faulted in
    // first, over the cores and polled, not a row's worth of faults at once.
    if (rows > 1 && data.size() >= (1LL << 22))
        ZeroFill::faultIn(data.data(), data.size());
    // The draws are one stream in order, so they cannot be spread over the
    // cores; a poll every few thousand lets Ctrl+C stop a large one.
    long long drawn = 0;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            data(i, j) = normal(gen);
            if (InterruptPoll::requestedEvery(++drawn))
                throw InterruptPoll::Stopped();
        }
    }
    return m;
}

NVRMatrixDouble NVRMatrixDouble::diag(const std::vector<double>& v)
{
    const int n = static_cast<int>(v.size());
    NVRMatrixDouble m(n, n);
    ZeroFill::setDiagonal(m.writable(), 0, 0, n, v.data());
    return m;
}

std::mt19937& NVRMatrixDouble::randomEngine()
{
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void NVRMatrixDouble::setRandomSeed(std::uint32_t seed)
{
    randomEngine().seed(seed);
}

void NVRMatrixDouble::ensureAllocatable(long long rows, long long cols)
{
    if (rows <= 0 || cols <= 0)
        return;
    if (rows > std::numeric_limits<int>::max() || cols > std::numeric_limits<int>::max()
        || rows > maxElements() / cols)
        throw std::length_error(tooLargeText(rows, cols));
    // With overcommit a block larger than what the system can still give
    // would not fail here but page the machine to death later: ask first.
    const long long bytes = rows * cols * static_cast<long long>(sizeof(double));
    if (bytes < kAskSystemFrom)
        return;
    long long available = availableBytes();
    // Freed blocks kept for reuse are given back when they are what is missing.
    if (available >= 0 && bytes > available / kCopiesOnTheRoad && LargeBlockCache::releaseProcessBlocks() > 0)
        available = availableBytes();
    if (available >= 0 && bytes > available / kCopiesOnTheRoad)
        throw std::length_error(QCoreApplication::translate("ExceptionText",
                                                            "Matrix too large to allocate: %1 x %2 "
                                                            "(%3 MB per copy, %4 MB of memory available)")
                                    .arg(rows)
                                    .arg(cols)
                                    .arg(bytes >> 20)
                                    .arg(available >> 20)
                                    .toStdString());
}

// The dimensions of an N-d shape multiply to the element count (a shape
// that no longer does is read as rows x cols).
long long NVRMatrixDouble::numel() const
{
    return static_cast<long long>(rows()) * cols();
}

int NVRMatrixDouble::ndims() const
{
    return m_isND ? static_cast<int>(shape().size()) : 2;
}

const std::vector<int>& NVRMatrixDouble::shape() const
{
    // Keep the ordinary shape in step with the storage, also after a caller
    // resized it through eigen().
    const long long count = static_cast<long long>(rows()) * cols();
    bool stale = !m_isND;
    if (m_isND) {
        long long n = 1;
        for (int d : *m_shape)
            n *= d;
        stale = n != count;
    }
    if (!m_shape)
        m_shape = std::make_unique<std::vector<int>>();
    std::vector<int>& dims = *m_shape;
    if (stale && (dims.size() != 2 || dims[0] != rows() || dims[1] != cols()))
        dims = {rows(), cols()};
    return dims;
}

void NVRMatrixDouble::setShape(const std::vector<int>& dims)
{
    if (dims.empty()) {
        resetShape();
        return;
    }
    for (int d : dims) {
        if (d < 1)
            throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Shape dimensions must be positive integers"));
    }
    const long long count = static_cast<long long>(rows()) * cols();
    long long product = 1;
    for (int d : dims) {
        product *= d;
        if (product > count)
            break; // stops before the product could overflow
    }
    if (product != count)
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Shape product must match matrix element count"));
    m_shape = std::make_unique<std::vector<int>>(dims);
    m_isND = !(dims.size() == 2 && dims[0] == rows() && dims[1] == cols());
}

long long NVRMatrixDouble::capacity() const
{
    return ElementCapacity::of(matrix());
}

bool NVRMatrixDouble::extendInPlace(int rows, int cols)
{
    const Eigen::Index had = m_data ? m_data->size() : 0;
    if (!setExtent(rows, cols))
        return false;
    Eigen::MatrixXd& m = *m_data;
    if (m.size() > had)
        std::fill(m.data() + had, m.data() + m.size(), 0.0);
    return true;
}

bool NVRMatrixDouble::regrowInPlace(int rows, int cols, long long capacity)
{
    return capacity >= static_cast<long long>(rows) * cols && ownsElements()
           && ElementCapacity::reserve(*m_data, capacity) && extendInPlace(rows, cols);
}

bool NVRMatrixDouble::setExtent(int rows, int cols)
{
    if (!ownsElements() || !ElementCapacity::resize(*m_data, rows, cols))
        return false;
    m_logical = false;
    m_int32 = false;
    resetShape();
    return true;
}

void NVRMatrixDouble::resetShape()
{
    m_shape.reset();
    m_isND = false;
}

double NVRMatrixDouble::at(int row, int col) const
{
    if (row < 1 || row > rows() || col < 1 || col > cols())
        throw std::out_of_range(QT_TRANSLATE_NOOP("ExceptionText", "Index out of range"));
    return matrix()(row - 1, col - 1);
}

NVRMatrixDouble NVRMatrixDouble::indexLinear(const std::vector<int>& indices) const
{
    if (indices.empty())
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Linear index vector cannot be empty"));
    const long long count = static_cast<long long>(rows()) * cols();
    for (int k : indices) {
        if (k < 1 || k > count)
            throw std::out_of_range(
                QCoreApplication::translate("ExceptionText", "Linear index out of range: %1").arg(k).toStdString());
    }
    const int n = static_cast<int>(indices.size());
    NVRMatrixDouble result = rows() == 1 ? NVRMatrixDouble(1, n) : NVRMatrixDouble(n, 1);
    const double* src = matrix().data();
    double* dst = result.writable().data();
    for (int i = 0; i < n; ++i)
        dst[i] = src[indices[static_cast<std::size_t>(i)] - 1];
    return result;
}

NVRMatrixDouble NVRMatrixDouble::indexRowsCols(const std::vector<int>& rowIndices,
                                               const std::vector<int>& colIndices) const
{
    if (rowIndices.empty() || colIndices.empty())
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Index vectors cannot be empty"));
    for (int r : rowIndices) {
        if (r < 1 || r > rows())
            throw std::out_of_range(
                QCoreApplication::translate("ExceptionText", "Row index out of range: %1").arg(r).toStdString());
    }
    for (int c : colIndices) {
        if (c < 1 || c > cols())
            throw std::out_of_range(
                QCoreApplication::translate("ExceptionText", "Column index out of range: %1").arg(c).toStdString());
    }
    const int nr = static_cast<int>(rowIndices.size());
    const int nc = static_cast<int>(colIndices.size());
    NVRMatrixDouble result(nr, nc);
    Eigen::MatrixXd& dst = result.writable();
    const Eigen::MatrixXd& src = matrix();
    for (int j = 0; j < nc; ++j)
        for (int i = 0; i < nr; ++i)
            dst(i, j) = src(rowIndices[static_cast<std::size_t>(i)] - 1,
                                         colIndices[static_cast<std::size_t>(j)] - 1);
    return result;
}

NVRMatrixDouble NVRMatrixDouble::indexLogical(const NVRMatrixDouble& mask) const
{
    if (mask.rows() != rows() || mask.cols() != cols())
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Logical mask dimensions must match matrix dimensions"));
    const Eigen::Index count = matrix().size();
    const double* m = mask.matrix().data();
    int taken = 0;
    for (Eigen::Index k = 0; k < count; ++k)
        taken += (m[k] != 0.0) ? 1 : 0; // NaN counts as true
    NVRMatrixDouble result = rows() == 1 ? NVRMatrixDouble(1, taken) : NVRMatrixDouble(taken, 1);
    const double* src = matrix().data();
    double* dst = result.writable().data();
    int out = 0;
    for (Eigen::Index k = 0; k < count; ++k) {
        if (m[k] != 0.0)
            dst[out++] = src[k];
    }
    return result;
}

std::string NVRMatrixDouble::toString() const
{
    std::ostringstream os;
    os << std::fixed << std::setprecision(6);
    for (int i = 0; i < rows(); ++i) {
        if (i > 0)
            os << '\n';
        os << '[';
        for (int j = 0; j < cols(); ++j) {
            if (j > 0)
                os << ", ";
            os << std::setw(12) << matrix()(i, j);
        }
        os << ']';
    }
    return os.str();
}

std::vector<double> NVRMatrixDouble::toStdVector() const
{
    const Eigen::MatrixXd& data = matrix();
    return std::vector<double>(data.data(), data.data() + data.size());
}

std::vector<double> NVRMatrixDouble::toStdVectorRowMajor() const
{
    std::vector<double> out;
    const Eigen::MatrixXd& data = matrix();
    out.reserve(static_cast<std::size_t>(data.size()));
    for (int i = 0; i < rows(); ++i)
        for (int j = 0; j < cols(); ++j)
            out.push_back(data(i, j));
    return out;
}

static_assert(sizeof(NVRMatrixDouble) <= 3 * sizeof(void*),
              "a matrix value is kept inside its QVariant, without a block of its own");
