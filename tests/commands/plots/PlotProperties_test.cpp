// Properties, texts and 3-D drawings read back from the figure state the
// real interpreter's matplotlib reports, and figures that survive a restart
// of the interpreter.
#include "tests/support/CommandTestSupport.h"
#include "tests/support/ParamNames.h"

#include "commands/plots/FigureDisplay.h"
#include "core/CompactText.h"
#include "commands/PythonSnippetRunner.h"
#include "python/PythonChannel.h"

#include <cmath>

using namespace commandtest;

namespace {

// matplotlib's own account of every figure (figure.py's describe).
QVariantMap figureState()
{
    const SnippetResult r = PythonSnippetRunner::run(QStringLiteral("figure"), QStringLiteral("describe"), {QVariantMap()});
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    return r.answer.value(QStringLiteral("state")).toMap();
}

QVariantMap axesOf(int figure, int axes = 0)
{
    return figureState().value(QString::number(figure)).toMap().value(QStringLiteral("axes")).toList().value(axes).toMap();
}

QVariantMap lineOf(int figure, int line, int axes = 0)
{
    return axesOf(figure, axes).value(QStringLiteral("lines")).toList().value(line).toMap();
}

std::vector<double> numbers(const QVariant& v)
{
    std::vector<double> out;
    for (const QVariant& x : v.toList())
        out.push_back(x.toDouble());
    return out;
}

class PlotState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        key = FigureDisplay::install([](int, const QString&) {}, {});
        ASSERT_TRUE(type(QStringLiteral("close all")));
        console.workspace.addMatrixVariable(QStringLiteral("x"), NVRMatrixDouble({{0, 1, 2, 3}}));
    }
    void TearDown() override { FigureDisplay::uninstall(key); }

    bool type(const QString& line) { return run(line, &console); }

    int key = 0;
    RecordingConsole console;
};

struct PropertyRow {
    const char* line;
    const char* key;
    QVariant expected;  // a number, a text or an RGBA list
};

void PrintTo(const PropertyRow& c, std::ostream* os) { *os << c.line; }

class LineProperties : public PlotState, public ::testing::WithParamInterface<PropertyRow> {};

