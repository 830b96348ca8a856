/*
 * Two minimisers of a scalar function: a Nelder-Mead simplex search and a BFGS quasi-Newton
 * descent. Both wrap the objective in the same counter, which tallies evaluations, turns NaN into
 * infinity and marks the outcome as failed when the objective cannot be computed. Each main loop
 * tests in a fixed order: unbounded objective, then convergence, then the iteration and evaluation
 * limits. A limit therefore ends the search with converged still false and the current best point
 * in x, while a failed evaluation returns at once, before x is filled in.
 */
#include "builtins/optimisation/UnconstrainedSolvers.h"

#include "builtins/optimisation/Derivatives.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

using Outcome = UnconstrainedSolvers::Outcome;

namespace {

// Counts evaluations and turns a failure into the outcome's error.
struct Counted {
    const ScalarFunction& f;
    Outcome& o;
    bool operator()(const Eigen::VectorXd& x, double* value)
    {
        // Counted before the call, so a failing evaluation is included in the total.
        ++o.evaluations;
        if (f(x, value, &o.error)) {
            // A point where the objective is undefined is the worst point.
            if (std::isnan(*value))
                *value = std::numeric_limits<double>::infinity();
            return true;
        }
        o.failed = true;
        return false;
    }
};

}  // namespace

Outcome UnconstrainedSolvers::nelderMead(const ScalarFunction& f, const Eigen::VectorXd& x0, const OptimSettings& s)
{
    Outcome o;
    // The wrapper holds a reference to o, so counts and errors land directly in the outcome being
    // built.
    Counted eval{f, o};
    const Eigen::Index n = x0.size();
    std::vector<Eigen::VectorXd> sim(std::size_t(n + 1), x0);
    std::vector<double> fs(std::size_t(n + 1), 0.0);
    for (Eigen::Index k = 0; k < n; ++k) {
        Eigen::VectorXd& y = sim[std::size_t(k + 1)];
        // Each extra vertex moves one coordinate by 5 percent, or by a fixed amount from zero,
        // where a relative step would leave the vertex on top of x0. From (2, 0) the simplex is
        // (2, 0), (2.1, 0), (2, 0.00025).
        y(k) = y(k) != 0 ? 1.05 * y(k) : 0.00025;
    }
    for (std::size_t k = 0; k <= std::size_t(n); ++k)
        if (!eval(sim[k], &fs[k]))
            return o;
    // Orders vertices and values together by value. The loop relies on this: index 0 is the best
    // vertex, last the worst. Being stable, the sort leaves a new point of equal value behind the
    // older ones.
    auto sortSimplex = [&]() {
        std::vector<std::size_t> idx(sim.size());
        std::iota(idx.begin(), idx.end(), 0);
        std::stable_sort(idx.begin(), idx.end(), [&](std::size_t a, std::size_t b) { return fs[a] < fs[b]; });
        std::vector<Eigen::VectorXd> s2;
        std::vector<double> f2;
        for (std::size_t i : idx) {
            s2.push_back(sim[i]);
            f2.push_back(fs[i]);
        }
        sim.swap(s2);
        fs.swap(f2);
    };
    sortSimplex();
    const std::size_t last = std::size_t(n);
    for (;;) {
        if (fs[0] < kObjectiveLimit) {
            o.unbounded = true;
            break;
        }
        double size = 0;
        double spread = 0;
        for (std::size_t k = 1; k <= last; ++k) {
            size = std::max(size, (sim[k] - sim[0]).cwiseAbs().maxCoeff());
            spread = std::max(spread, std::abs(fs[k] - fs[0]));
        }
        if (size <= s.TolX && spread <= s.TolFun) {
            o.converged = true;
            break;
        }
        if (s.limitReached(o.iterations, o.evaluations))
            break;
        // Centroid of all vertices but the worst, which is the one to be replaced.
        Eigen::VectorXd xbar = Eigen::VectorXd::Zero(n);
        for (std::size_t k = 0; k < last; ++k)
            xbar += sim[k];
        xbar /= double(n);
        // Mirrors the worst vertex through the centroid. In one dimension with best 1 and worst 2
        // the centroid is 1, so reflection gives 0, expansion -1, outside contraction 0.5 and
        // inside contraction 1.5.
        const Eigen::VectorXd xr = 2 * xbar - sim[last];
        double fr = 0;
        if (!eval(xr, &fr))
            return o;
        bool shrink = false;
        if (fr < fs[0]) {
            const Eigen::VectorXd xe = 3 * xbar - 2 * sim[last];
            double fe = 0;
            if (!eval(xe, &fe))
                return o;
            if (fe < fr) {
                sim[last] = xe;
                fs[last] = fe;
            } else {
                sim[last] = xr;
                fs[last] = fr;
            }
        } else if (fr < fs[last - 1]) {
            sim[last] = xr;
            fs[last] = fr;
        } else {
            // A reflection that still beats the worst vertex is contracted on its own side and
            // must then be no worse than fr; otherwise the contraction stays on the worst vertex's
            // side and must beat that vertex.
            const bool outside = fr < fs[last];
            const Eigen::VectorXd xc = outside ? Eigen::VectorXd(1.5 * xbar - 0.5 * sim[last])
                                               : Eigen::VectorXd(0.5 * xbar + 0.5 * sim[last]);
            double fc = 0;
            if (!eval(xc, &fc))
                return o;
            if (outside ? fc <= fr : fc < fs[last]) {
                sim[last] = xc;
                fs[last] = fc;
            } else {
                shrink = true;
            }
        }
        if (shrink) {
            for (std::size_t k = 1; k <= last; ++k) {
                // The best vertex stays fixed and keeps its value; the others move halfway towards
                // it and need fresh evaluations.
                sim[k] = sim[0] + 0.5 * (sim[k] - sim[0]);
                if (!eval(sim[k], &fs[k]))
                    return o;
            }
        }
        ++o.iterations;
        sortSimplex();
    }
    o.x = sim[0];
    o.fx = fs[0];
    return o;
}

