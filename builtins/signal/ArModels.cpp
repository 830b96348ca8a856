/*
 * Estimates the spectrum of a real signal in three ways: from an autoregressive model, from its
 * correlation matrix, and by averaging tapered transforms. The fits levinsonDurbin (from lags),
 * burg and covariance (from samples) fill an ArModel, which arSpectrum and rootFrequencies then
 * read. The two pseudospectra go from autocorrelation through toeplitz to their own matrix work,
 * and the multitaper estimate needs no model. A fit refuses an unusable order with false, the
 * pseudospectra with an empty result. A stop request leaves the long loops as
 * InterruptPoll::Stopped, which is not caught here.
 */
#include "builtins/signal/ArModels.h"

#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

using Vec = ArModels::Vec;

namespace {

// Absolute floor for powers, error variances and denominators, so that a silent signal or an exact
// fit does not end in a division by zero.
constexpr double kFloor = 1e-12;
constexpr double kPi = 3.141592653589793;

// Steering vector e[k] = exp(-i k w).
Eigen::VectorXcd steering(int m, double w)
{
    Eigen::VectorXcd e(m);
    for (int k = 0; k < m; ++k)
        e(k) = std::complex<double>(std::cos(k * w), -std::sin(k * w));
    return e;
}

// For the loops over every sample of a long signal, a few arithmetic
// operations a pass.
void stopEvery(long long pass)
{
    if (InterruptPoll::requestedEvery(pass, 1 << 16))
        throw InterruptPoll::Stopped();
}

// Size of the correlation matrix: twice the order, capped at n, but at least p + 1 so that one
// dimension is left for noise. With p = 4, n = 100 gives 8 and n = 6 gives 6. The callers have
// checked p < n, so the result does not exceed n.
int correlationSize(int p, int n)
{
    return std::max(std::min(2 * p, n), p + 1);
}

}  // namespace

Vec ArModels::autocorrelation(const Vec& x, int maxLag)
{
    const int n = static_cast<int>(x.size());
    // Lags from n on have no overlapping samples and keep this zero.
    Vec r(std::size_t(std::max(maxLag, 0) + 1), 0.0);
    if (n == 0)
        return r;
    for (int k = 0; k <= maxLag && k < n; ++k) {
        double s = 0.0;
        for (int d = k; d < n; ++d) {
            s += x[std::size_t(d)] * x[std::size_t(d - k)];
            stopEvery(d);
        }
        // Dividing by n rather than by the n - k products keeps the Toeplitz matrix of these lags
        // positive semidefinite. For x = {1, 2, 3} the lags are {14/3, 8/3, 1}.
        r[std::size_t(k)] = s / n;
    }
    return r;
}

Eigen::MatrixXd ArModels::toeplitz(const Vec& r, int m)
{
    Eigen::MatrixXd t(m, m);
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < m; ++k) {
            const std::size_t lag = std::size_t(std::abs(i - k));
            t(i, k) = lag < r.size() ? r[lag] : 0.0;
        }
    return t;
}

bool ArModels::levinsonDurbin(const Vec& r, int order, ArModel* model)
{
    // The negated comparison refuses a NaN as well as zero power. On false the model is left
    // untouched.
    if (r.empty() || !(r[0] > 0) || order < 1)
        return false;
    Vec a(std::size_t(order) + 1, 0.0);
    a[0] = 1.0;
    double e = r[0];
    for (int i = 1; i <= order; ++i) {
        // What the model of order i - 1 leaves unexplained at lag i; missing lags count as zero.
        // For r = {1, 0.5} and order 2, the first pass gives k = -0.5 and e = 0.75. The second has
        // d = -0.25, so k = 1/3, and ends with a = {1, -2/3, 1/3} and e = 2/3.
        double d = i < static_cast<int>(r.size()) ? r[std::size_t(i)] : 0.0;
        for (int j = 1; j < i; ++j)
            d += a[std::size_t(j)] * (i - j < static_cast<int>(r.size()) ? r[std::size_t(i - j)] : 0.0);
        const double k = -d / std::max(e, kFloor);
        // The update reads the coefficients from both ends, so without a copy its second half
        // would use entries already changed.
        const Vec old = a;
        for (int j = 1; j < i; ++j)
            a[std::size_t(j)] = old[std::size_t(j)] + k * old[std::size_t(i - j)];
        a[std::size_t(i)] = k;
        // Lags that are no valid correlation can give |k| > 1 and a negative product; the floor
        // keeps the next divisor positive.
        e = std::max(e * (1 - k * k), kFloor);
    }
    model->coefficients = a;
    model->error = e;
    return true;
}

