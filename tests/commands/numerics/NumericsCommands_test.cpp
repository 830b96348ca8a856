// Integration and optimisation commands against SciPy's own answers, run on
// the real interpreter; hostile handle bodies never reach it.
#include "tests/support/CommandTestSupport.h"
#include "tests/support/ParamNames.h"

#include "tests/support/ParamNames.h"

#include <QFile>

#include <cmath>
#include <vector>

using namespace commandtest;

namespace {

// One command line with the matrix it must leave. The values run down the columns: the result [0 0
// 0; 2.5 3.5 4.5] is written {0, 2.5, 0, 3.5, 0, 4.5} with rows 2 and cols 3.
struct ValueCase {
    const char* line;
    std::vector<double> values; // column-major
    int rows;
    int cols;
    double tol;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.line; }

// The helper returns void because the ASSERT macros leave the function with a bare return. Such a
// failure ends only this helper and not the calling test, so callers use it as their last step.
void expectValue(const RecordingConsole& console, const ValueCase& c)
{
    const NVRMatrixDouble m = console.matrix();
    ASSERT_EQ(m.rows(), c.rows) << c.line << "\n" << console.all().toStdString();
    ASSERT_EQ(m.cols(), c.cols) << c.line;
    const std::vector<double> got = m.toStdVector();
    // The shape was checked first, so got has rows * cols elements. The loop counts over the
    // expected values, so a row must list exactly that many: fewer would leave elements unchecked,
    // more would read past the end of got.
    for (std::size_t k = 0; k < c.values.size(); ++k)
        EXPECT_NEAR(got[k], c.values[k], c.tol) << c.line << " element " << k;
}

class IntegrationValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(IntegrationValues, MatchScipy)
{
    RecordingConsole console;
    // These two variables serve the rows that name them and must be stored before the line runs.
    // With k = 3, integral(f, 0, k) is 3^3 / 3 = 9, and integral(@(x) k*x, 0, 1) is 3 / 2 = 1.5.
    console.workspace.addStringVariable(QStringLiteral("f"), QStringLiteral("@(t) t.^2"));
    console.workspace.addScalarVariable(QStringLiteral("k"), 3.0);
    // Stopping here on failure shows the command's own error text instead of a confusing shape
    // mismatch from expectValue.
    ASSERT_TRUE(run(QString::fromUtf8(GetParam().line), &console)) << console.allErrors().toStdString();
    expectValue(console, GetParam());
}

// Oracles: scipy.integrate.quad / quadrature / quad_vec / dblquad / tplquad /
// cumulative_trapezoid with the same integrands (scipy 1.10).
INSTANTIATE_TEST_SUITE_P(
    Rows, IntegrationValues,
    ::testing::ValuesIn(std::vector<ValueCase>{
        // quad(np.sin, 0, np.pi) -> 2.0
        {"integral(@(x) sin(x), 0, pi)", {2.0}, 1, 1, 1e-12},
        // quad(lambda x: np.exp(-x**2), 0, 1) -> 0.7468241328124271
        {"quad(@(x) exp(-x.^2), 0, 1)", {0.7468241328124271}, 1, 1, 1e-12},
        // quad(lambda x: np.sin(x)/x, 0.1, 10) -> 1.5584031331105979
        {"quadgk(@(x) sin(x)./x, 0.1, 10)", {1.5584031331105979}, 1, 1, 1e-10},
        // quadrature(lambda x: 1/(1+x**2), -1, 1) -> 1.5707963251251218
        {"quadl(@(x) 1./(1+x.^2), -1, 1)", {1.5707963251251218}, 1, 1, 1e-8},
        // quad(lambda x: np.exp(-x**2), -np.inf, np.inf) -> 1.7724538509055159
        {"integral(@(x) exp(-x.^2), -Inf, Inf)", {1.7724538509055159}, 1, 1, 1e-9},
        // a handle held in a variable, a captured workspace number: 3*∫0..1 t^2
        {"integral(f, 0, k)", {9.0}, 1, 1, 1e-10},
        {"integral(@(x) k*x, 0, 1)", {1.5}, 1, 1, 1e-12},
        // quad_vec(lambda x: [sin x, cos x], 0, pi) -> [2.0, 0.0]
        {"quadv(@(x) [sin(x), cos(x)], 0, pi)", {2.0, 0.0}, 1, 2, 1e-10},
        // dblquad(lambda y, x: x*y, 0, 1, 0, 1) -> 0.25
        {"integral2(@(x,y) x.*y, 0, 1, 0, 1)", {0.25}, 1, 1, 1e-12},
        {"dblquad(@(x,y) x.*y, 0, 1, 0, 1)", {0.25}, 1, 1, 1e-12},
        // dblquad(lambda y, x: x**2 + y, 0, 2, 0, 1) -> 3.666666666666667
        {"integral2(@(x,y) x.^2 + y, 0, 2, 0, 1)", {3.666666666666667}, 1, 1, 1e-10},
        // tplquad(lambda z, y, x: x*y*z, 0, 1, 0, 1, 0, 1) -> 0.125
        {"integral3(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)", {0.125}, 1, 1, 1e-12},
        {"triplequad(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)", {0.125}, 1, 1, 1e-12},
        {"integral3 x.*y.*z 0 1 0 1 0 1", {0.125}, 1, 1, 1e-12},
        // cumulative_trapezoid([0,1,4,9,16], initial=0) -> [0, .5, 3, 9.5, 22]
        {"cumtrapz([0,1,4,9,16])", {0, 0.5, 3, 9.5, 22}, 1, 5, 1e-12},
        {"cumtrapz([0;1;4;9;16])", {0, 0.5, 3, 9.5, 22}, 5, 1, 1e-12},
        // dx=0.5 halves every value; x=[0,1,3] -> [0, .5, 5.5]
        {"cumtrapz(0.5, [0,1,4,9,16])", {0, 0.25, 1.5, 4.75, 11}, 1, 5, 1e-12},
        {"cumtrapz([0 1 3], [0 1 4])", {0, 0.5, 5.5}, 1, 3, 1e-12},
        // M=[[1,2,3],[4,5,6]]: axis=0 -> [[0,0,0],[2.5,3.5,4.5]]; axis=1 -> [[0,1.5,4],[0,4.5,10]]
        {"cumtrapz([1 2 3; 4 5 6])", {0, 2.5, 0, 3.5, 0, 4.5}, 2, 3, 1e-12},
        {"cumtrapz([1 2 3; 4 5 6], 2)", {0, 0, 1.5, 4.5, 4, 10}, 2, 3, 1e-12},
        {"cumtrapz(1, [1 2 3; 4 5 6], 2)", {0, 0, 1.5, 4.5, 4, 10}, 2, 3, 1e-12},
    }),
    nvrtest::namedBy(&ValueCase::line));

// A fixture of its own keeps the two tables apart, since GoogleTest runs each TEST_P of a fixture
// on every table instantiated for that fixture.
class OptimisationValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(OptimisationValues, MatchScipy)
{
    // No variables are stored here, so each line has to carry all its data itself. Tolerances in
    // the table follow the method: the bounded search for the minimum of sin stops at 4.71238768,
    // about 1.3e-6 from the listed 3*pi/2, which 1e-4 allows, while the root finders are held to
    // 1e-10 or 1e-12.
    RecordingConsole console;
    ASSERT_TRUE(run(QString::fromUtf8(GetParam().line), &console)) << console.allErrors().toStdString();
    expectValue(console, GetParam());
}

// Oracles: scipy.optimize with the same problems (scipy 1.10).
INSTANTIATE_TEST_SUITE_P(
    Rows, OptimisationValues,
    ::testing::ValuesIn(std::vector<ValueCase>{
        // minimize_scalar(np.sin, bounds=(0, 2*pi), method='bounded') -> 4.71238768 (3*pi/2)
        {"fminbnd(@(x) sin(x), 0, 2*pi)", {4.71238898038469}, 1, 1, 1e-4},
        // brentq(lambda x: cos(x) - x, 0, 1) -> 0.7390851332151607 (to full precision)
        {"fzero(@(x) cos(x)-x, 0.5)", {0.7390851332151607}, 1, 1, 1e-12},
        {"fzero(@(x) cos(x)-x, [0 1])", {0.7390851332151607}, 1, 1, 1e-12},
        {"fzero(@(x) x.^2-2, 0, 2)", {1.4142135623730951}, 1, 1, 1e-12},
        // fsolve(lambda x: x**2 - 2, 1) -> 1.4142135623730947
        {"fsolve(@(x) x.^2-2, 1)", {1.4142135623730947}, 1, 1, 1e-10},
        // fsolve(lambda v: [v0+v1-3, v0-v1-1], [0, 0]) -> [2, 1]; shape of x0
        {"fsolve(@(x) [x(1)+x(2)-3, x(1)-x(2)-1], [0 0])", {2.0, 1.0}, 1, 2, 1e-9},
        {"fsolve(@(x) [x(1)+x(2)-3; x(1)-x(2)-1], [0; 0])", {2.0, 1.0}, 2, 1, 1e-9},
        // minimize(rosen, [-1.2, 1], method='Nelder-Mead') -> [1.0000220, 1.0000422]
        {"fminsearch(@(x) 100*(x(2)-x(1)^2)^2+(1-x(1))^2, [-1.2 1])", {1.0000220217835696, 1.0000422197517715},
         1, 2, 1e-3},
        // minimize(lambda v: sum((v-1)**2), [0, 0], method='BFGS') -> [1, 1]
        {"fminunc(@(x) sum((x-1).^2), [0 0])", {1.0, 1.0}, 1, 2, 1e-6},
        // linprog([-1,-1], A_ub=[[1,2],[-1,2]], b_ub=[2,1], bounds=(0, None)) -> [2, 0]
        {"linprog([-1 -1], [1 2; -1 2], [2;1], [], [], [0;0])", {2.0, 0.0}, 2, 1, 1e-9},
        // equality rows kept: linprog([-1,-2], A_ub=[[1,1]], b_ub=[4], A_eq=[[1,-1]], b_eq=[1],
        // bounds=[(0,3),(0,None)]) -> [2.5, 1.5]
        {"linprog([-1 -2], [1 1], 4, [1 -1], 1, [0 0], [3 Inf])", {2.5, 1.5}, 2, 1, 1e-9},
        // lsq_linear([[1,2],[3,4],[5,6]], [1,2,2], bounds=([0,0],[10,10])) -> [0, 0.392857]
        {"lsqlin([1 2;3 4;5 6], [1;2;2], [], [], [], [], [0;0], [10;10])", {0.0, 0.3928571428571428}, 2, 1, 1e-8},
        // the equality row kept: exact minimiser on x1 + x2 = 0.1 -> [-1.2666667, 1.3666667]
        {"lsqlin([1 2;3 4;5 6], [1;2;2], [], [], [1 1], 0.1)", {-1.2666666666666664, 1.3666666666666665}, 2, 1, 1e-7},
        // lstsq([[1,2],[3,4],[5,6]], [1,2,2]) -> [-0.6667, 0.9167]
        {"lsqlin([1 2;3 4;5 6], [1;2;2])", {-0.6666666666666664, 0.9166666666666664}, 2, 1, 1e-9},
        // nnls([[1,2],[3,4],[5,6]], [1,2,-2]) -> [0, 0]
        {"lsqnonneg([1 2;3 4;5 6], [1;2;-2])", {0.0, 0.0}, 2, 1, 1e-12},
        // nnls([[1,2],[3,4]], [1,1]) -> [0, 0.3]
        {"lsqnonneg([1 2;3 4], [1;1])", {0.0, 0.3}, 2, 1, 1e-12},
        // pinv([[1,2],[2,4]]) @ [1,2] -> [0.2, 0.4]
        {"lsqminnorm([1 2;2 4], [1;2])", {0.2, 0.4}, 2, 1, 1e-12},
    }),
    nvrtest::namedBy(&ValueCase::line));

// The unnamed namespace keeps this type apart from the RefusalCase of the translator tests, which
// has a different first field.
struct RefusalCase {
    const char* line;
    const char* error; // part of the error line
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.line; }

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, ReportAndStoreNothing)
{
    // A new console for each row means that an ans found afterwards can only come from this line.
    RecordingConsole console;
    // EXPECT and not ASSERT, so that a line which wrongly succeeds still has its messages and its
    // workspace checked.
    EXPECT_FALSE(run(QString::fromUtf8(GetParam().line), &console));
    EXPECT_TRUE(console.allErrors().contains(QString::fromUtf8(GetParam().error)))
        << console.allErrors().toStdString() << "\n" << console.all().toStdString();
    // A refused command must not leave a result, or a later line using ans would go on with a
    // value that was never computed.
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("ans")));
}