Outcome UnconstrainedSolvers::bfgs(const ScalarFunction& f, const Eigen::VectorXd& x0, const OptimSettings& s)
{
    Outcome o;
    Counted eval{f, o};
    // Gives the counter the signature the gradient routine expects, so its difference evaluations
    // are counted too. The error argument is ignored because the counter already writes to
    // o.error.
    const ScalarFunction counted = [&eval](const Eigen::VectorXd& x, double* v, QString*) { return eval(x, v); };
    const Eigen::Index n = x0.size();
    Eigen::VectorXd x = x0;
    double fx = 0;
    if (!eval(x, &fx))
        return o;
    Eigen::VectorXd g;
    if (!Derivatives::gradient(counted, x, &g, &o.error)) {
        o.failed = true;
        return o;
    }
    Eigen::MatrixXd Hinv = Eigen::MatrixXd::Identity(n, n);
    for (;;) {
        if (fx < kObjectiveLimit) {
            o.unbounded = true;
            break;
        }
        if (g.lpNorm<Eigen::Infinity>() < s.TolFun) {
            o.converged = true;
            break;
        }
        if (s.limitReached(o.iterations, o.evaluations))
            break;
        Eigen::VectorXd p = -Hinv * g;
        // A direction that does not point downhill would make the line search useless, so the
        // curvature estimate is dropped for steepest descent.
        if (p.dot(g) >= 0) {
            Hinv.setIdentity();
            p = -g;
        }
        // Backtracking to the Armijo condition.
        double t = 1.0;
        double ft = 0;
        Eigen::VectorXd xt;
        bool decreased = false;
        // Tries t = 1, 0.5, 0.25 and so on down to 2^-59.
        for (int k = 0; k < 60; ++k) {
            xt = x + t * p;
            if (!eval(xt, &ft))
                return o;
            if (ft < kObjectiveLimit) {
                o.unbounded = true;
                o.x = xt;
                o.fx = ft;
                ++o.iterations;
                return o;
            }
            // The infinite value of an undefined point is refused, so the search backs off into
            // the domain. For x^2 at x = 1, g = 2 and p = -2: t = 1 lands on -1 with value 1,
            // above the required 0.9996, and t = 0.5 reaches 0 and is accepted.
            if (std::isfinite(ft) && ft <= fx + 1e-4 * t * g.dot(p)) {
                decreased = true;
                break;
            }
            t *= 0.5;
        }
        ++o.iterations;
        if (!decreased) {
            // No descent left along the search direction: a minimum to the
            // precision of the differences, when the gradient is small.
            o.converged = g.lpNorm<Eigen::Infinity>() < std::sqrt(s.TolFun);
            break;
        }
        Eigen::VectorXd gt;
        if (!Derivatives::gradient(counted, xt, &gt, &o.error)) {
            o.failed = true;
            return o;
        }
        // Both differences must be taken before x and g are overwritten below.
        const Eigen::VectorXd step = xt - x;
        const Eigen::VectorXd y = gt - g;
        const double sy = step.dot(y);
        x = xt;
        fx = ft;
        g = gt;
        // Updating only on clearly positive curvature keeps Hinv positive definite; otherwise the
        // old estimate stays. In the x^2 example step = -1 and y = -2, so rho = 0.5 and Hinv
        // becomes 0.5, the inverse of the second derivative.
        if (sy > 1e-12 * step.norm() * y.norm()) {
            const double rho = 1.0 / sy;
            const Eigen::MatrixXd I = Eigen::MatrixXd::Identity(n, n);
            Hinv = (I - rho * step * y.transpose()) * Hinv * (I - rho * y * step.transpose())
                   + rho * step * step.transpose();
        }
        // A tiny step alone could be a stall, so the gradient must be small as well. The step is
        // measured relative to x once x exceeds 1 in size.
        if (step.lpNorm<Eigen::Infinity>() < s.TolX * 1e-3 * std::max(1.0, x.lpNorm<Eigen::Infinity>())
            && g.lpNorm<Eigen::Infinity>() < std::sqrt(s.TolFun)) {
            o.converged = true;
            break;
        }
    }
    o.x = x;
    o.fx = fx;
    return o;
}
