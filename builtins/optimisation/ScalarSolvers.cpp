/*
 * Searches for roots and minima of a function of one variable by calling it point by point and
 * steering by the values returned. The root search needs end values of opposite sign, which the
 * widening search can supply; the minimum search needs only an interval. No state is kept between
 * calls. A callback that returns false ends the work at once, while reaching a limit still returns
 * the current estimate.
 */
#include "builtins/optimisation/ScalarSolvers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kEps = std::numeric_limits<double>::epsilon();
}

// b is the current estimate and c the end across the root from it. As c starts equal to a, fa and
// fb must differ in sign on entry. Counting starts at zero, so the calls that gave fa and fb are
// not included.
ScalarSolvers::Outcome ScalarSolvers::brentRoot(const Function& f, double a, double b, double fa, double fb,
                                                double tolX, int maxIter, int maxEvals)
{
    Outcome o;
    double c = a;
    double fc = fa;
    double d = b - a;
    double e = d;
    for (;;) {
        if (std::abs(fc) < std::abs(fb)) {
            a = b; b = c; c = a;
            fa = fb; fb = fc; fc = fa;
        }
        // The eps term grows with b, so that rounding near a large root cannot keep the loop from
        // ending when tolX is 0.
        const double tol = 2 * kEps * std::abs(b) + 0.5 * std::max(tolX, 0.0);
        const double m = 0.5 * (c - b);
        if (fb == 0 || std::abs(m) <= tol) {
            o.converged = true;
            break;
        }
        if (o.iterations >= maxIter || o.evaluations >= maxEvals)
            break;
        if (std::abs(e) < tol || std::abs(fa) <= std::abs(fb)) {
            d = m;
            e = m;
        } else {
            double s = fb / fa;
            double p;
            double q;
            // Two distinct points give a secant step, three an inverse quadratic one. For x*x - 2
            // on [1, 2] the swap makes b = 1, then p = 0.5 and q = 1.5 move b to 1.333.
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                const double qq = fa / fc;
                const double r = fb / fc;
                p = s * (2 * m * qq * (qq - r) - (b - a) * (r - 1));
                q = (qq - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            else
                p = -p;
            // Interpolation is kept only if it stays within about three quarters of the way to c
            // and under half the step before last; otherwise the interval is halved.
            if (2 * p < std::min(3 * m * q - std::abs(tol * q), std::abs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = m;
            }
        }
        a = b;
        fa = fb;
        b += std::abs(d) > tol ? d : (m > 0 ? tol : -tol);
        ++o.iterations;
        ++o.evaluations;
        if (!f(b, &fb, &o.error)) {
            o.failed = true;
            return o;
        }
        // The new b has the sign of c, so the root lies between b and the previous estimate, which
        // becomes c.
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
    }
    o.x = b;
    o.fx = fb;
    return o;
}

// Adds to *evaluations and writes the ends only on success. For x - 3 with x0 = 0 and dx = 1, the
// fifth half-width, about 4, gives [0, 4] after 11 calls.
bool ScalarSolvers::findBracket(const Function& f, double x0, double dx, double* a, double* b, double* fa,
                                double* fb, int* evaluations, QString* error, bool* failed)
{
    double f0 = 0;
    ++*evaluations;
    if (!f(x0, &f0, error)) {
        *failed = true;
        return false;
    }
    if (f0 == 0) {
        *a = *b = x0;
        *fa = *fb = 0;
        return true;
    }
    // The interval grows by sqrt(2) each step, on both sides of x0.
    for (int k = 0; k < 110; ++k) {
        const double lo = x0 - dx;
        const double hi = x0 + dx;
        double flo = 0;
        double fhi = 0;
        *evaluations += 2;
        if (!f(lo, &flo, error) || !f(hi, &fhi, error)) {
            *failed = true;
            return false;
        }
        // *failed stays untouched here, which tells a search that ran out from a callback error.
        if (!std::isfinite(flo) || !std::isfinite(fhi))
            return false;
        if ((flo > 0) != (f0 > 0) || flo == 0) {
            *a = lo; *b = x0; *fa = flo; *fb = f0;
            return true;
        }
        if ((fhi > 0) != (f0 > 0) || fhi == 0) {
            *a = x0; *b = hi; *fa = f0; *fb = fhi;
            return true;
        }
        dx *= std::sqrt(2.0);
    }
    return false;
}

ScalarSolvers::Outcome ScalarSolvers::brentMinimum(const Function& f, double a, double b, double tolX, int maxIter,
                                                   int maxEvals)
{
    Outcome o;
    const double sqrtEps = std::sqrt(2.2e-16);
    const double golden = 0.5 * (3.0 - std::sqrt(5.0));
    double fulc = a + golden * (b - a);
    double nfc = fulc;
    double xf = fulc;
    double rat = 0;
    double e = 0;
    double x = xf;
    double fx = 0;
    auto eval = [&](double at, double* value) {
        ++o.evaluations;
        if (f(at, value, &o.error))
            return true;
        o.failed = true;
        return false;
    };
    if (!eval(x, &fx))
        return o;
    double ffulc = fx;
    double fnfc = fx;
    double xm = 0.5 * (a + b);
    double tol1 = sqrtEps * std::abs(xf) + tolX / 3.0;
    double tol2 = 2.0 * tol1;
    o.converged = true;
    // Ends once the farther of a and b is within tol2 of xf, the best point so far.
    while (std::abs(xf - xm) > (tol2 - 0.5 * (b - a))) {
        if (o.iterations >= maxIter || o.evaluations >= maxEvals) {
            o.converged = false;
            break;
        }
        bool useGolden = true;
        if (std::abs(e) > tol1) {
            useGolden = false;
            double r = (xf - nfc) * (fx - ffulc);
            double q = (xf - fulc) * (fx - fnfc);
            double p = (xf - fulc) * q - (xf - nfc) * r;
            q = 2.0 * (q - r);
            if (q > 0.0)
                p = -p;
            q = std::abs(q);
            r = e;
            e = rat;
            // The parabola's step must be under half the step before last and land strictly inside
            // (a, b).
            if (std::abs(p) < std::abs(0.5 * q * r) && p > q * (a - xf) && p < q * (b - xf)) {
                rat = p / q;
                x = xf + rat;
                if ((x - a) < tol2 || (b - x) < tol2)
                    rat = xm - xf >= 0 ? tol1 : -tol1;
            } else {
                useGolden = true;
            }
        }
        if (useGolden) {
            // Steps into the larger part: on [0, 1] with xf = 0.382, e is 0.618 and the step
            // 0.236.
            e = xf >= xm ? a - xf : b - xf;
            rat = golden * e;
        }
        const double si = rat >= 0 ? 1.0 : -1.0;
        x = xf + si * std::max(std::abs(rat), tol1);
        double fu = 0;
        if (!eval(x, &fu))
            return o;
        ++o.iterations;
        if (fu <= fx) {
            if (x >= xf)
                a = xf;
            else
                b = xf;
            fulc = nfc; ffulc = fnfc;
            nfc = xf; fnfc = fx;
            xf = x; fx = fu;
        } else {
            if (x < xf)
                a = x;
            else
                b = x;
            // nfc and fulc hold the second and third best points for the next parabola; equal ones
            // are replaced whatever fu is.
            if (fu <= fnfc || nfc == xf) {
                fulc = nfc; ffulc = fnfc;
                nfc = x; fnfc = fu;
            } else if (fu <= ffulc || fulc == xf || fulc == nfc) {
                fulc = x; ffulc = fu;
            }
        }
        xm = 0.5 * (a + b);
        tol1 = sqrtEps * std::abs(xf) + tolX / 3.0;
        tol2 = 2.0 * tol1;
    }
    o.x = xf;
    o.fx = fx;
    return o;
}