// Where a line breaks more than one rule, the expected text fixes which check answers first:
// dblquad(@(x) x, 0, 1) has too few arguments and too few variables, and the argument count is
// reported, under the name integral2. Other rows break one numeric condition: x.^2+1 is 1 and 2 at
// the ends of [0 1], so the signs agree, and in linprog([1 1], [1 1], [1; 2]) A has one row
// against two right-hand values.
INSTANTIATE_TEST_SUITE_P(
    Rows, Refusals,
    ::testing::ValuesIn(std::vector<RefusalCase>{
        {"integral(@(x) sin(x), 0)", "integral 需要至少三个参数"},
        {"integral(@(x,y) x, 0, 1)", "integral 的函数必须只包含一个变量"},
        {"integral2(@(x) x, 0, 1, 0, 1)", "integral2 的函数必须包含两个变量"},
        {"dblquad(@(x) x, 0, 1)", "integral2 需要五个参数"},
        {"quadl(@(x) x, 0, 1, 0)", "容差必须为正"},
        {"integral(@(x) x, 0, 1, tol)", "容差解析失败"},
        {"integral(@() 1, 0, 1)", "函数句柄格式错误"},
        {"integral(@(,) x, 0, 1)", "函数句柄必须包含变量"},
        {"integral(@(x, ) x, 0, 1)", "函数变量名称无效"},
        {"integral(@(x) , 0, 1)", "函数表达式不能为空"},
        {"integral(@(x) y, 0, 1)", "函数表达式中不允许的名称: y"},
        {"cumtrapz([1 2 3; 4 5 6], 1, 3)", "维度参数必须是 1 或 2"},
        {"cumtrapz([1 2 3], [0 1 4 9])", "自变量长度必须与数据尺寸匹配"},
        {"cumtrapz()", "cumtrapz 需要至少一个参数"},
        {"fminbnd(@(x,y) x, 0, 1)", "fminbnd 的函数必须只有一个变量"},
        {"fminbnd(@(x) x, 1, 0)", "下界必须小于上界"},
        {"fminsearch(@(x) x)", "fminsearch 需要函数和初始值"},
        {"fminsearch(@(x) sum(x), [])", "初始值不能为空"},
        {"fsolve(@(x) x, [])", "初始猜测不能为空"},
        {"fzero(@(x) x.^2+1, [0 1])", "区间端点的函数值必须异号"},
        // a constraint that cannot be read is an error, never dropped
        {"linprog([-1 -1], nosuch, [2;1])", "参数 A 解析失败"},
        {"linprog([1 1], [1 1], [1; 2])", "A 的尺寸与目标向量或右端向量不匹配"},
        {"lsqnonneg([1 2])", "lsqnonneg 需要矩阵 A 和向量 b"},
    }),
    nvrtest::namedBy(&RefusalCase::line));

