#include "builtins/sets/SetOrder.h"

#include "builtins/statistics/RadixSort.h"
#include "core/InterruptPoll.h"
#include "core/InterruptibleSort.h"
#include "core/ZeroFill.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A long input in the order of sortedEntries as RadixSort gives it (ties,
// -0 with +0 and every NaN among them, in the order of position), the
// values as they are in m: a tenth of a comparison sort. Left unfilled:
// the sort writes every place.
struct Ordered {
    explicit Ordered(const Eigen::MatrixXd& e)
        : n(std::size_t(e.size())), values(new double[n]), positions(new double[n])
    {
        RadixSort::withPositions(e.data(), 1, e.size(), false, values.get(), positions.get(), 1);
    }
    std::size_t n;
    std::unique_ptr<double[]> values;
    std::unique_ptr<double[]> positions;
};

bool isLong(const Eigen::MatrixXd& e)
{
    return e.size() >= RadixSort::kFrom;
}

// The distinct values of a long input: the first of each run of equal
// values, which is the first met in m (a zero keeps its sign); NaN equals
// nothing, so every NaN stays.
std::vector<double> distinctOrdered(const Eigen::MatrixXd& e)
{
    const Ordered o(e);
    std::vector<double> out;
    for (std::size_t k = 0; k < o.n; ++k) {
        SetOrder::poll(k);
        if (out.empty() || out.back() != o.values[k])
            out.push_back(o.values[k]);
    }
    return out;
}

}  // namespace

void SetOrder::poll(std::size_t pass)
{
    if (InterruptPoll::requestedEvery(static_cast<long long>(pass)))
        throw InterruptPoll::Stopped();
}

void SetOrder::faultInZeros(double* data, std::size_t n)
{
    ZeroFill::faultIn(data, static_cast<long long>(n));
}

bool SetOrder::less(double a, double b)
{
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return a < b;
}

std::vector<SetOrder::Entry> SetOrder::sortedEntries(const NVRMatrixDouble& m)
{
    const Eigen::MatrixXd& e = m.eigen();
    std::vector<Entry> out;
    out.reserve(static_cast<std::size_t>(e.size()));
    if (isLong(e)) {
        const Ordered o(e);
        for (std::size_t k = 0; k < o.n; ++k) {
            poll(k);
            out.push_back({o.values[k], static_cast<long long>(o.positions[k])});
        }
        return out;
    }
    for (Eigen::Index k = 0; k < e.size(); ++k)
        out.push_back({e(k), static_cast<long long>(k) + 1});
    InterruptibleSort::stableSort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return less(a.value, b.value); });
    return out;
}

std::vector<SetOrder::Entry> SetOrder::distinct(const std::vector<Entry>& sorted)
{
    std::vector<Entry> out;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        poll(k);
        if (out.empty() || !same(out.back().value, sorted[k].value))
            out.push_back(sorted[k]);
    }
    return out;
}

std::vector<SetOrder::Entry> SetOrder::distinctEntries(const NVRMatrixDouble& m)
{
    const Eigen::MatrixXd& e = m.eigen();
    if (!isLong(e))
        return distinct(sortedEntries(m));
    // Straight from the ordered values, without the entries of every element.
    const Ordered o(e);
    std::vector<Entry> out;
    for (std::size_t k = 0; k < o.n; ++k) {
        poll(k);
        if (out.empty() || !same(out.back().value, o.values[k]))
            out.push_back({o.values[k], static_cast<long long>(o.positions[k])});
    }
    return out;
}

std::vector<double> SetOrder::distinctValues(const NVRMatrixDouble& m)
{
    const Eigen::MatrixXd& e = m.eigen();
    if (isLong(e))
        return distinctOrdered(e);
    std::vector<double> v(e.data(), e.data() + e.size());
    // Without positions to carry, a plain sort of the numbers does.
    const auto numbers = std::partition(v.begin(), v.end(), [](double x) { return !std::isnan(x); });
    InterruptibleSort::sort(v.begin(), numbers);
    const auto kept = std::unique(v.begin(), numbers);
    // +0 and -0 are one value: the one met first in m, as the sorted entries give it.
    const auto zero = std::lower_bound(v.begin(), kept, 0.0);
    if (zero != kept && *zero == 0.0)
        *zero = *std::find(e.data(), e.data() + e.size(), 0.0);
    v.erase(kept, numbers);
    return v;
}

NVRMatrixDouble SetOrder::vector(const std::vector<double>& values, bool row)
{
    const int n = static_cast<int>(values.size());
    NVRMatrixDouble out = row ? NVRMatrixDouble(1, n) : NVRMatrixDouble(n, 1);
    double* to = out.eigen().data();
    for (std::size_t k = 0; k < values.size(); ++k) {
        poll(k);
        to[k] = values[k];
    }
    return out;
}

NVRMatrixDouble SetOrder::positions(const std::vector<Entry>& entries)
{
    std::vector<double> p;
    p.reserve(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        poll(k);
        p.push_back(double(entries[k].position));
    }
    return vector(p, false);
}

NVRMatrixDouble SetOrder::values(const std::vector<Entry>& entries, bool row)
{
    std::vector<double> v;
    v.reserve(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        poll(k);
        v.push_back(entries[k].value);
    }
    return vector(v, row);
}
