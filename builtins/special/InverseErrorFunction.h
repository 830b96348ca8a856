#pragma once

// erfinv and erfcinv of one value, from Wichura's rational approximations
// of the normal quantile: erfinv(x) is ndtri((1 + x)/2)/sqrt(2) and
// erfcinv(y) is -ndtri(y/2)/sqrt(2). No iteration up to |x| = 0.85 (y from
// 0.15 to 1.85), so a value there costs two polynomials; in the tails a
// log, a root and one Newton step on erfc. Within 2 ulps of the exact
// value in the centre, 1 in the tails.
// NaN and values outside the domain give NaN; the ends give +-Inf.
class InverseErrorFunction {
public:
    static double erfinv(double x);
    static double erfcinv(double y);

private:
    // erfinv(x) for |x| <= 0.85.
    static double central(double x);
    // -ndtri(p) for p = min(p, 1 - p) below 0.075, given 2p.
    static double tail(double twiceP);
};
