// whos typed into the command window lists a function handle under its own
// class with the bytes of its text, on every route.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(HandleInWhos,
    Case{"whos", {"f = @(x) x.^2"}, {"  f         1x1                18  function_handle          "}});
