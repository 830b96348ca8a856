// The plot commands on the one figure state of the real interpreter: what
// each command draws is shown through the installed display, texts travel
// as data, and refusals leave the figures alone.
#include "tests/support/CommandTestSupport.h"
#include "tests/support/ParamNames.h"

#include "commands/plots/FigureDisplay.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

using namespace commandtest;

namespace {

// Records what the plot commands show and close.
class PlotCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        key = FigureDisplay::install(
            [this](int n, const QString& path) {
                shown << n;
                images << path;
            },
            [this](const QList<int>& numbers) { closed << numbers; });
        RecordingConsole quiet;
        ASSERT_TRUE(run(QStringLiteral("close all"), &quiet));
        shown.clear();
        images.clear();
        closed.clear();
    }
    void TearDown() override { FigureDisplay::uninstall(key); }

    bool type(const QString& line) { return run(line, &console); }
    QImage lastImage() const { return images.isEmpty() ? QImage() : QImage(images.last()); }

    int key = 0;
    RecordingConsole console;
    QList<int> shown;
    QStringList images;
    QList<int> closed;
};

TEST_F(PlotCommands, EachCommandRedrawsTheCurrentFigure)
{
    console.workspace.addMatrixVariable(QStringLiteral("x"), NVRMatrixDouble({{0, 1, 2, 3}}));
    ASSERT_TRUE(type(QStringLiteral("plot(x, x.^2)"))) << console.allErrors().toStdString();
    ASSERT_TRUE(type(QStringLiteral("hold on")));
    ASSERT_TRUE(type(QStringLiteral("plot(x, 9 - x.^2, 'r--')")));
    ASSERT_TRUE(type(QStringLiteral("title('Parabolas')")));
    ASSERT_TRUE(type(QStringLiteral("xlabel x")));
    ASSERT_TRUE(type(QStringLiteral("legend('up', 'down')")));
    ASSERT_TRUE(type(QStringLiteral("grid on")));
    ASSERT_TRUE(type(QStringLiteral("axis([0 3 0 9])")));
    EXPECT_EQ(shown, (QList<int>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("ans")));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("Hold: on")));
    const QImage image = lastImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
    // Each drawing is a new file; the one before it is gone.
    EXPECT_FALSE(QFileInfo::exists(images.first()));
    EXPECT_TRUE(QFileInfo::exists(images.last()));
}

TEST_F(PlotCommands, FiguresSubplotsAndClosing)
{
    ASSERT_TRUE(type(QStringLiteral("figure(3)")));
    ASSERT_TRUE(type(QStringLiteral("subplot(2, 1, 1)")));
    ASSERT_TRUE(type(QStringLiteral("bar([3 1 2])")));
    ASSERT_TRUE(type(QStringLiteral("subplot 212")));
    ASSERT_TRUE(type(QStringLiteral("hist([1 2 2 3 3 3], 3)")));
    ASSERT_TRUE(type(QStringLiteral("scatter([1 2 3], [3 1 2])")));
    // A new figure takes the first free number.
    ASSERT_TRUE(type(QStringLiteral("figure")));
    ASSERT_TRUE(type(QStringLiteral("sphere(12)")));
    ASSERT_TRUE(type(QStringLiteral("zlim([-2 2])")));
    EXPECT_EQ(shown, (QList<int>{3, 3, 3, 3, 3, 3, 1, 1, 1}));
    ASSERT_TRUE(type(QStringLiteral("close(3)")));
    EXPECT_EQ(closed, (QList<int>{3}));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("图形窗口 3 已关闭")));
    EXPECT_FALSE(type(QStringLiteral("close(3)")));
    EXPECT_TRUE(console.allErrors().contains(QStringLiteral("图形窗口 3 不存在")));
    ASSERT_TRUE(type(QStringLiteral("close all")));
    EXPECT_EQ(closed, (QList<int>{3, 1}));
}

