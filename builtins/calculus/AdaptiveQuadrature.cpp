/*
 * Integrates a function over finite or infinite limits by repeatedly halving the panel with the
 * largest error estimate. Infinite limits are first mapped to a finite variable, after which both
 * cases share integrateFinite. There a 15-point Kronrod rule gives each panel's value, and its
 * distance from the embedded 7-point Gauss rule gives the error. The panels wait in a priority
 * queue until the summed error meets the tolerance, a limit is reached, the caller stops the work
 * or the integrand fails. The outcome in the Answer tells these endings apart.
 */
#include "builtins/calculus/AdaptiveQuadrature.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <queue>

namespace {

// Kronrod nodes on [0, 1] of [-1, 1] (symmetric), their weights, and the
// weights of the embedded 7-point Gauss rule at the odd-indexed nodes.
constexpr double kNodes[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                              0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                              0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                              0.207784955007898467600689403773245, 0.000000000000000000000000000000000};
constexpr double kKronrod[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                                0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                                0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                                0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr double kGauss[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                              0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

// One interval with its integral and error estimate. The comparison is by error alone, which makes
// the priority queue hand out the least accurate panel first. a may exceed b, in which case value
// carries the reversed sign.
struct Panel {
    double a;
    double b;
    double value;
    double error;
    bool operator<(const Panel& other) const { return error < other.error; }
};

// The 15 Kronrod nodes of [a, b] from `at` on.
void panelNodes(double a, double b, double* at)
{
    // Nodes are stored as mirrored pairs at 2k and 2k+1 with the centre last, the layout panelOf
    // relies on. For [0, 2] centre and half are both 1, so k = 6 gives about 0.792 and 1.208.
    const double centre = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    for (int k = 0; k < 7; ++k) {
        at[2 * k] = centre - half * kNodes[k];
        at[2 * k + 1] = centre + half * kNodes[k];
    }
    at[14] = centre;
}

// The panel [a, b] from its nodes' values.
Panel panelOf(double a, double b, const double* values)
{
    const double half = 0.5 * (b - a);
    // The centre has no mirror image, so it enters both sums once, outside the loop over pairs.
    double kronrod = kKronrod[7] * values[14];
    double gauss = kGauss[3] * values[14];
    for (int k = 0; k < 7; ++k) {
        const double pair = values[2 * k] + values[2 * k + 1];
        kronrod += kKronrod[k] * pair;
        // Odd k are the nodes shared with the Gauss rule: k = 1, 3, 5 take kGauss[0], [1], [2].
        // The error estimate therefore needs no further values of the integrand.
        if (k % 2 == 1)
            gauss += kGauss[k / 2] * pair;
    }
    // half is negative when a > b, which turns the sign of the integral, while abs keeps the error
    // usable for ordering. A constant 1 over [1, 0] gives a weighted sum of 2 times -0.5, so -1.
    return Panel{a, b, kronrod * half, std::abs((kronrod - gauss) * half)};
}

// The panels between consecutive ends, all their nodes in one call of the
// integrand: a call of a user's function costs far more than its values
// at a few more points, and each node's value is the same either way.
bool integratePanels(const AdaptiveQuadrature::Integrand& f, std::initializer_list<double> ends, Panel* panels,
                     QString* error)
{
    // Consecutive ends share a boundary: {a, middle, b} makes two panels and 30 nodes. The
    // caller's array must have room for one panel fewer than there are ends.
    const std::vector<double> at(ends);
    const std::size_t count = at.size() - 1;
    std::vector<double> nodes(15 * count);
    for (std::size_t p = 0; p < count; ++p)
        panelNodes(at[p], at[p + 1], nodes.data() + 15 * p);
    std::vector<double> values;
    // The integrand must deliver one value per node in the same order, since panelOf reads blocks
    // of 15 by position. On failure the panels are left untouched.
    if (!f(nodes, &values, error))
        return false;
    for (std::size_t p = 0; p < count; ++p)
        panels[p] = panelOf(at[p], at[p + 1], values.data() + 15 * p);
    return true;
}

// The integrand on a finite variable t for infinite limits (lo < hi).
AdaptiveQuadrature::Integrand mapped(const AdaptiveQuadrature::Integrand& f, double lo, double hi, double* ta,
                                     double* tb)
{
    std::function<double(double)> x;
    std::function<double(double)> dx;
    *ta = 0.0;
    *tb = 1.0;
    if (std::isinf(lo) && std::isinf(hi)) {
        *ta = -1.0;
        // Takes t in (-1, 1) to the whole line, with dx as the derivative. At t = 0.5, x is 0.5 /
        // 0.75, about 0.667, and dx is 1.25 / 0.5625, about 2.222.
        x = [](double t) { return t / (1 - t * t); };
        dx = [](double t) { return (1 + t * t) / ((1 - t * t) * (1 - t * t)); };
    } else if (std::isinf(hi)) {
        // t = 0 lands on lo and t towards 1 runs to infinity. With lo = 3, t = 0.5 gives x = 4 and
        // a factor of 4.
        x = [lo](double t) { return lo + t / (1 - t); };
        dx = [](double t) { return 1 / ((1 - t) * (1 - t)); };
    } else {
        // Here x falls from hi to minus infinity as t rises. The minus sign of the derivative
        // cancels against that reversed direction, so the factor below stays positive.
        x = [hi](double t) { return hi - t / (1 - t); };
        dx = [](double t) { return 1 / ((1 - t) * (1 - t)); };
    }
    // Everything is captured by value, because the returned function is used after the locals of
    // this call are gone.
    return [f, x, dx](const std::vector<double>& t, std::vector<double>* y, QString* error) {
        std::vector<double> xs(t.size());
        for (std::size_t k = 0; k < t.size(); ++k)
            xs[k] = x(t[k]);
        if (!f(xs, y, error))
            return false;
        for (std::size_t k = 0; k < t.size(); ++k)
            (*y)[k] *= dx(t[k]);
        return true;
    };
}

}  // namespace

AdaptiveQuadrature::Answer AdaptiveQuadrature::integrate(const Integrand& f, double a, double b,
                                                         const Tolerance& tol, const KeepGoing& keepGoing,
                                                         int maxPanels)
{
    if (!std::isinf(a) && !std::isinf(b))
        return integrateFinite(f, a, b, tol, keepGoing, maxPanels);
    // Equal infinite limits must be caught before the mapping, which would see two infinities and
    // integrate over the whole line.
    if (a == b) {
        Answer empty;
        empty.outcome = Converged;
        return empty;
    }
    double ta = 0.0;
    double tb = 0.0;
    const Integrand g = mapped(f, std::min(a, b), std::max(a, b), &ta, &tb);
    Answer answer = integrateFinite(g, ta, tb, tol, keepGoing, maxPanels);
    // The mapping needs ordered limits, so the integral was taken from the smaller to the larger,
    // and swapped limits only change its sign.
    if (a > b)
        answer.value = -answer.value;
    return answer;
}

AdaptiveQuadrature::Answer AdaptiveQuadrature::integrateFinite(const Integrand& f, double a, double b,
                                                               const Tolerance& tol, const KeepGoing& keepGoing,
                                                               int maxPanels)
{
    Answer answer;
    if (a == b) {
        answer.outcome = Converged;
        return answer;
    }
    std::priority_queue<Panel> panels;
    Panel first{};
    if (!integratePanels(f, {a, b}, &first, &answer.error))
        return answer;
    panels.push(first);
    double value = first.value;
    double error = first.error;
    answer.panels = 1;
    const double eps = std::numeric_limits<double>::epsilon();
    // The looser of the two tolerances decides. With absolute 1e-10, relative 1e-6 and a value of
    // 2, an error up to 2e-6 is accepted.
    auto unmet = [&] { return error > std::max(tol.absolute, tol.relative * std::abs(value)); };
    // The last condition is a rounding floor: for a value of 2 splitting ends once the error is
    // about 2.2e-14, even under a stricter tolerance, and that ending counts as Converged.
    while (std::isfinite(value) && unmet() && error > 50.0 * eps * std::abs(value)) {
        // Each split replaces one panel by two, so n panels have cost n - 1 splits and 15 + 30(n -
        // 1) values of the integrand.
        if (answer.panels >= maxPanels) {
            answer.outcome = PanelLimit;
            break;
        }
        // An empty callback means no interruption. Otherwise it is asked once before each split,
        // not before the first panel.
        if (keepGoing && !keepGoing()) {
            answer.outcome = Stopped;
            break;
        }
        const Panel worst = panels.top();
        const double middle = 0.5 * (worst.a + worst.b);
        // A panel narrower than rounding cannot be split further.
        if (middle <= std::min(worst.a, worst.b) || middle >= std::max(worst.a, worst.b)) {
            answer.outcome = PanelLimit;
            break;
        }
        // Removed only after the checks above, so a run ended by them still has the worst panel in
        // the queue for the final sum.
        panels.pop();
        Panel halves[2];
        if (!integratePanels(f, {worst.a, middle, worst.b}, halves, &answer.error)) {
            answer.outcome = Failed;
            // Returns without the final sum, since the popped panel has no halves to replace it
            // and the total would lack that stretch.
            return answer;
        }
        const Panel& left = halves[0];
        const Panel& right = halves[1];
        // Updates the totals by difference to avoid summing all panels at every split. This can
        // lose digits: one panel of 1e20 replaced by two halves of 1 leaves 0, where the fresh sum
        // below gives 2.
        value += left.value + right.value - worst.value;
        error += left.error + right.error - worst.error;
        panels.push(left);
        panels.push(right);
        ++answer.panels;
    }
    // Sums again so cancellation in the running totals does not linger.
    value = 0.0;
    error = 0.0;
    // Runs after PanelLimit and Stopped as well, so those outcomes still return the best estimate
    // reached.
    while (!panels.empty()) {
        value += panels.top().value;
        error += panels.top().error;
        panels.pop();
    }
    answer.value = value;
    answer.errorEstimate = error;
    // A non-finite total overrides even PanelLimit and Stopped; those two are otherwise kept, and
    // what remains is Converged.
    if (!std::isfinite(value))
        answer.outcome = NonFinite;
    else if (answer.outcome != PanelLimit && answer.outcome != Stopped)
        answer.outcome = Converged;
    return answer;
}
