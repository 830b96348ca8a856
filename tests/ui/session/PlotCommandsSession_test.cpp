// Plot, integration, optimisation and Python-package commands typed into
// the command window on every route. Values are SciPy's (oracle calls in
// the comments); plot commands store nothing in "ans".
#include "SessionRoutes.h"

#include "core/VariantValues.h"
#include "ui/NVRCommandHistoryWidget.h"

using sessiontest::Case;
using sessiontest::Var;

namespace {

// The rows of the table below spell out their routes through this name. It has to be written
// whenever a row also gives a tolerance, because the tolerance is the field after it. Narrowing
// the value here narrows the whole table at once.
constexpr unsigned kRoutes = sessiontest::AllRoutes;

} // namespace

// A row reads in order: typed line, set-up statements, text to be printed, variables to be stored,
// text that must not be printed, names that must stay undefined, routes, tolerance. The braces are
// positional, so an unused field before a used one still needs its {}. A variable may carry its
// shape after its values. For cumtrapz(t, y) with t = [0 1 3] and y = [0 1 4], the areas are
// 1*(0+1)/2 = 0.5 and 2*(1+4)/2 = 5, so the running sums are 0, 0.5 and 5.5 in a 1 by 3 row.
NVR_SESSION_TABLE(
    PlotCommandsSession,
    // scipy.integrate.quad(np.sin, 0, np.pi) -> 2.0
    Case{"integral(@(x) sin(x), 0, pi)", {}, {"ans = 2"}, {{"ans", {2.0}}}, {}, {}, kRoutes},
    // A handle held in a variable: scipy.integrate.quad(lambda x: x**2, 0, 3) -> 9.0
    Case{"integral(f, 0, 3)", {"f = @(x) x.^2;"}, {"ans = 9"}, {{"ans", {9.0}}}, {}, {}, kRoutes, 1e-9},
    // scipy.integrate.quad(lambda x: np.exp(-x**2), 0, 1) -> 0.7468241328124271
    Case{"quad(@(x) exp(-x.^2), 0, 1)", {}, {"ans = 0.7468"}, {{"ans", {0.7468241328124271}}}, {}, {}, kRoutes},
    // scipy.integrate.dblquad(lambda y, x: x*y, 0, 1, 0, 1) -> 0.25
    Case{"integral2(@(x,y) x.*y, 0, 1, 0, 1)", {}, {"ans = 0.2500"}, {{"ans", {0.25}}}, {}, {}, kRoutes},
    // scipy.integrate.cumulative_trapezoid([0,1,4,9,16], initial=0) -> [0, .5, 3, 9.5, 22]
    Case{"cumtrapz([0,1,4,9,16])", {}, {}, {{"ans", {0, 0.5, 3, 9.5, 22}, 1, 5}}, {}, {}, kRoutes},
    // the language's order: cumtrapz(X, Y); cumulative_trapezoid([0,1,4], x=[0,1,3]) -> [0, .5, 5.5]
    Case{"cumtrapz(t, y)", {"t = [0 1 3];", "y = [0 1 4];"}, {}, {{"ans", {0, 0.5, 5.5}, 1, 3}}, {}, {}, kRoutes},
    // scipy.integrate.quadrature(lambda x: 1/(1+x**2), -1, 1) -> 1.5707963251251218
    Case{"quadl(@(x) 1./(1+x.^2), -1, 1)", {}, {"ans = 1.5708"}, {{"ans", {1.5707963251251218}}}, {}, {}, kRoutes,
         1e-8},
    // scipy.integrate.quad_vec(lambda x: [sin x, cos x], 0, pi) -> [2, 0]
    Case{"quadv(@(x) [sin(x), cos(x)], 0, pi)", {}, {}, {{"ans", {2.0, 0.0}, 1, 2}}, {}, {}, kRoutes, 1e-10},
    // scipy.integrate.tplquad(lambda z, y, x: x*y*z, 0, 1, 0, 1, 0, 1) -> 0.125
    Case{"triplequad(@(x,y,z) x.*y.*z, 0,1,0,1,0,1)", {}, {"ans = 0.1250"}, {{"ans", {0.125}}}, {}, {}, kRoutes},
    // scipy.optimize.minimize_scalar(np.sin, bounds=(0, 2*pi), method='bounded') -> 3*pi/2
    Case{"fminbnd(@(x) sin(x), 0, 2*pi)", {}, {"ans = 4.7124"}, {{"ans", {4.71238898038469}}}, {}, {}, kRoutes, 1e-4},
    // scipy.optimize.fsolve(lambda x: x**2 - 2, 1) -> 1.4142135623730947
    Case{"fsolve(@(x) x.^2-2, 1)", {}, {}, {{"ans", {1.4142135623730947}}}, {}, {}, kRoutes, 1e-9},
    // numpy.linalg.pinv([[1,2],[2,4]]) @ [1,2] -> [0.2, 0.4]
    Case{"lsqminnorm([1 2;2 4], [1;2])", {}, {}, {{"ans", {0.2, 0.4}, 2, 1}}, {}, {}, kRoutes},
    // scipy.optimize.brentq(lambda x: cos(x) - x, 0, 1, xtol=1e-15) -> 0.7390851332151607
    Case{"fzero(@(x) cos(x)-x, 0.5)", {}, {"ans = 0.7391"}, {{"ans", {0.7390851332151607}}}, {}, {}, kRoutes},
    // scipy.optimize.minimize(lambda v: sum((v - [1, 2])**2), [0, 0], method='Nelder-Mead') -> [1, 2]
    Case{"fminsearch(@(x) sum((x-[1 2]).^2), [0 0])", {}, {}, {{"ans", {1.0, 2.0}, 1, 2}}, {}, {}, kRoutes, 1e-3},
    // scipy.optimize.linprog([-1,-1], A_ub=[[1,2],[-1,2]], b_ub=[2,1], bounds=(0, None)) -> [2, 0], -2
    Case{"linprog([-1 -1], [1 2; -1 2], [2;1], [], [], [0;0])", {}, {"ans ="}, {{"ans", {2.0, 0.0}, 2, 1}},
         {}, {}, kRoutes},
    // scipy.optimize.nnls([[1,2],[3,4]], [1,1]) -> [0, 0.3]
    Case{"lsqnonneg([1 2;3 4], [1;1])", {}, {}, {{"ans", {0.0, 0.3}, 2, 1}}, {}, {}, kRoutes},
    // hostile handle bodies are refused before anything runs
    Case{"integral(@(x) __import__('os'), 0, 1)", {}, {"integral计算错误: Undefined function or variable '__import__'"}, {}, {},
         {"ans"}, kRoutes},
    Case{"fzero(@(x) x.__class__, 1)", {}, {}, {}, {}, {"ans"}, kRoutes},
    // plots: workspace values sent as data, nothing stored in ans, nothing
    // printed on success (see PlotsPrintNothing below)
    Case{"plot([1 2 3],[1 4 9])", {}, {}, {}, {">>> Starting plot execution..."}, {"ans"}, kRoutes},
    Case{"plot(x, y, 'r--')", {"x = [1 2 3];", "y = x.^2;"}, {}, {}, {">>> Starting plot execution..."}, {"ans"},
         kRoutes},
    Case{"hold on", {}, {"Hold: on"}, {}, {}, {"ans"}, kRoutes},
    Case{"hold off", {}, {"Hold: off"}, {}, {}, {"ans"}, kRoutes},
    Case{"title('My plot')", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"xlim([0 10])", {}, {"X轴范围已设置为: [0, 10]"}, {}, {}, {"ans"}, kRoutes},
    Case{"ylim(lo, hi)", {"lo = -1;", "hi = 1;"}, {"Y轴范围已设置为: [-1, 1]"}, {}, {}, {"ans"}, kRoutes},
    Case{"subplot(2, 1, 1)", {}, {}, {}, {">>> Creating subplot..."}, {"ans"}, kRoutes},
    Case{"subplot(2, 1, 9)", {}, {"Error in subplot: subplot 的位置超出范围"}, {}, {}, {"ans"}, kRoutes},
    Case{"plot(nosuchvariable)", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"bar([3 1 2])", {}, {}, {}, {">>> Generating bar chart..."}, {"ans"}, kRoutes},
    Case{"hist([1 2 2 3 3 3], 3)", {}, {}, {}, {">>> Generating histogram..."}, {"ans"}, kRoutes},
    Case{"scatter([1 2 3], [3 1 2])", {}, {}, {}, {">>> Generating scatter plot..."}, {"ans"}, kRoutes},
    Case{"axis equal", {}, {}, {}, {">>> Setting axis properties..."}, {"ans"}, kRoutes},
    Case{"grid on", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"legend('data')", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"clf", {}, {}, {}, {">>> Clearing current figure..."}, {"ans"}, kRoutes},
    Case{"figure_session(2)", {}, {}, {}, {">>> Managing figure in session..."}, {"ans"}, kRoutes},
    Case{"plot_session([1 2 3])", {}, {}, {}, {">>> Plotting in session..."}, {"ans"}, kRoutes},
    Case{"subplot_session(2, 1, 2)", {}, {}, {}, {">>> Creating subplot in session..."}, {"ans"}, kRoutes},
    Case{"sphere(10)", {}, {}, {}, {"Creating sphere (resolution: 10)"}, {"ans"}, kRoutes},
    Case{"xlim auto", {}, {"X轴范围已设置为自动"}, {}, {}, {"ans"}, kRoutes},
    Case{"cla", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"close all", {}, {"所有图形窗口已关闭"}, {}, {}, {"ans"}, kRoutes},
    Case{"plotmode", {}, {"Current plot mode: independent"}, {}, {}, {}, kRoutes},
    // properties and line styles, checked before Python sees them
    Case{"plot(x, x.^2, 'LineWidth', 2)", {"x = 1:5;"}, {}, {}, {">>> Starting plot execution..."}, {"ans"}, kRoutes},
    Case{"plot(x, y, 'r--o', 'MarkerFaceColor', [0 0.5 1], 'DisplayName', 'sq')", {"x = 1:3;", "y = x.^2;"},
         {}, {}, {">>> Starting plot execution..."}, {"ans"}, kRoutes},
    Case{"plot(x, x, 'Color', [1 0 0 0.5])", {"x = 1:3;"},
         {"Error in plot: A colour is an RGB triple [r g b]; four values (RGBA) are not accepted"}, {}, {}, {"ans"},
         kRoutes},
    Case{"plot(x, x, 'ro', 'MarkerSize', 'big')", {"x = 1:3;"},
         {"Error in plot: The value of 'MarkerSize' must be a positive number"}, {}, {}, {"ans"}, kRoutes},
    Case{"plot(1:3, 'o', 'LineStyle')", {}, {"Error in plot: Property 'LineStyle' has no value"}, {}, {}, {"ans"},
         kRoutes},
    Case{"bar(1:3, 'FaceColor', 'purple')", {},
         {"Error in bar: 'purple' is not a colour: use a name such as 'red', a short code such as 'r', '#rrggbb' or "
          "an RGB triple [r g b] with values from 0 to 1"},
         {}, {}, {"ans"}, kRoutes},
    // 3-D drawings and their refusals
    Case{"surf(X, Y, Z)", {"[X, Y] = meshgrid(1:3, 1:4);", "Z = X.*Y;"}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"surf([1 2 3])", {}, {"Error in surf: Z must be a matrix with at least two rows and two columns"}, {}, {},
         {"ans"}, kRoutes},
    Case{"mesh(magic(4))", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"plot3(t, sin(t), cos(t), 'k')", {"t = 0:0.5:3;"}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"plot3(t, t)", {"t = 1:3;"}, {"Error in plot3: plot3 needs x, y and z data"}, {}, {}, {"ans"}, kRoutes},
    Case{"zlabel('height')", {}, {}, {}, {}, {"ans"}, kRoutes},
    // texts from expressions, figure forms
    Case{"legend(sprintf('h = %g', h), 'Exact')", {"h = 0.5;"}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"title(['n = ' num2str(n)])", {"n = 3;"}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"legend({'sin', 'cos'}, 'Location', 'northwest')", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"xlabel(s)", {"s = 'time';"}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"title(sprintf('n = %d', n), 'FontSize', 14, 'Color', 'r')", {"n = 3;"}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"title('t', 'Rotation', 90)", {}, {"Error in title: Unknown text property 'Rotation'"}, {}, {}, {"ans"},
         kRoutes},
    Case{"figure('Name', 'Signals')", {}, {}, {}, {">>> Creating new figure..."}, {"ans"}, kRoutes},
    Case{"figure('Name', 'x', 'Colour', 'r')", {}, {"Error in figure: Unknown figure property 'Colour'"}, {}, {},
         {"ans"}, kRoutes},
    Case{"subplot(211)", {}, {}, {}, {">>> Creating subplot..."}, {"ans"}, kRoutes},
    Case{"area(1:4, 'FaceColor', 'g')", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"stem(1:4, 'filled')", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"stairs(1:4, 'LineWidth', 2)", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"histogram(randn(1, 50), 8, 'FaceColor', [0 0.5 1])", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"scatter3(t, t, t.^2, 'filled')", {"t = 1:4;"}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"errorbar(t, t.^2, t/10)", {"t = 1:4;"}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"contour(magic(4), 3)", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"colormap(hot(16))", {}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"colorbar", {"surf(magic(4));"}, {}, {}, {}, {"ans"}, kRoutes},
    Case{"contour(magic(4), 'Marker', 'o')", {}, {"Error in contour: This kind of plot has no property 'Marker'"}, {}, {},
         {"ans"}, kRoutes},

    // Python packages: checked names, argument lists, no network needed
    Case{"install http://example.invalid/evil.whl", {},
         {"Error in install: Invalid package specifier refused: 'http://example.invalid/evil.whl' (expected a "
          "package name with an optional version, e.g. numpy or numpy==1.26.4)"},
         {}, {}, {}, kRoutes},
    Case{"install numpy 1.0 extra", {}, {"Error in install: install requires package name"}, {}, {}, {}, kRoutes},
    Case{"install numpy", {}, {"=== Python包安装向导 ===", "📦 准备安装包: numpy"}, {}, {}, {}, kRoutes},
    Case{"pkg numpy", {}, {"=== Python包检查 ==="}, {}, {}, {}, kRoutes},
    Case{"pip nvr_no_such_distribution", {}, {"未找到已安装的包"}, {}, {}, {}, kRoutes},
    Case{"pyenv", {}, {"=== Python环境信息 ===", "✅ 环境检查完成"}, {}, {}, {}, kRoutes},
    Case{"pysetup path", {}, {"Nuvrel按以下顺序查找Python:"}, {}, {}, {}, kRoutes},
    Case{"pysetup PATH", {}, {"未知选项。用法: pysetup [install|path|packages]"}, {}, {}, {}, kRoutes});