bool ArModels::burg(const Vec& x, int order, ArModel* model)
{
    const int n = static_cast<int>(x.size());
    if (order >= n || order < 1)
        return false;
    // Forward and backward prediction errors; at order 0 both are the signal itself.
    Vec f = x;
    Vec b = x;
    Vec a(std::size_t(order) + 1, 0.0);
    a[0] = 1.0;
    double e = 0.0;
    for (double v : x)
        e += v * v;
    e = std::max(e / n, kFloor);
    for (int i = 1; i <= order; ++i) {
        double num = 0.0;
        double den = 0.0;
        for (int k = i; k < n; ++k) {
            stopEvery(k);
            num += f[std::size_t(k)] * b[std::size_t(k - 1)];
            den += f[std::size_t(k)] * f[std::size_t(k)] + b[std::size_t(k - 1)] * b[std::size_t(k - 1)];
        }
        // Nothing is left to predict: the remaining coefficients stay zero and the model still has
        // order + 1 entries.
        if (den < kFloor)
            break;
        // Minimises the summed forward and backward error power. As 2|fb| <= f^2 + b^2, g stays
        // within -1 .. 1 up to rounding. For x = {1, 2, 4} at order 1, num = 10 and den = 25 give
        // g = -0.8, and e falls from 7 to 2.52.
        const double g = -2 * num / den;
        const Vec old = a;
        for (int j = 1; j < i; ++j)
            a[std::size_t(j)] = old[std::size_t(j)] + g * old[std::size_t(i - j)];
        a[std::size_t(i)] = g;
        // The new backward error of sample k comes from the old one of k - 1;
        // going down keeps b[k - 1] old until it is read.
        for (int k = n - 1; k >= i; --k) {
            stopEvery(k);
            const double fk = f[std::size_t(k)];
            const double bk = b[std::size_t(k - 1)];
            f[std::size_t(k)] = fk + g * bk;
            b[std::size_t(k)] = bk + g * fk;
        }
        e = std::max((1 - g * g) * e, kFloor);
    }
    model->coefficients = a;
    model->error = e;
    return true;
}

bool ArModels::covariance(const Vec& x, int p, bool modified, ArModel* model)
{
    const int n = static_cast<int>(x.size());
    if (p >= n || p < 1)
        return false;
    // Each entry a dot product of two shifted runs of the signal, run t =
    // p .. n - 1 of lag d being x[t - d]; the modified fit weighs every
    // sample after the first twice.
    const Eigen::Index len = n - p;
    const auto run = [&](int lag) { return Eigen::Map<const Eigen::VectorXd>(x.data() + p - lag, len); };
    const auto weighed = [&](double sum, double first) { return modified ? 2.0 * sum - first : sum; };
    Eigen::MatrixXd R(p, p);
    Eigen::VectorXd v(p);
    long long work = 0;
    for (int i = 0; i < p; ++i) {
        // Row i costs p - i dot products for R and one for v, at about two operations a sample.
        InterruptPoll::stopAfter(&work, 2LL * len * (p - i + 1));
        const auto xi = run(i + 1);
        for (int k = i; k < p; ++k)
            R(i, k) = R(k, i) = weighed(xi.dot(run(k + 1)), x[std::size_t(p - 1 - i)] * x[std::size_t(p - 1 - k)]);
        v(i) = weighed(run(0).dot(xi), x[std::size_t(p)] * x[std::size_t(p - 1 - i)]);
    }
    // R is singular when the signal fits a lower order exactly, such as a constant with p = 2, so
    // the solve uses a pivoted QR, which copes with that.
    const Eigen::VectorXd c = R.colPivHouseholderQr().solve(-v);
    Vec a(std::size_t(p) + 1, 1.0);
    for (int i = 0; i < p; ++i)
        a[std::size_t(i) + 1] = std::isfinite(c(i)) ? c(i) : 0.0;
    // The error x[t] + a1 x[t-1] + ... over t = p .. n - 1, the samples with a full history. For x
    // = {1, 2, 4} and p = 1, a1 = -10/5 = -2, the residual vanishes and the error becomes kFloor.
    Eigen::VectorXd residual = run(0);
    for (int j = 1; j <= p; ++j) {
        InterruptPoll::stopAfter(&work, 2LL * len);
        residual += a[std::size_t(j)] * run(j);
    }
    model->coefficients = a;
    model->error = std::max(residual.squaredNorm() / (n - p), kFloor);
    return true;
}

