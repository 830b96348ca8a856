#pragma once

#include "core/NVRComplexMatrix.h"

#include <Eigen/Dense>
#include <QVariant>

#include <vector>

// Between the split complex matrix a value holds and the interleaved one
// FFTW works on, in passes over the cores that poll Ctrl+C: a plain pass
// over a matrix of gigabytes takes longer than Ctrl+C may wait. Each throws
// InterruptPoll::Stopped once the key is pressed.
class ComplexParts {
public:
    static Eigen::MatrixXcd joined(const NVRComplexMatrix& m);
    // With zero imaginary parts.
    static Eigen::MatrixXcd joined(const NVRMatrixDouble& real);
    // Whether every imaginary part is zero (a NaN one is not).
    static bool isReal(const Eigen::Ref<const Eigen::MatrixXcd>& x);
    // complexValue(y, true); a non-empty shape is set on the parts (the
    // real part alone when that is the value).
    static QVariant value(const Eigen::Ref<const Eigen::MatrixXcd>& y, const std::vector<int>& shape = {});
    static QVariant value(const NVRComplexMatrix& y);
};
