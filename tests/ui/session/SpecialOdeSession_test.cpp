// Special functions, ODE solvers, commands given handles through a function
// call, and griddata, typed in the real command window: each value is
// there when the next statement reads it. Oracles: scipy.special,
// the exact solution of y' = -y + sin(t), scipy.integrate, scipy.interpolate.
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
    Case{"z = beta([0.5 2 1e-3], [0.25 3 7.5]);", {}, {},
         {{"z", {5.244115108584239, 0.08333333333333333, 997.4799582627883}, 1, 3}}},
    Case{"p = [gamma(0), gamma(-1.5), gammaln(10)];", {}, {}, {{"p", {INFINITY, 2.363271801207355, 12.801827480081469}, 1, 3}}});

NVR_SESSION_TABLE(OdeTyped,
    // Requested times exactly; y(t) = (sin t - cos t)/2 + 1.5 e^-t.
    Case{"[t, y] = ode45(@(t, y) -y + sin(t), [0 2.5 5], 1);", {}, {},
         {{"t", {0, 2.5, 5}, 3, 1}, {"y", {1.0, 0.8229353777612933, -0.6111863095645542}, 3, 1}}, {}, {}, AllRoutes, 2e-4},
    Case{"yend = y(end);", {"[t, y] = ode45(@(t, y) -y + sin(t), [0 5], 1);"}, {}, {{"yend", {-0.6111863095645542}}},
         {}, {}, AllRoutes, 2e-4},
    Case{"[t, y] = ode45(@(t, y) -y + sin(t), [0 5], 1, odeset('RelTol', 1e-8, 'AbsTol', 1e-10)); e = max(abs(y - ((sin(t) - cos(t))/2 + 1.5*exp(-t))));",
         {}, {}, {{"e", {0}}}, {}, {}, AllRoutes, 1e-7},
    Case{"[t, y] = ode23(f, [0 pi], [0 1]); e = [t(end), size(y, 2), size(t, 2)];", {"f = @(t, y) [y(2); -y(1)];"}, {},
         {{"e", {3.141592653589793, 2, 1}, 1, 3}}, {}, {}, AllRoutes, 1e-12},
    Case{"[t, y] = ode23(@(t, y) [y(2); -y(1)], [0 pi/2 pi], [0 1]);", {}, {},
         {{"y", {0, 1, 0, 1, 0, -1}, 3, 2}}, {}, {}, AllRoutes, 1e-2},
    // A column of scalar arithmetic runs compiled: the same steps as the
    // general way (pinned in the built-in tests), the caller's t and y and
    // the number the body reads left as they were.
    Case{"[tt, Y] = ode45(@(t, y) [y(2); (1 - y(1)^2)*y(2) - y(1)], [0 100], [2; 0]); s = [size(Y), tt(end), Y(end, :)];",
         {"t = 7;", "y = [1 2];"}, {},
         {{"s", {1077, 2, 100, 1.959485739132391, 0.54362894715455723}, 1, 5}, {"t", {7}}, {"y", {1, 2}, 1, 2}}},
    // scipy.integrate.solve_ivp(DOP853, rtol = atol = 1e-13) at t = 4 and 20.
    Case{"[tt, Y] = ode45(@(t, y) [y(2); mu*(1 - y(1)^2)*y(2) - y(1)], [0 4 20], [2; 0], odeset('RelTol', 1e-10, 'AbsTol', 1e-12));",
         {"mu = 5;"}, {},
         {{"Y", {2.0, 1.235281552193824, -1.6012968795428355, 0.0, -0.36408688925423743, 0.1983266763386673}, 3, 2},
          {"mu", {5}}},
         {}, {}, AllRoutes, 1e-8},
    // A call turning complex midway goes the general way and reports it.
    Case{"[tt, Y] = ode45(@(t, y) [y(2); sqrt(y(1))], [0 3], [1; -2]);", {}, {"ode45计算错误: 函数返回值的长度必须与初始条件相同 (2)"},
         {}, {}, {"tt", "Y"}});

NVR_SESSION_TABLE(HandleCommandsTyped,
    Case{"q = quadl(@(x) x.^2, 0, 1);", {}, {}, {{"q", {0.3333333333333333}}}, {}, {}, AllRoutes, 1e-8},
    Case{"q = quadl(f, 0, 1);", {"f = @(x) x.^2;"}, {}, {{"q", {0.3333333333333333}}}, {}, {}, AllRoutes, 1e-8},
    Case{"q = quadl(@(x) k*x, 0, 1);", {"k = 3;"}, {}, {{"q", {1.5}}}, {}, {}, AllRoutes, 1e-8},
    Case{"d = dblquad(@(x,y) x.*y, 0, 1, 0, 1);", {}, {}, {{"d", {0.25}}}, {}, {}, AllRoutes, 1e-10},
    Case{"w = triplequad(@(x,y,z) x.*y.*z, 0, 1, 0, 1, 0, 1);", {}, {}, {{"w", {0.125}}}, {}, {}, AllRoutes, 1e-10});

NVR_SESSION_TABLE(GriddataTyped,
    // scipy.interpolate.griddata((x, y), v, (xq, yq), method=...)
    Case{"v = griddata([0 1 0 1],[0 0 1 1],[1 2 3 4],0.5,0.5);", {}, {}, {{"v", {2.5}}}},
    Case{"v = griddata([0 1 0 1],[0 0 1 1],[1 2 3 4],[0.25 2],[0.5 0.5]);", {}, {}, {{"v", {2.25, NAN}, 1, 2}}},
    Case{"v = griddata([0 1 0 1],[0 0 1 1],[1 2 3 4],[0.2 0.9],[0.1 0.8],'nearest');", {}, {}, {{"v", {1, 4}, 1, 2}}});

}  // namespace