SpectrumEstimate ArModels::arSpectrum(const ArModel& model, int nfft, double fs)
{
    SpectrumEstimate s;
    const int p = static_cast<int>(model.coefficients.size()) - 1;
    if (p < 1)
        return s;
    s.frequencies = SpectralMath::frequencyGrid(nfft, fs);
    const double rate = fs > 0 ? fs : 1.0;
    const double* a = model.coefficients.data();
    const double error = std::max(model.error, kFloor);
    const long long bins = nfft / 2 + 1;
    s.power.resize(std::size_t(bins));
    double* power = s.power.data();
    // A bin is a polynomial in z = e^{-iw}: its powers by products, taken
    // afresh from the sines every kExactEvery orders so rounding cannot
    // build up. Bins are independent: the cores share them.
    constexpr int kExactEvery = 64;
    // A bin costs about p steps, so the number of bins worth spreading over the cores drops as p
    // grows.
    ParallelElements::run(bins, ParallelElements::kExpensiveFrom / std::max(1, p), [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k) {
            // One-sided: the bins strictly between DC and Nyquist hold the
            // power of their negative twins too.
            const double sides = SpectralMath::isInteriorBin(int(k), nfft) ? 2.0 : 1.0;
            const double w = 2 * kPi * double(k) / nfft;
            const std::complex<double> step(std::cos(w), -std::sin(w));
            std::complex<double> z = 1.0;
            double re = 1.0;
            double im = 0.0;
            for (int j = 1; j <= p; ++j) {
                z = j % kExactEvery == 0 ? std::complex<double>(std::cos(j * w), -std::sin(j * w)) : z * step;
                re += a[j] * z.real();
                im += a[j] * z.imag();
            }
            power[k] = sides * error / (rate * std::max(re * re + im * im, kFloor));
        }
    });
    return s;
}

// Each bin is 1 / |e^H R^-1 e| for its steering vector e. Here p only sets the size of R and must
// lie in 1 .. n - 1.
SpectrumEstimate ArModels::eigenvectorSpectrum(const Vec& x, int p, int nfft, double fs)
{
    SpectrumEstimate s;
    const int n = static_cast<int>(x.size());
    if (p <= 0 || p >= n)
        return s;
    const int m = correlationSize(p, n);
    const Eigen::MatrixXd R = toeplitz(autocorrelation(x, m - 1), m);
    const Eigen::LDLT<Eigen::MatrixXd> ldlt(R);
    if (ldlt.info() != Eigen::Success)
        return s;
    // A zero pivot contributes nothing instead of a division by zero.
    Eigen::MatrixXd inverse = Eigen::MatrixXd::Zero(m, m);
    // The pivots choose the route: if even the smallest is usable, the factorization is solved
    // directly; if only some are, the pseudoinverse is taken; if none is, the inverse stays zero
    // and each bin becomes 1 / kFloor = 1e12.
    const Eigen::VectorXd d = ldlt.vectorD();
    if (d.cwiseAbs().minCoeff() > std::numeric_limits<double>::min())
        inverse = ldlt.solve(Eigen::MatrixXd::Identity(m, m));
    else if (d.cwiseAbs().maxCoeff() > std::numeric_limits<double>::min())
        inverse = R.completeOrthogonalDecomposition().pseudoInverse();
    s.frequencies = SpectralMath::frequencyGrid(nfft, fs);
    const Eigen::MatrixXcd rinv = inverse.cast<std::complex<double>>();
    long long work = 0;
    for (int j = 0; j <= nfft / 2; ++j) {
        InterruptPoll::stopAfter(&work, 4LL * m * (m + 10));
        const Eigen::VectorXcd e = steering(m, 2 * kPi * j / nfft);
        const std::complex<double> q = e.adjoint() * rinv * e;
        s.power.push_back(1.0 / std::max(std::abs(q), kFloor));
    }
    return s;
}