TEST_P(LineProperties, ReachMatplotlib)
{
    ASSERT_TRUE(type(QString::fromUtf8(GetParam().line))) << console.allErrors().toStdString();
    const QVariant got = lineOf(1, 0).value(QString::fromUtf8(GetParam().key));
    const QVariant& want = GetParam().expected;
    if (want.userType() == QMetaType::QVariantList) {
        const std::vector<double> g = numbers(got);
        const std::vector<double> w = numbers(want);
        ASSERT_EQ(g.size(), w.size()) << got.toString().toStdString();
        for (std::size_t k = 0; k < w.size(); ++k)
            EXPECT_NEAR(g[k], w[k], 1e-12) << k;
    } else if (want.userType() == QMetaType::Double) {
        EXPECT_NEAR(got.toDouble(), want.toDouble(), 1e-12);
    } else {
        EXPECT_EQ(got.toString(), want.toString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LineProperties,
    ::testing::ValuesIn(std::vector<PropertyRow>{
        {"plot(x, x.^2, 'LineWidth', 2)", "linewidth", 2.0},
        {"plot(x, x.^2, 'Color', 'red')", "color", QVariantList{1.0, 0.0, 0.0, 1.0}},
        {"plot(x, x.^2, 'Color', [0 0.5 1])", "color", QVariantList{0.0, 0.5, 1.0, 1.0}},
        {"plot(x, x.^2, 'color', 'm')", "color", QVariantList{1.0, 0.0, 1.0, 1.0}},
        {"plot(x, x.^2, 'r--o')", "linestyle", QStringLiteral("--")},
        {"plot(x, x.^2, 'r--o')", "marker", QStringLiteral("o")},
        {"plot(x, x.^2, 'r--o')", "color", QVariantList{1.0, 0.0, 0.0, 1.0}},
        {"plot(x, x.^2, 'o')", "linestyle", QStringLiteral("None")},
        {"plot(x, x.^2, 'ks', 'MarkerSize', 9)", "markersize", 9.0},
        {"plot(x, x.^2, 's', 'MarkerFaceColor', [0 0.5 1])", "markerfacecolor", QVariantList{0.0, 0.5, 1.0, 1.0}},
        {"plot(x, x.^2, 'LineStyle', ':')", "linestyle", QStringLiteral(":")},
        {"plot(x, x.^2, 'DisplayName', 'squares')", "label", QStringLiteral("squares")},
        {"plot(x, x.^2, 'b-', 'LineWidth', 3*2)", "linewidth", 6.0},
        {"stairs(x, x.^2, 'LineWidth', 1.5)", "linewidth", 1.5},
        {"plot3(x, x, x.^2, 'g', 'LineWidth', 2)", "color", QVariantList{0.0, 1.0, 0.0, 1.0}},
    }),
    nvrtest::namedBy(&PropertyRow::line));

struct RefusalRow {
    const char* line;
    const char* error;
};

void PrintTo(const RefusalRow& c, std::ostream* os) { *os << c.line; }

class StyleRefusals : public PlotState, public ::testing::WithParamInterface<RefusalRow> {};

// Refused before Python sees them: nothing is drawn, the reason is ours.
TEST_P(StyleRefusals, SayWhyAndDrawNothing)
{
    EXPECT_FALSE(type(QString::fromUtf8(GetParam().line)));
    EXPECT_TRUE(console.allErrors().contains(QString::fromUtf8(GetParam().error))) << console.allErrors().toStdString();
    EXPECT_FALSE(console.allErrors().contains(QStringLiteral("invalid literal"))) << console.allErrors().toStdString();
    EXPECT_TRUE(figureState().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StyleRefusals,
    ::testing::ValuesIn(std::vector<RefusalRow>{
        {"plot(x, x, 'Color', [1 0 0 0.5])", "four values (RGBA) are not accepted"},
        {"plot(x, x, 'Color', 'purple')", "'purple' is not a colour"},
        {"plot(x, x, 'Color', [0 2 0])", "from 0 to 1"},
        {"plot(x, x, 'LineWidth', -2)", "The value of 'LineWidth' must be a positive number"},
        {"plot(x, x, 'LineWidth', 'o')", "The value of 'LineWidth' must be a positive number"},
        {"plot(x, x, 'Marker', 'q')", "must be a marker"},
        {"plot(x, x, 'LineWidth')", "Property 'LineWidth' has no value"},
        {"plot(x, x, 'Thickness', 2)", "'Thickness' is neither a line style (such as 'r--o') nor a property name"},
        {"plot(x, x, 'LineWidth', 2, 'Thickness', 2)", "Unknown property 'Thickness'"},
        {"plot(x, 'notastyle')", "'notastyle' is neither a line style"},
        {"plot([1 2 3], [1 2])", "The lengths of x and y do not match (1×3 and 1×2)"},
        {"bar([1 2], 'MarkerSize', 3)", "has no property 'MarkerSize'"},
        {"surf([1 2 3])", "Z must be a matrix with at least two rows and two columns"},
        {"surf([1 2], [1 2 3], [1 2; 3 4])", "X and Y must be matrices of the size of Z"},
        {"plot3(x, x)", "plot3 needs x, y and z data"},
        {"hist(x, 0)", "The number of bins must be a positive whole number"},
        {"figure('Name')", "Property 'Name' has no value"},
        {"title('t', 'FontSize', -1)", "The value of 'FontSize' must be a positive number"},
        {"xlabel('t', 'Rotation', 90)", "Unknown text property 'Rotation'"},
        {"ylabel('t', 'FontWeight', 'heavy')", "The value of 'FontWeight' must be 'normal' or 'bold'"},
        {"contour([1 2 3])", "Z must be a matrix with at least two rows and two columns"},
        {"contour([1 2; 3 4], 0)", "The number of contour levels must be a whole number from 1 to 1000"},
        {"contour([1 2; 3 4], 'Marker', 'o')", "has no property 'Marker'"},
        {"scatter3(x, x)", "scatter3 needs x, y and z vectors of one length"},
        {"errorbar(x)", "errorbar needs y and the error lengths"},
        {"errorbar(x, [1 2])", "The data and error lengths must be vectors of one length"},
        {"figure('Colour', 'r')", "Unknown figure property 'Colour'"},
    }),
    nvrtest::namedBy(&RefusalRow::line));

TEST_F(PlotState, PatchPropertiesReachMatplotlib)
{
    ASSERT_TRUE(type(QStringLiteral("bar([3 1 2], 'FaceColor', 'r', 'EdgeColor', [0 0 1], 'LineWidth', 2)")))
        << console.allErrors().toStdString();
    const QVariantList patches = axesOf(1).value(QStringLiteral("patches")).toList();
    ASSERT_EQ(patches.size(), 3);
    EXPECT_EQ(numbers(patches.at(0).toMap().value(QStringLiteral("facecolor"))), (std::vector<double>{1, 0, 0, 1}));
    EXPECT_EQ(numbers(patches.at(0).toMap().value(QStringLiteral("edgecolor"))), (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(patches.at(0).toMap().value(QStringLiteral("linewidth")).toDouble(), 2.0);
    ASSERT_TRUE(type(QStringLiteral("hist([1 2 2 3 3 3], 3, 'FaceColor', 'g')")));
    EXPECT_EQ(numbers(axesOf(1).value(QStringLiteral("patches")).toList().value(0).toMap().value(QStringLiteral("facecolor"))),
              (std::vector<double>{0, 1, 0, 1}));
    ASSERT_TRUE(type(QStringLiteral("area(x, x.^2, 'FaceColor', [0 0.5 1])")));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("collections")).toInt(), 1);
    ASSERT_TRUE(type(QStringLiteral("stem(x, x.^2, 'filled', 'Color', 'k')")));
    EXPECT_EQ(numbers(lineOf(1, 0).value(QStringLiteral("color"))), (std::vector<double>{0, 0, 0, 1}));
    ASSERT_TRUE(type(QStringLiteral("scatter(x, x.^2, 36, 'r', 'filled')")));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("collections")).toInt(), 1);
}

TEST_F(PlotState, HistogramScatter3ErrorbarAndContour)
{
    ASSERT_TRUE(type(QStringLiteral("histogram([1 2 2 3 3 3 4], [0 2 4], 'FaceColor', 'r', 'FaceAlpha', 0.5)")))
        << console.allErrors().toStdString();
    const QVariantList bins = axesOf(1).value(QStringLiteral("patches")).toList();
    ASSERT_EQ(bins.size(), 2);
    EXPECT_EQ(numbers(bins.at(0).toMap().value(QStringLiteral("facecolor"))), (std::vector<double>{1, 0, 0, 0.5}));
    ASSERT_TRUE(type(QStringLiteral("histogram(x)")));
    EXPECT_GE(axesOf(1).value(QStringLiteral("patches")).toList().size(), 1);
    ASSERT_TRUE(type(QStringLiteral("scatter3(x, x, x.^2, 20, 'b', 'filled')")));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("projection")).toString(), QStringLiteral("3d"));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("collections")).toInt(), 1);
    ASSERT_TRUE(type(QStringLiteral("errorbar(x, x.^2, x/10, 'ro-', 'LineWidth', 2)")));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("projection")).toString(), QStringLiteral("rectilinear"));
    EXPECT_EQ(lineOf(1, 0).value(QStringLiteral("linewidth")).toDouble(), 2.0);
    EXPECT_EQ(numbers(lineOf(1, 0).value(QStringLiteral("color"))), (std::vector<double>{1, 0, 0, 1}));
    console.workspace.addMatrixVariable(QStringLiteral("Z"), NVRMatrixDouble({{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}));
    ASSERT_TRUE(type(QStringLiteral("contour(Z, 4)"))) << console.allErrors().toStdString();
    EXPECT_GE(axesOf(1).value(QStringLiteral("collections")).toInt(), 1);
    ASSERT_TRUE(type(QStringLiteral("contour([1 2 3], [1 2 3], Z, [2 4], 'k--', 'LineWidth', 2)")))
        << console.allErrors().toStdString();
    EXPECT_GE(axesOf(1).value(QStringLiteral("collections")).toInt(), 1);
}

