/*
 * Converts complex matrices between separate real and imaginary parts and interleaved elements,
 * and packs results into a QVariant of the narrowest form. The passes over elements go through
 * inBlocks, whose blocks write disjoint elements and share only atomic flags. Both value overloads
 * find out whether an imaginary part is non-zero and leave the choice of form to narrowed.
 */
#include "builtins/signal/ComplexParts.h"

#include "core/ParallelElements.h"

#include <atomic>

namespace {

using Complex = std::complex<double>;

// Elements from which a pass runs over the cores, and per block: a block
// is a few hundred microseconds of copying.
constexpr long long kParallelFrom = 1 << 18;
constexpr long long kBlock = 1 << 16;

void inBlocks(long long n, const std::function<void(long long, long long)>& body)
{
    ParallelElements::run(n, kParallelFrom, kBlock, body);
}

// Whether any of values[0], values[step], ... (n of them) is not zero.
bool anyNonZero(const double* values, long long n, long long step)
{
    // Blocks only ever raise this flag, so relaxed order is enough; a block that starts after a
    // hit returns at once.
    std::atomic<bool> found(false);
    inBlocks(n, [&](long long from, long long to) {
        if (found.load(std::memory_order_relaxed))
            return;
        for (long long k = from; k < to; ++k) {
            // The negated equality makes a NaN count as non-zero, while -0.0 counts as zero.
            if (!(values[k * step] == 0.0)) {
                found.store(true, std::memory_order_relaxed);
                return;
            }
        }
    });
    return found.load();
}

// The narrowest form, as complexValue gives it; one element goes there.
QVariant narrowed(NVRMatrixDouble re, NVRMatrixDouble im, bool imaginary, const std::vector<int>& shape)
{
    // Counted in long long, as 65536 x 65536 elements would overflow an int. A single element
    // leaves here, before a shape is set.
    if (re.rows() * static_cast<long long>(re.cols()) == 1)
        return complexValue(NVRComplexMatrix(re, im), true);
    if (!shape.empty())
        re.setShape(shape);
    if (!imaginary)
        return QVariant::fromValue(re);
    if (!shape.empty())
        im.setShape(shape);
    return QVariant::fromValue(NVRComplexMatrix(re, im));
}

} // namespace

Eigen::MatrixXcd ComplexParts::joined(const NVRComplexMatrix& m)
{
    const double* re = m.real().eigen().data();
    const double* im = m.imag().eigen().data();
    Eigen::MatrixXcd out(m.rows(), m.cols());
    Complex* to = out.data();
    inBlocks(out.size(), [&](long long from, long long end) {
        for (long long k = from; k < end; ++k)
            to[k] = Complex(re[k], im[k]);
    });
    return out;
}

Eigen::MatrixXcd ComplexParts::joined(const NVRMatrixDouble& real)
{
    const double* re = real.eigen().data();
    Eigen::MatrixXcd out(real.rows(), real.cols());
    Complex* to = out.data();
    inBlocks(out.size(), [&](long long from, long long end) {
        for (long long k = from; k < end; ++k)
            to[k] = Complex(re[k], 0.0);
    });
    return out;
}

bool ComplexParts::isReal(const Eigen::Ref<const Eigen::MatrixXcd>& x)
{
    // A block of a wider matrix has gaps between its columns: a pass each.
    const bool whole = x.outerStride() == x.rows() || x.cols() <= 1;
    // A 3 x 2 block of a 5-row matrix has stride 5 and takes two passes of three elements; without
    // gaps it is one pass of six.
    const long long passes = whole ? 1 : x.cols();
    const long long count = whole ? x.size() : x.rows();
    for (long long j = 0; j < passes; ++j) {
        // std::complex<double> lies in memory as real part, then imaginary part, so starting at
        // parts + 1 with step 2 visits the imaginary parts alone.
        const double* parts = reinterpret_cast<const double*>(x.data() + j * x.outerStride());
        if (anyNonZero(parts + 1, count, 2))
            return false;
    }
    return true;
}

QVariant ComplexParts::value(const Eigen::Ref<const Eigen::MatrixXcd>& y, const std::vector<int>& shape)
{
    // The pass below indexes the elements as one unbroken run, so a view with gaps is copied
    // first. The copy has none, which ends the recursion after one step.
    if (y.outerStride() != y.rows() && y.cols() > 1)
        return value(Eigen::MatrixXcd(y), shape);
    Eigen::MatrixXd re(y.rows(), y.cols());
    Eigen::MatrixXd im(y.rows(), y.cols());
    std::atomic<bool> imaginary(false);
    const Complex* from = y.data();
    double* r = re.data();
    double* i = im.data();
    inBlocks(y.size(), [&](long long begin, long long end) {
        // Local to the block, so the shared flag is written at most once a block.
        bool any = false;
        for (long long k = begin; k < end; ++k) {
            r[k] = from[k].real();
            i[k] = from[k].imag();
            any = any || !(i[k] == 0.0);
        }
        if (any)
            imaginary.store(true, std::memory_order_relaxed);
    });
    return narrowed(NVRMatrixDouble(std::move(re)), NVRMatrixDouble(std::move(im)), imaginary.load(), shape);
}

QVariant ComplexParts::value(const NVRComplexMatrix& y)
{
    // The parts are already split, so one scan decides. The empty shape makes narrowed leave the
    // shape of the parts alone.
    const bool imaginary = anyNonZero(y.imag().eigen().data(), y.numel(), 1);
    return narrowed(y.real(), y.imag(), imaginary, {});
}
