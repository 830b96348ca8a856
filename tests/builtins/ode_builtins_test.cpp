#include "BuiltinCaseTables.h"

#include "core/CompiledHandleBody.h"

#include <cstring>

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
#define TIGHTER_ "odeset('RelTol', 1e-10, 'AbsTol', 1e-12)"
#define LORENZ_ "@(t, y) [10*(y(2) - y(1)); y(1)*(28 - y(3)) - y(2); y(1)*y(2) - 8/3*y(3)]"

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
    FieldCase{"o = odeset('RelTol', 1e-6, 'abstol', 1e-9)", "[o.RelTol, o.AbsTol]", {{1e-6, 1e-9}}, 0},
    // An option name held in a variable is the name typed.
    FieldCase{"n = 'AbsTol'; o = odeset(n, 1e-7)", "o.AbsTol", {{1e-7}}, 0},
    FieldCase{"o = odeset(['Rel' 'Tol'], 1e-5)", "o.RelTol", {{1e-5}}, 0});

// The steps and refine points of whole solves, pinned to the digit: a
// faster route to the same answer must take the same steps, on any
// processor (OPENBLAS_CORETYPE picks another BLAS kernel for a check).
NVR_FIELD_TABLE(OdeStepsPinned,
    FieldCase{"[t, Y] = ode45(" VDP_ ", [0 100], [2; 0])", "[size(Y), t(2), Y(2, :)]",
              {{1077, 2, 2.5118864315095798e-05, 1.9999999993690585, -5.0235835800422086e-05}}, 0},
    FieldCase{"[t, Y] = ode45(" VDP_ ", [0 100], [2; 0])", "[t(537), Y(537, :); t(end - 1), Y(end - 1, :); t(end), Y(end, :)]",
              {{48.655062178210486, 0.50362884105692585, -1.6427127731133546},
               {99.962576925050342, 1.9366165960173551, 0.68046145758698939},
               {100, 1.959485739132391, 0.54362894715455723}}, 0},
    FieldCase{"[t, Y] = ode23(" VDP_ ", [0 100], [2; 0])", "[size(Y), t(2), Y(2, :)]",
              {{783, 2, 4.0000000000000003e-05, 1.999999998400064, -7.9995200170671795e-05}}, 0},
    FieldCase{"[t, Y] = ode23(" VDP_ ", [0 100], [2; 0])", "[t(392), Y(392, :); t(end - 1), Y(end - 1, :); t(end), Y(end, :)]",
              {{49.785039788238656, -1.9718536522897852, -0.45358924512454618},
               {99.990487994207015, 2.0044834715309485, -0.11419511133012852},
               {100, 2.0033228837968302, -0.12975646546419772}}, 0},
    FieldCase{"[t, Y] = ode45(" LORENZ_ ", [0 10], [1; 1; 1])", "[size(Y), 0, 0; t(213), Y(213, :); t(end), Y(end, :)]",
              {{425, 3, 0, 0},
               {5.0003232629294754, -6.5343798054300555, -7.0092100198042697, 23.932188789046158},
               {10, -4.9188313682369396, -3.8104962852182966, 24.630093582391883}}, 0},
    FieldCase{"[t, Y] = ode23(" LORENZ_ ", [0 10], [1; 1; 1])", "[size(Y), 0, 0; t(121), Y(121, :); t(end), Y(end, :)]",
              {{242, 3, 0, 0},
               {4.6176313157572464, -10.003400015218604, -10.619016995552865, 28.139790727222138},
               {10, -6.1774933792667142, -6.9533174381838849, 22.983584010687814}}, 0});

