// Figures in the real window as a user meets them: the Python console's
// plt.show() opens a figure window, a .py script run three times from the
// editor draws the same picture each time, "close all" closes the figures
// Python drew, an error after a plot names its line; closing one figure with
// its × deletes only that one and the next plot draws on the current figure;
// the Window menu lists figures and editor pages and brings one forward.
// Pictures of the window are written to /tmp/shots for looking at.
#include "MainWindowTestSupport.h"

#include "ui/FigureWindows.h"
#include "ui/MainWindow.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRMatplotlibWidget.h"
#include "ui/NVRPythonConsole.h"
#include "ui/PythonLineEdit.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using mwtest::waitUntil;

namespace {

// Pixels of the picture near the colour (matplotlib's first and second
// line colours are C0 #1f77b4 and C1 #ff7f0e).
int pixelsNear(const QPixmap& pixmap, QColor colour)
{
    // A QPixmap gives no access to single pixels, so the picture is turned into a QImage once,
    // before the loops.
    const QImage image = pixmap.toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The three channel differences are added up and must stay under 40. Against C0 (31,
            // 119, 180), a pixel of (41, 129, 190) differs by 30 and counts, while one blended
            // halfway to white, (143, 187, 217), differs by 217 and does not. So the solid core of
            // a line is counted and most of its soft edge is left out.
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    return count;
}

// The two colours differ by 224 + 8 + 166 = 398, far more than twice the tolerance in pixelsNear,
// so no pixel can count for both.
const QColor kFirstLine(0x1f, 0x77, 0xb4);
const QColor kSecondLine(0xff, 0x7f, 0x0e);

void shoot(QWidget* widget, const QString& name)
{
    // Neither the folder's creation nor the save is checked: a picture that can't be written does
    // not fail a test.
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    widget->grab().save(QStringLiteral("/tmp/shots/%1.png").arg(name));
}

void flushDeletes()
{
    // processEvents alone does not deliver deleteLater requests when no event loop is running, so
    // they are sent by type here, for all objects (the null receiver). The second call then
    // handles whatever the deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Each test builds its own window through makeShown, not in SetUp. Until then the window pointer
// is null, and the lookup helpers dereference it unchecked, so makeShown must come first.
class FigureLifetimeTest : public ::testing::Test
{
protected:
    void SetUp() override { mwtest::clearSettings(); }
    void TearDown() override
    {
        // The window goes before the settings are cleared, so that anything it stores while being
        // destroyed is cleared as well.
        window.reset();
        mwtest::clearSettings();
    }
    MainWindow& makeShown()
    {
        window = std::make_unique<MainWindow>();
        window->resize(1400, 900);
        window->show();
        QCoreApplication::processEvents();
        // Tests count figures and expect numbers from 1 up, so each begins with none open.
        window->mainConsole()->submitLine(QStringLiteral("close all"));
        return *window;
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    // Finds an action by its exact text, with the & of its shortcut key, so "Run File" would not
    // match "Run &File". Null when there is none.
    QAction* menuAction(const QString& text) const
    {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // Keeps the order of windows(), whose last entry the tests take as the newest figure. Callers
    // make sure that a figure exists before calling last(), which must not be used on an empty
    // list.
    QList<NVRMatplotlibWidget*> figureViews() const
    {
        QList<NVRMatplotlibWidget*> views;
        for (QMdiSubWindow* w : window->figureWindows()->windows())
            views << qobject_cast<NVRMatplotlibWidget*>(w->widget());
        return views;
    }
    std::unique_ptr<MainWindow> window;
};


TEST_F(FigureLifetimeTest, PythonConsoleShowOpensAFigureWindow)
{
    MainWindow& w = makeShown();
    action("togglePythonConsoleAction")->trigger();
    NVRPythonConsole* console = w.pythonConsole();
    ASSERT_TRUE(console && console->isVisible());
    PythonLineEdit* input = console->inputLine();
    input->setFocus(Qt::OtherFocusReason);
    const qsizetype before = w.figureWindows()->windows().size();
    input->setText(QStringLiteral("import matplotlib.pyplot as plt; plt.plot([1,3,2]); plt.show()"));
    QTest::keyClick(input, Qt::Key_Return);
    // The Python run goes on after the key press returns, so the window count is polled for up to
    // a minute. On a timeout the console's text tells why.
    ASSERT_TRUE(waitUntil([&] { return w.figureWindows()->windows().size() == before + 1; }, 60000))
        << console->outputText().toStdString();
    // The figure can appear while the command is still running; the picture is read and the next
    // command sent only after it ends.
    ASSERT_TRUE(waitUntil([&] { return !console->isBusy(); }, 30000));
    NVRMatplotlibWidget* view = figureViews().last();
    // A window alone is not enough: more than 100 pixels in the first line colour show that the
    // curve was really drawn.
    EXPECT_GT(pixelsNear(view->picture(), kFirstLine), 100);
    EXPECT_TRUE(w.figureWindows()->windows().last()->isVisible());
    shoot(&w, QStringLiteral("python_console_figure"));

    // "close all" in the command window closes it too.
    w.mainConsole()->submitLine(QStringLiteral("close all"));
    flushDeletes();
    EXPECT_TRUE(w.figureWindows()->windows().isEmpty());
}

TEST_F(FigureLifetimeTest, AScriptRunThreeTimesDrawsTheSamePictureAndErrorsNameTheirLine)
{
    MainWindow& w = makeShown();
    NVRCodeEditorDebug* editor = w.createEditorTab(QStringLiteral("python"));
    editor->setPlainText(QStringLiteral("import matplotlib.pyplot as plt\nplt.plot([1, 4, 2])\nplt.show()\n"));
    w.tabWidget()->addTab(editor, QStringLiteral("walk.py"));
    // Run File is triggered without naming a page, so the script's page must be the current one.
    w.tabWidget()->setCurrentWidget(editor);
    QAction* runFile = menuAction(QStringLiteral("Run &File"));
    ASSERT_TRUE(runFile);
    QList<QImage> pictures;
    for (int run = 0; run < 3; ++run) {
        // Figures of earlier runs stay open, so each run is measured against the count just before
        // it: 0 to 1, 1 to 2, 2 to 3.
        const qsizetype before = w.figureWindows()->windows().size();
        runFile->trigger();
        ASSERT_TRUE(waitUntil([&] { return w.figureWindows()->windows().size() == before + 1; }, 60000))
            << w.mainConsole()->outputText().toStdString();
        const QPixmap picture = figureViews().last()->picture();
        EXPECT_GT(pixelsNear(picture, kFirstLine), 100) << "run " << run;
        // A curve left over from the run before would push the new one to the second colour, so a
        // single such pixel means that the runs share axes.
        EXPECT_EQ(pixelsNear(picture, kSecondLine), 0) << "run " << run;
        pictures << picture.toImage();
    }
    EXPECT_EQ(pictures.at(0), pictures.at(1));
    EXPECT_EQ(pictures.at(0), pictures.at(2));
    shoot(&w, QStringLiteral("script_three_runs"));

    w.mainConsole()->submitLine(QStringLiteral("close all"));
    flushDeletes();
    EXPECT_TRUE(w.figureWindows()->windows().isEmpty());

    // An error after a plot: one report naming the file and line, and the
    // figure drawn before it shows.
    editor->setPlainText(QStringLiteral("import matplotlib.pyplot as plt\nplt.plot([1, 4, 2])\nprint(1 / 0)\n"));
    // The output's length before the run; mid(shown) then holds only what this run printed, not
    // the text of the three runs above.
    const qsizetype shown = w.mainConsole()->outputText().size();
    runFile->trigger();
    ASSERT_TRUE(waitUntil([&] { return w.mainConsole()->outputText().mid(shown).contains(QStringLiteral("ZeroDivisionError")); },
                          60000))
        << w.mainConsole()->outputText().mid(shown).toStdString();
    // The error's name can arrive before the rest of the report, so the text is read again once
    // the run has ended. Otherwise the checks for absent words could pass too early.
    ASSERT_TRUE(waitUntil([&] { return !w.isExecuting(); }, 30000));
    const QString report = w.mainConsole()->outputText().mid(shown);
    EXPECT_TRUE(report.contains(QStringLiteral("File \"walk.py\", line 3"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("division by zero"))) << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral("division by zero")), 1) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("<nuvrel>"))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("Plot execution error"))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("Plot error"))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("session_driver"))) << report.toStdString();
    // All figures were closed above and this script never calls plt.show(), so the one window is
    // the figure drawn before the error.
    ASSERT_TRUE(waitUntil([&] { return w.figureWindows()->windows().size() == 1; }, 30000)) << report.toStdString();
    EXPECT_GT(pixelsNear(figureViews().last()->picture(), kFirstLine), 100);
    shoot(&w, QStringLiteral("script_error_after_plot"));
}

