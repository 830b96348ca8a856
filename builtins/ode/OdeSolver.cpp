/*
 * Runs the adaptive step loop behind OdeSolver::solve, which builds one Integration per call and
 * returns what its run method collects. For each step, run fills the stage derivatives in m_F,
 * compares errorOf with the tolerance, retries with a shorter step or accepts, and passes an
 * accepted step to output. The methods share m_F and m_solution, so order matters: initialStep
 * needs column 0 filled, while errorOf and output need all columns of the current step. A failed
 * derivative, a stop request or a step that cannot shrink ends the run early.
 */
#include "builtins/ode/OdeSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Eigen::MatrixXd;
using Eigen::VectorXd;

// The stage sums are products of a few columns, written as plain loops
// (lazyProduct), not handed to BLAS: its kernel, picked per processor, would
// round them differently on different machines, and a step accepted on one
// would be refused on another.

double spacingAt(double t)
{
    const double a = std::fabs(t);
    // Sixteen gaps between neighbouring doubles at t, the shortest step allowed there: at t = 1
    // about 16 * 2.2e-16 = 3.6e-15. Much shorter steps would vanish in the rounding of t + h.
    return 16.0 * (std::nextafter(a, std::numeric_limits<double>::infinity()) - a);
}

// Appends the values of one output time.
void append(std::vector<double>* values, const VectorXd& y)
{
    values->insert(values->end(), y.data(), y.data() + y.size());
}

// Appends the solution at t + s h inside a step, from the step's stage
// derivatives.
void appendInterpolated(std::vector<double>* values, const RungeKuttaPair& pair, const VectorXd& y,
                        const MatrixXd& F, double h, double s)
{
    const int degree = static_cast<int>(pair.interpolant.cols());
    VectorXd powers(degree);
    // The powers start at s, not at 1, so s = 0 gives back y itself.
    double p = s;
    for (int k = 0; k < degree; ++k, p *= s)
        powers(k) = p;
    const std::size_t at = values->size();
    values->resize(at + std::size_t(y.size()));
    // The address is taken after the resize, which may move the block. The inner product gives one
    // weight per stage, the outer one combines the stage columns.
    Eigen::Map<VectorXd>(values->data() + at, y.size()) = y + h * F.lazyProduct(pair.interpolant.lazyProduct(powers));
}

// Serves a single run, since m_solution and m_nextOutput are never reset. The pair, function and
// times are held by reference and must outlive it.
class Integration {
public:
    Integration(const RungeKuttaPair& pair, const OdeSolver::Derivative& f, const std::vector<double>& tspan,
                const OdeSolver::Options& options)
        : m_pair(pair), m_f(f), m_tspan(tspan), m_options(options), m_power(1.0 / (pair.order + 1))
    {
    }

    OdeSolver::Solution run(const VectorXd& y0, const OdeSolver::KeepGoing& keepGoing);

private:
    bool derivative(double t, const VectorXd& y, int column);
    double initialStep(const VectorXd& y0, double hmax) const;
    double errorOf(const VectorXd& y, const VectorXd& ynew, double absh) const;
    void output(double t, const VectorXd& y, double tnew, const VectorXd& ynew, double h);

    const RungeKuttaPair& m_pair;
    const OdeSolver::Derivative& m_f;
    const std::vector<double>& m_tspan;
    OdeSolver::Options m_options;
    // Exponent that turns an error ratio into a step ratio: 1/5 for order 4, 1/3 for order 2.
    double m_power;
    // One row per component, one column per stage.
    MatrixXd m_F;
    VectorXd m_dy;  // one call's derivative, kept between calls
    VectorXd m_yi;  // one stage's point
    // Starts at 1 because run writes the initial time itself.
    std::size_t m_nextOutput = 1;
    OdeSolver::Solution m_solution;
};

bool Integration::derivative(double t, const VectorXd& y, int column)
{
    QString error;
    if (!m_f(t, y, &m_dy, &error)) {
        // The outcome is recorded here, so callers only have to return m_solution on false.
        m_solution.outcome = OdeSolver::Failed;
        m_solution.error = error;
        return false;
    }
    m_F.col(column) = m_dy;
    return true;
}

// A first step that changes no component by more than its tolerance
// allows, judged from the slope at the start.
double Integration::initialStep(const VectorXd& y0, double hmax) const
{
    const double threshold = m_options.absTol / m_options.relTol;
    const VectorXd scale = y0.cwiseAbs().cwiseMax(threshold);
    // The reciprocal of the proposed step. With default tolerances, order 4, y0 = 1 and slope -1
    // it is 1 / (0.8 * 0.001^0.2), about 5, so the step is about 0.2 unless hmax is smaller. A
    // zero slope leaves hmax.
    const double rh = (m_F.col(0).cwiseQuotient(scale)).cwiseAbs().maxCoeff() / (0.8 * std::pow(m_options.relTol, m_power));
    double absh = hmax;
    if (absh * rh > 1.0)
        absh = 1.0 / rh;
    return absh;
}

double Integration::errorOf(const VectorXd& y, const VectorXd& ynew, double absh) const
{
    const double threshold = m_options.absTol / m_options.relTol;
    const VectorXd scale = y.cwiseAbs().cwiseMax(ynew.cwiseAbs()).cwiseMax(threshold);
    // Staying within relTol means each component's error is at most the larger of relTol * |y| and
    // absTol.
    return absh * m_F.lazyProduct(m_pair.e).cwiseQuotient(scale).cwiseAbs().maxCoeff();
}