TEST_F(PlotState, ColormapAndColorbar)
{
    console.workspace.addMatrixVariable(QStringLiteral("Z"), NVRMatrixDouble({{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}));
    ASSERT_TRUE(type(QStringLiteral("surf(Z)")));
    ASSERT_TRUE(type(QStringLiteral("colormap jet"))) << console.allErrors().toStdString();
    EXPECT_EQ(figureState().value(QStringLiteral("1")).toMap().value(QStringLiteral("cmap")).toString(), QStringLiteral("jet"));
    ASSERT_TRUE(type(QStringLiteral("colormap(gray(8))"))) << console.allErrors().toStdString();
    EXPECT_EQ(figureState().value(QStringLiteral("1")).toMap().value(QStringLiteral("cmap")).toString(), QStringLiteral("gray"));
    ASSERT_TRUE(type(QStringLiteral("colormap([1 0 0; 0 0 1])"))) << console.allErrors().toStdString();
    ASSERT_TRUE(type(QStringLiteral("colorbar"))) << console.allErrors().toStdString();
    EXPECT_EQ(figureState().value(QStringLiteral("1")).toMap().value(QStringLiteral("axes")).toList().size(), 2);
    ASSERT_TRUE(type(QStringLiteral("colorbar off")));
    EXPECT_EQ(figureState().value(QStringLiteral("1")).toMap().value(QStringLiteral("axes")).toList().size(), 1);
    // A later drawing takes the figure's map.
    ASSERT_TRUE(type(QStringLiteral("colormap hot")));
    ASSERT_TRUE(type(QStringLiteral("contour(Z)")));
    EXPECT_EQ(figureState().value(QStringLiteral("1")).toMap().value(QStringLiteral("cmap")).toString(), QStringLiteral("hot"));
    EXPECT_FALSE(type(QStringLiteral("colormap nosuchmap")));
    EXPECT_TRUE(console.allErrors().contains(QStringLiteral("'nosuchmap' is neither a colour map name"))) << console.allErrors().toStdString();
    EXPECT_FALSE(type(QStringLiteral("colormap([1 2 3])")));
    ASSERT_TRUE(type(QStringLiteral("plot(x)")));
    EXPECT_FALSE(type(QStringLiteral("colorbar")));
    EXPECT_TRUE(console.allErrors().contains(QStringLiteral("当前坐标轴中没有可用颜色条表示的图形"))) << console.allErrors().toStdString();
}

TEST_F(PlotState, SurfMeshAndPlot3DrawOnThreeDAxes)
{
    console.workspace.addMatrixVariable(QStringLiteral("X"), NVRMatrixDouble({{1, 2, 3}, {1, 2, 3}}));
    console.workspace.addMatrixVariable(QStringLiteral("Y"), NVRMatrixDouble({{1, 1, 1}, {2, 2, 2}}));
    ASSERT_TRUE(type(QStringLiteral("surf(X, Y, X.*Y)"))) << console.allErrors().toStdString();
    EXPECT_EQ(axesOf(1).value(QStringLiteral("projection")).toString(), QStringLiteral("3d"));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("collections")).toInt(), 1);
    ASSERT_TRUE(type(QStringLiteral("zlabel('height')")));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("zlabel")).toString(), QStringLiteral("height"));
    ASSERT_TRUE(type(QStringLiteral("mesh([1 2 3], [1 2], X.*Y, 'EdgeColor', 'b')")));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("projection")).toString(), QStringLiteral("3d"));
    ASSERT_TRUE(type(QStringLiteral("plot3(x, x, x.^2)")));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("lines")).toList().size(), 1);
    ASSERT_TRUE(type(QStringLiteral("view(45, 20)")));
    EXPECT_EQ(numbers(axesOf(1).value(QStringLiteral("view"))), (std::vector<double>{-45, 20}));
    ASSERT_TRUE(type(QStringLiteral("view(2)")));
    EXPECT_EQ(numbers(axesOf(1).value(QStringLiteral("view"))), (std::vector<double>{-90, 90}));
    EXPECT_FALSE(type(QStringLiteral("view(1, 2, 3)")));
    // A 2-D plot without hold turns the axes back.
    ASSERT_TRUE(type(QStringLiteral("plot(x)")));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("projection")).toString(), QStringLiteral("rectilinear"));
    // A 3-D drawing in a subplot keeps its place beside the 2-D one.
    ASSERT_TRUE(type(QStringLiteral("subplot(1, 2, 1)")));
    ASSERT_TRUE(type(QStringLiteral("plot(x)")));
    ASSERT_TRUE(type(QStringLiteral("subplot(1, 2, 2)")));
    ASSERT_TRUE(type(QStringLiteral("surf(X.*Y)")));
    const QVariantList axes = figureState().value(QStringLiteral("1")).toMap().value(QStringLiteral("axes")).toList();
    ASSERT_EQ(axes.size(), 2);
    EXPECT_EQ(axes.at(0).toMap().value(QStringLiteral("projection")).toString(), QStringLiteral("rectilinear"));
    EXPECT_EQ(axes.at(1).toMap().value(QStringLiteral("projection")).toString(), QStringLiteral("3d"));
}

