#include "BuiltinCaseTables.h"

// Expected values from numpy/scipy under /usr/bin/python3:
// F = [1 4 9 16; 2 5 11 20; 4 9 15 30], U = [1 2 3; 4 5 7; 7 9 10],
// V = [2 1 0; 1 3 2; 0 2 5].

namespace {

using builtincases::ErrorCase;
using builtincases::FieldCase;
using builtincases::kNaN;
using builtincases::OutputsCase;
using builtincases::ValueCase;

#define F_ "[1 4 9 16; 2 5 11 20; 4 9 15 30]"
#define U_ "[1 2 3; 4 5 7; 7 9 10]"
#define V_ "[2 1 0; 1 3 2; 0 2 5]"

NVR_VALUE_TABLE(Differences,
    // np.diff(F, axis=0), np.diff(x, 2); a row vector differences along the row.
    ValueCase{"diff(" F_ ")", {{1, 1, 2, 4}, {2, 4, 4, 10}}},
    ValueCase{"diff([1 4 9 16])", {{3, 5, 7}}},
    ValueCase{"diff([1 4 9 16], 2)", {{2, 2}}},
    ValueCase{"diff([1 4 9; 2 8 18; 0 0 1], 2)", {{-3, -12, -26}}},
    ValueCase{"diff([1 4 9; 2 8 18; 0 0 1], 1, 2)", {{3, 5}, {6, 10}, {0, 1}}},
    ValueCase{"diff([1 4 9 16], 1, 1)", {}},
    ValueCase{"diff(" F_ ", 1, 2)", {{3, 5, 7}, {3, 6, 9}, {5, 6, 15}}},
    ValueCase{"diff([1 4 9 16], 0)", {{1, 4, 9, 16}}},
    ValueCase{"diff([1 4 9 16], 1+1)", {{2, 2}}},
    ValueCase{"diff(5)", {}},
    // np.gradient(F) (gx is the second array), with spacing, and of a vector.
    ValueCase{"gradient([1 4 9 16])", {{3, 4, 6, 7}}},
    ValueCase{"gradient([1; 4; 9; 16], 2)", {{1.5}, {2}, {3}, {3.5}}},
    ValueCase{"gradient([1 4 9 16 25], 0.1)", {{30, 40, 60, 80, 90}}, 1e-12},
    ValueCase{"gradient(" F_ ")", {{3, 4, 6, 7}, {3, 4.5, 7.5, 9}, {5, 5.5, 10.5, 15}}},
    ValueCase{"gradient([1 4 9 16], [0 1 3 4])", {{3, 2.6666666666666665, 4, 7}}},
    // MATLAB's del2: second differences over 2 h^2 per dimension, ends
    // extrapolated, summed over dimensions and divided by 2 (numpy formula).
    ValueCase{"del2(" F_ ")", {{0.75, 1.25, 1.0, 2.0}, {1.0, 1.5, 1.25, 2.25}, {-1.5, 1.0, 2.75, 5.75}}},
    ValueCase{"del2([1 4 9 16 25])", {{0.5, 0.5, 0.5, 0.5, 0.5}}},
    ValueCase{"laplacian([1 4 9 16 25])", {{2, 2, 2, 2, 2}}},
    ValueCase{"del2(7)", {{0}}},
    // np.gradient(V, axis=1) - np.gradient(U, axis=0) and the divergence.
    ValueCase{"curl(" U_ ", " V_ ")", {{-4, -4, -5}, {-1, -3, -4.5}, {-1, -1.5, 0}}},
    ValueCase{"curl(" U_ ", " V_ ", 2)", {{-2, -2, -2.5}, {-0.5, -1.5, -2.25}, {-0.5, -0.75, 0}}},
    ValueCase{"divergence(" U_ ", " V_ ")", {{0, 3, 3}, {0, 2, 4.5}, {1, 0.5, 4}}});

// The plane fields column by column: a wider-than-tall grid with spacings
// (np.gradient(V, 2.0, axis=1) - np.gradient(U, 0.5, axis=0)), coordinates
// (central differences over the span of the two neighbours, as numpy
// writes them out), a row, one point and none.
#define W_ "reshape((1:20).^2/7, 4, 5)"
#define Z_ "cos(reshape(1:20, 4, 5))"
NVR_VALUE_TABLE(PlaneFields,
    ValueCase{"curl(" W_ ", " Z_ ", 2, 0.5)",
              {{-0.9854629173453139, -3.5057152847953477, -5.272625279574688, -7.555293983327445, -10.591305059750896},
               {-0.4546985812583888, -3.534302601703756, -5.920143981396347, -7.625152940669871, -10.02392454069616},
               {-0.8423383388138392, -3.751395451352875, -6.664111827514818, -8.325358841378915, -9.982946591620117},
               {-1.7459282064725004, -3.911339890815259, -6.774468433057269, -8.966085831372622, -10.459986371788764}}},
    ValueCase{"divergence(" W_ ", " Z_ ", 2, 0.5)",
              {{-0.19861257054484982, 4.210159059517137, 5.286974608473591, 5.887152302086704, 10.442388664019926},
               {0.7554194832457009, 3.8988114974515073, 6.629841674158442, 6.332865305690983, 10.406725099095409},
               {2.6196460728263875, 2.89432967954102, 7.968639773523231, 7.477031872897353, 9.462051067855024},
               {4.1012691800450956, 2.772623995124736, 8.53599937863174, 8.746914007928016, 9.124469172967734}}},
    ValueCase{"curl(repmat([0 1 3 4 7], 4, 1), repmat([0; 0.5; 2; 2.5], 1, 5), " W_ ", " Z_ ")",
              {{-1.1137829775477706, -3.626667998774749, -5.220643229909108, -7.555293983327445, -10.394203373167265},
               {0.8048885517689369, -1.8552606117954842, -3.131620546623701, -3.6251529406698686, -4.968330646178393},
               {0.8867518938008928, -1.6685272684705008, -3.6473871985911854, -4.03964455566463, -4.845773918222934},
               {-1.4918564129450012, -3.786548425848917, -6.8421483869335, -8.966085831372622, -10.687609962144894}}},
    ValueCase{"divergence([1 4 9 16], [2 3 5 7])", {{3, 4, 6, 7}}},
    ValueCase{"curl([1 4 9 16], [2 3 5 7])", {{1, 1.5, 2, 2}}},
    ValueCase{"curl(5, 3)", {{0}}},
    ValueCase{"divergence(5, 3)", {{0}}},
    ValueCase{"curl([], [])", {}},
    ValueCase{"divergence(zeros(0, 3), zeros(0, 3))", {}});

NVR_OUTPUTS_TABLE(CalculusOutputs,
    OutputsCase{"[gx, gy] = gradient(" F_ ")", {"gx", "gy"},
                {{{3, 4, 6, 7}, {3, 4.5, 7.5, 9}, {5, 5.5, 10.5, 15}}, {{1, 1, 2, 4}, {1.5, 2.5, 3, 7}, {2, 4, 4, 10}}}},
    // np.gradient(F, 2.0, 0.5): rows spaced 2, columns 0.5.
    OutputsCase{"[gx, gy] = gradient(" F_ ", 0.5, 2)", {"gx", "gy"},
                {{{6, 8, 12, 14}, {6, 9, 15, 18}, {10, 11, 21, 30}},
                 {{0.5, 0.5, 1, 2}, {0.75, 1.25, 1.5, 3.5}, {1, 2, 2, 5}}}},
    OutputsCase{"[cz, cav] = curl(" U_ ", " V_ ")", {"cz", "cav"},
                {{{-4, -4, -5}, {-1, -3, -4.5}, {-1, -1.5, 0}}, {{-2, -2, -2.5}, {-0.5, -1.5, -2.25}, {-0.5, -0.75, 0}}}});

NVR_VALUE_TABLE(Integrals,
    // scipy.integrate.quad of the same integrands.
    ValueCase{"integral(@(x) x.^2, 0, 3)", {{9.000000000000002}}, 1e-10},
    ValueCase{"integral(@(x) x^2, 0, 3)", {{9.000000000000002}}, 1e-10},
    ValueCase{"integral(@(x) exp(x), 0, 1)", {{1.718281828459045}}, 1e-10},
    ValueCase{"integral(@(t) exp(-t.^2), -Inf, Inf)", {{1.7724538509055159}}, 1e-8},
    ValueCase{"integral(@(x) 1./x.^2, 1, Inf)", {{1.0}}, 1e-8},
    ValueCase{"integral(@(x) exp(x), -Inf, 0)", {{1.0000000000000002}}, 1e-8},
    ValueCase{"integral(@(t) exp(-t.^2), Inf, -Inf)", {{-1.7724538509055159}}, 1e-8},
    ValueCase{"integral(@sin, 0, pi)", {{2.0}}, 1e-10},
    ValueCase{"integral('sin', 0, pi)", {{2.0}}, 1e-10},
    ValueCase{"integral(@(x) x, 3, 1)", {{-4}}, 1e-12},
    ValueCase{"integral(@(x) 5 + 0*x, 0, 1)", {{5}}, 1e-12},
    ValueCase{"integral(@(x) x.^2, 0, 1, 'AbsTol', 1e-12)", {{0.3333333333333333}}, 1e-12},
    // np.interp inside the data; NaN outside unless extrapolating.
    ValueCase{"interp1([1 2 3 4], [10 20 15 40], [0 1.5 2.5 3.75 5])", {{kNaN, 15, 17.5, 33.75, kNaN}}},
    ValueCase{"interp1([1 2 3 4], [10 20 15 40], [0 5], 'linear', 'extrap')", {{0, 65}}},
    ValueCase{"interp1([1 2 3 4], [10 20 15 40], 5, 'linear', 0)", {{0}}},
    ValueCase{"interp1([1 2 3 4], [10 20 15 40], [1.2; 2.5], 'nearest')", {{10}, {15}}},
    ValueCase{"interp1([1 2 3 4], [10 20 15 40], [1.5 2.5], 'previous')", {{10, 20}}},
    ValueCase{"interp1([1 2 3 4], [10 20 15 40], [1.5 2.5], 'next')", {{20, 15}}},
    ValueCase{"interp1([3 1 2], [30 10 20], 2.5)", {{25}}},
    ValueCase{"interp1([10 20 30], 1.5)", {{15}}},
    ValueCase{"interp1([1 2 3], [10 20 30], [1.5 NaN])", {{15, kNaN}}},
    // Points out of order, on the samples and at both ends (np.interp).
    ValueCase{"interp1([1 2 3 4], [10 20 15 40], [3.75 1.5 2.5 1.2 3.9 2 1 4])",
              {{33.75, 15, 17.5, 12, 37.5, 20, 10, 40}}},
    // scipy CubicSpline (not-a-knot) and PchipInterpolator.
    ValueCase{"interp1([1 2 3 4], [10 20 15 40], [1.5 2.5 3.75], 'spline')",
              {{19.6875, 16.5625, 28.476562500000004}}, 1e-12},
    ValueCase{"interp1([1 2 3 4], [10 20 15 40], 5, 'spline', 'extrap')", {{140.00000000000006}}, 1e-12},
    ValueCase{"interp1([1 2 3 4], [10 20 15 40], [1.5 2.5 3.75], 'pchip')", {{17.1875, 17.5, 30.46875}}, 1e-12},
    ValueCase{"interp1(0:5, [0 1 8 27 64 125], [0.5 2.5 4.5], 'spline')", {{0.125, 15.625, 91.125}}, 1e-12},
    ValueCase{"interp1(0:5, [0 1 8 27 64 125], [0.5 2.5 4.5], 'pchip')",
              {{0.28125, 15.640453296703297, 91.13265306122449}}, 1e-12},
    // spline(x, y, xx) is the not-a-knot spline of scipy's CubicSpline and
    // extrapolates.
    ValueCase{"spline(0:5, sin(0:5), [0.5 2.2 6])", {{0.50123033, 0.80877676, 0.34086915}}, 1e-7},
    ValueCase{"spline([0 1 2 3], [0 1 8 27], [2.5; -1])", {{15.625}, {-1}}, 1e-12},
    // scipy.interpolate.CubicSpline on 200 unevenly spaced samples (the
    // tridiagonal solve), out past both ends; and on spacings 1e-6 against 1.
    ValueCase{"spline((1:200).^1.5/10, sin((1:200).^1.5/10), linspace(-1, 300, 7))",
              {{-8.526985616320195e-01, -8.872602853056866e-01, -9.103983163281189e-01, -9.350745611035534e-01,
                -9.145434990413592e-01, -9.827258910664830e-01, 9.958081904703484e+02}},
              1e-10},
    ValueCase{"spline([0 1e-6 1 2 3], [1 2 0 5 3], [0.5e-6 0.5 2.5])",
              {{1.5000004285730919, 1.6071483801133075e+05, 5.3577654337110238e+04}}, 1e-9},
    // scipy RegularGridInterpolator over the grid of F.
    ValueCase{"interp2(" F_ ", [2.5 3.5], [1.5 2])", {{7.25, 15.5}}},
    ValueCase{"interp2(1:4, 1:3, " F_ ", 2.5, 1.5)", {{7.25}}},
    ValueCase{"interp2(" F_ ", 2.4, 1.6, 'nearest')", {{5}}},
    ValueCase{"interp2(" F_ ", 5, 1)", {{kNaN}}});

// Many points at once (shared out over the cores): a plane is its own
// bilinear interpolant, and the nearest grid value is the plane at the
// rounded point; 3 in 16 of the points lie past x = 4.
TEST_F(EvaluatorFixture, Interp2OverManyPointsIsExactOnAPlane)
{
    given({"P = (1:4) + 10 * (1:3)';", "u = 1 + mod((0:19999) * 0.25, 4);", "v = 1 + mod((0:19999) * 0.53, 2);",
           "a = interp2(P, u, v);", "n = interp2(P, u, v, 'nearest');", "inside = u <= 4;"});
    const EvaluationResult r = run(QStringLiteral(
        "[max(abs(a(inside) - (u(inside) + 10 * v(inside)))), sum(isnan(a)), "
        "sum(n(inside) == round(u(inside)) + 10 * round(v(inside))), sum(isnan(n))]"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_TRUE(matrixNear(matrixOf(r), rows({{0, 3750, 16250, 3750}}), 1e-12)) << matrixOf(r).eigen();
}

// Options, handles and values held in variables are read by value: a
// variable named like an option word is its value, not the word.
NVR_FIELD_TABLE(CalculusArgumentsByValue,
    FieldCase{"extrap = 0;", "interp1([1 2 3], [10 20 30], [-1 1.5 5], 'linear', extrap)", {{0, 15, 0}}, 0},
    FieldCase{"m = 'nearest';", "interp2(" F_ ", 2.4, 1.6, m)", {{5}}, 0},
    FieldCase{"w = 'AbsTol';", "integral(@(x) x.^2, 0, 1, w, 1e-12)", {{0.3333333333333333}}, 1e-12},
    FieldCase{"f = @sin;", "integral(f, 0, pi)", {{2.0}}, 1e-10},
    FieldCase{"f = @(x) x.^2;", "quad(f, 0, 3, [])", {{9.0}}, 1e-9},
    // The handle's kept values, nested handles and a handle of a built-in;
    // scipy.integrate.quad of the same functions.
    FieldCase{"a = 3; f = @(x) a*x.^2; a = 10;", "integral(f, 0, 1)", {{1.0}}, 1e-12},
    FieldCase{"M = magic(4); h = @(x) M(3, 4)*x; M = 0;", "integral(h, 0, 1)", {{6.0}}, 1e-12},
    FieldCase{"g = @(x) x.^2; f = @(x) g(x) + 1;", "integral(f, 0, 3)", {{12.0}}, 1e-12},
    FieldCase{"g = @(x) x.^2; f = @(x) g(x) + 1;", "quad(f, 0, 3)", {{12.0}}, 1e-12},
    FieldCase{"x0 = 0;", "integral(@cos, 0, pi/2)", {{1.0}}, 1e-12},
    // Handles changing from pass to pass of a loop, each read afresh.
    FieldCase{"s = 0; for k = 1:4, if mod(k, 2), f = @(x) x; else, f = @(x) x.^2; end; s = s + quad(f, 0, 3); end",
              "s", {{27.0}}, 1e-12},
    FieldCase{"q = zeros(1, 3); for k = 1:3, c = k; h = @(x) c*x; q(k) = integral(h, 0, 1); end", "q",
              {{0.5, 1.0, 1.5}}, 1e-12},
    // A panel split in two is one call of the integrand: both halves' nodes.
    FieldCase{"f = @(x) sin(x).^2;", "quad(f, 0, 10)", {{4.771763687318093}}, 1e-12},
    FieldCase{"x0 = 0;", "integral(@(x) sin(50*x).*exp(-x), 0, 10, 'RelTol', 1e-12)", {{0.01999281390306034}}, 1e-11});

TEST_F(EvaluatorFixture, AVariableNamedLikeAnOptionHoldingANumberIsNoOption)
{
    given({"AbsTol = 3;", "nearest = 1;"});
    EvaluationResult r = run(QStringLiteral("integral(@(x) x, 0, 1, AbsTol, 1e-12)"));
    EXPECT_EQ(r.status, ArgumentError);
    EXPECT_EQ(r.errorMessage.toStdString(), "integral不支持的选项: AbsTol");
    r = run(QStringLiteral("interp2([1 2; 3 4], 1, 1, nearest)"));
    EXPECT_EQ(r.status, ArgumentError);
    EXPECT_EQ(r.errorMessage.toStdString(), "不支持的插值方法");
}

NVR_ERROR_TABLE(CalculusMessages,
    ErrorCase{"spline([1 2 3], [4 5 6])", 4, "spline需要求值点: spline(x, y, xx)"},
    ErrorCase{"diff(1, 2, 3, 4)", 4, "diff函数需要1-3个参数: diff(X, [n], [dim])"},
    ErrorCase{"diff([1 2], -1)", 4, "差分阶数必须是非负整数"},
    ErrorCase{"diff([1 2], 1.5)", 4, "差分阶数必须是非负整数"},
    ErrorCase{"diff([1 2], 1, 3)", 4, "维度必须是1或2"},
    ErrorCase{"gradient(1, 2, 3, 4)", 4, "gradient函数需要1-3个参数"},
    ErrorCase{"gradient([1 2 3], [1 2])", 4, "gradient的间距参数必须是正数或与数据等长的坐标向量"},
    ErrorCase{"del2([1 2], 0)", 4, "del2的第二个参数必须是正数"},
    ErrorCase{"laplacian([1 2], 1, -1)", 4, "laplacian的第三个参数必须是正数"},
    ErrorCase{"del2()", 4, "del2函数需要至少一个参数"},
    ErrorCase{"curl([1 2])", 4, "curl函数需要至少两个分量参数"},
    ErrorCase{"curl([1 2; 3 4], [1 2; 3 4], 1, 2, 3)", 4, "curl最多支持两个间距参数"},
    ErrorCase{"curl([1 2; 3 4], [1 2; 3 4], [1 2; 3 4])", 4, "当前仅支持二维curl计算"},
    ErrorCase{"curl([1 2; 3 4], [1 2 3])", 4, "curl的所有分量尺寸必须一致"},
    ErrorCase{"divergence([1 2; 3 4], [1 2; 3 4], 0)", 4, "间距参数必须为正数"},
    ErrorCase{"integral(@(x) x, 0)", 4, "integral函数需要至少3个参数: integral(fun, a, b)"},
    ErrorCase{"integral(@(x) x, 0, undefined_q)", 1, "Undefined function or variable 'undefined_q'"},
    ErrorCase{"integral(@(x) x, 0, 1, 'Waypoints', 2)", 4, "integral不支持的选项: Waypoints"},
    ErrorCase{"integral(@(x) undefined_q(x), 0, 1)", 5, "integral计算错误: Undefined function or variable 'undefined_q'"},
    ErrorCase{"quad(@(x) x + undefined_q, 0, 1)", 5, "quad被积函数求值失败: Undefined function or variable 'undefined_q'"},
    ErrorCase{"interp1([1 2 3])", 4, "interp1函数需要3-4个参数: interp1(x, y, xi, [method])"},
    ErrorCase{"interp1([1 2 3], [1 2], 1.5)", 4, "x和y的长度必须相同"},
    ErrorCase{"interp1([1 2; 3 4], [1 2 3 4], 1.5)", 4, "x必须是向量"},
    ErrorCase{"interp1([1 2 3], [1 2 3], 1.5, 'cubicish')", 4, "不支持的插值方法"},
    ErrorCase{"interp1([1 1 2], [1 2 3], 1.5)", 4, "x的值必须互不相同"},
    ErrorCase{"interp2(1, 2)", 4, "interp2函数需要至少3个参数"},
    ErrorCase{"interp2([1 2; 3 4], 1, 1, 'cubic')", 4, "不支持的插值方法"});

}  // namespace
