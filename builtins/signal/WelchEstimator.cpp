#include "builtins/signal/WelchEstimator.h"

#include <algorithm>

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

SpectralMath::Spectrum WelchEstimator::segmentSpectrum(const std::vector<double>& x, int s,
                                                       std::vector<double>* segment) const
{
    const int size = static_cast<int>(m_window.size());
    const int step = std::max(size - m_overlap, 1);
    // A segment longer than nfft is wrapped onto nfft points: the transform
    // at nfft frequencies stays the same.
    std::fill(segment->begin(), segment->end(), 0.0);
    for (int k = 0; k < size; ++k)
        (*segment)[std::size_t(k % m_nfft)] += x[std::size_t(s) * std::size_t(step) + std::size_t(k)] * m_window[std::size_t(k)];
    return SpectralMath::dft(*segment, m_nfft);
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
    // Segment by segment: memory stays one transform whatever the count.
    const int bins = m_nfft / 2 + 1;
    SpectralMath::Spectrum p(std::size_t(bins), SpectralMath::Complex(0.0, 0.0));
    const int count = std::min(segmentCount(static_cast<int>(x.size())), segmentCount(static_cast<int>(y.size())));
    std::vector<double> segment(static_cast<std::size_t>(std::min(static_cast<int>(m_window.size()), m_nfft)));
    for (int s = 0; s < count; ++s) {
        const SpectralMath::Spectrum sx = segmentSpectrum(x, s, &segment);
        const SpectralMath::Spectrum sy = &x == &y ? sx : segmentSpectrum(y, s, &segment);
        for (int k = 0; k < bins; ++k)
            p[std::size_t(k)] += std::conj(sx[std::size_t(k)]) * sy[std::size_t(k)];
    }
    for (int k = 0; k < bins; ++k) {
        const bool interior = k > 0 && !(m_nfft % 2 == 0 && k == m_nfft / 2);
        p[std::size_t(k)] *= m_scale * (interior ? 2.0 : 1.0) / double(std::max(count, 1));
    }
    return p;
}
