#pragma once

#include "builtins/signal/SpectralMath.h"

#include <Eigen/Dense>

#include <vector>

// An autoregressive model A(z) = 1 + a1 z^-1 + ... + ap z^-p and its
// prediction-error variance.
struct ArModel {
    std::vector<double> coefficients;
    double error = 0.0;
};

// Model-based spectral estimation: AR fits (Yule-Walker, Burg, covariance
// and modified covariance), AR spectra, the correlation-matrix
// pseudospectra (eigenvector method and MUSIC) and sine multitapers.
// Powers are floored at 1e-12 so every bin stays finite.
class ArModels {
public:
    using Vec = std::vector<double>;

    // Biased estimate r[k] = sum x[d] x[d-k] / n for k = 0 .. maxLag.
    static Vec autocorrelation(const Vec& x, int maxLag);
    static Eigen::MatrixXd toeplitz(const Vec& r, int m);
    static bool levinsonDurbin(const Vec& r, int order, ArModel* model);
    static bool burg(const Vec& x, int order, ArModel* model);
    static bool covariance(const Vec& x, int order, bool modified, ArModel* model);

    // max(E, 1e-12) / |A(e^{jw})|^2 on the nfft grid (not scaled by fs).
    static SpectrumEstimate arSpectrum(const ArModel& model, int nfft, double fs);
    static SpectrumEstimate eigenvectorSpectrum(const Vec& x, int p, int nfft, double fs);
    static SpectrumEstimate musicSpectrum(const Vec& x, int p, int nfft, double fs);
    static SpectrumEstimate multitaperSpectrum(const Vec& x, int tapers, int nfft, double fs);
    // Frequencies (cycles per sample) of the roots of a model, ascending.
    static bool rootFrequencies(const ArModel& model, Vec* out);
};