// mesh colours its edges by height with the figure's colour map, as surf
// colours its faces; a fixed EdgeColor draws it in one colour.
TEST_F(PlotState, MeshEdgesTakeTheColourMap)
{
    ASSERT_TRUE(type(QStringLiteral("mesh(magic(4))"))) << console.allErrors().toStdString();
    const QVariantList byHeight = axesOf(1).value(QStringLiteral("edge_colours")).toList();
    ASSERT_EQ(byHeight.size(), 1);
    EXPECT_GT(byHeight.first().toInt(), 4);
    ASSERT_TRUE(type(QStringLiteral("colorbar"))) << console.allErrors().toStdString();
    ASSERT_TRUE(type(QStringLiteral("mesh(magic(4), 'EdgeColor', 'r')"))) << console.allErrors().toStdString();
    EXPECT_EQ(axesOf(1).value(QStringLiteral("edge_colours")).toList().value(0).toInt(), 1);
}

TEST_F(PlotState, TextsAreEvaluatedNatively)
{
    console.workspace.setVariable(QStringLiteral("h"), DoubleType, 0.25, QString());
    console.workspace.setVariable(QStringLiteral("n"), DoubleType, 3.0, QString());
    console.workspace.setVariable(QStringLiteral("s"), StringType, QStringLiteral("time (s)"), QString());
    ASSERT_TRUE(type(QStringLiteral("plot(x, x.^2, x, x)")));
    ASSERT_TRUE(type(QStringLiteral("legend(sprintf('h = %g', h), 'Exact')"))) << console.allErrors().toStdString();
    ASSERT_TRUE(type(QStringLiteral("title(['n = ' num2str(n)])"))) << console.allErrors().toStdString();
    ASSERT_TRUE(type(QStringLiteral("xlabel(s)")));
    ASSERT_TRUE(type(QStringLiteral("ylabel(upper('value'))")));
    const QVariantMap axes = axesOf(1);
    EXPECT_EQ(axes.value(QStringLiteral("legend")).toStringList(), (QStringList{"h = 0.25", "Exact"}));
    EXPECT_EQ(axes.value(QStringLiteral("title")).toString(), QStringLiteral("n = 3"));
    EXPECT_EQ(axes.value(QStringLiteral("xlabel")).toString(), QStringLiteral("time (s)"));
    EXPECT_EQ(axes.value(QStringLiteral("ylabel")).toString(), QStringLiteral("VALUE"));
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("ans")));
    ASSERT_TRUE(type(QStringLiteral("title('Result', 'FontSize', 16, 'Color', 'b', 'FontWeight', 'bold')")))
        << console.allErrors().toStdString();
    EXPECT_EQ(axesOf(1).value(QStringLiteral("title")).toString(), QStringLiteral("Result"));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("title_size")).toDouble(), 16.0);
    EXPECT_EQ(numbers(axesOf(1).value(QStringLiteral("title_color"))), (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("title_weight")).toString(), QStringLiteral("bold"));
    // 'Location' places the legend; it names no line.
    ASSERT_TRUE(type(QStringLiteral("legend('up', 'down', 'Location', 'northwest')")));
    EXPECT_EQ(axesOf(1).value(QStringLiteral("legend")).toStringList(), (QStringList{"up", "down"}));
    ASSERT_TRUE(type(QStringLiteral("legend({'first', sprintf('n = %d', n)}, 'Location', 'best')")))
        << console.allErrors().toStdString();
    EXPECT_EQ(axesOf(1).value(QStringLiteral("legend")).toStringList(), (QStringList{"first", "n = 3"}));
    EXPECT_FALSE(type(QStringLiteral("legend('up', 'Location', 'middle')")));
    EXPECT_TRUE(console.allErrors().contains(QStringLiteral("The value of 'Location' must be a place")));
}

