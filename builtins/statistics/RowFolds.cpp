#include "builtins/statistics/RowFolds.h"

#include "builtins/statistics/StatisticsData.h"
#include "core/InterruptPoll.h"

#include <algorithm>
#include <cmath>

namespace {

// Each row's value from `start`, then step(value, element) for its
// elements in order, a column at a time; stops after a column once
// settled(values) says no later column can change any row.
template <class Step, class Settled>
NVRMatrixDouble foldRows(const NVRMatrixDouble& m, double start, const Step& step, const Settled& settled)
{
    const long long rows = m.rows();
    NVRMatrixDouble out = StatisticsData::reducedShape(m, 2);
    double* values = out.eigen().data();
    std::fill(values, values + rows, start);
    const double* data = m.eigen().data();
    long long work = 0;
    for (long long j = 0; j < m.cols(); ++j) {
        InterruptPoll::stopAfter(&work, rows + 16);
        const double* column = data + j * rows;
        for (long long i = 0; i < rows; ++i)
            values[i] = step(values[i], column[i]);
        if (settled(values, rows))
            break;
    }
    return out;
}

// For folds that every column may change.
bool never(const double*, long long)
{
    return false;
}

}  // namespace

NVRMatrixDouble RowFolds::sums(const NVRMatrixDouble& m, bool omitNaN)
{
    if (omitNaN)
        return foldRows(m, 0.0, [](double s, double x) { return std::isnan(x) ? s : s + x; }, never);
    return foldRows(m, 0.0, [](double s, double x) { return s + x; }, never);
}

NVRMatrixDouble RowFolds::products(const NVRMatrixDouble& m, bool omitNaN)
{
    if (omitNaN)
        return foldRows(m, 1.0, [](double p, double x) { return std::isnan(x) ? p : p * x; }, never);
    return foldRows(m, 1.0, [](double p, double x) { return p * x; }, never);
}

NVRMatrixDouble RowFolds::truths(const NVRMatrixDouble& m, bool all)
{
    // A row is settled once all has met a zero or any a nonzero element.
    const double settledAt = all ? 0.0 : 1.0;
    const auto settled = [settledAt](const double* values, long long rows) {
        return std::all_of(values, values + rows, [settledAt](double v) { return v == settledAt; });
    };
    if (all)
        return foldRows(m, 1.0, [](double t, double x) { return x != 0.0 ? t : 0.0; }, settled);
    return foldRows(m, 0.0, [](double t, double x) { return x != 0.0 && !std::isnan(x) ? 1.0 : t; }, settled);
}