TEST_F(FigureLifetimeTest, ClosingOneFigureDeletesOnlyItAndTheNextPlotUsesTheCurrentOne)
{
    MainWindow& w = makeShown();
    NVRConsoleWidget* console = w.mainConsole();
    // The editor fills the area, as the user had it.
    for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->isAncestorOf(w.tabWidget()))
            sub->showMaximized();
    console->submitLine(QStringLiteral("figure; plot(1:3)"));
    console->submitLine(QStringLiteral("figure; plot(3:-1:1)"));
    console->submitLine(QStringLiteral("figure; bar(1:3)"));
    ASSERT_EQ(w.figureWindows()->numbers(), (QList<int>{1, 2, 3})) << console->outputText().toStdString();
    const QImage secondBefore = w.figureWindows()->view(2)->picture().toImage();

    // Figure 3's ×.
    QPointer<QMdiSubWindow> third = w.figureWindows()->window(3);
    third->close();
    flushDeletes();
    EXPECT_TRUE(third.isNull());
    EXPECT_EQ(w.figureWindows()->numbers(), (QList<int>{1, 2}));
    // Stacking order lists the topmost window last, so a higher index means nearer the front.
    const QList<QMdiSubWindow*> stacked = w.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    for (int n : {1, 2}) {
        QMdiSubWindow* figure = w.figureWindows()->window(n);
        ASSERT_TRUE(figure);
        EXPECT_TRUE(figure->isVisible()) << n;
        // Above every other window: nothing hides it.
        for (QMdiSubWindow* other : stacked) {
            // Other figures are left out of the comparison, since one figure may lie over another.
            if (!w.figureWindows()->windows().contains(other) && other->isVisible()) {
                EXPECT_GT(stacked.indexOf(figure), stacked.indexOf(other)) << n;
            }
        }
    }
    EXPECT_EQ(w.mdiArea()->activeSubWindow(), w.figureWindows()->window(2));
    shoot(&w, QStringLiteral("figure_three_closed"));

    // With no "figure" command the plot must land on figure 2, the active one. The numbers stay 1
    // and 2, and its picture differs from the one taken before.
    console->submitLine(QStringLiteral("hold on; plot(1:3, [2 2 2])"));
    EXPECT_EQ(w.figureWindows()->numbers(), (QList<int>{1, 2})) << console->outputText().toStdString();
    EXPECT_FALSE(w.figureWindows()->window(3));
    EXPECT_NE(w.figureWindows()->view(2)->picture().toImage(), secondBefore);
    // A new figure takes the free number again.
    console->submitLine(QStringLiteral("figure; plot(1:2)"));
    EXPECT_EQ(w.figureWindows()->numbers(), (QList<int>{1, 2, 3}));
    console->submitLine(QStringLiteral("close all"));
}

