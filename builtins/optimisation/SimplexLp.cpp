#include "builtins/optimisation/SimplexLp.h"
#include "core/InterruptPoll.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTol = 1e-9;
// Pivots in a row that leave the vertex where it is before Bland's rule
// takes over.
constexpr int kStalledPivots = 50;

// How a variable of the program is made of non-negative tableau columns:
// x = offset + sign * y[column], or y[column] - y[column + 1] when free.
struct Mapping {
    double offset = 0;
    double sign = 1;
    int column = 0;
    bool split = false;
};

}  // namespace

SimplexLp::SimplexLp(Eigen::MatrixXd tableau, Eigen::VectorXd rhs, std::vector<int> basis, int artificialFrom,
                     Pricing pricing)
    : m_t(std::move(tableau)), m_rhs(std::move(rhs)), m_basis(std::move(basis)),
      m_dead(m_basis.size(), false), m_artificialFrom(artificialFrom), m_pricing(pricing)
{
}

void SimplexLp::pivot(Eigen::Index r, Eigen::Index s)
{
    const double p = m_t(r, s);
    // Row i loses k(i) times the new row r, rows with k(i) = 0 staying as
    // they are. The sweep goes column by column, the tableau's storage
    // order, each element getting the same arithmetic as a sweep by rows.
    Eigen::VectorXd k = m_t.col(s);
    k(r) = 0;
    std::vector<Eigen::Index> changed;
    for (Eigen::Index i = 0; i < k.size(); ++i)
        if (k(i) != 0)
            changed.push_back(i);
    const bool everyRow = Eigen::Index(changed.size()) + 1 == m_t.rows();
    const double* kd = k.data();
    const Eigen::Index rows = m_t.rows();
    for (Eigen::Index j = 0; j < m_t.cols(); ++j) {
        double* column = m_t.col(j).data();
        const double pr = column[r] / p;
        if (everyRow && std::isfinite(pr)) {
            // k(r) = 0 leaves row r as it was; it is set just after.
            for (Eigen::Index i = 0; i < rows; ++i)
                column[i] -= kd[i] * pr;
        } else {
            for (const Eigen::Index i : changed)
                column[i] -= kd[i] * pr;
        }
        column[r] = pr;
    }
    m_rhs(r) /= p;
    for (const Eigen::Index i : changed)
        m_rhs(i) -= k(i) * m_rhs(r);
    m_z -= m_z(s) * m_t.row(r).transpose();
    m_basis[std::size_t(r)] = int(s);
}

void SimplexLp::priceOut(const Eigen::VectorXd& cost)
{
    // Column by column, the tableau's storage order (a sweep row by row
    // crawled through thousands of rows), with each column's subtractions
    // in the same row order as ever, so the prices are the same bits.
    std::vector<Eigen::Index> live;
    std::vector<double> weight;
    for (Eigen::Index i = 0; i < m_t.rows(); ++i) {
        if (!m_dead[std::size_t(i)]) {
            live.push_back(i);
            weight.push_back(cost(m_basis[std::size_t(i)]));
        }
    }
    m_z = cost;
    long long work = 0;
    for (Eigen::Index j = 0; j < m_t.cols(); ++j) {
        const double* column = m_t.col(j).data();
        double z = m_z(j);
        for (std::size_t k = 0; k < live.size(); ++k)
            z -= weight[k] * column[live[k]];
        m_z(j) = z;
        InterruptPoll::stopAfter(&work, static_cast<long long>(live.size()));
    }
}

SimplexLp::Status SimplexLp::optimise(const Eigen::VectorXd& cost, int maxIter, int* iterations, bool phaseOne)
{
    priceOut(cost);
    std::vector<bool> setAside(std::size_t(m_artificialFrom), false);
    // A pivot sweeps the whole tableau: thousands of rows make each one
    // milliseconds, so Ctrl+C is polled by the work done.
    long long work = 0;
    // Under Dantzig's pricing a long run of pivots that do not move
    // switches to Bland's rule until one moves: a cycle can only be made of
    // such pivots, and Bland's rule cannot cycle.
    int stalled = 0;
    for (;;) {
        InterruptPoll::stopAfter(&work, m_t.size());
        const bool bland = m_pricing == Pricing::Bland || stalled >= kStalledPivots;
        Eigen::Index s = -1;
        for (Eigen::Index j = 0; j < m_artificialFrom; ++j) {
            if (m_z(j) < -kTol && !setAside[std::size_t(j)] && (s < 0 || m_z(j) < m_z(s))) {
                s = j;
                if (bland)
                    break;
            }
        }
        if (s < 0)
            return Optimal;
        if (*iterations >= maxIter)
            return Limit;
        Eigen::Index r = -1;
        double best = 0;
        for (Eigen::Index i = 0; i < m_t.rows(); ++i) {
            if (m_dead[std::size_t(i)] || m_t(i, s) <= kTol)
                continue;
            const double ratio = m_rhs(i) / m_t(i, s);
            if (r < 0 || ratio < best - kTol
                || (ratio <= best + kTol && m_basis[std::size_t(i)] < m_basis[std::size_t(r)])) {
                r = i;
                best = ratio;
            }
        }
        if (r < 0 && phaseOne) {
            setAside[std::size_t(s)] = true;
            continue;
        }
        if (r < 0)
            return Unbounded;
        stalled = best <= kTol ? stalled + 1 : 0;
        pivot(r, s);
        ++*iterations;
    }
}

