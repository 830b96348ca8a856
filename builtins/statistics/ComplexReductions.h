#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRComplexMatrix.h"

#include <complex>
#include <functional>

// The statistics family's reductions over complex data. Sums, means and
// running sums are linear: each part goes through the real kernel on its own.
// Products multiply complex values; max and min order by magnitude, then by
// phase angle. An element is NaN when either of its parts is. Results come
// back real when no imaginary part is left.
class ComplexReductions {
public:
    using Result = EvaluationResult;
    using Complex = std::complex<double>;
    // A real reduction along a dimension (sumAlong, meanAlong …).
    using RealAlong = std::function<NVRMatrixDouble(const NVRMatrixDouble&, int dim, bool omitNaN)>;

    // The real reduction of each part. With omitNaN an element that is NaN
    // in either part is left out of both.
    static NVRComplexMatrix linear(const NVRComplexMatrix& z, int dim, bool omitNaN, const RealAlong& along);
    // Product of each slice; omitNaN leaves NaN elements out.
    static NVRComplexMatrix product(const NVRComplexMatrix& z, int dim, bool omitNaN);
    // Running sum or product along dim; omitNaN counts NaN elements as 0 (sum) or 1 (product).
    static NVRComplexMatrix running(const NVRComplexMatrix& z, int dim, bool product, bool omitNaN);
    // The element of each slice with the largest (smallest) magnitude, ties
    // to the larger (smaller) angle, then the first; NaN skipped unless the
    // slice holds nothing else. 1-based positions in *positions. A slice of
    // no elements leaves that dimension 0.
    static NVRComplexMatrix extreme(const NVRComplexMatrix& z, int dim, bool largest, NVRMatrixDouble* positions);
    // Each slice along dim in the order of min (ascending) or max
    // (descending), equal elements in their first order, NaN last (first
    // when descending). 1-based source positions in *positions.
    static NVRComplexMatrix sorted(const NVRComplexMatrix& z, int dim, bool descending, NVRMatrixDouble* positions);
    // Element by element of two arrays of paired sizes; false when the sizes
    // do not pair.
    static bool pick(const NVRComplexMatrix& a, const NVRComplexMatrix& b, bool largest, NVRComplexMatrix* out);

    static Result valueResult(const NVRComplexMatrix& z);
    // Values and positions as two outputs, the values shown.
    static Result withPositions(const NVRComplexMatrix& values, NVRMatrixDouble&& positions);

    static bool isNaN(const Complex& z) { return std::isnan(z.real()) || std::isnan(z.imag()); }
    // a comes before b in the order of max (largest) or min.
    static bool better(const Complex& a, const Complex& b, bool largest);
};
