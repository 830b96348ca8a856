// Names the program lists and a user calls: the symmetric Hann window
// (scipy.signal.windows.hann(N, sym=True)) and the Bessel function of the
// first kind (scipy.special.jv), on every route.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(ListedNamesTyped,
    Case{"w = hann(3);", {}, {}, {{"w", {0, 1, 0}, 3, 1}}},
    Case{"w = hann(5);", {}, {}, {{"w", {0, 0.5, 1, 0.5, 0}, 5, 1}}, {}, {}, sessiontest::AllRoutes, 1e-15},
    Case{"w = hann(n);", {"n = 4;"}, {}, {{"w", {0, 0.75, 0.75, 0}, 4, 1}}, {}, {}, sessiontest::AllRoutes, 1e-15},
    Case{"y = besselj(0, 1);", {}, {}, {{"y", {0.7651976865579666}}}, {}, {}, sessiontest::AllRoutes, 1e-14},
    Case{"y = besselj([0 1 2], 2.5);", {}, {}, {{"y", {-0.04838377646819789, 0.4970941024642741, 0.44605905843961724}, 1, 3}},
         {}, {}, sessiontest::AllRoutes, 1e-13},
    Case{"y = besselj(-1.5, 3);", {}, {}, {{"y", {0.08700809072083535}}}, {}, {}, sessiontest::AllRoutes, 1e-13},
    Case{"y = besselj(2, -3);", {}, {}, {{"y", {0.4860912605858912}}}, {}, {}, sessiontest::AllRoutes, 1e-13});