// Bodies that try to reach anything but arithmetic: refused by the
// translator before any Python runs, so the marker file never appears.
class HostileHandles : public ::testing::TestWithParam<const char*> {};

TEST_P(HostileHandles, RefusedNeverRun)
{
    const QString marker = QStringLiteral("/tmp/nvr_hostile_handle_marker");
    // A marker left by an earlier run would make the check below fail for the wrong reason, so it
    // is removed first.
    QFile::remove(marker);
    RecordingConsole console;
    // Rows containing %1 get the marker path put in. For a row without the placeholder,
    // QString::arg returns the text unchanged and Qt logs a warning.
    const QString line = QString::fromUtf8(GetParam()).arg(marker);
    EXPECT_FALSE(run(line, &console)) << line.toStdString();
    // Failing silently is not enough; the user must be told something. The wording is left open
    // because the rows are refused for different reasons.
    EXPECT_FALSE(console.errors.isEmpty());
    // The file can appear only through rows that name it, by touch or by open in write mode. The
    // others are covered by the return value, the error list and the missing ans.
    EXPECT_FALSE(QFile::exists(marker)) << line.toStdString();
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("ans")));
}

// The rows cover different ways out of plain arithmetic: calls to Python builtins, attribute
// access, a second statement after a semicolon, lambda and conditional expressions, and quoted
// text. Some, such as x.real or x if x else x, would do no harm as Python but are still outside
// the accepted grammar. One row passes its whole expression in quotes, because a quoted body is
// otherwise unwrapped and read.
INSTANTIATE_TEST_SUITE_P(
    Rows, HostileHandles,
    ::testing::Values("integral(@(x) __import__('os').system('touch %1'), 0, 1)",
                      "integral(@(x) open('%1', 'w'), 0, 1)",
                      "fzero(@(x) x.__class__, 1)",
                      "fminsearch(@(x) eval('1'), [1 2])",
                      "integral(@(x) exec(\"import os\"), 0, 1)",
                      "quad(@(x) x; system('touch %1'), 0, 1)",
                      "fsolve(@(x) [lambda: 1], 1)",
                      "integral('__import__(\"os\").system(\"touch %1\")', 0, 1)",
                      "integral(@(x) x if x else x, 0, 1)",
                      "integral2(@(x,y) globals(), 0, 1, 0, 1)",
                      "fminbnd(@(x) x.real, 0, 1)",
                      "integral(@(x) \"%1\", 0, 1)"));

