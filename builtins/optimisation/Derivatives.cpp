/*
 * Approximates derivatives by perturbing one variable at a time and calling the user's function at
 * each shifted point. The gradient takes two calls per variable for accuracy; the Jacobian takes
 * one and reuses the given F0. Both poll for an interrupt before each variable and throw when one
 * is pending, and both return false as soon as a call fails, leaving the output partly filled.
 */
#include "builtins/optimisation/Derivatives.h"

#include "core/InterruptPoll.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

bool Derivatives::gradient(const ScalarFunction& f, const Eigen::VectorXd& x, Eigen::VectorXd* g, QString* error)
{
    // The cube root of epsilon, about 6e-6, balances the h^2 truncation error of central
    // differences against rounding. The step is 6e-6 at x = 0.5 and 6e-4 at x = 100.
    const double base = std::cbrt(std::numeric_limits<double>::epsilon());
    g->resize(x.size());
    Eigen::VectorXd y = x;
    for (Eigen::Index i = 0; i < x.size(); ++i) {
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        const double h = base * std::max(1.0, std::abs(x(i)));
        double up = 0;
        double down = 0;
        y(i) = x(i) + h;
        if (!f(y, &up, error))
            return false;
        y(i) = x(i) - h;
        if (!f(y, &down, error))
            return false;
        y(i) = x(i);
        (*g)(i) = (up - down) / (2 * h);
    }
    return true;
}

bool Derivatives::jacobian(const VectorFunction& F, const Eigen::VectorXd& x, const Eigen::VectorXd& F0,
                           Eigen::MatrixXd* J, QString* error)
{
    // Every solver's working matrices grow with the Jacobian: past this
    // size (128 MB) the iterations would take minutes and gigabytes.
    constexpr double kMostElements = 1 << 24;
    // The product is taken in double so that it cannot overflow: 5000 values by 4000 unknowns is
    // 20,000,000, above 16,777,216, and is refused.
    if (double(F0.size()) * double(x.size()) > kMostElements) {
        *error = QCoreApplication::translate("Derivatives", "函数有%1个值、%2个未知数：雅可比矩阵超出%3个元素的上限")
                     .arg(F0.size())
                     .arg(x.size())
                     .arg(qint64(kMostElements));
        return false;
    }
    // One-sided differences have an error of order h, so the square root of epsilon, about 1.5e-8,
    // is the balanced step here.
    const double base = std::sqrt(std::numeric_limits<double>::epsilon());
    J->setZero(F0.size(), x.size());
    Eigen::VectorXd y = x;
    Eigen::VectorXd Fi;
    for (Eigen::Index i = 0; i < x.size(); ++i) {
        // Thousands of evaluations, each of microseconds at least.
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        const double h = base * std::max(1.0, std::abs(x(i)));
        y(i) = x(i) + h;
        if (!F(y, &Fi, error))
            return false;
        y(i) = x(i);
        // The output may change its length between points. Only the shared rows are filled; the
        // others keep the zeros set above.
        const Eigen::Index m = std::min(Fi.size(), F0.size());
        for (Eigen::Index k = 0; k < m; ++k)
            (*J)(k, i) = (Fi(k) - F0(k)) / h;
    }
    return true;
}
