/*
 * Solves least-squares problems in three ways: damped Gauss-Newton steps for residual functions, a
 * complete orthogonal decomposition for plain linear systems, and an active-set loop for linear
 * systems with x >= 0. The active-set loop falls back on the minimum-norm solver when its
 * incremental factor becomes ill-conditioned. The iterative solver reports failure and convergence
 * through its outcome, while the linear ones return just the solution. Long linear work can be
 * interrupted, and the active-set loop then hands back its current iterate.
 */
#include "builtins/optimisation/LeastSquaresSolvers.h"

#include "builtins/optimisation/Derivatives.h"
#include "builtins/optimisation/IncrementalQr.h"
#include "core/AbandonableCall.h"
#include "core/InterruptPoll.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Outcome = LeastSquaresSolvers::Outcome;

// Each iteration solves (J'J + damping * diag) dx = -J'r, projects the trial point onto the bounds
// and accepts it only if the sum of squares falls. Every exit passes through finish, which writes
// the evaluation count, so evaluations must not be null.
Outcome LeastSquaresSolvers::levenbergMarquardt(const VectorFunction& residual, const Eigen::VectorXd& x0,
                                                const Eigen::VectorXd& lb, const Eigen::VectorXd& ub,
                                                const OptimSettings& settings, int* evaluations)
{
    Outcome o;
    int count = 0;
    const VectorFunction counted = [&](const Eigen::VectorXd& x, Eigen::VectorXd* r, QString* error) {
        ++count;
        return residual(x, r, error);
    };
    // Bound vectors may be empty or shorter than x; the variables past their end are unbounded.
    // The upper bound is applied last and wins if the two cross.
    auto clamp = [&](const Eigen::VectorXd& x) {
        Eigen::VectorXd y = x;
        for (Eigen::Index i = 0; i < y.size(); ++i) {
            if (i < lb.size())
                y(i) = std::max(y(i), lb(i));
            if (i < ub.size())
                y(i) = std::min(y(i), ub(i));
        }
        return y;
    };
    auto finish = [&](bool failed) {
        o.failed = failed;
        *evaluations = count;
        return o;
    };
    o.x = clamp(x0);
    // The Jacobian gets the counting wrapper, so the calls it makes to the residual count towards
    // the limit as well.
    if (!counted(o.x, &o.residual, &o.error) || !Derivatives::jacobian(counted, o.x, o.residual, &o.jacobian, &o.error))
        return finish(true);
    // A positive StepSize serves as the initial damping, not as a step length.
    o.damping = settings.StepSize > 0 ? settings.StepSize : 0.01;
    for (;;) {
        o.resnorm = o.residual.squaredNorm();
        const Eigen::VectorXd g = o.jacobian.transpose() * o.residual;
        o.gradient = g.norm();
        // The gradient test is much tighter than TolFun itself: a TolFun of 1e-6 needs every entry
        // of J'r below 1e-10.
        if (o.resnorm == 0 || g.lpNorm<Eigen::Infinity>() < settings.TolFun * 1e-4) {
            o.converged = true;
            break;
        }
        if (settings.limitReached(o.iterations, count))
            break;
        ++o.iterations;
        const Eigen::MatrixXd A = o.jacobian.transpose() * o.jacobian;
        // The floor gives a variable with a zero Jacobian column some damping, without which M
        // would be singular.
        const Eigen::VectorXd diag = A.diagonal().cwiseMax(1e-12);
        bool accepted = false;
        Eigen::VectorXd xt;
        Eigen::VectorXd rt;
        // A rejected trial reuses J and only raises the damping, which shortens the step and turns
        // it towards scaled steepest descent. From 0.01, one rejection followed by an acceptance
        // gives 0.04 and then about 0.0133.
        for (int tries = 0; tries < 40; ++tries) {
            Eigen::MatrixXd M = A;
            M.diagonal() += o.damping * diag;
            // Variables held at a bound by the gradient take no step.
            Eigen::VectorXd rhs = -g;
            for (Eigen::Index i = 0; i < o.x.size(); ++i) {
                // The step goes against g, so a positive g(i) at the lower bound would push the
                // variable out, as would a negative one at the upper bound.
                const bool atLower = i < lb.size() && o.x(i) <= lb(i) && g(i) > 0;
                const bool atUpper = i < ub.size() && o.x(i) >= ub(i) && g(i) < 0;
                if (atLower || atUpper) {
                    // Clearing the row and the column decouples the variable from the others, and
                    // the unit diagonal with a zero right side makes its step exactly 0.
                    M.row(i).setZero();
                    M.col(i).setZero();
                    M(i, i) = 1;
                    rhs(i) = 0;
                }
            }
            const Eigen::VectorXd dx = M.ldlt().solve(rhs);
            xt = clamp(o.x + dx);
            if (!counted(xt, &rt, &o.error))
                return finish(true);
            // A NaN sum of squares compares false, so an undefined trial point is rejected like
            // one that is no better.
            if (rt.size() == o.residual.size() && rt.squaredNorm() < o.resnorm) {
                accepted = true;
                break;
            }
            o.damping *= 4;
        }
        if (!accepted) {
            // No direction lowers the sum of squares: a minimum to working
            // precision.
            o.converged = true;
            break;
        }
        o.damping = std::max(o.damping / 3, 1e-12);
        const double step = (xt - o.x).norm();
        const double before = o.resnorm;
        o.x = xt;
        o.residual = rt;
        if (!Derivatives::jacobian(counted, o.x, o.residual, &o.jacobian, &o.error))
            return finish(true);
        // Both the step and the relative drop must be small, so a short step that still gains a
        // lot does not stop the loop. With TolX 1e-6 and a norm of 99 the step limit is 1e-6.
        if (step <= 1e-2 * settings.TolX * (1 + o.x.norm())
            && before - rt.squaredNorm() <= 1e-2 * settings.TolFun * before) {
            // Breaking here skips the top of the loop, so the norms are refreshed to match the new
            // x.
            o.resnorm = rt.squaredNorm();
            o.gradient = (o.jacobian.transpose() * o.residual).norm();
            o.converged = true;
            break;
        }
    }
    return finish(false);
}

