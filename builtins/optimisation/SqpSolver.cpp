#include "builtins/optimisation/SqpSolver.h"
#include "core/AbandonableCall.h"
#include "core/BlasThreads.h"
#include "core/InterruptPoll.h"

#include "builtins/optimisation/ActiveSetQp.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

struct Point {
    Eigen::VectorXd z;
    double f = 0;
    Eigen::VectorXd g;
    Eigen::VectorXd c;
    Eigen::MatrixXd J;
};

double violationOf(const Eigen::VectorXd& c)
{
    return c.size() > 0 ? c.cwiseMax(0.0).sum() : 0.0;
}

// Powell's damped BFGS update, which keeps B positive definite.
void updateHessian(Eigen::MatrixXd& B, const Eigen::VectorXd& s, Eigen::VectorXd y)
{
    const Eigen::VectorXd Bs = B * s;
    const double sBs = s.dot(Bs);
    if (sBs <= 1e-16)
        return;
    double sy = s.dot(y);
    if (sy < 0.2 * sBs) {
        const double theta = 0.8 * sBs / (sBs - sy);
        y = theta * y + (1 - theta) * Bs;
        sy = s.dot(y);
    }
    if (sy <= 1e-16)
        return;
    B += y * y.transpose() / sy - Bs * Bs.transpose() / sBs;
}

// The constraints of the step d from p: the linear ones shifted to d and
// the linearised inequalities c + J d <= 0.
LinearConstraints stepConstraints(const LinearConstraints& cons, const Point& p)
{
    const Eigen::Index n = p.z.size();
    const Eigen::Index m = p.c.size();
    LinearConstraints sub(n);
    sub.G.resize(cons.G.rows() + m, n);
    sub.h.resize(cons.G.rows() + m);
    if (cons.G.rows() > 0) {
        sub.G.topRows(cons.G.rows()) = cons.G;
        sub.h.head(cons.G.rows()) = cons.h - cons.G * p.z;
    }
    if (m > 0) {
        sub.G.bottomRows(m) = p.J;
        sub.h.tail(m) = -p.c;
    }
    sub.E = cons.E;
    sub.e = cons.E.rows() > 0 ? Eigen::VectorXd(cons.e - cons.E * p.z) : Eigen::VectorXd(0);
    sub.lb = cons.lb - p.z;
    sub.ub = cons.ub - p.z;
    return sub;
}

}  // namespace

// The whole run on one BLAS thread: its problems are small, and the path
// of steps, so the last digits of the answer, would otherwise hang on how
// many cores other programs left free.
SqpSolver::Outcome SqpSolver::solve(const Objective& objective, const Inequalities& inequalities,
                                    const LinearConstraints& cons, const Eigen::VectorXd& start,
                                    const OptimSettings& settings, const std::function<int()>& spent)
{
    Outcome out;
    BlasThreads::runOnOne([&] { out = steps(objective, inequalities, cons, start, settings, spent); });
    return out;
}