namespace {

// Pairs a typed line with the outcome its history row must record. It stays a plain aggregate so
// that the rows below can be written as brace pairs.
struct HistoryCase {
    const char* line;
    // True expects CommandError and false expects CommandCompleted; a row left in some other
    // status fails the test either way.
    bool fails;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// HistoryCase. Without it a failing row would be reported as the raw bytes of the struct instead
// of the typed line.
void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.line; }

// The fixture holds no state. Each row builds its own session inside the test body, so variables
// typed for one row do not reach the next.
class PlotHistoryRow : public ::testing::TestWithParam<HistoryCase> {};

// A plot statement's history row says whether it drew: a refusal or a
// failure in Python marks it failed, a drawing completed.
TEST_P(PlotHistoryRow, SaysWhetherItDrew)
{
    uitest::Session s;
    // This set-up supplies the names the rows use: x is a row of five values (0, 0.5, 1, 1.5, 2),
    // and X, Y and Z are 4 by 3. The shapes matter, since contour(Z) has to draw while contour(x)
    // has to be refused. The names nosuchname and nosuch must stay undefined here, because the
    // rows holding them expect a failure.
    s.type(QStringLiteral("x = 0:0.5:2; [X, Y] = meshgrid(1:3, 1:4); Z = X.*Y; h = 0.1; n = 2; s = 'time';"));
    s.type(QString::fromUtf8(GetParam().line));
    const QList<CommandHistoryEntry> rows = s.history->entries();
    // This is an ASSERT because last() may not be called on an empty list; the test has to stop
    // here if nothing was recorded.
    ASSERT_FALSE(rows.isEmpty());
    // Ties the status checked next to the line under test. If that line had left no row, the last
    // one would be the set-up line, and its completed status could pass for a drawing that never
    // happened.
    EXPECT_EQ(rows.last().command, QString::fromUtf8(GetParam().line));
    // The session's output is added to the failure message, so an unexpected refusal shows its own
    // error text.
    EXPECT_EQ(rows.last().status, GetParam().fails ? CommandError : CommandCompleted) << s.output().toStdString();
}

// Several rows come in pairs that differ in one detail, to mark where drawing ends and refusal
// starts. A 2 by 1 grid has two positions, so subplot(2,1,1) draws and subplot(2,1,3) is refused;
// subplot(211) is the packed form of the first. In the same way 'r--o' is a style and 'notastyle'
// is not, and surf(Z, 'EdgeColor') names a property without giving its value.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlotHistoryRow,
    ::testing::ValuesIn(std::vector<HistoryCase>{
        {"plot(x, x.^2, 'LineWidth', 2)", false},
        {"plot(x, x, 'r--o')", false},
        {"plot(x, x, 'Color', [1 0 0 0.5])", true},
        {"plot(x, x, 'notastyle')", true},
        {"surf(X, Y, Z)", false},
        {"mesh(X, Y, Z)", false},
        {"plot3(x, x, x)", false},
        {"surf(Z, 'EdgeColor')", true},
        {"surf(nosuchname)", true},
        {"legend(sprintf('h = %g', h), 'Exact')", false},
        {"title(['n = ' num2str(n)])", false},
        {"xlabel(s)", false},
        {"legend({'a', 'b'})", false},
        {"legend('a', 'Location', 'middle')", true},
        {"figure('Name', 'x')", false},
        {"figure(2)", false},
        {"subplot(211)", false},
        {"subplot(2,1,1)", false},
        {"subplot(2,1,3)", true},
        {"hold on", false},
        {"close(99)", true},
        {"contour(Z)", false},
        {"colormap jet", false},
        {"view(30, 45)", false},
        {"view('top')", true},
        {"colormap(nosuch)", true},
        {"contour(x)", true},
        {"histogram(x, 'EdgeColor', 'k')", false},
    }),
    nvrtest::namedBy(&HistoryCase::line));