TEST(NumericsCommands, PrintsErrorEstimateAndFunctionValue)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("integral(@(x) sin(x), 0, pi)"), &console));
    EXPECT_TRUE(console.all().contains(QStringLiteral("估计误差: ")));
    // A second console keeps the outputs apart, so the function value line must come from
    // fminsearch itself.
    RecordingConsole second;
    ASSERT_TRUE(run(QStringLiteral("fminsearch(@(x) sum(x.^2), [1 2])"), &second));
    EXPECT_TRUE(second.all().contains(QStringLiteral("函数值: "))) << second.all().toStdString();
}

TEST(NumericsCommands, NonFiniteValuesComeBackAsNumbers)
{
    // quad of 1/x over [0, 1] diverges: SciPy warns and answers a finite or
    // infinite number; the warning is printed and the run still succeeds.
    RecordingConsole console;
    // Only success and the warning are checked. The integral has no finite value, so whatever
    // number comes back is not something to compare against.
    ASSERT_TRUE(run(QStringLiteral("integral(@(x) 1./x, 0, 1)"), &console)) << console.allErrors().toStdString();
    EXPECT_TRUE(console.all().contains(QStringLiteral("警告: "))) << console.all().toStdString();
    RecordingConsole nan;
    ASSERT_TRUE(run(QStringLiteral("integral(@(x) NaN*x, 0, 1)"), &nan)) << nan.allErrors().toStdString();
    // NaN compares unequal to everything, itself included, so neither EXPECT_EQ nor EXPECT_NEAR
    // could confirm it. The run must succeed and carry the NaN through to the result matrix.
    EXPECT_TRUE(std::isnan(nan.matrix()(0, 0)));
}

