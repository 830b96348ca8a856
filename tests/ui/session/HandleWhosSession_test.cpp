// whos typed into the command window lists a function handle under its own
// class with the bytes of its text, and a complex matrix or array with its
// size and 16 bytes an element, on every route.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(HandleInWhos,
    Case{"whos", {"f = @(x) x.^2"}, {"  f         1x1                18  function_handle          "}});

NVR_SESSION_TABLE(ComplexInWhos,
    Case{"whos", {"z = [1+2i 3; 4 5];"}, {"  z         2x2                64  double    complex   "}},
    Case{"whos", {"w = 2 + 3i;"}, {"  w         1x1                16  double    complex   "}},
    Case{"whos", {"F = fftn(reshape(1:24, 2, 3, 4));"}, {"  F         2x3x4             384  double    complex   "}});