TEST_F(PlotCommands, LimitsSayWhatTheySet)
{
    ASSERT_TRUE(type(QStringLiteral("plot([1 2 3])")));
    ASSERT_TRUE(type(QStringLiteral("xlim(0, 10)")));
    ASSERT_TRUE(type(QStringLiteral("ylim auto")));
    ASSERT_TRUE(type(QStringLiteral("zlim([-5 5])")));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("X轴范围已设置为: [0, 10]")));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("Y轴范围已设置为自动")));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("警告: 当前坐标轴不是3D坐标轴"))) << console.all().toStdString();
}

struct PlotRefusal {
    const char* line;
    const char* error;
};

void PrintTo(const PlotRefusal& c, std::ostream* os) { *os << c.line; }

class PlotRefusals : public ::testing::TestWithParam<PlotRefusal> {};

TEST_P(PlotRefusals, ReportAndDrawNothing)
{
    QList<int> shown;
    const int key = FigureDisplay::install([&shown](int n, const QString&) { shown << n; }, {});
    RecordingConsole console;
    EXPECT_FALSE(run(QString::fromUtf8(GetParam().line), &console));
    EXPECT_TRUE(console.allErrors().contains(QString::fromUtf8(GetParam().error)))
        << console.allErrors().toStdString();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("ans")));
    FigureDisplay::uninstall(key);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlotRefusals,
    ::testing::ValuesIn(std::vector<PlotRefusal>{
        {"plot(nosuchname)", "参数 nosuchname 无法求值"},
        {"plot([1 2 3], 'notastyle')", "'notastyle' is neither a line style (such as 'r--o') nor a property name"},
        {"scatter([1 2 3])", "Invalid arguments for scatter plot"},
        {"bar", "Invalid arguments for bar chart"},
        {"subplot(2, 1)", "Invalid arguments for subplot"},
        {"subplot(2, 1, 3)", "subplot 的位置超出范围"},
        {"figure(0)", "图形编号必须是正整数"},
        {"hold maybe", "Unknown hold state: maybe"},
        {"axis sideways", "Axis command failed: sideways"},
        {"axis([0 1 2])", "需要4个或6个范围值"},
        {"xlim(1, 2, 3)", "参数错误"},
        {"xlim([1 2 3])", "错误: 范围必须是包含两个元素的列表"},
        {"ylim([2 1])", "范围的下限必须小于上限"},
        {"close(1, 2)", "参数错误"},
        {"cla all", "参数错误"},
        {"grid sideways", "参数错误"},
        {"sphere(0)", "sphere: Parameter must be an integer between 1-200"},
        {"sphere(2.5)", "sphere: Parameter must be an integer between 1-200"},
        {"plotmode xyz", "Unknown mode: xyz. Use 'independent' or 'interactive'"},
    }),
    nvrtest::namedBy(&PlotRefusal::line));

TEST(PlotTexts, TravelAsDataNeverAsCode)
{
    const QString marker = QStringLiteral("/tmp/nvr_plot_text_marker");
    QFile::remove(marker);
    RecordingConsole console;
    const QStringList lines{
        QStringLiteral("title('x''); __import__(\"os\").system(\"touch %1\"); (''')").arg(marker),
        QStringLiteral("xlabel(\"\"\"); import os; os.system('touch %1') #\")").arg(marker),
        QStringLiteral("legend('a', '__import__(\"os\").system(\"touch %1\")')").arg(marker),
    };
    for (const QString& line : lines)
        EXPECT_TRUE(run(line, &console)) << line.toStdString() << console.allErrors().toStdString();
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(PlotMode, ShowsAndSwitches)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("plotmode int"), &console));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("Plot mode set to: interactive")));
    ASSERT_TRUE(run(QStringLiteral("plotmode STATUS"), &console));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("Current plot mode: interactive")));
    ASSERT_TRUE(run(QStringLiteral("plotmode ind"), &console));
    EXPECT_TRUE(console.lines.contains(QStringLiteral("Plot mode set to: independent")));
}

} // namespace