// The parameters are plain pointers, which is enough because they point at string literals that
// live as long as the program.
class PlotsPrintNothing : public ::testing::TestWithParam<const char*> {};

// A plot that succeeds prints no line of its own: no progress words, no
// path of the image.
TEST_P(PlotsPrintNothing, OnSuccess)
{
    uitest::Session s;
    // Only the row plot(x, x.^2, 'r--') reads this x; the other rows carry their data in the line
    // itself. The semicolon keeps the set-up quiet.
    s.type(QStringLiteral("x = [1 2 3];"));
    // The same string is typed and then used to find where the output of interest starts, so both
    // uses must match exactly.
    const QString line = QString::fromUtf8(GetParam());
    s.type(line);
    // Blank lines are accepted, since a typed line leaves one after its echo; any other character
    // counts as printed text. EXPECT lets the loop go on, so one run reports all the offending
    // lines.
    for (const QString& shown : sessiontest::outputAfter(s, line))
        EXPECT_TRUE(shown.trimmed().isEmpty()) << "«" << shown.toStdString() << "» after " << GetParam();
}

// Only commands that are silent on success belong here. Lines such as hold on, xlim([0 10]) or
// close all print a confirmation, which the table above requires, and would fail this test.
INSTANTIATE_TEST_SUITE_P(Rows, PlotsPrintNothing,
                         ::testing::Values("plot([1 2 3],[1 4 9])", "plot(x, x.^2, 'r--')", "bar([3 1 2])",
                                           "hist([1 2 2 3 3 3], 3)", "scatter([1 2 3], [3 1 2])", "subplot(2, 1, 1)",
                                           "axis equal", "clf", "sphere(10)", "figure", "plot_session([1 2 3])"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The parameter is a bare string with no member for namedBy to point
                             // at, so the test's name is built here from the row's index and text.
                             return nvrtest::caseName(info.index, info.param);
                         });

