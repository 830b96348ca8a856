#pragma once

#include "core/NVRComplexMatrix.h"

#include <Eigen/Dense>

// The transforms of every column (dim 1) or row (dim 2) of a matrix, each
// cut or zero-padded to length n. Slices go to FFTW in batches of a few
// megabytes, gathered end to end: batches run over the cores and Ctrl+C
// stops between them; a single slice long enough to take a while runs
// apart so Ctrl+C reaches it inside FFTW.
class FourierSlices {
public:
    // Complex transforms (inverse scaled by 1/n). *real tells whether every
    // slice of the result is real by definition: the inverse of a
    // conjugate-symmetric slice is real, and is made exactly so.
    static Eigen::MatrixXcd complexAlong(const Eigen::Ref<const Eigen::MatrixXcd>& x, int dim, long long n, bool inverse,
                                         bool* real);
    // The forward transform of real x through the real-to-complex
    // transform; the other half of each spectrum is the conjugate mirror,
    // so the result is exactly conjugate-symmetric.
    static NVRComplexMatrix realForwardAlong(const NVRMatrixDouble& x, int dim, long long n);

    // The real trigonometric transforms: the orthonormal type-2 cosine
    // transform and its inverse; the sine transform y(k) = sum x(j)
    // sin(pi k j / (n + 1)) and its inverse, scaled by 2 / (n + 1).
    enum class Trig { Cosine, InverseCosine, Sine, InverseSine };
    static Eigen::MatrixXd trigAlong(const Eigen::Ref<const Eigen::MatrixXd>& x, int dim, long long n, Trig kind);
};
