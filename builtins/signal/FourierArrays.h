#pragma once

#include "core/NVRComplexMatrix.h"

#include <QVariant>

#include <vector>

// fftn and ifftn of an array of more than two dimensions: the matrix holds
// its first side by the product of the others (as reshape made it, or as
// a transform returned it), and the transform runs along every side.
class FourierArrays {
public:
    // The sides of the array a value holds, real or complex; empty for a
    // matrix of two dimensions.
    static std::vector<int> sidesOf(const NVRMatrixDouble* real, const NVRComplexMatrix& complex);
    // The transform of the array of those sides, with the same sides. Real
    // data has an exactly conjugate-symmetric transform, and the inverse of
    // a conjugate-symmetric array is exactly real. Ctrl+C throws
    // InterruptPoll::Stopped.
    static QVariant transform(const NVRMatrixDouble* real, const NVRComplexMatrix& complex,
                              const std::vector<int>& sides, bool inverse);
};
