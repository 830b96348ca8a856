// A plot / hold on / title / subplot sequence typed into the main window's
// command window draws one figure, shown in its plot window; the picture of
// the window is written to /tmp/shots for looking at.
#include "MainWindowTestSupport.h"

#include "ui/FigureWindows.h"
#include "ui/MainWindow.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRMatplotlibWidget.h"

#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMdiSubWindow>
#include <QPixmap>

namespace {

// Share of pixels in the picture that are neither white nor near-white.
double inkShare(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            ink += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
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
    console->submitLine(QStringLiteral("close all"));
    console->submitLine(QStringLiteral("x = linspace(0, 2*pi, 50);"));
    console->submitLine(QStringLiteral("plot(x, sin(x))"));
    ASSERT_TRUE(w.figureWindows()->view(1)) << console->outputText().toStdString();
    const QPixmap first = w.figureWindows()->view(1)->picture();
    EXPECT_FALSE(first.isNull());

    console->submitLine(QStringLiteral("hold on"));
    console->submitLine(QStringLiteral("plot(x, cos(x), 'r--')"));
    console->submitLine(QStringLiteral("title('sin and cos')"));
    console->submitLine(QStringLiteral("legend('sin', 'cos')"));
    console->submitLine(QStringLiteral("figure(2)"));
    console->submitLine(QStringLiteral("subplot(2, 1, 1)"));
    console->submitLine(QStringLiteral("bar([3 1 2])"));
    console->submitLine(QStringLiteral("subplot(2, 1, 2)"));
    console->submitLine(QStringLiteral("hist(sin(x), 8)"));
    console->submitLine(QStringLiteral("xlabel 'value'"));

    // Plot commands store no "ans" and print no image path into it.
    EXPECT_FALSE(w.workspaceStore()->hasVariable(QStringLiteral("ans")));
    EXPECT_EQ(w.figureWindows()->numbers(), (QList<int>{1, 2}));
    NVRMatplotlibWidget* one = w.figureWindows()->view(1);
    NVRMatplotlibWidget* two = w.figureWindows()->view(2);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one->picture().toImage(), first.toImage()) << "hold on / title redrew figure 1";
    EXPECT_GT(inkShare(one->picture()), 0.01);
    EXPECT_GT(inkShare(two->picture()), 0.01);
    EXPECT_EQ(w.figureWindows()->window(1)->windowTitle(), QStringLiteral("Figure 1"));

    mwtest::waitUntil([] { return false; }, 300);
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