// Texts held one byte a character (every one when the tests hold all ASCII
// texts so) label a plot as the same texts, as property names and values too.
TEST_F(PlotState, CompactTextsLabelAsTheirText)
{
    console.workspace.setVariable(QStringLiteral("u"), StringType, QStringLiteral("velocity"), QString());
    console.workspace.setVariable(QStringLiteral("p"), StringType, QStringLiteral("FontWeight"), QString());
    console.workspace.setVariable(QStringLiteral("w"), StringType, QStringLiteral("bold"), QString());
    console.workspace.setVariable(QStringLiteral("c"), StringType, QStringLiteral("r"), QString());
    ASSERT_TRUE(type(QStringLiteral("plot(x, x.^2, x, x)")));
    ASSERT_TRUE(type(QStringLiteral("title(u, p, w, 'Color', c)"))) << console.allErrors().toStdString();
    ASSERT_TRUE(type(QStringLiteral("xlabel(u)"))) << console.allErrors().toStdString();
    ASSERT_TRUE(type(QStringLiteral("legend(u, w)"))) << console.allErrors().toStdString();
    const QVariantMap axes = axesOf(1);
    EXPECT_EQ(axes.value(QStringLiteral("title")).toString(), QStringLiteral("velocity"));
    EXPECT_EQ(axes.value(QStringLiteral("title_weight")).toString(), QStringLiteral("bold"));
    EXPECT_EQ(numbers(axes.value(QStringLiteral("title_color"))), (std::vector<double>{1, 0, 0, 1}));
    EXPECT_EQ(axes.value(QStringLiteral("xlabel")).toString(), QStringLiteral("velocity"));
    EXPECT_EQ(axes.value(QStringLiteral("legend")).toStringList(), (QStringList{"velocity", "bold"}));
}

