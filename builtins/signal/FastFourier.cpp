#include "builtins/signal/FastFourier.h"

#include "builtins/signal/Bluestein.h"
#include "core/AbandonableCall.h"
#include "core/InterruptPoll.h"

#include <fftw3.h>

#include <cmath>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace {

using Complex = FastFourier::Complex;

enum class Kind { Complex, Real, ComplexBatch, RealBatch, HalfInverseBatch, SineBatch, AlignedInPlace, Real2d };

// The shape a plan serves: kind, length, batch size, direction and the
// alignments of its input and output. A plan made for arrays of one
// alignment runs on others of that alignment only, and an aligned plan
// uses the vector instructions.
using Key = std::tuple<Kind, long long, long long, bool, int, int>;

// The lock and the plan caches are never destroyed: a transform abandoned
// to Ctrl+C may still be planning, or letting go of its plan, while the
// process exits.
std::mutex& plannerLock()
{
    static auto* lock = new std::mutex;
    return *lock;
}

// Destroyed under the planner lock, once the last transform on it is done:
// a batch abandoned to Ctrl+C may still be running when the cache moves on.
struct Plan {
    explicit Plan(fftw_plan made) : plan(made) {}
    ~Plan()
    {
        std::lock_guard<std::mutex> guard(plannerLock());
        fftw_destroy_plan(plan);
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;
    fftw_plan plan;
};
using PlanRef = std::shared_ptr<Plan>;

void checkLength(long long n)
{
    if (n > 2147483647LL)
        throw std::length_error("transform length exceeds the supported range");
}

fftw_complex* asFftw(Complex* p)
{
    return reinterpret_cast<fftw_complex*>(p);
}

// The cached plan for key, or the one make() returns. A long session
// meeting many shapes keeps only the recent plans: at 64 the cache starts
// again. FFTW_ESTIMATE leaves the arrays untouched and plans in
// microseconds, so the caller's own arrays serve for planning.
template <class Make>
PlanRef cachedPlan(const Key& key, Make make)
{
    std::mutex& lock = plannerLock();
    static auto& plans = *new std::map<Key, PlanRef>;
    std::map<Key, PlanRef> retired; // released after the lock, below
    std::lock_guard<std::mutex> guard(lock);
    const auto found = plans.find(key);
    if (found != plans.end())
        return found->second;
    if (plans.size() >= 64)
        retired.swap(plans);
    const fftw_plan made = make();
    if (!made)
        throw std::bad_alloc();
    PlanRef plan = std::make_shared<Plan>(made);
    plans.emplace(key, plan);
    return plan;
}

PlanRef complexPlan(long long n, bool inverse)
{
    return cachedPlan(Key(Kind::Complex, n, 1, inverse, 0, 0), [&] {
        fftw_complex* a = fftw_alloc_complex(std::size_t(n));
        fftw_complex* b = fftw_alloc_complex(std::size_t(n));
        fftw_plan plan = nullptr;
        if (a && b)
            plan = fftw_plan_dft_1d(int(n), a, b, inverse ? FFTW_BACKWARD : FFTW_FORWARD,
                                    FFTW_ESTIMATE | FFTW_UNALIGNED);
        fftw_free(a);
        fftw_free(b);
        return plan;
    });
}

// In place on FFTW-aligned arrays, so with the vector instructions.
PlanRef alignedPlan(long long n, bool inverse)
{
    return cachedPlan(Key(Kind::AlignedInPlace, n, 1, inverse, 0, 0), [&] {
        fftw_complex* a = fftw_alloc_complex(std::size_t(n));
        fftw_plan plan = nullptr;
        if (a)
            plan = fftw_plan_dft_1d(int(n), a, a, inverse ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_ESTIMATE);
        fftw_free(a);
        return plan;
    });
}

std::shared_ptr<const Bluestein> makeBluestein(long long n, bool inverse)
{
    const long long m = Bluestein::convolutionLength(n);
    const PlanRef forward = alignedPlan(m, false);
    const PlanRef backward = alignedPlan(m, true);
    return std::make_shared<const Bluestein>(n, inverse, [forward, backward](Complex* data, bool back) {
        fftw_execute_dft((back ? backward : forward)->plan, asFftw(data), asFftw(data));
    });
}

// The Bluestein convolution for n, made once per length and direction. Its
// arrays are several times the data, so the cache holds a few at most.
std::shared_ptr<const Bluestein> bluestein(long long n, bool inverse)
{
    static auto* lock = new std::mutex;
    static auto& made = *new std::map<std::pair<long long, bool>, std::shared_ptr<const Bluestein>>;
    std::map<std::pair<long long, bool>, std::shared_ptr<const Bluestein>> retired; // released after the lock
    std::lock_guard<std::mutex> guard(*lock);
    const auto found = made.find({n, inverse});
    if (found != made.end())
        return found->second;
    if (made.size() >= 4)
        retired.swap(made);
    auto b = makeBluestein(n, inverse);
    made.emplace(std::make_pair(n, inverse), b);
    return b;
}

PlanRef realPlan(long long n, long long count, double* x, Complex* half)
{
    const Key key(count == 1 ? Kind::Real : Kind::RealBatch, n, count, false, fftw_alignment_of(x),
                  fftw_alignment_of(reinterpret_cast<double*>(half)));
    return cachedPlan(key, [&] {
        const int length = int(n);
        return fftw_plan_many_dft_r2c(1, &length, int(count), x, nullptr, 1, length, asFftw(half), nullptr, 1,
                                      length / 2 + 1, FFTW_ESTIMATE);
    });
}

// FFTW is row-major: a column-major rows x cols matrix is its cols x rows.
PlanRef real2dPlan(long long rows, long long cols, double* x, Complex* half)
{
    const Key key(Kind::Real2d, rows, cols, false, fftw_alignment_of(x),
                  fftw_alignment_of(reinterpret_cast<double*>(half)));
    return cachedPlan(key, [&] { return fftw_plan_dft_r2c_2d(int(cols), int(rows), x, asFftw(half), FFTW_ESTIMATE); });
}

PlanRef batchPlan(long long n, long long count, bool inverse, Complex* data)
{
    // Keyed by alignment, not planned FFTW_UNALIGNED: the vector
    // instructions take a long transform a fifth faster.
    const int alignment = fftw_alignment_of(reinterpret_cast<double*>(data));
    const Key key(Kind::ComplexBatch, n, count, inverse, alignment, alignment);
    return cachedPlan(key, [&] {
        const int length = int(n);
        return fftw_plan_many_dft(1, &length, int(count), asFftw(data), nullptr, 1, length, asFftw(data), nullptr, 1,
                                  length, inverse ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_ESTIMATE);
    });
}

PlanRef halfInversePlan(long long n, long long count, Complex* half, double* x)
{
    const Key key(Kind::HalfInverseBatch, n, count, true, fftw_alignment_of(reinterpret_cast<double*>(half)),
                  fftw_alignment_of(x));
    return cachedPlan(key, [&] {
        const int length = int(n);
        return fftw_plan_many_dft_c2r(1, &length, int(count), asFftw(half), nullptr, 1, length / 2 + 1, x, nullptr,
                                      1, length, FFTW_ESTIMATE);
    });
}

PlanRef sinePlan(long long n, long long count, double* data)
{
    static const fftw_r2r_kind kind = FFTW_RODFT00;
    const Key key(Kind::SineBatch, n, count, false, fftw_alignment_of(data), 0);
    return cachedPlan(key, [&] {
        const int length = int(n);
        return fftw_plan_many_r2r(1, &length, int(count), data, nullptr, 1, length, data, nullptr, 1, length, &kind,
                                  FFTW_ESTIMATE);
    });
}

// each(j) for the count slices of a Bluestein batch. A slice costs several
// FFTW ones of its length, so a batch left on its caller's thread (too short
// to run apart) lets Ctrl+C in between slices.
template <class Each>
void eachSlice(long long n, long long count, Each each)
{
    const bool polled = !AbandonableCall::runsApart(FastFourier::work(n, count));
    for (long long j = 0; j < count; ++j) {
        if (polled && j > 0 && InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        each(j);
    }
}

void scale(Complex* values, long long count, long long n)
{
    const double by = 1.0 / double(n);
    for (long long k = 0; k < count; ++k)
        values[k] *= by;
}

} // namespace

double FastFourier::work(long long n, long long count)
{
    return double(n) * double(count) * std::log2(double(std::max(n, 2LL)));
}

void FastFourier::transform(const Complex* in, Complex* out, long long n, bool inverse)
{
    if (n < 1)
        return;
    checkLength(n);
    if (Bluestein::suits(n)) {
        bluestein(n, inverse)->run(in, out);
        if (inverse)
            scale(out, n, n);
        return;
    }
    const PlanRef plan = complexPlan(n, inverse);
    std::vector<Complex> copy;
    const Complex* source = in;
    if (in == out) {
        copy.assign(in, in + n);
        source = copy.data();
    }
    // Out-of-place complex transforms leave their input as it was.
    fftw_execute_dft(plan->plan, asFftw(const_cast<Complex*>(source)), asFftw(out));
    if (inverse)
        scale(out, n, n);
}

void FastFourier::transformBatch(std::shared_ptr<void> owner, Complex* data, long long n, long long count,
                                 bool inverse)
{
    if (n < 1 || count < 1)
        return;
    checkLength(n);
    checkLength(count);
    // Planning a long prime length computes a transform of its own, so it
    // runs apart too.
    AbandonableCall::run(work(n, count), [owner, data, n, count, inverse] {
        if (Bluestein::suits(n)) {
            const auto b = bluestein(n, inverse);
            eachSlice(n, count, [&](long long j) { b->run(data + j * n, data + j * n); });
        } else {
            const PlanRef plan = batchPlan(n, count, inverse, data);
            fftw_execute_dft(plan->plan, asFftw(data), asFftw(data));
        }
        if (inverse)
            scale(data, n * count, n);
    });
}

void FastFourier::transformArray(std::shared_ptr<void> owner, Complex* data, const std::vector<int>& sides,
                                 bool inverse)
{
    long long count = 1;
    for (int side : sides)
        count *= side;
    if (count < 1)
        return;
    // FFTW is row-major: the column-major sides backwards. Each array
    // shape is planned afresh (FFTW_ESTIMATE plans in microseconds).
    const std::vector<int> rowMajor(sides.rbegin(), sides.rend());
    AbandonableCall::run(work(count, 1), [owner, data, rowMajor, count, inverse] {
        fftw_plan made = nullptr;
        {
            std::lock_guard<std::mutex> guard(plannerLock());
            made = fftw_plan_dft(int(rowMajor.size()), rowMajor.data(), asFftw(data), asFftw(data),
                                 inverse ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_ESTIMATE);
        }
        if (!made)
            throw std::bad_alloc();
        const Plan plan(made);
        fftw_execute_dft(plan.plan, asFftw(data), asFftw(data));
        if (inverse)
            scale(data, count, count);
    });
}

void FastFourier::realTransformBatch(std::shared_ptr<const void> inputOwner, const double* x, long long n,
                                     long long count, std::shared_ptr<void> outputOwner, Complex* half)
{
    if (n < 1 || count < 1)
        return;
    checkLength(n);
    checkLength(count);
    double* in = const_cast<double*>(x);
    AbandonableCall::run(work(n, count), [inputOwner, outputOwner, in, n, count, half] {
        if (Bluestein::suits(n)) {
            const auto b = bluestein(n, false);
            eachSlice(n, count, [&](long long j) { b->runReal(in + j * n, half + j * (n / 2 + 1)); });
            return;
        }
        const PlanRef plan = realPlan(n, count, in, half);
        fftw_execute_dft_r2c(plan->plan, in, asFftw(half));
    });
}

bool FastFourier::realTransform2d(std::shared_ptr<const void> inputOwner, const double* x, long long rows,
                                  long long cols, std::shared_ptr<void> outputOwner, Complex* half)
{
    if (rows < 1 || cols < 1)
        return true;
    checkLength(rows);
    checkLength(cols);
    if (Bluestein::suits(rows) || Bluestein::suits(cols))
        return false;
    double* in = const_cast<double*>(x);
    AbandonableCall::run(work(rows * cols, 1), [inputOwner, outputOwner, in, rows, cols, half] {
        const PlanRef plan = real2dPlan(rows, cols, in, half);
        fftw_execute_dft_r2c(plan->plan, in, asFftw(half));
    });
    return true;
}

void FastFourier::halfInverseBatch(std::shared_ptr<void> inputOwner, Complex* half, long long n, long long count,
                                   std::shared_ptr<void> outputOwner, double* x)
{
    if (n < 1 || count < 1)
        return;
    checkLength(n);
    checkLength(count);
    AbandonableCall::run(work(n, count), [inputOwner, outputOwner, half, n, count, x] {
        if (Bluestein::suits(n)) {
            const auto b = bluestein(n, true);
            eachSlice(n, count, [&](long long j) { b->runHalf(half + j * (n / 2 + 1), x + j * n); });
            return;
        }
        const PlanRef plan = halfInversePlan(n, count, half, x);
        fftw_execute_dft_c2r(plan->plan, asFftw(half), x);
    });
}

void FastFourier::sineBatch(std::shared_ptr<void> owner, double* data, long long n, long long count)
{
    if (n < 1 || count < 1)
        return;
    checkLength(n);
    checkLength(count);
    // FFTW's sine transform goes through a real transform of 2 (n + 1)
    // values, several times slower than one of n: it runs apart sooner.
    AbandonableCall::run(8.0 * work(n, count), [owner, data, n, count] {
        const PlanRef plan = sinePlan(n, count, data);
        fftw_execute_r2r(plan->plan, data, data);
    });
}
