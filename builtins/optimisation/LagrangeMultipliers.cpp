/*
 * Builds the constraint multipliers at a solution from the objective's gradient and the
 * constraints that touch the point. The constructor does all the numerical work: it gathers the
 * normals of the active constraints as columns of a matrix, solves one non-negative least-squares
 * problem for their weights and scatters these back into the member vectors. The other methods
 * only trim those vectors or pack them into maps, each larger map starting from the smaller one.
 */
#include "builtins/optimisation/LagrangeMultipliers.h"

#include "builtins/optimisation/LeastSquaresSolvers.h"
#include "builtins/optimisation/OptimReport.h"
#include "core/NVRMatrixDouble.h"

#include <cmath>
#include <vector>

namespace {

// A constraint counts as active when its slack is within this share of
// the sizes of the numbers it is made of.
constexpr double kActiveTol = 1e-6;

// Ties one column of the least-squares matrix to the multiplier entry that receives its weight.
// The target points at a member vector, which must not be resized while these records are in use.
struct Column {
    Eigen::VectorXd* target;
    Eigen::Index index;
    double sign;  // the multiplier gains sign * (the column's weight)
};

// A multiplier vector as the struct holds it: a column, 0 x 1 when empty.
QVariant field(const Eigen::VectorXd& v)
{
    if (v.size() == 0)
        return QVariant::fromValue(NVRMatrixDouble(0, 1));
    return OptimReport::solution(v);
}

}  // namespace

LagrangeMultipliers::LagrangeMultipliers(const Eigen::VectorXd& gradient, const LinearConstraints& cons,
                                         const Eigen::VectorXd& x, const Nonlinear& nonlinear)
    : m_ineqlin(Eigen::VectorXd::Zero(cons.G.rows())), m_eqlin(Eigen::VectorXd::Zero(cons.E.rows())),
      m_lower(Eigen::VectorXd::Zero(x.size())), m_upper(Eigen::VectorXd::Zero(x.size())),
      m_ineqnonlin(Eigen::VectorXd::Zero(nonlinear.c.size()))
{
    const Eigen::Index n = x.size();
    // With unusable input every multiplier stays at zero, in vectors that already have their full
    // lengths. Callers can pass an empty gradient to get this result.
    if (n == 0 || gradient.size() != n || !x.allFinite() || !gradient.allFinite())
        return;
    std::vector<Eigen::VectorXd> normals;
    std::vector<Column> columns;
    // Both lists grow together, so entry k of one always describes entry k of the other.
    auto add = [&](const Eigen::VectorXd& a, Eigen::VectorXd* target, Eigen::Index index, double sign) {
        normals.push_back(a);
        columns.push_back({target, index, sign});
    };
    for (Eigen::Index i = 0; i < cons.G.rows(); ++i) {
        // The tolerance grows with the terms of the row. With h = 1000 and absolute terms adding
        // up to 999 the scale is 2000, so a slack up to 0.002 counts as active. A violated row has
        // negative slack and counts too.
        const double scale = 1 + std::abs(cons.h(i)) + cons.G.row(i).cwiseAbs().dot(x.cwiseAbs());
        if (cons.h(i) - cons.G.row(i).dot(x) <= kActiveTol * scale)
            add(cons.G.row(i).transpose(), &m_ineqlin, i, 1);
    }
    // Equations enter without an activity test, each as two opposite columns, because the solver
    // returns only non-negative weights. Weights 0 and 3 give a multiplier of -3.
    for (Eigen::Index k = 0; k < cons.E.rows(); ++k) {
        add(cons.E.row(k).transpose(), &m_eqlin, k, 1);
        add(-cons.E.row(k).transpose(), &m_eqlin, k, -1);
    }
    for (Eigen::Index k = 0; k < nonlinear.c.size(); ++k)
        if (nonlinear.c(k) >= -kActiveTol * (1 + nonlinear.J.row(k).cwiseAbs().dot(x.cwiseAbs())))
            add(nonlinear.J.row(k).transpose(), &m_ineqnonlin, k, 1);
    // A lower bound reads -x(j) <= -lb(j), hence the negative unit normal. Infinite bounds are
    // skipped before they can enter the arithmetic.
    for (Eigen::Index j = 0; j < n; ++j) {
        if (std::isfinite(cons.lb(j)) && x(j) - cons.lb(j) <= kActiveTol * (1 + std::abs(cons.lb(j))))
            add(-Eigen::VectorXd::Unit(n, j), &m_lower, j, 1);
        if (std::isfinite(cons.ub(j)) && cons.ub(j) - x(j) <= kActiveTol * (1 + std::abs(cons.ub(j))))
            add(Eigen::VectorXd::Unit(n, j), &m_upper, j, 1);
    }
    if (columns.empty())
        return;
    Eigen::MatrixXd C(n, Eigen::Index(columns.size()));
    for (std::size_t k = 0; k < columns.size(); ++k)
        C.col(Eigen::Index(k)) = normals[k];
    // Stationarity asks that the weighted normals add up to -gradient. For gradient -2 and an
    // active upper bound the column is 1, so the weight is 2.
    const Eigen::VectorXd w = LeastSquaresSolvers::nonNegative(C, -gradient);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const Column& col = columns[k];
        // An equation's weight is free: the difference of its two columns.
        (*col.target)(col.index) += col.sign * w(Eigen::Index(k));
    }
}

LagrangeMultipliers& LagrangeMultipliers::keepVariables(Eigen::Index n)
{
    // Keeps the leading entries, so n must not exceed the present length: entries gained by
    // growing would be uninitialised.
    m_lower.conservativeResize(n);
    m_upper.conservativeResize(n);
    m_ineqnonlin.resize(0);
    return *this;
}

QVariantMap LagrangeMultipliers::linear() const
{
    QVariantMap m = bounds();
    m.insert(QStringLiteral("ineqlin"), field(m_ineqlin));
    m.insert(QStringLiteral("eqlin"), field(m_eqlin));
    return m;
}

QVariantMap LagrangeMultipliers::withNonlinear() const
{
    QVariantMap m = linear();
    m.insert(QStringLiteral("ineqnonlin"), field(m_ineqnonlin));
    // The constructor takes no nonlinear equations, so this field is always the empty column.
    m.insert(QStringLiteral("eqnonlin"), field(Eigen::VectorXd()));
    return m;
}

QVariantMap LagrangeMultipliers::bounds() const
{
    QVariantMap m;
    m.insert(QStringLiteral("lower"), field(m_lower));
    m.insert(QStringLiteral("upper"), field(m_upper));
    return m;
}
