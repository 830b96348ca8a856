#include "builtins/signal/WelchEstimator.h"

#include "builtins/signal/FastFourier.h"
#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"

#include <algorithm>

namespace {

// Segments transformed together (over the cores) before their sum is taken
// in order: the result does not depend on how many cores there are.
constexpr int kSegmentsPerRound = 16;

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

void WelchEstimator::segmentSpectrum(const std::vector<double>& x, int s, std::vector<double>* segment,
                                     SpectralMath::Complex* half) const
{
    const int size = static_cast<int>(m_window.size());
    const int step = std::max(size - m_overlap, 1);
    const double* from = x.data() + std::size_t(s) * std::size_t(step);
    double* to = segment->data();
    std::fill(segment->begin(), segment->end(), 0.0);
    if (size <= m_nfft) {
        for (int k = 0; k < size; ++k)
            to[k] = from[k] * m_window[std::size_t(k)];
    } else {
        // A segment longer than nfft is wrapped onto nfft points: the
        // transform at nfft frequencies stays the same.
        for (int k = 0; k < size; ++k)
            to[k % m_nfft] += from[k] * m_window[std::size_t(k)];
    }
    FastFourier::realTransform(to, m_nfft, half);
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
    const bool same = &x == &y;
    SpectralMath::Spectrum p(std::size_t(bins), SpectralMath::Complex(0.0, 0.0));
    const int count = std::min(segmentCount(static_cast<int>(x.size())), segmentCount(static_cast<int>(y.size())));
    const int round = std::min(count, kSegmentsPerRound);
    std::vector<SpectralMath::Spectrum> products(static_cast<std::size_t>(round),
                                                 SpectralMath::Spectrum(static_cast<std::size_t>(bins)));
    for (int first = 0; first < count; first += round) {
        const int n = std::min(round, count - first);
        ParallelElements::run(n, 2, 1, [&](long long begin, long long end) {
            std::vector<double> segment(static_cast<std::size_t>(m_nfft));
            SpectralMath::Spectrum sx(static_cast<std::size_t>(bins));
            SpectralMath::Spectrum sy(same ? 0 : static_cast<std::size_t>(bins));
            for (long long j = begin; j < end; ++j) {
                SpectralMath::Spectrum& out = products[std::size_t(j)];
                segmentSpectrum(x, first + int(j), &segment, sx.data());
                if (!same)
                    segmentSpectrum(y, first + int(j), &segment, sy.data());
                const SpectralMath::Spectrum& other = same ? sx : sy;
                for (int k = 0; k < bins; ++k)
                    out[std::size_t(k)] = std::conj(sx[std::size_t(k)]) * other[std::size_t(k)];
            }
        });
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < bins; ++k)
                p[std::size_t(k)] += products[std::size_t(j)][std::size_t(k)];
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
    }
    for (int k = 0; k < bins; ++k) {
        const bool interior = k > 0 && !(m_nfft % 2 == 0 && k == m_nfft / 2);
        p[std::size_t(k)] *= m_scale * (interior ? 2.0 : 1.0) / double(std::max(count, 1));
    }
    return p;
}
