// A plot / hold on / title / subplot sequence typed into the main window's
// command window draws one figure, shown in its plot window; the picture of
// the window is written to /tmp/shots for looking at.
#include "MainWindowTestSupport.h"

#include "ui/FigureWindows.h"
#include "ui/MainWindow.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRMatplotlibWidget.h"

#include "commands/PythonSnippetRunner.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QPixmap>

namespace {

// Share of pixels in the picture that are neither white nor near-white.
double inkShare(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    int ink = 0;
    // Every second pixel in both directions is sampled, about a quarter of the picture, which is
    // enough for a rough share.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            ink += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
    // The 1 added to the divisor keeps a null picture from dividing by zero; it yields 0 / 1 = 0.
    // For 640 by 480 the divisor is 320 * 240 + 1 = 76801, so a share above 0.01 takes at least
    // 769 dark samples.
    return ink / double((image.width() / 2) * (image.height() / 2) + 1);
}

} // namespace

TEST(PlotFigureWindow, TypedSequenceDrawsOneFigure)
{
    mwtest::clearSettings();
    MainWindow w;
    w.resize(1280, 860);
    w.show();
    NVRConsoleWidget* console = w.mainConsole();
    ASSERT_TRUE(console);
    ASSERT_TRUE(w.figureWindows());
    // Clears figures that may already be open, so that the first plot below gets number 1.
    console->submitLine(QStringLiteral("close all"));
    console->submitLine(QStringLiteral("x = linspace(0, 2*pi, 50);"));
    console->submitLine(QStringLiteral("plot(x, sin(x))"));
    // Stops the test before the pointer is used on the next line, and shows what the console
    // printed instead of drawing.
    ASSERT_TRUE(w.figureWindows()->view(1)) << console->outputText().toStdString();
    // Kept by value, so it still holds the sine-only drawing after figure 1 has been redrawn.
    const QPixmap first = w.figureWindows()->view(1)->picture();
    EXPECT_FALSE(first.isNull());

    console->submitLine(QStringLiteral("hold on"));
    console->submitLine(QStringLiteral("plot(x, cos(x), 'r--')"));
    console->submitLine(QStringLiteral("title('sin and cos')"));
    console->submitLine(QStringLiteral("legend('sin', 'cos')"));
    // Makes figure 2 the current one; the bar and hist lines then leave figure 1 as the hold on
    // sequence left it.
    console->submitLine(QStringLiteral("figure(2)"));
    console->submitLine(QStringLiteral("subplot(2, 1, 1)"));
    console->submitLine(QStringLiteral("bar([3 1 2])"));
    console->submitLine(QStringLiteral("subplot(2, 1, 2)"));
    console->submitLine(QStringLiteral("hist(sin(x), 8)"));
    // Command form without parentheses: the word after the name is passed as text.
    console->submitLine(QStringLiteral("xlabel 'value'"));

    // Plot commands store no "ans" and print no image path into it.
    EXPECT_FALSE(w.workspaceStore()->hasVariable(QStringLiteral("ans")));
    // The extra parentheses are needed because the preprocessor would otherwise take the comma
    // inside the braces as separating macro arguments.
    EXPECT_EQ(w.figureWindows()->numbers(), (QList<int>{1, 2}));
    NVRMatplotlibWidget* one = w.figureWindows()->view(1);
    NVRMatplotlibWidget* two = w.figureWindows()->view(2);
    ASSERT_TRUE(one && two);
    // Compared as QImage, whose operator compares pixel contents; QPixmap offers no such
    // comparison.
    EXPECT_NE(one->picture().toImage(), first.toImage()) << "hold on / title redrew figure 1";
    EXPECT_GT(inkShare(one->picture()), 0.01);
    EXPECT_GT(inkShare(two->picture()), 0.01);
    EXPECT_EQ(w.figureWindows()->window(1)->windowTitle(), QStringLiteral("Figure 1"));

    // The predicate never holds, so this simply waits until the limit of 300 is used up before the
    // window is grabbed.
    mwtest::waitUntil([] { return false; }, 300);
    // QPixmap::save doesn't create folders, so the path has to exist first.
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    const QPixmap shot = w.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QStringLiteral("/tmp/shots/plot_sequence_window.png")));
    EXPECT_TRUE(one->picture().save(QStringLiteral("/tmp/shots/plot_sequence_figure1.png")));
    EXPECT_TRUE(two->picture().save(QStringLiteral("/tmp/shots/plot_sequence_figure2.png")));

    console->submitLine(QStringLiteral("close all"));
    EXPECT_TRUE(w.figureWindows()->numbers().isEmpty());
    mwtest::clearSettings();
}

