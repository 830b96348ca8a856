/*
 * Supplies the coefficient tables of the two pairs, each built on first use and then shared as a
 * constant. The solver relies on their shape: a is zero on and above its diagonal, b is its last
 * row and the last node is 1.
 */
#include "builtins/ode/RungeKuttaPair.h"

const RungeKuttaPair& RungeKuttaPair::dormandPrince()
{
    static const RungeKuttaPair pair = [] {
        RungeKuttaPair p;
        p.stages = 7;
        p.order = 4;
        p.refine = 4;
        p.c.resize(7);
        p.c << 0, 1.0 / 5, 3.0 / 10, 4.0 / 5, 8.0 / 9, 1, 1;
        // Zeroed first because the rows below fill only the entries left of the diagonal.
        p.a = Eigen::MatrixXd::Zero(7, 7);
        p.a.row(1).head(1) << 1.0 / 5;
        p.a.row(2).head(2) << 3.0 / 40, 9.0 / 40;
        p.a.row(3).head(3) << 44.0 / 45, -56.0 / 15, 32.0 / 9;
        p.a.row(4).head(4) << 19372.0 / 6561, -25360.0 / 2187, 64448.0 / 6561, -212.0 / 729;
        p.a.row(5).head(5) << 9017.0 / 3168, -355.0 / 33, 46732.0 / 5247, 49.0 / 176, -5103.0 / 18656;
        p.a.row(6).head(6) << 35.0 / 384, 0, 500.0 / 1113, 125.0 / 192, -2187.0 / 6784, 11.0 / 84;
        p.b = p.a.row(6).transpose();
        p.e.resize(7);
        // These weights sum to zero, so a constant derivative gives no error.
        p.e << 71.0 / 57600, 0, -71.0 / 16695, 71.0 / 1920, -17253.0 / 339200, 22.0 / 525, -1.0 / 40;
        // Shampine's continuous extension of the pair, fourth order.
        p.interpolant.resize(7, 4);
        // One row per stage, one column per power of s. At s = 1 each row sums to that stage's
        // weight in b, so the curve ends on the new point: the last row gives 3/2 - 4 + 5/2 = 0.
        p.interpolant << 1, -183.0 / 64, 37.0 / 12, -145.0 / 128,
                         0, 0, 0, 0,
                         0, 1500.0 / 371, -1000.0 / 159, 1000.0 / 371,
                         0, -125.0 / 32, 125.0 / 12, -375.0 / 64,
                         0, 9477.0 / 3392, -729.0 / 106, 25515.0 / 6784,
                         0, -11.0 / 7, 11.0 / 3, -55.0 / 28,
                         0, 3.0 / 2, -4, 5.0 / 2;
        return p;
    }();
    return pair;
}

const RungeKuttaPair& RungeKuttaPair::bogackiShampine()
{
    static const RungeKuttaPair pair = [] {
        RungeKuttaPair p;
        p.stages = 4;
        // Gives the exponent 1/3, and being below 4 it limits the first cut of a refused step to
        // one half.
        p.order = 2;
        p.refine = 1;
        p.c.resize(4);
        p.c << 0, 1.0 / 2, 3.0 / 4, 1;
        p.a = Eigen::MatrixXd::Zero(4, 4);
        p.a.row(1).head(1) << 1.0 / 2;
        p.a.row(2).head(2) << 0, 3.0 / 4;
        p.a.row(3).head(3) << 2.0 / 9, 1.0 / 3, 4.0 / 9;
        p.b = p.a.row(3).transpose();
        p.e.resize(4);
        p.e << -5.0 / 72, 1.0 / 12, 1.0 / 9, -1.0 / 8;
        // The cubic Hermite interpolant through both ends and slopes.
        p.interpolant.resize(4, 3);
        p.interpolant << 1, -4.0 / 3, 5.0 / 9,
                         0, 1, -2.0 / 3,
                         0, 4.0 / 3, -8.0 / 9,
                         0, -1, 1;
        return p;
    }();
    return pair;
}