TEST_F(FigureLifetimeTest, TheWindowMenuListsFiguresAndEditorsAndBringsOneForward)
{
    MainWindow& w = makeShown();
    NVRConsoleWidget* console = w.mainConsole();
    console->submitLine(QStringLiteral("figure; plot(1:3)"));
    console->submitLine(QStringLiteral("figure; plot(3:-1:1)"));
    NVRCodeEditorDebug* editor = w.createEditorTab(QStringLiteral("matlab"));
    w.tabWidget()->addTab(editor, QStringLiteral("walk.m"));
    auto* menu = w.findChild<QMenu*>(QStringLiteral("windowMenu"));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(w.menuBar()->actions().contains(menu->menuAction()));
    // Emitted by hand, the signal lets the menu fill its list without a popup opening on the
    // screen.
    Q_EMIT menu->aboutToShow();
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Figure 1"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Figure 2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("walk.m")));
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("Figure 1"))
            a->trigger();
    EXPECT_EQ(w.mdiArea()->activeSubWindow(), w.figureWindows()->window(1));
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("walk.m"))
            a->trigger();
    EXPECT_EQ(w.tabWidget()->currentWidget(), editor);
    // Figure 1 was active just before, so changing the tab is not enough: the subwindow around the
    // editor must become the active one too.
    EXPECT_TRUE(w.mdiArea()->activeSubWindow()->isAncestorOf(editor));
    console->submitLine(QStringLiteral("close all"));
}