struct SameValueCase {
    const char* call; // typed alone it runs the command; assigned, the built-in
    // Largest absolute difference allowed between the two results, applied to each element
    // separately. It measures the routes against each other, not against the true answer.
    double tol;
};

void PrintTo(const SameValueCase& c, std::ostream* os) { *os << c.call; }

// The rows carry no expected values, because each route serves as the reference for the other. The
// numbers themselves are pinned in the tables of typed lines.
class CommandAndBuiltin : public ::testing::TestWithParam<SameValueCase> {};

// Where a command and a built-in share a name, both routes give one value.
TEST_P(CommandAndBuiltin, GiveTheSameValue)
{
    uitest::Session s;
    const QString call = QString::fromUtf8(GetParam().call);
    // Typed bare, the call runs the command and its result lands in ans. The next line assigns the
    // same text, which takes it to the built-in and stores the result in r. Both run in one
    // session, so they see the same workspace.
    s.type(call);
    s.type(QStringLiteral("r = ") + call);
    // A borrowed pointer into the session's workspace; it is used only while s is alive and is not
    // deleted here.
    WorkspaceStore* ws = s.workspace->store();
    // Both names must exist before they are read. A refused call leaves its name undefined, and
    // the output in the message then shows why.
    ASSERT_TRUE(ws->hasVariable(QStringLiteral("ans"))) << s.output().toStdString();
    ASSERT_TRUE(ws->hasVariable(QStringLiteral("r"))) << s.output().toStdString();
    NVRMatrixDouble a;
    NVRMatrixDouble r;
    // Brings either result into matrix form, so one comparison serves scalars and vectors. A value
    // that toMatrix does not take is read as a number and wrapped as 1 by 1: a scalar root becomes
    // a single element, while a two-variable minimum keeps its own shape.
    const auto read = [ws](const QString& name, NVRMatrixDouble* m) {
        const WorkspaceVariable v = ws->getVariable(name);
        if (VariantValues::toMatrix(v.data, m))
            return;
        *m = NVRMatrixDouble(1, 1, v.data.toDouble());
    };
    read(QStringLiteral("ans"), &a);
    read(QStringLiteral("r"), &r);
    // The shapes are compared first, and with ASSERT, for two reasons. A 1 by 2 row and a 2 by 1
    // column with equal numbers must not pass as the same result, and the loop below runs to the
    // size of av while indexing rv, which is in range only when both hold equally many elements.
    ASSERT_EQ(a.rows(), r.rows()) << s.output().toStdString();
    ASSERT_EQ(a.cols(), r.cols());
    // Both matrices are flattened by the same call, so index k means the same element in each,
    // whichever order the flattening uses.
    const std::vector<double> av = a.toStdVector();
    const std::vector<double> rv = r.toStdVector();
    for (std::size_t k = 0; k < av.size(); ++k)
        EXPECT_NEAR(av[k], rv[k], GetParam().tol) << k;
}

