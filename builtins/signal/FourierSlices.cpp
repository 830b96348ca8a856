#include "builtins/signal/FourierSlices.h"

#include "builtins/signal/ComplexParts.h"
#include "builtins/signal/FastFourier.h"
#include "core/AbandonableCall.h"
#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>

namespace {

using Complex = std::complex<double>;

// Values per batch: a few megabytes, so a batch's buffers stay in cache
// and Ctrl+C comes between batches within milliseconds.
constexpr long long kBatchValues = 1 << 18;
// Buffers up to this many values are kept per thread between batches:
// fresh pages cost more to fault in than the transform of a short slice.
constexpr std::size_t kKeep = std::size_t(1) << 21;

// One batch's buffer: its values and what keeps them alive.
template <class T>
struct BatchBuffer {
    std::shared_ptr<void> owner;
    T* data;
};

// A buffer of count values for one batch. A small one is the thread's own
// kept buffer, unless a batch abandoned to Ctrl+C still holds it; a large
// one is left unwritten, as every value is written before it is read.
template <class T>
BatchBuffer<T> batchBuffer(std::size_t count)
{
    if (count > kKeep) {
        const auto big = std::make_shared<Eigen::Matrix<T, Eigen::Dynamic, 1>>(Eigen::Index(count));
        return {big, big->data()};
    }
    thread_local std::shared_ptr<std::vector<T>> kept;
    if (!kept || kept.use_count() != 1)
        kept = std::make_shared<std::vector<T>>();
    kept->resize(count);
    return {kept, kept->data()};
}

// Runs body(first, count) on each batch of slices: over the cores when the
// slices are short, one after another when one slice is long enough to run
// apart by itself.
void forEachBatch(long long n, long long slices, const std::function<void(long long, long long)>& body)
{
    if (slices < 1 || n < 1)
        return;
    const long long per = std::clamp<long long>(kBatchValues / n, 1, slices);
    const long long batches = (slices + per - 1) / per;
    const auto batch = [&](long long b) { body(b * per, std::min(per, slices - b * per)); };
    if (batches == 1 || AbandonableCall::runsApart(FastFourier::work(n, 1))) {
        long long work = 0;
        for (long long b = 0; b < batches; ++b) {
            InterruptPoll::stopAfter(&work, n * per);
            batch(b);
        }
        return;
    }
    ParallelElements::runCarrying(batches, 2, 1, [&](long long from, long long to) {
        for (long long b = from; b < to; ++b)
            batch(b);
    });
}

// Runs step(from, to) over [0, n) in pieces, polling Ctrl+C between them:
// the copies around one long slice's transform take a while of their own.
// A short slice is one piece, with no poll.
template <class Step>
void inPieces(long long n, Step step)
{
    constexpr long long kPiece = 1 << 20;
    for (long long from = 0; from < n; from += kPiece) {
        if (from > 0 && InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        step(from, std::min(n, from + kPiece));
    }
}

// Real input has a conjugate-symmetric transform; making it exactly so
// keeps fft and ifft of real data real at the end of the road.
void makeSymmetric(Complex* y, long long n)
{
    y[0] = Complex(y[0].real(), 0.0);
    if (n % 2 == 0)
        y[n / 2] = Complex(y[n / 2].real(), 0.0);
    inPieces((n + 1) / 2, [&](long long from, long long to) {
        for (long long k = std::max(from, 1LL); k < to; ++k)
            y[n - k] = std::conj(y[k]);
    });
}

bool isConjugateSymmetric(const Complex* y, long long n)
{
    bool symmetric = y[0].imag() == 0.0;
    inPieces(n, [&](long long from, long long to) {
        for (long long k = std::max(from, 1LL); symmetric && k < to; ++k)
            symmetric = y[n - k] == std::conj(y[k]);
    });
    return symmetric;
}

// exp(-i pi k / (2 n)) for k from 0 to n / 2, each the product of two
// entries of short tables: as exact as sin and cos, at a multiplication's cost.
class QuarterTurns {
public:
    explicit QuarterTurns(long long n)
    {
        const long long count = n / 2 + 1;
        m_step = std::max<long long>(1, (long long)std::sqrt(double(count)));
        const double angle = -M_PI / (2.0 * double(n));
        for (long long b = 0; b < m_step; ++b)
            m_low.push_back(std::polar(1.0, angle * double(b)));
        for (long long a = 0; a * m_step < count; ++a)
            m_high.push_back(std::polar(1.0, angle * double(a * m_step)));
    }
    // f(k, turn) for k in [from, to).
    template <class F>
    void each(long long from, long long to, const F& f) const
    {
        for (long long k = from; k < to;) {
            const long long a = k / m_step;
            const Complex high = m_high[std::size_t(a)];
            for (const long long end = std::min(to, (a + 1) * m_step); k < end; ++k)
                f(k, high * m_low[std::size_t(k - a * m_step)]);
        }
    }

private:
    long long m_step = 1;
    std::vector<Complex> m_low;
    std::vector<Complex> m_high;
};

// One call's slices: where they come from, where they go, and the scales.
// The transforms are unscaled and double every term: scales that are the
// same for every term apply as the input is read, the orthonormal cosine
// transform's first term is put right afterwards.
struct TrigJob {
    const Eigen::Ref<const Eigen::MatrixXd>& x;
    bool byColumn;
    long long n;
    long long have;
    double firstIn;
    double restIn;
    double firstOut;
    Eigen::MatrixXd& out;
    std::shared_ptr<Eigen::MatrixXd> owner;  // out, for a sine batch left behind on Ctrl+C

    // Term k of slice s, cut or padded to n and scaled.
    double in(long long s, long long k) const
    {
        if (k >= have)
            return 0.0;
        return (byColumn ? x(k, s) : x(s, k)) * (k == 0 ? firstIn : restIn);
    }
    double* slice(long long s) const { return byColumn ? out.data() + s * n : out.data() + s; }
    long long step() const { return byColumn ? 1 : out.rows(); }
};

// The cosine transforms run on the real-to-complex transform of the
// input's even terms followed by its odd ones backwards, which is several
// times faster than FFTW's own cosine kinds; term k lands at shuffled(k).
long long shuffled(long long k, long long n)
{
    return k % 2 == 0 ? k / 2 : n - 1 - (k - 1) / 2;
}

void cosineBatch(const TrigJob& job, const QuarterTurns& turns, long long first, long long count)
{
    const long long n = job.n;
    const long long halfLength = n / 2 + 1;
    const BatchBuffer<double> in = batchBuffer<double>(std::size_t(n * count));
    for (long long j = 0; j < count; ++j)
        inPieces(n, [&](long long from, long long to) {
            for (long long k = from; k < to; ++k)
                in.data[j * n + shuffled(k, n)] = job.in(first + j, k);
        });
    const BatchBuffer<Complex> half = batchBuffer<Complex>(std::size_t(halfLength * count));
    FastFourier::realTransformBatch(in.owner, in.data, n, count, half.owner, half.data);
    for (long long j = 0; j < count; ++j) {
        const Complex* v = half.data + j * halfLength;
        double* y = job.slice(first + j);
        const long long step = job.step();
        y[0] = 2.0 * v[0].real() * job.firstOut;
        inPieces(halfLength, [&](long long from, long long to) {
            turns.each(std::max(from, 1LL), to, [&](long long k, Complex turn) {
                // By parts: std::complex's product turns NaN into infinity.
                const double re = turn.real() * v[k].real() - turn.imag() * v[k].imag();
                const double im = turn.real() * v[k].imag() + turn.imag() * v[k].real();
                y[k * step] = 2.0 * re;
                if (n - k != k)
                    y[(n - k) * step] = -2.0 * im;
            });
        });
    }
}

void inverseCosineBatch(const TrigJob& job, const QuarterTurns& turns, long long first, long long count)
{
    const long long n = job.n;
    const long long halfLength = n / 2 + 1;
    const BatchBuffer<Complex> half = batchBuffer<Complex>(std::size_t(halfLength * count));
    for (long long j = 0; j < count; ++j) {
        Complex* u = half.data + j * halfLength;
        inPieces(halfLength, [&](long long from, long long to) {
            turns.each(from, to, [&](long long k, Complex turn) {
                // conj(turn) * (a - i b), by parts as above.
                const double a = job.in(first + j, k);
                const double b = k == 0 ? 0.0 : job.in(first + j, n - k);
                u[k] = Complex(turn.real() * a - turn.imag() * b, -turn.imag() * a - turn.real() * b);
            });
        });
    }
    const BatchBuffer<double> v = batchBuffer<double>(std::size_t(n * count));
    FastFourier::halfInverseBatch(half.owner, half.data, n, count, v.owner, v.data);
    for (long long j = 0; j < count; ++j) {
        double* y = job.slice(first + j);
        const long long step = job.step();
        inPieces(n, [&](long long from, long long to) {
            for (long long k = from; k < to; ++k)
                y[k * step] = v.data[j * n + shuffled(k, n)];
        });
    }
}

void sineBatch(const TrigJob& job, long long first, long long count)
{
    const long long n = job.n;
    // Columns (and a lone row) are transformed where they end up; rows are
    // gathered end to end first.
    const bool inPlace = job.byColumn || job.out.rows() == 1;
    BatchBuffer<double> batch{job.owner, job.out.data() + first * n};
    if (!inPlace)
        batch = batchBuffer<double>(std::size_t(n * count));
    for (long long j = 0; j < count; ++j)
        inPieces(n, [&](long long from, long long to) {
            for (long long k = from; k < to; ++k)
                batch.data[j * n + k] = job.in(first + j, k);
        });
    FastFourier::sineBatch(batch.owner, batch.data, n, count);
    if (inPlace)
        return;
    for (long long j = 0; j < count; ++j)
        inPieces(n, [&](long long from, long long to) {
            job.out.row(first + j).segment(from, to - from) =
                Eigen::Map<const Eigen::RowVectorXd>(batch.data + j * n + from, to - from);
        });
}

} // namespace

Eigen::MatrixXd FourierSlices::trigAlong(const Eigen::Ref<const Eigen::MatrixXd>& x, int dim, long long n, Trig kind)
{
    const bool byColumn = dim == 1;
    const long long slices = byColumn ? x.cols() : x.rows();
    const long long have = std::min<long long>(n, byColumn ? x.rows() : x.cols());
    NVRMatrixDouble::ensureAllocatable(byColumn ? n : slices, byColumn ? slices : n);
    const auto out = std::make_shared<Eigen::MatrixXd>(byColumn ? n : slices, byColumn ? slices : n);
    const double length = double(n);
    const double ortho = std::sqrt(0.5 / std::max(length, 1.0));
    TrigJob job{x, byColumn, n, have, 1.0, 1.0, 1.0, *out, out};
    if (kind == Trig::Cosine)
        job.firstIn = job.restIn = ortho, job.firstOut = std::sqrt(0.5);
    else if (kind == Trig::InverseCosine)
        job.firstIn = 1.0 / std::sqrt(std::max(length, 1.0)), job.restIn = ortho;
    else
        job.firstIn = job.restIn = kind == Trig::Sine ? 0.5 : 1.0 / (length + 1.0);
    const bool sine = kind == Trig::Sine || kind == Trig::InverseSine;
    const QuarterTurns turns(sine ? 1 : n);
    forEachBatch(n, slices, [&](long long first, long long count) {
        if (sine)
            sineBatch(job, first, count);
        else if (kind == Trig::Cosine)
            cosineBatch(job, turns, first, count);
        else
            inverseCosineBatch(job, turns, first, count);
    });
    return std::move(*out);
}

Eigen::MatrixXcd FourierSlices::complexAlong(const Eigen::Ref<const Eigen::MatrixXcd>& x, int dim, long long n, bool inverse,
                                             bool* real)
{
    const bool byColumn = dim == 1;
    const long long slices = byColumn ? x.cols() : x.rows();
    const long long have = std::min<long long>(n, byColumn ? x.rows() : x.cols());
    NVRMatrixDouble::ensureAllocatable(byColumn ? n : slices, byColumn ? slices : n);
    // Shared, so a batch left behind on Ctrl+C keeps the columns it works on.
    const auto out = std::make_shared<Eigen::MatrixXcd>(byColumn ? n : slices, byColumn ? slices : n);
    const bool realInput = ComplexParts::isReal(x);
    const bool inPlace = byColumn || slices == 1;
    std::atomic<bool> allSymmetric(true);
    forEachBatch(n, slices, [&](long long first, long long count) {
        // Columns (and a lone row) are transformed where they end up; rows
        // are gathered end to end first.
        BatchBuffer<Complex> batch{out, out->data() + first * n};
        if (!inPlace)
            batch = batchBuffer<Complex>(std::size_t(n * count));
        Complex* const data = batch.data;
        std::vector<char> symmetric(std::size_t(count), 0);
        for (long long j = 0; j < count; ++j) {
            Complex* d = data + j * n;
            const long long s = first + j;
            inPieces(n, [&](long long from, long long to) {
                for (long long k = from; k < std::min(to, have); ++k)
                    d[k] = byColumn ? x(k, s) : x(s, k);
                std::fill(d + std::max(from, have), d + std::max(to, have), Complex(0.0, 0.0));
            });
            symmetric[std::size_t(j)] = inverse && isConjugateSymmetric(d, n);
            if (!symmetric[std::size_t(j)])
                allSymmetric.store(false, std::memory_order_relaxed);
        }
        FastFourier::transformBatch(batch.owner, data, n, count, inverse);
        for (long long j = 0; j < count; ++j) {
            Complex* y = data + j * n;
            if (!inverse && realInput)
                makeSymmetric(y, n);
            // A conjugate-symmetric spectrum has a real inverse.
            if (symmetric[std::size_t(j)]) {
                inPieces(n, [&](long long from, long long to) {
                    for (long long k = from; k < to; ++k)
                        y[k] = Complex(y[k].real(), 0.0);
                });
            }
            if (!inPlace)
                inPieces(n, [&](long long from, long long to) {
                    out->row(first + j).segment(from, to - from) =
                        Eigen::Map<const Eigen::RowVectorXcd>(y + from, to - from);
                });
        }
    });
    *real = inverse && allSymmetric.load();
    return std::move(*out);
}

NVRComplexMatrix FourierSlices::realForwardAlong(const NVRMatrixDouble& x, int dim, long long n)
{
    const Eigen::MatrixXd& in = x.eigen();
    const bool byColumn = dim == 1;
    const long long slices = byColumn ? in.cols() : in.rows();
    const long long have = std::min<long long>(n, byColumn ? in.rows() : in.cols());
    const long long inStep = byColumn ? 1 : in.rows();
    const long long outStep = byColumn ? 1 : slices;
    const long long halfLength = n / 2 + 1;
    NVRMatrixDouble::ensureAllocatable(byColumn ? n : slices, byColumn ? slices : n);
    Eigen::MatrixXd re(byColumn ? n : slices, byColumn ? slices : n);
    Eigen::MatrixXd im(re.rows(), re.cols());
    // Slices already end to end at length n go to FFTW where they are; the
    // shared copy keeps them for a batch left behind on Ctrl+C.
    const bool asTheyAre = (byColumn ? in.rows() : in.cols()) == n && (byColumn || slices == 1);
    const auto owner = asTheyAre ? std::make_shared<NVRMatrixDouble>(x) : nullptr;
    forEachBatch(n, slices, [&](long long first, long long count) {
        std::shared_ptr<const void> keep = owner;
        const double* source = in.data() + first * n;
        if (!asTheyAre) {
            const BatchBuffer<double> padded = batchBuffer<double>(std::size_t(n * count));
            for (long long j = 0; j < count; ++j) {
                const double* from = in.data() + (first + j) * (byColumn ? in.rows() : 1);
                double* to = padded.data + j * n;
                inPieces(n, [&](long long begin, long long end) {
                    for (long long k = begin; k < std::min(end, have); ++k)
                        to[k] = from[k * inStep];
                    std::fill(to + std::max(begin, have), to + std::max(end, have), 0.0);
                });
            }
            source = padded.data;
            keep = padded.owner;
        }
        const BatchBuffer<Complex> half = batchBuffer<Complex>(std::size_t(halfLength * count));
        FastFourier::realTransformBatch(keep, source, n, count, half.owner, half.data);
        for (long long j = 0; j < count; ++j) {
            const Complex* h = half.data + j * halfLength;
            const long long s = first + j;
            double* r = re.data() + s * (byColumn ? n : 1);
            double* i = im.data() + s * (byColumn ? n : 1);
            inPieces(n / 2 + 1, [&](long long from, long long to) {
                for (long long k = from; k < to; ++k) {
                    r[k * outStep] = h[k].real();
                    i[k * outStep] = h[k].imag();
                    if (k > 0 && k < (n + 1) / 2) {
                        r[(n - k) * outStep] = h[k].real();
                        i[(n - k) * outStep] = -h[k].imag();
                    }
                }
            });
            i[0] = 0.0;
            if (n % 2 == 0 && n > 1)
                i[(n / 2) * outStep] = 0.0;
        }
    });
    return NVRComplexMatrix(NVRMatrixDouble(std::move(re)), NVRMatrixDouble(std::move(im)));
}