namespace {

// The decomposition is one call of seconds for a large C: it runs where
// Ctrl+C can leave it.
template <class Rhs>
Rhs solveMinimumNorm(const Eigen::MatrixXd& C, const Rhs& d)
{
    // Estimates the operations of the factorisation plus those of the right sides. A 1000 x 200
    // matrix with one right side gives 8e7 + 2e5.
    const double work = 2.0 * double(C.rows()) * double(C.cols()) * double(std::min(C.rows(), C.cols()))
                        + double(C.rows()) * double(C.cols()) * double(d.cols());
    return AbandonableCall::value(
        work, [](const Eigen::MatrixXd& c, const Rhs& b) -> Rhs { return c.completeOrthogonalDecomposition().solve(b); },
        C, d);
}

}  // namespace

Eigen::MatrixXd LeastSquaresSolvers::minimumNorm(const Eigen::MatrixXd& C, const Eigen::MatrixXd& d)
{
    if (C.rows() == 0 || C.cols() == 0)
        return Eigen::MatrixXd::Zero(C.cols(), d.cols());
    return solveMinimumNorm(C, d);
}

Eigen::VectorXd LeastSquaresSolvers::minimumNorm(const Eigen::MatrixXd& C, const Eigen::VectorXd& d)
{
    if (C.rows() == 0 || C.cols() == 0)
        return Eigen::VectorXd::Zero(C.cols());
    return solveMinimumNorm(C, d);
}