// In a short area a figure shows its whole picture, scaled to fit; zoomed
// in with Ctrl+wheel, the picture pans by dragging; the placeholder
// "Interactive" button is not offered.
TEST_F(FigureLifetimeTest, AShortFigureFitsAndPansOnceZoomed)
{
    MainWindow& w = makeShown();
    w.mainConsole()->submitLine(QStringLiteral("plot(1:10)"));
    QMdiSubWindow* figure = w.figureWindows()->window(1);
    ASSERT_TRUE(figure);
    NVRMatplotlibWidget* view = w.figureWindows()->view(1);
    for (QPushButton* b : view->findChildren<QPushButton*>())
        EXPECT_FALSE(b->text().contains(QStringLiteral("Interactive"))) << b->text().toStdString();
    figure->resize(640, 200);
    QCoreApplication::processEvents();
    const QSize shown = view->imageLabel()->pixmap().size();
    // In a scroll area the content's parent is the viewport, and the viewport's parent is the area
    // itself, which owns the scroll bars read below.
    QWidget* viewport = view->imageLabel()->parentWidget();
    EXPECT_LE(shown.height(), viewport->height());
    shoot(figure, QStringLiteral("short_figure"));
    auto* area = qobject_cast<QAbstractScrollArea*>(viewport->parentWidget());
    ASSERT_TRUE(area);
    // An angle delta of 120 is one notch of a common wheel, so this is four notches with Ctrl
    // held.
    for (int step = 0; step < 4; ++step) {
        QWheelEvent in(QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &in);
    }
    QCoreApplication::processEvents();
    // Unless the picture is taller than the viewport there is nothing to scroll, and the drag
    // below would prove nothing.
    ASSERT_GT(view->imageLabel()->pixmap().height(), viewport->height());
    const int top = area->verticalScrollBar()->value();
    // The drag runs upward, from 4 pixels above the bottom edge to 4 below the top. The picture
    // follows the pointer, so the scroll bar's value must grow.
    const QPoint from(100, viewport->height() - 4);
    const QPoint to(100, 4);
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // A move event has no button of its own; the left one is given as held down, which makes it a
    // drag and not a hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    EXPECT_GT(area->verticalScrollBar()->value(), top);
    // One more notch after the drag checks that panning leaves the wheel zoom working.
    const double zoom = view->zoomFactor();
    QWheelEvent wheel(QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(view->zoomFactor(), zoom);
    w.mainConsole()->submitLine(QStringLiteral("close all"));
}