void Integration::output(double t, const VectorXd& y, double tnew, const VectorXd& ynew, double h)
{
    if (m_tspan.size() == 2) {
        // With refine 4 this adds the points at 1/4, 1/2 and 3/4 of the step; with refine 1 it
        // adds none.
        for (int k = 1; k < m_pair.refine; ++k) {
            const double s = double(k) / m_pair.refine;
            m_solution.t.push_back(t + s * h);
            appendInterpolated(&m_solution.y, m_pair, y, m_F, h, s);
        }
        m_solution.t.push_back(tnew);
        append(&m_solution.y, ynew);
        return;
    }
    // The requested times this step reached, in the direction of travel.
    const double dir = h > 0 ? 1.0 : -1.0;
    // One step may reach several requested times or none. For times [0 1 2 5], a step from 0.5 to
    // 2 writes time 1, interpolated at s = 1/3, and time 2 straight from ynew.
    while (m_nextOutput < m_tspan.size() && dir * (m_tspan[m_nextOutput] - tnew) <= 0.0) {
        const double tout = m_tspan[m_nextOutput++];
        m_solution.t.push_back(tout);
        if (tout == tnew)
            append(&m_solution.y, ynew);
        else
            appendInterpolated(&m_solution.y, m_pair, y, m_F, h, (tout - t) / h);
    }
}

OdeSolver::Solution Integration::run(const VectorXd& y0, const OdeSolver::KeepGoing& keepGoing)
{
    const double t0 = m_tspan.front();
    const double tfinal = m_tspan.back();
    const double dir = tfinal > t0 ? 1.0 : -1.0;
    const int s = m_pair.stages;
    m_F = MatrixXd::Zero(y0.size(), s);
    m_solution.t.push_back(t0);
    append(&m_solution.y, y0);
    if (!derivative(t0, y0, 0))
        return m_solution;
    const double hmax = 0.1 * std::fabs(tfinal - t0);
    double absh = std::max(initialStep(y0, hmax), spacingAt(t0));
    double t = t0;
    VectorXd y = y0;
    for (bool done = false; !done;) {
        if (!keepGoing()) {
            m_solution.outcome = OdeSolver::Stopped;
            return m_solution;
        }
        const double hmin = spacingAt(t);
        absh = std::min(hmax, std::max(hmin, absh));
        double h = dir * absh;
        // Stretch the last step to land on the end exactly.
        if (1.1 * absh >= std::fabs(tfinal - t)) {
            // With absh = 1 and 1.05 left, the step becomes 1.05 instead of leaving a sliver of
            // 0.05.
            h = tfinal - t;
            absh = std::fabs(h);
            done = true;
        }
        bool failedOnce = false;
        double err = 0.0;
        double tnew = t;
        VectorXd ynew;
        // Retries reuse column 0, the slope at the unchanged t and y; the other stages are
        // computed afresh.
        for (;;) {
            for (int i = 1; i < s - 1; ++i) {
                m_yi = y + h * m_F.leftCols(i).lazyProduct(m_pair.a.row(i).head(i).transpose());
                if (!derivative(t + m_pair.c(i) * h, m_yi, i))
                    return m_solution;
            }
            tnew = done ? tfinal : t + h;
            // Takes h as the difference actually realised after rounding, so the step and the
            // stored time agree.
            h = tnew - t;
            ynew = y + h * m_F.leftCols(s - 1).lazyProduct(m_pair.b.head(s - 1));
            if (!derivative(tnew, ynew, s - 1))
                return m_solution;
            err = errorOf(y, ynew, absh);
            if (err <= m_options.relTol)
                break;
            if (absh <= hmin) {
                m_solution.outcome = OdeSolver::StepTooSmall;
                m_solution.stoppedAt = t;
                return m_solution;
            }
            const double shrink = m_pair.order >= 4 ? 0.1 : 0.5;
            // The first refusal scales by the error: at 32 times the tolerance and order 4 the
            // factor is 0.8 * 0.5 = 0.4. Further refusals just halve.
            absh = failedOnce ? std::max(hmin, 0.5 * absh)
                              : std::max(hmin, absh * std::max(shrink, 0.8 * std::pow(m_options.relTol / err, m_power)));
            failedOnce = true;
            h = dir * absh;
            // The shortened step may no longer reach the end; left true, tnew would still be
            // forced to tfinal.
            done = false;
        }
        // Must come before the updates below, as interpolation needs the old t, y and column 0.
        output(t, y, tnew, ynew, h);
        if (!failedOnce) {
            // An error at 1/32 of the tolerance with order 4 gives 0.625, so the step grows 1.6
            // times. Growth is capped at 5, which also avoids dividing by zero when err is 0.
            const double grow = 1.25 * std::pow(err / m_options.relTol, m_power);
            absh = grow > 0.2 ? absh / grow : 5.0 * absh;
        }
        t = tnew;
        y = ynew;
        // The last stage was evaluated at the new point, so it serves as the next step's first
        // stage.
        m_F.col(0) = m_F.col(s - 1);
    }
    return m_solution;
}

}  // namespace

OdeSolver::Solution OdeSolver::solve(const RungeKuttaPair& pair, const Derivative& f, const std::vector<double>& tspan,
                                     const Eigen::VectorXd& y0, const Options& options, const KeepGoing& keepGoing)
{
    Integration integration(pair, f, tspan, options);
    return integration.run(y0, keepGoing);
}
