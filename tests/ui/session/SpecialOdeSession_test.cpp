// Special functions typed in the real command window: each value is there
// when the next statement reads it. Oracles: scipy.special.
#include "SessionRoutes.h"

namespace {

using sessiontest::AllRoutes;
using sessiontest::Case;

NVR_SESSION_TABLE(SpecialFunctionsTyped,
    Case{"g = gamma(5);", {}, {}, {{"g", {24}}}},
    // The value is ready for the next statement.
    Case{"h = g + 1;", {"g = gamma(5);"}, {}, {{"h", {25}}}},
    Case{"e = erf(0.5);", {}, {}, {{"e", {0.5204998778130465}}}},
    Case{"b = besselj(0, 1);", {}, {}, {{"b", {0.7651976865579666}}}},
    Case{"v = erfinv([0.5 -0.9]);", {}, {}, {{"v", {0.4769362762044699, -1.1630871536766743}, 1, 2}}},
    Case{"k = besselk([0 1], 2);", {}, {}, {{"k", {0.11389387274953341, 0.13986588181652243}, 1, 2}}},
    Case{"p = [gamma(0), gamma(-1.5), gammaln(10)];", {}, {}, {{"p", {INFINITY, 2.363271801207355, 12.801827480081469}, 1, 3}}});

}  // namespace
