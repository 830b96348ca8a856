#include "builtins/optimisation/ActiveSetQp.h"
#include "core/AbandonableCall.h"
#include "core/InterruptPoll.h"

#include "builtins/optimisation/SimplexLp.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kFeasTol = 1e-9;

// Rows of the working set: every equation and the active inequalities.
Eigen::MatrixXd workingRows(const LinearConstraints& c, const std::vector<Eigen::Index>& active)
{
    Eigen::MatrixXd C(c.E.rows() + Eigen::Index(active.size()), c.G.cols());
    C.topRows(c.E.rows()) = c.E;
    for (std::size_t k = 0; k < active.size(); ++k)
        C.row(c.E.rows() + Eigen::Index(k)) = c.G.row(active[k]);
    return C;
}

int rankOf(const Eigen::MatrixXd& C)
{
    if (C.rows() == 0)
        return 0;
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(C.transpose());
    qr.setThreshold(1e-10);
    return int(qr.rank());
}

// The step and the multipliers of the working set C: the minimum-norm
// solution of [Hr C'; C 0] [p; mu] = rhs. A large system is formed and
// solved on a worker Ctrl+C can leave (one decomposition of seconds), which
// shares Hr instead of copying it on every pass.
Eigen::VectorXd stepAndMultipliers(const std::shared_ptr<const Eigen::MatrixXd>& Hr, const Eigen::MatrixXd& C,
                                   const Eigen::VectorXd& rhs)
{
    const double m = double(rhs.size());
    const auto solve = [](const std::shared_ptr<const Eigen::MatrixXd>& h, const Eigen::MatrixXd& c,
                          const Eigen::VectorXd& r) -> Eigen::VectorXd {
        const Eigen::Index n = h->rows();
        const Eigen::Index k = c.rows();
        Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n + k, n + k);
        K.topLeftCorner(n, n) = *h;
        K.topRightCorner(n, k) = c.transpose();
        K.bottomLeftCorner(k, n) = c;
        return K.completeOrthogonalDecomposition().solve(r);
    };
    return AbandonableCall::value(2.0 * m * m * m, solve, Hr, C, rhs);
}

}  // namespace

bool ActiveSetQp::feasiblePoint(const LinearConstraints& cons, const Eigen::VectorXd& start, Eigen::VectorXd* x)
{
    const Eigen::VectorXd clamped = cons.clamp(start);
    if (cons.violation(clamped) <= kFeasTol * (1 + clamped.lpNorm<Eigen::Infinity>())) {
        *x = clamped;
        return true;
    }
    const SimplexLp::Outcome lp = SimplexLp::solve(Eigen::VectorXd::Zero(start.size()), cons, 100000);
    if (lp.status != SimplexLp::Optimal)
        return false;
    *x = lp.x;
    return true;
}

ActiveSetQp::Outcome ActiveSetQp::solve(const Eigen::MatrixXd& H, const Eigen::VectorXd& f,
                                        const LinearConstraints& cons, const Eigen::VectorXd& start, int maxIter)
{
    Outcome out;
    const Eigen::Index n = f.size();
    if (!feasiblePoint(cons, start, &out.x)) {
        out.status = Infeasible;
        out.x = cons.clamp(start);
        return out;
    }
    // Each of these passes over every row: seconds for millions of them.
    if (InterruptPoll::requested())
        throw InterruptPoll::Stopped();
    const LinearConstraints c = cons.withBoundRows();
    if (InterruptPoll::requested())
        throw InterruptPoll::Stopped();
    Eigen::VectorXd& x = out.x;
    // A tiny ridge keeps the step equations solvable where H is singular;
    // directions of no curvature then show as very long steps.
    const double ridge = 1e-10 * std::max(1.0, H.cwiseAbs().maxCoeff());
    const auto Hr = std::make_shared<const Eigen::MatrixXd>(H + ridge * Eigen::MatrixXd::Identity(n, n));
    std::vector<Eigen::Index> active;
    // Each pass below costs a rank or a factorisation: Ctrl+C is polled
    // on every one (a problem of a million rows runs for minutes).
    for (Eigen::Index i = 0; i < c.G.rows(); ++i) {
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        if (std::abs(c.G.row(i).dot(x) - c.h(i)) > kFeasTol * (1 + std::abs(c.h(i))))
            continue;
        active.push_back(i);
        if (rankOf(workingRows(c, active)) < int(c.E.rows() + Eigen::Index(active.size())))
            active.pop_back();
    }
    const double scale = 1 + x.lpNorm<Eigen::Infinity>();
    for (;;) {
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        if (out.iterations >= maxIter) {
            out.status = Limit;
            return out;
        }
        ++out.iterations;
        const Eigen::MatrixXd C = workingRows(c, active);
        Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n + C.rows());
        rhs.head(n) = -(H * x + f);
        const Eigen::VectorXd sol = stepAndMultipliers(Hr, C, rhs);
        const Eigen::VectorXd p = sol.head(n);
        if (p.lpNorm<Eigen::Infinity>() <= 1e-11 * scale) {
            // A stationary point of the working set: drop the inequality
            // with the most negative multiplier, or stop.
            Eigen::Index worst = -1;
            double most = -1e-10;
            for (std::size_t a = 0; a < active.size(); ++a) {
                const double mu = sol(n + c.E.rows() + Eigen::Index(a));
                if (mu < most) {
                    most = mu;
                    worst = Eigen::Index(a);
                }
            }
            if (worst < 0) {
                out.status = Optimal;
                return out;
            }
            active.erase(active.begin() + worst);
            continue;
        }
        double alpha = 1;
        Eigen::Index blocking = -1;
        for (Eigen::Index i = 0; i < c.G.rows(); ++i) {
            if (std::find(active.begin(), active.end(), i) != active.end())
                continue;
            const double gp = c.G.row(i).dot(p);
            if (gp <= 1e-12 * p.norm())
                continue;
            const double room = std::max(0.0, c.h(i) - c.G.row(i).dot(x));
            if (room / gp < alpha) {
                alpha = room / gp;
                blocking = i;
            }
        }
        if (blocking < 0 && p.lpNorm<Eigen::Infinity>() > 1e7 * scale) {
            out.status = Unbounded;
            return out;
        }
        x += alpha * p;
        if (blocking >= 0)
            active.push_back(blocking);
    }
}
