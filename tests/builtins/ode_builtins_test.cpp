#include "BuiltinCaseTables.h"

// y' = -y + sin(t), y(0) = 1 has the exact solution
// y = (sin t - cos t)/2 + 1.5 e^-t; the Van der Pol oscillator
// (mu = 1, y0 = [2 0]) is checked against scipy.integrate.solve_ivp
// (DOP853, rtol = atol = 1e-13). Tolerances follow the method: about the
// requested RelTol for one step, a few times that over the whole span.

namespace {

using builtincases::ErrorCase;
using builtincases::FieldCase;

#define DECAY_ "@(t, y) -y + sin(t)"
#define EXACT_ "((sin(t) - cos(t))/2 + 1.5*exp(-t))"
#define VDP_ "@(t, y) [y(2); (1 - y(1)^2)*y(2) - y(1)]"
#define TIGHT_ "odeset('RelTol', 1e-8, 'AbsTol', 1e-10)"

NVR_FIELD_TABLE(OdeSolutions,
    // Requested times are met exactly; the values within the tolerance.
    FieldCase{"[t, y] = ode45(" DECAY_ ", 0:5, 1)", "t", {{0}, {1}, {2}, {3}, {4}, {5}}, 0},
    FieldCase{"[t, y] = ode45(" DECAY_ ", 0:5, 1)", "y",
              {{1.0}, {0.702403501227042}, {0.865725056541331}, {0.6402368548819521}, {-0.024105978889056974},
               {-0.6111863095645542}},
              2e-4},
    FieldCase{"[t, y] = ode45(" DECAY_ ", 0:5, 1, " TIGHT_ ")", "y",
              {{1.0}, {0.702403501227042}, {0.865725056541331}, {0.6402368548819521}, {-0.024105978889056974},
               {-0.6111863095645542}},
              1e-7},
    FieldCase{"[t, y] = ode23(" DECAY_ ", 0:5, 1)", "y",
              {{1.0}, {0.702403501227042}, {0.865725056541331}, {0.6402368548819521}, {-0.024105978889056974},
               {-0.6111863095645542}},
              5e-3},
    FieldCase{"[t, y] = ode23(" DECAY_ ", 0:5, 1, " TIGHT_ ")", "y",
              {{1.0}, {0.702403501227042}, {0.865725056541331}, {0.6402368548819521}, {-0.024105978889056974},
               {-0.6111863095645542}},
              1e-6},
    // Two times: every step refined by four points, t a column, y exact
    // at every output time including the interpolated ones.
    FieldCase{"[t, y] = ode45(" DECAY_ ", [0 5], 1)", "[t(1), t(end), mod(numel(t) - 1, 4), size(t, 2), size(y, 2)]",
              {{0, 5, 0, 1, 1}}, 0},
    FieldCase{"[t, y] = ode45(" DECAY_ ", [0 5], 1)", "max(abs(y - " EXACT_ "))", {{0}}, 2e-4},
    FieldCase{"[t, y] = ode23(" DECAY_ ", [0 5], 1)", "[t(end), max(abs(y - " EXACT_ "))]", {{5, 0}}, 5e-3},
    // A backward span.
    FieldCase{"[t, y] = ode45(@(t, y) -y, [1 0], exp(-1))", "[t(end), y(end)]", {{0, 1}}, 1e-4},
    // A row of initial values: one column per component.
    FieldCase{"[t, y] = ode45(" VDP_ ", 0:5, [2 0], " TIGHT_ ")", "y",
              {{2.0, 0.0},
               {1.5081442369756013, -0.7802180746296795},
               {0.32331666704615525, -1.832974567985815},
               {-1.8660739110610607, -1.021060340195916},
               {-1.7417683243609383, 0.6246661636773783},
               {-0.83707745029475, 1.3070889377996338}},
              1e-6},
    FieldCase{"[t, y] = ode45(@(t, y) [y(2); -y(1)], [0 pi/2 pi], [0; 1])", "y", {{0, 1}, {1, 0}, {0, -1}}, 1e-3},
    // A handle held in a variable and a captured workspace number.
    FieldCase{"f = @(t, y) -2*y; [t, y] = ode45(f, [0 1], 1)", "y(end)", {{0.1353352832366127}}, 1e-4},
    FieldCase{"k = 2; [t, y] = ode45(@(t, y) -k*y, [0 1], 1)", "y(end)", {{0.1353352832366127}}, 1e-4},
    // The parameters bound for the calls leave the caller's variables of
    // the same names as they were, and the body sees the caller's others.
    FieldCase{"t = 7; y = 3; sol = ode45(@(t, y) -y, [0 1], 1)", "[t, y]", {{7, 3}}, 0},
    FieldCase{"ans = 2; [u, v] = ode23(@(t, y) -ans*y, [0 1], 1)", "[ans, v(end)]", {{2, 0.1353352832366127}}, 5e-3},
    // One output: the solution struct.
    FieldCase{"sol = ode45(" DECAY_ ", [0 1 2], 1)", "[sol.x; sol.y]", {{0, 1, 2}, {1.0, 0.702403501227042, 0.865725056541331}}, 2e-4},
    // The options struct.
    FieldCase{"o = odeset('RelTol', 1e-6, 'abstol', 1e-9)", "[o.RelTol, o.AbsTol]", {{1e-6, 1e-9}}, 0});

NVR_ERROR_TABLE(OdeRefusals,
    ErrorCase{"ode45(@(t, y) -y, [0 1])", 4, "ode45需要3或4个参数: ode45(odefun, tspan, y0[, options])"},
    ErrorCase{"ode23(@(t, y) -y, [1 1], 1)", 4, "ode23的时间区间必须是至少两个不同时刻的单调向量"},
    ErrorCase{"ode45(@(t, y) -y, [0 2 1], 1)", 4, "ode45的时间区间必须是至少两个不同时刻的单调向量"},
    ErrorCase{"ode45(@(t, y) [y; y], [0 1], 1)", 5, "ode45计算错误: 函数返回值的长度必须与初始条件相同 (1)"},
    ErrorCase{"ode45(@(t, y) -y, [0 1], 1, 3)", 4, "ode45的第4个参数必须是odeset给出的选项"},
    ErrorCase{"odeset('MaxStep', 1)", 4, "odeset不支持的选项: MaxStep"},
    ErrorCase{"odeset('RelTol', -1)", 4, "RelTol必须是正数"});

}  // namespace