// Every ASCII text of 2^20 characters or more is held one byte a character.
// A whole megabyte title would take the drawing past its time limit, so the
// long text gives its parts, picked and joined.
TEST_F(PlotState, PartsOfALongTextLabelAsTheirText)
{
    const QString text = QStringLiteral("it's \"long\" ") + QString(1 << 20, QLatin1Char('y'));
    console.workspace.setVariable(QStringLiteral("s"), StringType, text, QString());
    ASSERT_NE(CompactText::of(console.workspace.getVariable(QStringLiteral("s")).data), nullptr);
    ASSERT_TRUE(type(QStringLiteral("plot(x, x.^2, x, x)")));
    ASSERT_TRUE(type(QStringLiteral("title(s(1:11), 'FontWeight', 'bold')"))) << console.allErrors().toStdString();
    ASSERT_TRUE(type(QStringLiteral("ylabel([s(end-2:end) 'z'])"))) << console.allErrors().toStdString();
    ASSERT_TRUE(type(QStringLiteral("legend(s(1:4), s(6:11))"))) << console.allErrors().toStdString();
    const QVariantMap axes = axesOf(1);
    EXPECT_EQ(axes.value(QStringLiteral("title")).toString(), QStringLiteral("it's \"long\""));
    EXPECT_EQ(axes.value(QStringLiteral("ylabel")).toString(), QStringLiteral("yyyz"));
    EXPECT_EQ(axes.value(QStringLiteral("legend")).toStringList(), (QStringList{"it's", "\"long\""}));
    EXPECT_EQ(console.workspace.getVariable(QStringLiteral("s")).data.toString(), text);
}