// Tolerances are loose for minimisers and tight for roots. Near a minimum the function is flat:
// being 1e-4 away from x = 1 changes (x-1)^2 by only 1e-8, so two searches may stop at slightly
// different points. The lsqlin row is chosen so that a bound acts: without bounds the first
// unknown would be -2/3, so it is held at 0 and the second becomes 22/56, about 0.393.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandAndBuiltin,
    ::testing::ValuesIn(std::vector<SameValueCase>{
        {"integral(@(x) exp(-x.^2), 0, 1)", 1e-9},
        {"fzero(@(x) cos(x)-x, 0.5)", 1e-12},
        {"fzero(@(x) x.^2-2, [0 2])", 1e-12},
        {"fminbnd(@(x) (x-1).^2, 0, 3)", 1e-4},
        {"fminsearch(@(x) sum((x-[1 2]).^2), [0 0])", 1e-3},
        {"fminunc(@(x) sum((x-[1 2]).^2), [0 0])", 1e-5},
        {"fsolve(@(x) [x(1)+x(2)-3, x(1)-x(2)-1], [0 0])", 1e-8},
        {"linprog([-1 -1], [1 2; -1 2], [2;1], [], [], [0;0])", 1e-8},
        {"lsqnonneg([1 2;3 4;5 6], [1;2;3])", 1e-10},
        {"lsqlin([1 2;3 4;5 6], [1;2;2], [], [], [], [], [0;0], [10;10])", 1e-7},
    }),
    nvrtest::namedBy(&SameValueCase::call));

} // namespace
