#pragma once

#include "builtins/signal/SpectralMath.h"

#include <Eigen/Dense>

#include <memory>
#include <vector>

// Welch's averaged periodograms: segments of the window's length, `overlap`
// samples shared between neighbours, each windowed and transformed with
// nfft points; densities scaled by fs * sum(w^2), interior bins doubled.
class WelchEstimator {
public:
    WelchEstimator(std::vector<double> window, int overlap, int nfft, double fs);

    // One-sided auto spectrum of x.
    std::vector<double> autoSpectrum(const std::vector<double>& x) const;
    // One-sided cross spectrum, mean of conj(X) * Y over the segments.
    SpectralMath::Spectrum crossSpectrum(const std::vector<double>& x, const std::vector<double>& y) const;
    int segmentCount(int length) const;

private:
    // The first nfft / 2 + 1 bins of the transform of segment s of x,
    // windowed into `segment` (nfft elements), into half. A long transform
    // runs apart on these shared buffers, so Ctrl+C leaves it at once.
    void segmentSpectrum(const std::vector<double>& x, int s, const std::shared_ptr<Eigen::VectorXd>& segment,
                         const std::shared_ptr<Eigen::VectorXcd>& half) const;
    // The products conj(X) * Y of segments first .. first + n - 1, one
    // segment per core, into products.
    void segmentProducts(const std::vector<double>& x, const std::vector<double>& y, int first, int n,
                         std::vector<Eigen::VectorXcd>* products) const;

    std::vector<double> m_window;
    int m_overlap = 0;
    int m_nfft = 2;
    double m_scale = 1.0;
};