SqpSolver::Outcome SqpSolver::steps(const Objective& objective, const Inequalities& inequalities,
                                    const LinearConstraints& cons, const Eigen::VectorXd& start,
                                    const OptimSettings& settings, const std::function<int()>& spent)
{
    Outcome out;
    const Eigen::Index n = start.size();
    Point p;
    if (!ActiveSetQp::feasiblePoint(cons, start, &p.z)) {
        out.status = Infeasible;
        out.z = cons.clamp(start);
        objective(out.z, &out.f, nullptr, &out.error);
        return out;
    }
    // The nonlinear rows, fixed by the first evaluation: a function whose
    // number of values follows x (rand(x)) is refused, not indexed past.
    Eigen::Index rows = -1;
    auto evaluate = [&](Point& q) {
        if (!objective(q.z, &q.f, &q.g, &out.error))
            return false;
        if (inequalities && !inequalities(q.z, &q.c, &q.J, &out.error))
            return false;
        const bool shaped = q.g.size() == n && q.J.rows() == q.c.size() && (!inequalities || q.J.cols() == n);
        if (!shaped || (rows >= 0 && q.c.size() != rows)) {
            out.error = QCoreApplication::translate("SqpSolver", "函数值的个数在迭代中改变了（先是%1个，后是%2个）")
                            .arg(rows < 0 ? q.J.rows() : rows)
                            .arg(q.c.size());
            return false;
        }
        rows = q.c.size();
        return true;
    };
    auto fail = [&out]() {
        out.status = Failed;
        return out;
    };
    if (!evaluate(p))
        return fail();
    if (InterruptPoll::requested())
        throw InterruptPoll::Stopped();
    const Eigen::Index m = p.c.size();
    Eigen::MatrixXd B = Eigen::MatrixXd::Identity(n, n);
    Eigen::VectorXd lambda = Eigen::VectorXd::Zero(m);
    double rho = 1.0;
    const double feasTol = std::max(settings.TolFun, 1e-10);
    out.status = Limit;
    while (!settings.limitReached(out.iterations, spent())) {
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        const LinearConstraints step = stepConstraints(cons, p);
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        const ActiveSetQp::Outcome qp = ActiveSetQp::solve(B, p.g, step, Eigen::VectorXd::Zero(n), 500);
        if (qp.status == ActiveSetQp::Infeasible) {
            out.status = Infeasible;
            break;
        }
        const Eigen::VectorXd d = qp.x;
        ++out.iterations;
        const double scale = 1 + p.z.lpNorm<Eigen::Infinity>();
        if (d.lpNorm<Eigen::Infinity>() <= settings.TolX * scale * 1e-2 && violationOf(p.c) <= feasTol) {
            out.status = Converged;
            break;
        }
        // Multiplier estimates of the nonlinear rows from the step problem's
        // stationarity, for the merit weight and the Lagrangian gradient.
        if (m > 0) {
            const Eigen::VectorXd resid = -(B * d + p.g);
            // Seconds for millions of rows: run where Ctrl+C can leave it.
            // A large one runs apart, so that Ctrl+C can abandon it.
            const double work = 8.0 * double(p.J.rows()) * double(n) * double(n);
            const auto multipliers = [](const Eigen::MatrixXd& J, const Eigen::VectorXd& r) -> Eigen::VectorXd {
                return J.transpose().completeOrthogonalDecomposition().solve(r).cwiseMax(0.0);
            };
            if (AbandonableCall::runsApart(work))
                lambda = AbandonableCall::value(work, multipliers, p.J, resid);
            else
                lambda = multipliers(p.J, resid);
            if (InterruptPoll::requested())
                throw InterruptPoll::Stopped();
            rho = std::max(rho, 1.5 * lambda.lpNorm<Eigen::Infinity>() + 1e-3);
        }
        const double merit = p.f + rho * violationOf(p.c);
        const double predicted = p.g.dot(d) - rho * violationOf(p.c);
        double t = 1.0;
        Point q;
        bool accepted = false;
        for (int k = 0; k < 40; ++k) {
            // A function of many values takes a while each time it is tried.
            if (k > 0 && InterruptPoll::requested())
                throw InterruptPoll::Stopped();
            q.z = p.z + t * d;
            if (!evaluate(q))
                return fail();
            if (InterruptPoll::requested())
                throw InterruptPoll::Stopped();
            const double mq = q.f + rho * violationOf(q.c);
            if (std::isfinite(mq) && mq <= merit + 1e-4 * t * std::min(predicted, 0.0)) {
                accepted = true;
                break;
            }
            t *= 0.5;
        }
        if (!accepted) {
            // No decrease along the step: stationary to working precision.
            if (violationOf(p.c) <= feasTol && d.lpNorm<Eigen::Infinity>() <= std::sqrt(settings.TolX) * scale)
                out.status = Converged;
            break;
        }
        Eigen::VectorXd y = q.g - p.g;
        if (m > 0)
            y += (q.J - p.J).transpose() * lambda;
        const Eigen::VectorXd s = q.z - p.z;
        updateHessian(B, s, y);
        const double fOld = p.f;
        p = std::move(q);
        if (s.lpNorm<Eigen::Infinity>() <= settings.TolX * scale * 1e-2 && violationOf(p.c) <= feasTol
            && std::abs(p.f - fOld) <= settings.TolFun * (1 + std::abs(fOld))) {
            out.status = Converged;
            break;
        }
    }
    if (out.status == Converged && violationOf(p.c) > feasTol)
        out.status = Infeasible;
    out.z = p.z;
    out.f = p.f;
    return out;
}