// Lawson-Hanson: the passive set holds the variables allowed to be positive, the rest stay at 0.
// The outer loop frees one variable at a time, and the inner loop drops variables until the
// least-squares solution over the set is positive. Passive and the factor's columns must describe
// the same set whenever solvePassive runs.
Eigen::VectorXd LeastSquaresSolvers::nonNegative(const Eigen::MatrixXd& C, const Eigen::VectorXd& d)
{
    const Eigen::Index n = C.cols();
    Eigen::VectorXd x = Eigen::VectorXd::Zero(n);
    if (n == 0 || C.rows() == 0)
        return x;
    std::vector<bool> passive(std::size_t(n), false);
    // Scales rounding error by the largest column sum of |C| and the larger dimension. It serves
    // both as the threshold for w and as the test for x(j) being zero.
    const double tol = 10 * std::numeric_limits<double>::epsilon() * C.cwiseAbs().colwise().sum().maxCoeff()
                       * std::max<Eigen::Index>(C.rows(), n);
    // The factor of the passive columns, a column added with each pass.
    IncrementalQr qr(C, d);
    // The least-squares solution over the passive columns, zero elsewhere:
    // from the factor, or from a fresh minimum-norm solve when the columns
    // are close to dependent.
    auto solvePassive = [&]() {
        if (qr.wellConditioned()) {
            const Eigen::VectorXd zp = qr.solve();
            Eigen::VectorXd z = Eigen::VectorXd::Zero(n);
            // The factor holds its columns in the order they were added, so the solution is
            // scattered through that list and not by ascending index.
            for (std::size_t k = 0; k < qr.columns().size(); ++k)
                z(qr.columns()[k]) = zp(Eigen::Index(k));
            return z;
        }
        std::vector<Eigen::Index> cols;
        for (Eigen::Index j = 0; j < n; ++j)
            if (passive[std::size_t(j)])
                cols.push_back(j);
        Eigen::MatrixXd Cp(C.rows(), Eigen::Index(cols.size()));
        for (std::size_t k = 0; k < cols.size(); ++k)
            Cp.col(Eigen::Index(k)) = C.col(cols[k]);
        const Eigen::VectorXd zp = minimumNorm(Cp, d);
        Eigen::VectorXd z = Eigen::VectorXd::Zero(n);
        for (std::size_t k = 0; k < cols.size(); ++k)
            z(cols[k]) = zp(Eigen::Index(k));
        return z;
    };
    // Both loops have a pass limit in case rounding makes the set cycle.
    for (int outer = 0; outer < 3 * n + 30; ++outer) {
        // Many unknowns take many passes: at Ctrl+C the answer so far is
        // returned and the caller reports the interruption.
        // Each pass solves a least-squares problem of the passive columns:
        // milliseconds to a second, so every pass looks at the key.
        if (InterruptPoll::requested())
            break;
        // This is minus half the gradient of ||C x - d||^2: a positive w(j) means that raising
        // x(j) from 0 lowers the residual. When no variable outside the set has one above tol, x
        // is optimal.
        const Eigen::VectorXd w = C.transpose() * (d - C * x);
        Eigen::Index best = -1;
        for (Eigen::Index j = 0; j < n; ++j)
            if (!passive[std::size_t(j)] && w(j) > tol && (best < 0 || w(j) > w(best)))
                best = j;
        if (best < 0)
            break;
        passive[std::size_t(best)] = true;
        qr.add(best);
        for (int inner = 0; inner < 3 * n + 30; ++inner) {
            if (InterruptPoll::requested())
                break;
            const Eigen::VectorXd z = solvePassive();
            bool allPositive = true;
            for (Eigen::Index j = 0; j < n; ++j)
                allPositive = allPositive && (!passive[std::size_t(j)] || z(j) > 0);
            if (allPositive) {
                x = z;
                break;
            }
            // Moves from x towards z only until the first variable reaches zero, which keeps x
            // non-negative. With x(j) = 2 and z(j) = -2, alpha is 2 / 4 = 0.5 and x(j) lands on 0.
            double alpha = 1;
            for (Eigen::Index j = 0; j < n; ++j)
                if (passive[std::size_t(j)] && z(j) <= 0)
                    alpha = std::min(alpha, x(j) / (x(j) - z(j)));
            x += alpha * (z - x);
            for (Eigen::Index j = 0; j < n; ++j)
                if (passive[std::size_t(j)] && std::abs(x(j)) <= tol) {
                    // Setting x(j) to exactly 0 removes the rounding left by the step.
                    passive[std::size_t(j)] = false;
                    x(j) = 0;
                }
            // The surviving columns keep their order from the factor, and the rebuild brings it
            // back in line with the passive set before the next solve.
            std::vector<Eigen::Index> kept;
            for (const Eigen::Index j : qr.columns())
                if (passive[std::size_t(j)])
                    kept.push_back(j);
            qr.rebuild(kept);
        }
    }
    return x;
}