SpectrumEstimate ArModels::musicSpectrum(const Vec& x, int p, int nfft, double fs)
{
    SpectrumEstimate s;
    const int n = static_cast<int>(x.size());
    if (p <= 0 || p >= n)
        return s;
    const int m = correlationSize(p, n);
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(toeplitz(autocorrelation(x, m - 1), m));
    if (eig.info() != Eigen::Success)
        return s;
    // Eigen sorts the eigenvalues in ascending order, so the first m - p columns span the noise
    // subspace. A real sinusoid uses up two of the p signal dimensions. With p = 4 and m = 8, four
    // columns are noise.
    const int noise = std::max(m - p, 1);
    const Eigen::MatrixXcd v = eig.eigenvectors().leftCols(noise).cast<std::complex<double>>();
    s.frequencies = SpectralMath::frequencyGrid(nfft, fs);
    long long work = 0;
    for (int j = 0; j <= nfft / 2; ++j) {
        InterruptPoll::stopAfter(&work, 4LL * m * (noise + 10));
        // v is real, so its transpose is also its adjoint. At a signal frequency the steering
        // vector is nearly orthogonal to the noise columns, which makes y small and the bin a
        // peak.
        const Eigen::VectorXcd y = v.transpose() * steering(m, 2 * kPi * j / nfft);
        s.power.push_back(1.0 / std::max(y.squaredNorm(), kFloor));
    }
    return s;
}

SpectrumEstimate ArModels::multitaperSpectrum(const Vec& x, int tapers, int nfft, double fs)
{
    SpectrumEstimate s;
    const int n = static_cast<int>(x.size());
    if (n == 0)
        return s;
    const int k = tapers < 1 ? 3 : tapers;
    const double rate = fs > 0 ? fs : 1.0;
    s.frequencies = SpectralMath::frequencyGrid(nfft, fs);
    s.power.assign(std::size_t(nfft / 2 + 1), 0.0);
    Vec y(std::size_t(n), 0.0);
    // Many tapers of a long signal (pmtm(x, 1e5)) take minutes: each taper
    // counts its sines and transform (some twenty operations an element)
    // towards the next look at Ctrl+C.
    long long work = 0;
    for (int t = 0; t < k; ++t) {
        InterruptPoll::stopAfter(&work, 20 * (static_cast<long long>(n) + nfft));
        double energy = 0.0;
        Vec w(std::size_t(n), 0.0);
        for (int i = 0; i < n; ++i) {
            stopEvery(i);
            w[std::size_t(i)] = std::sin((t + 1) * kPi * (i + 0.5) / n);
            energy += w[std::size_t(i)] * w[std::size_t(i)];
        }
        // Brings the taper to a mean square of 1: the usual energy of n / 2 gives sqrt(2). At t +
        // 1 = 2n the sine vanishes but for rounding, which the guard keeps from being blown up.
        const double scale = energy > kFloor ? std::sqrt(n / energy) : 1.0;
        for (int i = 0; i < n; ++i)
            y[std::size_t(i)] = x[std::size_t(i)] * w[std::size_t(i)] * scale;
        const SpectralMath::Spectrum c = SpectralMath::dft(y, nfft);
        for (int b = 0; b <= nfft / 2; ++b) {
            const double sides = SpectralMath::isInteriorBin(b, nfft) ? 2.0 : 1.0;
            s.power[std::size_t(b)] += std::norm(c[std::size_t(b)]) / (nfft * rate) * sides;
        }
    }
    for (double& v : s.power)
        v /= k;
    return s;
}

bool ArModels::rootFrequencies(const ArModel& model, Vec* out)
{
    const int p = static_cast<int>(model.coefficients.size()) - 1;
    // Cleared before the coefficients are read below, so out must not be the model's own vector.
    out->clear();
    if (p < 1)
        return true;
    // The companion matrix, whose eigenvalues are the roots of z^p + a1 z^(p-1) + ... + ap. The
    // leading coefficient is taken to be 1 and is not read.
    Eigen::MatrixXd c = Eigen::MatrixXd::Zero(p, p);
    for (int i = 0; i < p; ++i)
        c(0, i) = -model.coefficients[std::size_t(i) + 1];
    for (int j = 1; j < p; ++j)
        c(j, j - 1) = 1.0;
    const Eigen::EigenSolver<Eigen::MatrixXd> eig(c, false);
    if (eig.info() != Eigen::Success)
        return false;
    for (int i = 0; i < p; ++i) {
        const std::complex<double> z = eig.eigenvalues()(i);
        // A root at zero has no meaningful angle and is skipped. Conjugate roots fold onto one
        // frequency, which is then listed twice: {1, 0, 1} has the roots i and -i and gives {0.25,
        // 0.25}.
        if (std::abs(z) >= kFloor)
            out->push_back(std::abs(std::atan2(z.imag(), z.real())) / (2 * kPi));
    }
    std::sort(out->begin(), out->end());
    return true;
}
