#include "builtins/sets/SetOrder.h"

#include "core/InterruptibleSort.h"

#include <algorithm>
#include <cmath>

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
    for (Eigen::Index k = 0; k < e.size(); ++k)
        out.push_back({e(k), static_cast<long long>(k) + 1});
    InterruptibleSort::stableSort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return less(a.value, b.value); });
    return out;
}

std::vector<SetOrder::Entry> SetOrder::distinct(const std::vector<Entry>& sorted)
{
    std::vector<Entry> out;
    for (const Entry& e : sorted)
        if (out.empty() || !same(out.back().value, e.value))
            out.push_back(e);
    return out;
}

std::vector<double> SetOrder::distinctValues(const NVRMatrixDouble& m)
{
    const Eigen::MatrixXd& e = m.eigen();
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
    for (int k = 0; k < n; ++k)
        out.eigen()(k) = values[static_cast<std::size_t>(k)];
    return out;
}

NVRMatrixDouble SetOrder::positions(const std::vector<Entry>& entries)
{
    std::vector<double> p;
    p.reserve(entries.size());
    for (const Entry& e : entries)
        p.push_back(double(e.position));
    return vector(p, false);
}

NVRMatrixDouble SetOrder::values(const std::vector<Entry>& entries, bool row)
{
    std::vector<double> v;
    v.reserve(entries.size());
    for (const Entry& e : entries)
        v.push_back(e.value);
    return vector(v, row);
}