TEST(NumericsCommands, IterationCapIsSaid)
{
    RecordingConsole console;
    // Twelve unknowns make the simplex search long enough to stop at its cap before it converges.
    // That counts as success with a hint and not as an error, so run must still return true.
    ASSERT_TRUE(run(QStringLiteral("fminsearch(@(x) sum(x.^4) + prod(x), [1 2 3 4 5 6 7 8 9 10 11 12])"), &console));
    EXPECT_TRUE(console.all().contains(QStringLiteral("提示: "))) << console.all().toStdString();
}

TEST(NumericsCommands, InfeasibleLinprogFailsWithSolverMessage)
{
    RecordingConsole console;
    // The two rows of A contradict each other: the first says x1 + x2 <= 1, the second -x1 - x2 <=
    // -2, which is x1 + x2 >= 2.
    EXPECT_FALSE(run(QStringLiteral("linprog([1 1], [1 1; -1 -1], [1; -2])"), &console));
    EXPECT_TRUE(console.allErrors().contains(QStringLiteral("linprog 求解失败")));
    // The word comes from the solver's own message, so it is looked for in the whole output and
    // without regard to case.
    EXPECT_TRUE(console.all().contains(QStringLiteral("infeasible"), Qt::CaseInsensitive)) << console.all().toStdString();
}

} // namespace
