#include "builtins/signal/WelchEstimator.h"

#include "builtins/signal/FastFourier.h"
#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"

#include <algorithm>

namespace {

// Segments transformed together (over the cores) before their sum is taken
// in order: the result does not depend on how many cores there are.
constexpr int kSegmentsPerRound = 16;

// step(begin, end) over [0, n) in pieces of a million, Ctrl+C polled
// between them.
template <class Step>
void forPieces(int n, Step step)
{
    constexpr int kPiece = 1 << 20;
    for (int begin = 0; begin < n; begin += kPiece) {
        if (begin > 0 && InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        step(begin, std::min(n, begin + kPiece));
    }
}

}  // namespace

WelchEstimator::WelchEstimator(std::vector<double> window, int overlap, int nfft, double fs)
    : m_window(std::move(window)), m_overlap(overlap), m_nfft(nfft)
{
    double energy = 0.0;
    for (double w : m_window)
        energy += w * w;
    m_scale = 1.0 / ((fs > 0 ? fs : 1.0) * energy);
}

int WelchEstimator::segmentCount(int length) const
{
    const int size = static_cast<int>(m_window.size());
    const int step = std::max(size - m_overlap, 1);
    return length < size ? 0 : (length - size) / step + 1;
}

void WelchEstimator::segmentSpectrum(const std::vector<double>& x, int s, const std::shared_ptr<Eigen::VectorXd>& segment,
                                     const std::shared_ptr<Eigen::VectorXcd>& half) const
{
    const int size = static_cast<int>(m_window.size());
    const int step = std::max(size - m_overlap, 1);
    const double* from = x.data() + std::size_t(s) * std::size_t(step);
    double* to = segment->data();
    // A long segment is windowed in pieces with Ctrl+C looked at between
    // them: its fresh pages alone take a while to fault in.
    forPieces(m_nfft, [&](int begin, int end) { std::fill(to + begin, to + end, 0.0); });
    if (size <= m_nfft) {
        forPieces(size, [&](int begin, int end) {
            for (int k = begin; k < end; ++k)
                to[k] = from[k] * m_window[std::size_t(k)];
        });
    } else {
        // A segment longer than nfft is wrapped onto nfft points: the
        // transform at nfft frequencies stays the same.
        forPieces(size, [&](int begin, int end) {
            for (int k = begin; k < end; ++k)
                to[k % m_nfft] += from[k] * m_window[std::size_t(k)];
        });
    }
    FastFourier::realTransformBatch(segment, to, m_nfft, 1, half, half->data());
}

void WelchEstimator::segmentProducts(const std::vector<double>& x, const std::vector<double>& y, int first, int n,
                                     std::vector<Eigen::VectorXcd>* products) const
{
    const Eigen::Index bins = m_nfft / 2 + 1;
    const bool same = &x == &y;
    // Ctrl+C inside a transform among them is carried over.
    ParallelElements::runCarrying(n, 2, 1, [&](long long begin, long long end) {
        // Left unwritten: every value is written before it is read.
        const auto segment = std::make_shared<Eigen::VectorXd>(m_nfft);
        const auto sx = std::make_shared<Eigen::VectorXcd>(bins);
        const auto sy = same ? sx : std::make_shared<Eigen::VectorXcd>(bins);
        for (long long j = begin; j < end; ++j) {
            Eigen::VectorXcd& out = (*products)[std::size_t(j)];
            segmentSpectrum(x, first + int(j), segment, sx);
            if (!same)
                segmentSpectrum(y, first + int(j), segment, sy);
            for (Eigen::Index k = 0; k < bins; ++k)
                out[k] = std::conj((*sx)[k]) * (*sy)[k];
        }
    });
}

std::vector<double> WelchEstimator::autoSpectrum(const std::vector<double>& x) const
{
    const SpectralMath::Spectrum p = crossSpectrum(x, x);
    std::vector<double> out(p.size());
    for (std::size_t k = 0; k < p.size(); ++k)
        out[k] = p[k].real();
    return out;
}

SpectralMath::Spectrum WelchEstimator::crossSpectrum(const std::vector<double>& x, const std::vector<double>& y) const
{
    // A round of segments at a time: memory stays a few transforms whatever
    // the count; each segment's product is made on its own core, the sum in
    // segment order.
    const int bins = m_nfft / 2 + 1;
    SpectralMath::Spectrum p(std::size_t(bins), SpectralMath::Complex(0.0, 0.0));
    const int count = std::min(segmentCount(static_cast<int>(x.size())), segmentCount(static_cast<int>(y.size())));
    const int round = std::min(count, kSegmentsPerRound);
    // Left unwritten: each is written whole before it is read.
    std::vector<Eigen::VectorXcd> products;
    for (int j = 0; j < round; ++j)
        products.emplace_back(Eigen::Index(bins));
    for (int first = 0; first < count; first += round) {
        const int n = std::min(round, count - first);
        segmentProducts(x, y, first, n, &products);
        // Each bin's sum in segment order, over the cores for long spectra.
        ParallelElements::run(bins, 1 << 16, [&](long long begin, long long end) {
            for (int j = 0; j < n; ++j)
                for (long long k = begin; k < end; ++k)
                    p[std::size_t(k)] += products[std::size_t(j)][k];
        });
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
    }
    for (int k = 0; k < bins; ++k) {
        const double sides = SpectralMath::isInteriorBin(k, m_nfft) ? 2.0 : 1.0;
        p[std::size_t(k)] *= m_scale * sides / double(std::max(count, 1));
    }
    return p;
}