// Against scipy.integrate.solve_ivp (DOP853, rtol = atol = 1e-13) at the
// requested times. At the default tolerances scipy's own RK45 is 0.086
// away from that reference on the Van der Pol row, and this solver 0.083.
NVR_FIELD_TABLE(OdeAgainstScipy,
    FieldCase{"[t, y] = ode45(" VDP_ ", 0:4:20, [2; 0])", "y",
              {{2.0, 0.0}, {-1.7417683243609388, 0.6246661636773779}, {1.2132324426385706, -0.9878139211593511},
               {-0.3137690988899147, 1.8440269575298287}, {-1.2913899112585288, -2.423263813953401},
               {2.0081497621749387, -0.04250887527313421}},
              0.2},
    FieldCase{"[t, y] = ode45(" VDP_ ", 0:4:20, [2; 0], " TIGHTER_ ")", "y",
              {{2.0, 0.0}, {-1.7417683243609388, 0.6246661636773779}, {1.2132324426385706, -0.9878139211593511},
               {-0.3137690988899147, 1.8440269575298287}, {-1.2913899112585288, -2.423263813953401},
               {2.0081497621749387, -0.04250887527313421}},
              1e-8},
    FieldCase{"[t, y] = ode23(" VDP_ ", 0:4:20, [2; 0], " TIGHT_ ")", "y",
              {{2.0, 0.0}, {-1.7417683243609388, 0.6246661636773779}, {1.2132324426385706, -0.9878139211593511},
               {-0.3137690988899147, 1.8440269575298287}, {-1.2913899112585288, -2.423263813953401},
               {2.0081497621749387, -0.04250887527313421}},
              2e-7},
    FieldCase{"mu = 5; [t, y] = ode45(@(t, y) [y(2); mu*(1 - y(1)^2)*y(2) - y(1)], 0:4:20, [2; 0], " TIGHTER_ ")", "y",
              {{2.0, 0.0}, {1.235281552193824, -0.36408688925423743}, {-1.674761117700748, 0.1813548559878397},
               {1.9566825200227267, -0.13718816774122866}, {1.0658731141848203, -0.5360344134059141},
               {-1.6012968795428355, 0.1983266763386673}},
              1e-8},
    FieldCase{"[t, y] = ode45(" LORENZ_ ", 0:0.5:2, [1; 1; 1], " TIGHTER_ ")", "y",
              {{1.0, 1.0, 1.0}, {1.198272968049515, -8.867197729736839, 32.4547402115035},
               {-9.378570010925253, -8.357033788426316, 29.362325337364904},
               {-9.672324282182073, -10.431944632612725, 27.517433636074742},
               {-8.17349993224188, -9.562023686798737, 24.620702049678993}},
              1e-8},
    FieldCase{"[t, y] = ode23(" LORENZ_ ", 0:0.5:2, [1; 1; 1], " TIGHT_ ")", "y",
              {{1.0, 1.0, 1.0}, {1.198272968049515, -8.867197729736839, 32.4547402115035},
               {-9.378570010925253, -8.357033788426316, 29.362325337364904},
               {-9.672324282182073, -10.431944632612725, 27.517433636074742},
               {-8.17349993224188, -9.562023686798737, 24.620702049678993}},
              2e-6});

NVR_ERROR_TABLE(OdeRefusals,
    ErrorCase{"ode45(@(t, y) -y, [0 1])", 4, "ode45需要3或4个参数: ode45(odefun, tspan, y0[, options])"},
    ErrorCase{"ode23(@(t, y) -y, [1 1], 1)", 4, "ode23的时间区间必须是至少两个不同时刻的单调向量"},
    ErrorCase{"ode45(@(t, y) -y, [0 2 1], 1)", 4, "ode45的时间区间必须是至少两个不同时刻的单调向量"},
    ErrorCase{"ode45(@(t, y) [y; y], [0 1], 1)", 5, "ode45计算错误: 函数返回值的长度必须与初始条件相同 (1)"},
    ErrorCase{"ode45(@(t, y) -y, [0 1], 1, 3)", 4, "ode45的第4个参数必须是odeset给出的选项"},
    ErrorCase{"odeset('MaxStep', 1)", 4, "odeset不支持的选项: MaxStep"},
    ErrorCase{"odeset(5, 1)", 4, "odeset不支持的选项: 5"},
    ErrorCase{"ode45(3, [0 1], 1)", 4, "ode45的第一个参数必须是函数句柄"},
    ErrorCase{"odeset('RelTol', -1)", 4, "RelTol必须是正数"});

