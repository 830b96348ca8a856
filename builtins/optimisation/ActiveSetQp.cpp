#include "builtins/optimisation/ActiveSetQp.h"
#include "core/AbandonableCall.h"
#include "core/BlasThreads.h"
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

// The span of the working rows, grown one row at a time (Gram-Schmidt,
// applied twice). A QR of every row so far for each candidate cost a
// factorisation per row, each of its steps a BLAS call that OpenBLAS hands
// to its threads one by one.
struct RowSpan {
    std::vector<Eigen::VectorXd> basis;
    double largest = 0;
};

// Adds the row when it is independent of the span, within the relative
// tolerance of a rank-revealing QR; false (span unchanged) otherwise.
bool joinSpan(RowSpan& span, const Eigen::VectorXd& row)
{
    const double largest = std::max(span.largest, row.norm());
    Eigen::VectorXd v = row;
    for (int pass = 0; pass < 2; ++pass)
        for (const Eigen::VectorXd& q : span.basis)
            v -= q.dot(v) * q;
    const double rest = v.norm();
    if (!(rest > 1e-10 * largest))
        return false;
    span.largest = largest;
    span.basis.push_back(v / rest);
    return true;
}

// The solution of [Hr C'; C 0] [p; mu] = rhs through a blocked LU, a
// fraction of a rank-revealing factorisation's cost: the working rows are
// independent, so the system is regular; a solution that does not satisfy
// it to rounding (a singular system) is empty and the caller takes the
// minimum-norm one.
Eigen::VectorXd luSolution(const Eigen::MatrixXd& Hr, const Eigen::MatrixXd& C, const Eigen::VectorXd& rhs)
{
    const Eigen::Index n = Hr.rows();
    const Eigen::Index k = C.rows();
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n + k, n + k);
    K.topLeftCorner(n, n) = Hr;
    K.topRightCorner(n, k) = C.transpose();
    K.bottomLeftCorner(k, n) = C;
    const Eigen::VectorXd sol = K.partialPivLu().solve(rhs);
    const double scale = K.cwiseAbs().maxCoeff() * sol.cwiseAbs().sum() + rhs.cwiseAbs().maxCoeff();
    if (!sol.allFinite() || (K * sol - rhs).cwiseAbs().maxCoeff() > 1e-13 * scale)
        return Eigen::VectorXd();
    return sol;
}

// The step and the multipliers of the working set C: the minimum-norm
// solution of [Hr C'; C 0] [p; mu] = [-(H x + f); 0]. A large system is
// formed and solved on a worker Ctrl+C can leave (one decomposition of
// seconds), which shares Hr instead of copying it on every pass. A small
// one, solved on every pass of the solver, runs on one BLAS thread: more
// threads only add their hand-overs, one per reflector, and under load
// those cost many times the work.
Eigen::VectorXd stepAndMultipliers(const std::shared_ptr<const Eigen::MatrixXd>& Hr, const Eigen::MatrixXd& H,
                                   const Eigen::VectorXd& f, const Eigen::VectorXd& x, const Eigen::MatrixXd& C)
{
    const Eigen::Index n = x.size();
    const double m = double(n + C.rows());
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
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n + C.rows());
    const double work = 2.0 * m * m * m;
    if (AbandonableCall::runsApart(work)) {
        rhs.head(n) = -(H * x + f);
        return AbandonableCall::value(work, solve, Hr, C, rhs);
    }
    Eigen::VectorXd sol;
    BlasThreads::runOnOne([&] {
        rhs.head(n) = -(H * x + f);
        sol = luSolution(*Hr, C, rhs);
        if (sol.size() == 0)
            sol = solve(Hr, C, rhs);
    });
    return sol;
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
    // The tight inequalities independent of the equations and of each
    // other; with dependent equations none joins.
    std::vector<Eigen::Index> active;
    RowSpan span;
    bool independent = true;
    for (Eigen::Index i = 0; i < c.E.rows() && independent; ++i)
        independent = joinSpan(span, c.E.row(i).transpose());
    // Each pass below costs a pass over the span: Ctrl+C is polled on every
    // one (a problem of a million rows runs for minutes).
    for (Eigen::Index i = 0; i < c.G.rows() && independent; ++i) {
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        if (std::abs(c.G.row(i).dot(x) - c.h(i)) > kFeasTol * (1 + std::abs(c.h(i))))
            continue;
        if (joinSpan(span, c.G.row(i).transpose()))
            active.push_back(i);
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
        const Eigen::VectorXd sol = stepAndMultipliers(Hr, H, f, x, workingRows(c, active));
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
