#include "builtins/signal/FourierArrays.h"

#include "builtins/signal/ComplexParts.h"
#include "builtins/signal/FastFourier.h"
#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"

#include <complex>
#include <memory>

namespace {

using Complex = std::complex<double>;

// Walks every element k of the array with the element its index mirrors
// to, (-i1 mod d1, -i2 mod d2, ...), as each(k, mirror); stops early when
// each returns false. Polls Ctrl+C every stretch.
template <class Each>
void eachMirror(const std::vector<int>& sides, long long count, Each each)
{
    std::vector<long long> strides(sides.size(), 1);
    for (std::size_t d = 1; d < sides.size(); ++d)
        strides[d] = strides[d - 1] * sides[d - 1];
    std::vector<int> index(sides.size(), 0);
    long long mirror = 0;
    for (long long k = 0; k < count; ++k) {
        if (InterruptPoll::requestedEvery(k + 1, 1 << 16))
            throw InterruptPoll::Stopped();
        if (!each(k, mirror))
            return;
        // The next index, its mirror moved along: side d's term is
        // ((d - i) mod d) * stride.
        for (std::size_t d = 0; d < sides.size(); ++d) {
            const long long before = index[d] == 0 ? 0 : sides[d] - index[d];
            if (++index[d] < sides[d]) {
                mirror += (sides[d] - index[d] - before) * strides[d];
                break;
            }
            index[d] = 0;
            mirror -= before * strides[d];
        }
    }
}

bool conjugateSymmetric(const Eigen::MatrixXcd& x, const std::vector<int>& sides)
{
    const Complex* v = x.data();
    bool symmetric = true;
    eachMirror(sides, x.size(), [&](long long k, long long mirror) {
        symmetric = v[mirror] == std::conj(v[k]);
        return symmetric;
    });
    return symmetric;
}

// Real data's transform is conjugate-symmetric; making it exactly so lets
// ifftn of it come back real.
void makeConjugateSymmetric(Eigen::MatrixXcd& y, const std::vector<int>& sides)
{
    Complex* v = y.data();
    eachMirror(sides, y.size(), [&](long long k, long long mirror) {
        if (mirror == k)
            v[k] = Complex(v[k].real(), 0.0);
        else if (mirror > k)
            v[mirror] = std::conj(v[k]);
        return true;
    });
}

} // namespace

std::vector<int> FourierArrays::sidesOf(const NVRMatrixDouble* real, const NVRComplexMatrix& complex)
{
    const NVRMatrixDouble& part = real ? *real : complex.real();
    if (!part.isNDArray() || part.shape().size() < 3)
        return {};
    return part.shape();
}

QVariant FourierArrays::transform(const NVRMatrixDouble* real, const NVRComplexMatrix& complex,
                                  const std::vector<int>& sides, bool inverse)
{
    const auto data = std::make_shared<Eigen::MatrixXcd>(real ? ComplexParts::joined(*real)
                                                              : ComplexParts::joined(complex));
    const bool realResult = inverse && conjugateSymmetric(*data, sides);
    FastFourier::transformArray(data, data->data(), sides, inverse);
    if (real && !inverse)
        makeConjugateSymmetric(*data, sides);
    if (realResult) {
        Complex* v = data->data();
        ParallelElements::run(data->size(), 1 << 18, 1 << 16, [&](long long begin, long long end) {
            for (long long k = begin; k < end; ++k)
                v[k] = Complex(v[k].real(), 0.0);
        });
    }
    return ComplexParts::value(*data, sides);
}
