#include "builtins/signal/FastFourier.h"

#include <fftw3.h>

#include <map>
#include <tuple>
#include <mutex>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Key = std::pair<long long, bool>;
// Length and the alignments of the real input and the complex output: a
// plan made for arrays of one alignment runs on others of that alignment
// only, and an aligned plan uses the vector instructions.
using RealKey = std::tuple<long long, int, int>;

std::mutex& plannerLock()
{
    static std::mutex lock;
    return lock;
}

// A long session meeting many lengths keeps only the recent plans: at 64
// the cache starts again. Called with the planner lock held.
template <class PlanKey>
void keepRecent(std::map<PlanKey, fftw_plan>& plans)
{
    if (plans.size() < 64)
        return;
    for (auto& entry : plans)
        fftw_destroy_plan(entry.second);
    plans.clear();
}

// Out-of-place plans for unaligned arrays, so any std::vector can be used.
fftw_plan planFor(long long n, bool inverse)
{
    static std::map<Key, fftw_plan> plans;
    std::lock_guard<std::mutex> guard(plannerLock());
    const Key key(n, inverse);
    const auto found = plans.find(key);
    if (found != plans.end())
        return found->second;
    keepRecent(plans);
    fftw_complex* a = fftw_alloc_complex(std::size_t(n));
    fftw_complex* b = fftw_alloc_complex(std::size_t(n));
    if (!a || !b) {
        fftw_free(a);
        fftw_free(b);
        throw std::bad_alloc();
    }
    // FFTW_ESTIMATE leaves the arrays untouched and plans in microseconds.
    fftw_plan plan = fftw_plan_dft_1d(int(n), a, b, inverse ? FFTW_BACKWARD : FFTW_FORWARD,
                                      FFTW_ESTIMATE | FFTW_UNALIGNED);
    fftw_free(a);
    fftw_free(b);
    if (!plan)
        throw std::bad_alloc();
    plans.emplace(key, plan);
    return plan;
}

fftw_plan realPlanFor(long long n, double* x, FastFourier::Complex* half)
{
    static std::map<RealKey, fftw_plan> plans;
    auto* out = reinterpret_cast<fftw_complex*>(half);
    const RealKey key(n, fftw_alignment_of(x), fftw_alignment_of(reinterpret_cast<double*>(out)));
    std::lock_guard<std::mutex> guard(plannerLock());
    const auto found = plans.find(key);
    if (found != plans.end())
        return found->second;
    keepRecent(plans);
    // FFTW_ESTIMATE leaves the arrays untouched, so the caller's own serve.
    fftw_plan plan = fftw_plan_dft_r2c_1d(int(n), x, out, FFTW_ESTIMATE);
    if (!plan)
        throw std::bad_alloc();
    plans.emplace(key, plan);
    return plan;
}

}  // namespace

void FastFourier::realTransform(const double* x, long long n, Complex* half)
{
    if (n < 1)
        return;
    if (n > 2147483647LL)
        throw std::length_error("transform length exceeds the supported range");
    // Out-of-place real-to-complex transforms leave their input as it was.
    double* in = const_cast<double*>(x);
    fftw_execute_dft_r2c(realPlanFor(n, in, half), in, reinterpret_cast<fftw_complex*>(half));
}

void FastFourier::transform(const Complex* in, Complex* out, long long n, bool inverse)
{
    if (n < 1)
        return;
    if (n > 2147483647LL)
        throw std::length_error("transform length exceeds the supported range");
    const fftw_plan plan = planFor(n, inverse);
    std::vector<Complex> copy;
    const Complex* source = in;
    if (in == out) {
        copy.assign(in, in + n);
        source = copy.data();
    }
    // Out-of-place complex transforms leave their input as it was.
    fftw_execute_dft(plan, reinterpret_cast<fftw_complex*>(const_cast<Complex*>(source)),
                     reinterpret_cast<fftw_complex*>(out));
    if (inverse) {
        const double scale = 1.0 / double(n);
        for (long long k = 0; k < n; ++k)
            out[k] *= scale;
    }
}