void SimplexLp::dropArtificials()
{
    for (Eigen::Index i = 0; i < m_t.rows(); ++i) {
        if (m_basis[std::size_t(i)] < m_artificialFrom)
            continue;
        Eigen::Index s = -1;
        for (Eigen::Index j = 0; j < m_artificialFrom && s < 0; ++j)
            if (std::abs(m_t(i, j)) > kTol)
                s = j;
        if (s >= 0)
            pivot(i, s);
        else
            m_dead[std::size_t(i)] = true;  // a redundant equation
    }
}

Eigen::VectorXd SimplexLp::values() const
{
    Eigen::VectorXd y = Eigen::VectorXd::Zero(m_t.cols());
    for (Eigen::Index i = 0; i < m_t.rows(); ++i)
        if (!m_dead[std::size_t(i)])
            y(m_basis[std::size_t(i)]) = m_rhs(i);
    return y;
}

SimplexLp::Outcome SimplexLp::solve(const Eigen::VectorXd& c, const LinearConstraints& cons, int maxIter,
                                    Pricing pricing)
{
    const Eigen::Index n = c.size();
    std::vector<Mapping> map(static_cast<std::size_t>(n));
    int columns = 0;
    std::vector<std::pair<int, double>> upperRows;  // column, bound on y
    for (Eigen::Index j = 0; j < n; ++j) {
        Mapping& m = map[std::size_t(j)];
        m.column = columns;
        if (std::isfinite(cons.lb(j))) {
            m.offset = cons.lb(j);
            if (std::isfinite(cons.ub(j)))
                upperRows.emplace_back(columns, cons.ub(j) - cons.lb(j));
            columns += 1;
        } else if (std::isfinite(cons.ub(j))) {
            m.offset = cons.ub(j);
            m.sign = -1;
            columns += 1;
        } else {
            m.split = true;
            columns += 2;
        }
    }
    // A row of x coefficients in tableau columns, and its constant part.
    auto expand = [&](const Eigen::RowVectorXd& a, double* constant) {
        Eigen::RowVectorXd out = Eigen::RowVectorXd::Zero(columns);
        *constant = 0;
        for (Eigen::Index j = 0; j < n; ++j) {
            const Mapping& m = map[std::size_t(j)];
            out(m.column) += m.split ? a(j) : m.sign * a(j);
            if (m.split)
                out(m.column + 1) -= a(j);
            *constant += a(j) * m.offset;
        }
        return out;
    };
    const Eigen::Index mi = cons.G.rows() + Eigen::Index(upperRows.size());
    const Eigen::Index me = cons.E.rows();
    const Eigen::Index m = mi + me;
    const int artificialFrom = columns + int(mi);
    Eigen::MatrixXd t = Eigen::MatrixXd::Zero(m, artificialFrom + m);
    Eigen::VectorXd rhs(m);
    std::vector<int> basis(static_cast<std::size_t>(m));
    for (Eigen::Index i = 0; i < m; ++i) {
        double constant = 0;
        if (i < cons.G.rows()) {
            t.row(i).head(columns) = expand(cons.G.row(i), &constant);
            rhs(i) = cons.h(i) - constant;
        } else if (i < mi) {
            const auto& u = upperRows[std::size_t(i - cons.G.rows())];
            t(i, u.first) = 1;
            rhs(i) = u.second;
        } else {
            t.row(i).head(columns) = expand(cons.E.row(i - mi), &constant);
            rhs(i) = cons.e(i - mi) - constant;
        }
        if (i < mi)
            t(i, columns + i) = 1;
        if (rhs(i) < 0) {
            t.row(i) *= -1;
            rhs(i) *= -1;
        }
        // A slack with a positive sign starts in the basis; other rows get
        // an artificial variable.
        if (i < mi && t(i, columns + i) > 0) {
            basis[std::size_t(i)] = int(columns + i);
        } else {
            t(i, artificialFrom + i) = 1;
            basis[std::size_t(i)] = int(artificialFrom + i);
        }
    }
    SimplexLp lp(std::move(t), std::move(rhs), std::move(basis), artificialFrom, pricing);
    Outcome out;
    Eigen::VectorXd phase1 = Eigen::VectorXd::Zero(artificialFrom + m);
    phase1.tail(m).setOnes();
    // Phase 1 may bring any column in; artificials never re-enter.
    out.status = lp.optimise(phase1, maxIter, &out.iterations, true);
    const Eigen::VectorXd y1 = lp.values();
    // A program of bounds alone has no rows at all.
    const double scale = 1 + (m > 0 ? lp.m_rhs.cwiseAbs().maxCoeff() : 0.0);
    if (out.status == Optimal && y1.tail(m).sum() > 1e-8 * scale)
        out.status = Infeasible;
    if (out.status == Optimal) {
        lp.dropArtificials();
        Eigen::VectorXd phase2 = Eigen::VectorXd::Zero(artificialFrom + m);
        for (Eigen::Index j = 0; j < n; ++j) {
            const Mapping& mp = map[std::size_t(j)];
            phase2(mp.column) += mp.split ? c(j) : mp.sign * c(j);
            if (mp.split)
                phase2(mp.column + 1) -= c(j);
        }
        out.status = lp.optimise(phase2, maxIter, &out.iterations, false);
    }
    const Eigen::VectorXd y = lp.values();
    out.x.resize(n);
    for (Eigen::Index j = 0; j < n; ++j) {
        const Mapping& mp = map[std::size_t(j)];
        out.x(j) = mp.split ? y(mp.column) - y(mp.column + 1) : mp.offset + mp.sign * y(mp.column);
    }
    return out;
}