namespace {

// matplotlib's own account of the projection of figure n's first axes.
QString projectionOf(int figure)
{
    // Asks the Python side rather than the widget, with one empty map as the argument. The path
    // through the answer is state, the figure number as a text key, axes, entry 0, projection.
    const SnippetResult r = PythonSnippetRunner::run(QStringLiteral("figure"), QStringLiteral("describe"), {QVariantMap()});
    // Each lookup falls back to an empty value, so an unknown figure or one without axes ends as
    // an empty string and fails a comparison with "3d" instead of crashing.
    return r.answer.value(QStringLiteral("state")).toMap().value(QString::number(figure)).toMap()
        .value(QStringLiteral("axes")).toList().value(0).toMap().value(QStringLiteral("projection")).toString();
}

} // namespace

TEST(PlotFigureWindow, PropertiesAndSurfDrawAndAFailedPlotMarksItsRow)
{
    mwtest::clearSettings();
    MainWindow w;
    w.resize(1280, 860);
    w.show();
    NVRConsoleWidget* console = w.mainConsole();
    auto* history = w.findChild<NVRCommandHistoryWidget*>();
    ASSERT_TRUE(console && history && w.figureWindows());
    console->submitLine(QStringLiteral("close all"));
    console->submitLine(QStringLiteral("figure('Name', 'Signals')"));
    console->submitLine(QStringLiteral("x = linspace(0, 2*pi, 40);"));
    // Mixes a format string with name and value pairs, including a colour given as a three-number
    // row, so one line exercises several ways of passing properties.
    console->submitLine(QStringLiteral(
        "plot(x, sin(x), 'r--o', 'LineWidth', 2, 'MarkerSize', 5, 'MarkerFaceColor', [0 0.5 1], 'DisplayName', 'sin')"));
    console->submitLine(QStringLiteral("hold on"));
    console->submitLine(QStringLiteral("plot(x, cos(x), 'Color', [0 0.6 0], 'LineWidth', 3, 'DisplayName', 'cos')"));
    console->submitLine(QStringLiteral("legend show"));
    console->submitLine(QStringLiteral("title(sprintf('%d points', numel(x)))"));
    ASSERT_TRUE(w.figureWindows()->window(1)) << console->outputText().toStdString();
    // The 'Name' given to figure() is appended to the number; without it the title is just "Figure
    // 1".
    EXPECT_EQ(w.figureWindows()->window(1)->windowTitle(), QStringLiteral("Figure 1: Signals"));
    EXPECT_GT(inkShare(w.figureWindows()->view(1)->picture()), 0.01);
    // The last row belongs to the title line, whose argument is itself a sprintf call that must be
    // evaluated first.
    EXPECT_EQ(history->entries().last().status, CommandCompleted);

    console->submitLine(QStringLiteral("figure(2)"));
    // From -2 to 2 in steps of 0.25 gives 17 values, so X and Y are 17 by 17.
    console->submitLine(QStringLiteral("[X, Y] = meshgrid(-2:0.25:2);"));
    console->submitLine(QStringLiteral("surf(X, Y, X.*exp(-X.^2 - Y.^2))"));
    ASSERT_TRUE(w.figureWindows()->view(2)) << console->outputText().toStdString();
    EXPECT_EQ(projectionOf(2), QStringLiteral("3d"));
    // Checking the command text first makes sure the status on the next line is that of surf and
    // not of another row.
    EXPECT_EQ(history->entries().last().command, QStringLiteral("surf(X, Y, X.*exp(-X.^2 - Y.^2))"));
    EXPECT_EQ(history->entries().last().status, CommandCompleted);

    // The three-number colours above are accepted, while this four-number one must end in an error
    // that reaches the history row.
    console->submitLine(QStringLiteral("plot(x, x, 'Color', [1 0 0 0.5])"));
    EXPECT_EQ(history->entries().last().status, CommandError);
    // x is a single row of 40 values, not a grid of heights, so this must fail as well.
    console->submitLine(QStringLiteral("surf(x)"));
    EXPECT_EQ(history->entries().last().status, CommandError);
    // Neither failed line may replace the axes: a 2-D plot that got as far as drawing could have
    // changed the projection.
    EXPECT_EQ(projectionOf(2), QStringLiteral("3d"));

    QDir().mkpath(QStringLiteral("/tmp/shots"));
    EXPECT_TRUE(w.figureWindows()->view(1)->picture().save(QStringLiteral("/tmp/shots/plot_properties_figure1.png")));
    EXPECT_TRUE(w.figureWindows()->view(2)->picture().save(QStringLiteral("/tmp/shots/plot_surf_figure2.png")));
    EXPECT_TRUE(w.grab().save(QStringLiteral("/tmp/shots/plot_properties_window.png")));
    console->submitLine(QStringLiteral("close all"));
    mwtest::clearSettings();
}