// A right-hand side that is a column of scalar arithmetic runs compiled;
// every solve must give the same times, values, warnings and errors bit for
// bit as with compiled bodies off, including solves whose calls decline
// midway (a root turning complex) and bodies that never compile.
struct RouteCase {
    const char* line;
    std::vector<const char*> reads;
};

void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.line; }

class OdeBothRoutes : public ::testing::TestWithParam<RouteCase> {
protected:
    struct Outcome {
        EvaluationResult line;
        std::vector<EvaluationResult> reads;
    };

    static Outcome solve(const RouteCase& c, bool compiled)
    {
        CompiledHandleBody::setEnabled(compiled);
        WorkspaceStore store;
        NVRExpressionEvaluator ev(&store);
        Outcome out;
        out.line = ev.evaluate(QStringLiteral("mu = 5; ") + QString::fromUtf8(c.line));
        for (const char* read : c.reads)
            out.reads.push_back(ev.evaluate(QString::fromUtf8(read)));
        CompiledHandleBody::setEnabled(true);
        return out;
    }

    static void expectSame(const EvaluationResult& a, const EvaluationResult& b)
    {
        EXPECT_EQ(a.status, b.status);
        EXPECT_EQ(a.errorMessage, b.errorMessage);
        if (a.status != Success || b.status != Success)
            return;
        NVRMatrixDouble x;
        NVRMatrixDouble y;
        ASSERT_TRUE(VariantValues::toMatrix(a.value, &x));
        ASSERT_TRUE(VariantValues::toMatrix(b.value, &y));
        ASSERT_EQ(x.rows(), y.rows());
        ASSERT_EQ(x.cols(), y.cols());
        EXPECT_EQ(std::memcmp(x.eigen().data(), y.eigen().data(), sizeof(double) * std::size_t(x.numel())), 0);
    }
};

TEST_P(OdeBothRoutes, SameBitsCompiledOrNot)
{
    const Outcome compiled = solve(GetParam(), true);
    const Outcome general = solve(GetParam(), false);
    EXPECT_EQ(compiled.line.status, general.line.status);
    EXPECT_EQ(compiled.line.errorMessage, general.line.errorMessage);
    for (std::size_t k = 0; k < compiled.reads.size(); ++k) {
        SCOPED_TRACE(GetParam().reads[k]);
        expectSame(compiled.reads[k], general.reads[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, OdeBothRoutes,
    ::testing::Values(
        RouteCase{"[t, Y] = ode45(" VDP_ ", [0 100], [2; 0]);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode23(" VDP_ ", [0 100], [2; 0]);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode45(@(t, y) [y(2); mu*(1 - y(1)^2)*y(2) - y(1)], [0 20], [2; 0]);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode45(" LORENZ_ ", [0 10], [1; 1; 1]);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode23(" LORENZ_ ", [0 10], [1; 1; 1]);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode45(" VDP_ ", 0:5, [2 0], " TIGHT_ ");", {"t", "Y"}},
        RouteCase{"sol = ode45(@(t, y) [cos(t)*y(2); -exp(-t)*y(1)], [0 3], [1; 0.5]);", {"sol.x", "sol.y"}},
        RouteCase{"[t, Y] = ode45(" DECAY_ ", [0 5], 1);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode23(" DECAY_ ", 0:5, 1);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode45(@(t, y) -y, [1 0], exp(-1));", {"t", "Y"}},
        RouteCase{"[t, Y] = ode45(@(t, y) y^2, [0 2], 1);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode45(@(t, y) [y(2); 1/y(1)], [0 3], [1; -1]);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode45(@(t, y) [y(2); sqrt(y(1))], [0 3], [1; -2]);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode45(@(t, y) [y(2); y(3)], [0 1], [1; 2]);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode45(@(t, y) [y(2); q], [0 1], [1; 2]);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode45(@(t, y) [y(2) -y(1)], [0 2], [1; 0]);", {"t", "Y"}},
        RouteCase{"[t, Y] = ode45(@(t, y) [y; y], [0 1], 1);", {"t", "Y"}}),
    nvrtest::namedBy(&RouteCase::line));

}  // namespace