TEST_F(PlotState, FigureFormsAndProperties)
{
    ASSERT_TRUE(type(QStringLiteral("figure('Name', 'Signals')"))) << console.allErrors().toStdString();
    const QString one = figureState().keys().value(0);
    ASSERT_FALSE(one.isEmpty());
    EXPECT_EQ(figureState().value(one).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Signals"));
    EXPECT_EQ(FigureDisplay::windowTitle(one.toInt()), QStringLiteral("Figure %1: Signals").arg(one));
    ASSERT_TRUE(type(QStringLiteral("figure(2, 'Name', 'Spectrum', 'NumberTitle', 'off', 'Color', 'w')")));
    EXPECT_EQ(FigureDisplay::windowTitle(2), QStringLiteral("Spectrum"));
    ASSERT_TRUE(type(QStringLiteral("figure(5, 'Position', [100 100 800 400])")));
    EXPECT_EQ(numbers(figureState().value(QStringLiteral("5")).toMap().value(QStringLiteral("size"))),
              (std::vector<double>{8, 4}));
    ASSERT_TRUE(type(QStringLiteral("figure(2)")));
    ASSERT_TRUE(type(QStringLiteral("subplot(211)")));
    ASSERT_TRUE(type(QStringLiteral("plot(x)")));
    ASSERT_TRUE(type(QStringLiteral("hold on")));
    ASSERT_TRUE(type(QStringLiteral("plot(x, 'r')")));
    ASSERT_TRUE(type(QStringLiteral("subplot 212")));
    ASSERT_TRUE(type(QStringLiteral("bar(x)")));
    const QVariantMap two = figureState().value(QStringLiteral("2")).toMap();
    const QVariantList axes = two.value(QStringLiteral("axes")).toList();
    ASSERT_EQ(axes.size(), 2);
    EXPECT_EQ(axes.at(0).toMap().value(QStringLiteral("lines")).toList().size(), 2);
    EXPECT_TRUE(axes.at(0).toMap().value(QStringLiteral("hold")).toBool());
    EXPECT_EQ(axes.at(1).toMap().value(QStringLiteral("patches")).toList().size(), 4);
    EXPECT_EQ(two.value(QStringLiteral("current_axes")).toInt(), 1);
}

TEST_F(PlotState, FiguresSurviveARestartOfTheInterpreter)
{
    ASSERT_TRUE(type(QStringLiteral("figure(3)")));
    ASSERT_TRUE(type(QStringLiteral("plot(x, x.^2, 'LineWidth', 2)")));
    ASSERT_TRUE(type(QStringLiteral("hold on")));
    ASSERT_TRUE(type(QStringLiteral("plot(x, x, 'r')")));
    ASSERT_TRUE(type(QStringLiteral("title('kept')")));
    ASSERT_TRUE(type(QStringLiteral("figure(4)")));
    ASSERT_TRUE(type(QStringLiteral("bar(x)")));
    ASSERT_TRUE(type(QStringLiteral("close(4)")));
    ASSERT_TRUE(type(QStringLiteral("figure(3)")));
    // The interpreter ends (as after a time-out that had to kill it).
    PythonChannel::shared().session()->stop(QStringLiteral("test"));
    ASSERT_TRUE(type(QStringLiteral("xlabel('t')"))) << console.allErrors().toStdString();
    const QVariantMap state = figureState();
    EXPECT_EQ(state.keys(), QStringList{QStringLiteral("3")});
    const QVariantMap axes = axesOf(3);
    EXPECT_EQ(axes.value(QStringLiteral("title")).toString(), QStringLiteral("kept"));
    EXPECT_EQ(axes.value(QStringLiteral("xlabel")).toString(), QStringLiteral("t"));
    const QVariantList lines = axes.value(QStringLiteral("lines")).toList();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).toMap().value(QStringLiteral("linewidth")).toDouble(), 2.0);
    EXPECT_TRUE(axes.value(QStringLiteral("hold")).toBool());
    // clf forgets the drawing before it, also across a restart.
    ASSERT_TRUE(type(QStringLiteral("clf")));
    ASSERT_TRUE(type(QStringLiteral("plot(x)")));
    PythonChannel::shared().session()->stop(QStringLiteral("test"));
    ASSERT_TRUE(type(QStringLiteral("grid on")));
    EXPECT_EQ(axesOf(3).value(QStringLiteral("lines")).toList().size(), 1);
}

} // namespace
