#pragma once

#include "core/CallArguments.h"
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

#include <vector>

class NVRExpressionEvaluator;

// One- and two-dimensional interpolation of sampled data.
class InterpolationBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // interp1([x,] y, xi[, method][, 'extrap' | value]); method 'linear'
    // (default), 'nearest', 'previous', 'next', 'spline' or 'pchip'. Points
    // outside x give NaN unless extrapolating. The result has xi's shape.
    static Result evaluateInterp1(NVRExpressionEvaluator& ev, const Args& args);
    // interp2([X, Y,] Z, XI, YI[, method][, extrapval]); 'linear' or
    // 'nearest'; NaN outside the grid.
    static Result evaluateInterp2(NVRExpressionEvaluator& ev, const Args& args);

    // spline(x, y, xx): the not-a-knot cubic spline through (x, y) at xx,
    // extrapolated outside x.
    static Result evaluateSpline(NVRExpressionEvaluator& ev, const Args& args);

    // Values at xi of the method through (x, y), x ascending and distinct;
    // NaN outside unless `extrapolate`.
    static std::vector<double> interpolate(const std::vector<double>& x, const std::vector<double>& y,
                                           const std::vector<double>& xi, const QString& method, bool extrapolate);
    // The same for `count` points at xi into out.
    static void interpolate(const std::vector<double>& x, const std::vector<double>& y, const double* xi,
                            long long count, double* out, const QString& method, bool extrapolate);

    static void registerAll();

private:
    static Result interpolateSamples(const Args& args, bool xGiven, const QString& method, bool extrapolate,
                                     double outside);
};