// mesh and plot3 typed into the window draw on 3-D axes, each in its figure,
// and their history rows say so; a plot3 without z data marks its row failed.
TEST(PlotFigureWindow, MeshAndPlot3DrawOnThreeDAxes)
{
    mwtest::clearSettings();
    MainWindow w;
    w.resize(1280, 860);
    w.show();
    NVRConsoleWidget* console = w.mainConsole();
    auto* history = w.findChild<NVRCommandHistoryWidget*>();
    ASSERT_TRUE(console && history && w.figureWindows());
    console->submitLine(QStringLiteral("close all"));
    console->submitLine(QStringLiteral("[X, Y] = meshgrid(-2:0.25:2);"));
    console->submitLine(QStringLiteral("mesh(X, Y, X.*exp(-X.^2 - Y.^2))"));
    // With no figure() line before it, mesh itself has to open figure 1.
    ASSERT_TRUE(w.figureWindows()->view(1)) << console->outputText().toStdString();
    EXPECT_EQ(projectionOf(1), QStringLiteral("3d"));
    EXPECT_EQ(history->entries().last().status, CommandCompleted);
    EXPECT_GT(inkShare(w.figureWindows()->view(1)->picture()), 0.01);
    // The figure lies inside the document area and shows its picture whole.
    QCoreApplication::processEvents();
    // geometry() is given in the parent's coordinates, so it can be held against the viewport's
    // own rectangle. The events processed just before let pending layout and resizing take effect
    // first.
    EXPECT_TRUE(w.mdiArea()->viewport()->rect().contains(w.figureWindows()->window(1)->geometry()));
    const auto* scroll = w.figureWindows()->view(1)->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Measures the pixmap the label really shows, not the one picture() returns, since it is the
    // shown one that must fit without scrolling.
    const QSize shown = w.figureWindows()->view(1)->imageLabel()->pixmap().size();
    EXPECT_LE(shown.width(), scroll->viewport()->width());
    EXPECT_LE(shown.height(), scroll->viewport()->height());
    // The lower bound is needed because an empty or tiny pixmap would pass both fitting checks.
    EXPECT_GT(shown.height(), 200);

    console->submitLine(QStringLiteral("figure(2)"));
    // Steps of 0.1 from 0 to 10 give 101 points, enough for a curve of more than one turn.
    console->submitLine(QStringLiteral("t = 0:0.1:10;"));
    console->submitLine(QStringLiteral("plot3(sin(t), cos(t), t)"));
    ASSERT_TRUE(w.figureWindows()->view(2)) << console->outputText().toStdString();
    EXPECT_EQ(projectionOf(2), QStringLiteral("3d"));
    EXPECT_EQ(history->entries().last().command, QStringLiteral("plot3(sin(t), cos(t), t)"));
    EXPECT_EQ(history->entries().last().status, CommandCompleted);
    EXPECT_GT(inkShare(w.figureWindows()->view(2)->picture()), 0.01);

    // With two arguments z is absent. The failure has to show in both places, the history row and
    // the console text, and must leave the 3-D axes of figure 2 standing.
    console->submitLine(QStringLiteral("plot3(t, t)"));
    EXPECT_EQ(history->entries().last().status, CommandError);
    EXPECT_TRUE(console->outputText().contains(QStringLiteral("plot3 needs x, y and z data")))
        << console->outputText().toStdString();
    EXPECT_EQ(projectionOf(2), QStringLiteral("3d"));

    QDir().mkpath(QStringLiteral("/tmp/shots"));
    EXPECT_TRUE(w.figureWindows()->view(1)->picture().save(QStringLiteral("/tmp/shots/plot_mesh_figure1.png")));
    EXPECT_TRUE(w.figureWindows()->view(2)->picture().save(QStringLiteral("/tmp/shots/plot_plot3_figure2.png")));
    EXPECT_TRUE(w.grab().save(QStringLiteral("/tmp/shots/plot_3d_window.png")));
    console->submitLine(QStringLiteral("close all"));
    mwtest::clearSettings();
}
