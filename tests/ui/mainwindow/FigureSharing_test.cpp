// Figures of both languages in the real window, as a user meets them: a
// plot from the Python console and one from the command window take the
// next free number of one numbering, and the Window menu lists both; a new
// figure opens below the editor's tabs, so a click on a tab reaches the tab;
// Window ▸ Tile leaves the editor a usable half of the area; a short figure
// shows its whole picture scaled down; the figure's Save adds the chosen
// filter's extension to a name typed without one.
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
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using mwtest::waitUntil;

namespace {

void shoot(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    QCoreApplication::processEvents();
    widget->grab().save(QStringLiteral("/tmp/shots/%1.png").arg(name));
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class FigureSharingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mwtest::clearSettings();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        if (window)
            window->mainConsole()->submitLine(QStringLiteral("close all"));
        window.reset();
        mwtest::clearSettings();
    }
    MainWindow& makeShown(QSize size = QSize(1400, 900))
    {
        window = std::make_unique<MainWindow>();
        window->resize(size);
        window->show();
        QCoreApplication::processEvents();
        window->mainConsole()->submitLine(QStringLiteral("close all"));
        flushDeletes();
        return *window;
    }
    QMenu* windowMenu() const { return window->findChild<QMenu*>(QStringLiteral("windowMenu")); }
    // The Window menu's entries as the user sees them when it opens.
    QStringList windowMenuTexts() const
    {
        QMenu* menu = windowMenu();
        Q_EMIT menu->aboutToShow();
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                texts << a->text();
        return texts;
    }
    QAction* windowMenuAction(const QString& text) const
    {
        Q_EMIT windowMenu()->aboutToShow();
        for (QAction* a : windowMenu()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    QMdiSubWindow* editorWindow() const
    {
        for (QMdiSubWindow* w : window->mdiArea()->subWindowList())
            if (w->widget() && (w->widget() == window->tabWidget() || w->widget()->isAncestorOf(window->tabWidget())))
                return w;
        return nullptr;
    }
    QStringList figureTitles() const
    {
        QStringList titles;
        for (QMdiSubWindow* w : window->figureWindows()->windows())
            titles << w->windowTitle();
        return titles;
    }
    // A plot typed into the Python console, shown when its window opens.
    void plotInPythonConsole()
    {
        if (!window->pythonConsole()->isVisible())
            window->findChild<QAction*>(QStringLiteral("togglePythonConsoleAction"))->trigger();
        NVRPythonConsole* console = window->pythonConsole();
        PythonLineEdit* input = console->inputLine();
        input->setFocus(Qt::OtherFocusReason);
        const qsizetype before = window->figureWindows()->windows().size();
        input->setText(QStringLiteral("import matplotlib.pyplot as plt; plt.plot([1, 3, 2]); plt.show()"));
        QTest::keyClick(input, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return window->figureWindows()->windows().size() == before + 1; }, 60000))
            << console->outputText().toStdString();
        ASSERT_TRUE(waitUntil([&] { return !console->isBusy(); }, 30000));
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(FigureSharingTest, BothLanguagesShareOneNumberingAndTheWindowMenuListsEveryFigure)
{
    MainWindow& w = makeShown();
    plotInPythonConsole();
    EXPECT_EQ(figureTitles(), QStringList{QStringLiteral("Figure 1")});

    w.mainConsole()->submitLine(QStringLiteral("figure; plot(1:3)"));
    ASSERT_EQ(w.figureWindows()->windows().size(), 2) << w.mainConsole()->outputText().toStdString();
    EXPECT_EQ(figureTitles(), (QStringList{QStringLiteral("Figure 1"), QStringLiteral("Figure 2")}));
    const QStringList menu = windowMenuTexts();
    EXPECT_TRUE(menu.contains(QStringLiteral("Figure 1"))) << menu.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(menu.contains(QStringLiteral("Figure 2"))) << menu.join(QLatin1Char('|')).toStdString();

    // A plot without `figure` draws on the current figure, not a new one.
    w.mainConsole()->submitLine(QStringLiteral("plot(3:-1:1)"));
    EXPECT_EQ(w.figureWindows()->windows().size(), 2);

    // The next Python figure takes the next free number.
    plotInPythonConsole();
    EXPECT_EQ(figureTitles(),
              (QStringList{QStringLiteral("Figure 1"), QStringLiteral("Figure 2"), QStringLiteral("Figure 3")}));
    shoot(&w, QStringLiteral("figures_of_both_languages"));

    // Figure 1 (Python's) closed with its ×: its number is free again, for
    // the next figure of either language.
    QMdiSubWindow* first = nullptr;
    for (QMdiSubWindow* s : w.figureWindows()->windows())
        if (s->windowTitle() == QStringLiteral("Figure 1"))
            first = s;
    ASSERT_TRUE(first);
    first->close();
    flushDeletes();
    w.mainConsole()->submitLine(QStringLiteral("figure; bar(1:3)"));
    EXPECT_EQ(figureTitles(),
              (QStringList{QStringLiteral("Figure 1"), QStringLiteral("Figure 2"), QStringLiteral("Figure 3")}))
        << w.mainConsole()->outputText().toStdString();
    EXPECT_EQ(w.figureWindows()->numbers(), (QList<int>{1, 2}));
}

TEST_F(FigureSharingTest, ANewFigureLeavesTheEditorTabsClickable)
{
    MainWindow& w = makeShown();
    for (const char* name : {"first.m", "second.m"})
        w.tabWidget()->addTab(w.createEditorTab(QStringLiteral("matlab")), QString::fromLatin1(name));
    QTabBar* tabs = w.tabWidget()->tabBar();
    ASSERT_GE(w.tabWidget()->count(), 2);
    ASSERT_TRUE(editorWindow() && editorWindow()->isMaximized());
    w.mainConsole()->submitLine(QStringLiteral("plot(1:10)"));
    w.mainConsole()->submitLine(QStringLiteral("figure; plot(10:-1:1)"));
    ASSERT_EQ(w.figureWindows()->numbers(), (QList<int>{1, 2}));
    QWidget* viewport = w.mdiArea()->viewport();
    const int tabsBottom = tabs->mapTo(viewport, QPoint(0, tabs->height())).y();
    for (QMdiSubWindow* figure : w.figureWindows()->windows())
        EXPECT_GE(figure->geometry().top(), tabsBottom) << figure->windowTitle().toStdString();
    // What lies under each tab is the tab bar, not a figure.
    for (int i = 0; i < tabs->count(); ++i) {
        const QPoint centre = tabs->mapTo(viewport, tabs->tabRect(i).center());
        QWidget* under = viewport->childAt(centre);
        EXPECT_TRUE(under == tabs || tabs->isAncestorOf(under)) << "tab " << i;
    }
    // A click on the first tab selects it.
    w.tabWidget()->setCurrentIndex(w.tabWidget()->count() - 1);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(w.tabWidget()->currentIndex(), 0);
    shoot(&w, QStringLiteral("figures_below_the_tabs"));
}

TEST_F(FigureSharingTest, TileLeavesTheEditorUsable)
{
    MainWindow& w = makeShown();
    w.mainConsole()->submitLine(QStringLiteral("plot(1:10)"));
    w.mainConsole()->submitLine(QStringLiteral("figure; plot(10:-1:1)"));
    ASSERT_EQ(w.figureWindows()->numbers(), (QList<int>{1, 2}));
    QAction* tile = windowMenuAction(QStringLiteral("&Tile"));
    ASSERT_TRUE(tile);
    tile->trigger();
    QCoreApplication::processEvents();
    QMdiSubWindow* editor = editorWindow();
    ASSERT_TRUE(editor);
    const QRect area = w.mdiArea()->viewport()->rect();
    EXPECT_FALSE(editor->isMaximized());
    EXPECT_GE(editor->width(), area.width() / 2 - 1);
    EXPECT_EQ(editor->height(), area.height());
    for (QMdiSubWindow* figure : w.figureWindows()->windows()) {
        EXPECT_FALSE(figure->geometry().intersects(editor->geometry())) << figure->windowTitle().toStdString();
        EXPECT_TRUE(area.contains(figure->geometry())) << figure->windowTitle().toStdString();
    }
    // The editor takes typing where it stands.
    QWidget* page = w.tabWidget()->currentWidget();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_GE(page->height(), area.height() / 2);
    shoot(&w, QStringLiteral("tiled_editor_and_figures"));

    // Alone, the editor fills the area again.
    w.mainConsole()->submitLine(QStringLiteral("close all"));
    flushDeletes();
    windowMenuAction(QStringLiteral("&Tile"))->trigger();
    EXPECT_TRUE(editor->isMaximized());
}

TEST_F(FigureSharingTest, AShortDocumentAreaShowsTheWholePictureScaled)
{
    MainWindow& w = makeShown(QSize(1100, 640));
    w.mainConsole()->submitLine(QStringLiteral("plot(1:10)"));
    QMdiSubWindow* figure = w.figureWindows()->window(1);
    ASSERT_TRUE(figure);
    NVRMatplotlibWidget* view = w.figureWindows()->view(1);
    figure->resize(640, 260);
    QCoreApplication::processEvents();
    auto* scroll = qobject_cast<QAbstractScrollArea*>(view->imageLabel()->parentWidget()->parentWidget());
    ASSERT_TRUE(scroll);
    const QSize shown = view->imageLabel()->pixmap().size();
    EXPECT_LE(shown.height(), scroll->viewport()->height());
    EXPECT_LE(shown.width(), scroll->viewport()->width());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    // The same shape as the picture: scaled, not cut.
    const double ratio = double(view->picture().width()) / view->picture().height();
    EXPECT_NEAR(double(shown.width()) / shown.height(), ratio, 0.05);
    shoot(figure, QStringLiteral("short_figure_scaled"));
}

TEST_F(FigureSharingTest, SaveWithoutAnExtensionAddsTheChosenFiltersOne)
{
    MainWindow& w = makeShown();
    w.mainConsole()->submitLine(QStringLiteral("plot(1:10)"));
    NVRMatplotlibWidget* view = w.figureWindows()->view(1);
    ASSERT_TRUE(view);
    QPushButton* save = nullptr;
    for (QPushButton* b : view->findChildren<QPushButton*>())
        if (b->text().contains(QStringLiteral("Save")))
            save = b;
    ASSERT_TRUE(save);
    const QString typed = dir.filePath(QStringLiteral("fig1"));
    mwtest::FileDialogAnswerer answer([&](QFileDialog*) { return typed; });
    mwtest::MessageBoxAnswerer boxes(QMessageBox::Ok);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(answer.opened(), 1);
    EXPECT_FALSE(answer.title().contains(QStringLiteral("matplotlib"), Qt::CaseInsensitive))
        << answer.title().toStdString();
    EXPECT_EQ(boxes.answered(), 0) << boxes.lastText().toStdString();
    const QString written = typed + QStringLiteral(".png");
    ASSERT_TRUE(QFileInfo::exists(written));
    EXPECT_EQ(QImageReader(written).format(), QByteArray("png"));
    EXPECT_FALSE(QFileInfo::exists(typed));
}

// The figure interpreters warm up while the window stands (the first plot
// then costs what a later one does; bench/first_plot_bench times it): that
// leaves no name in the user's Python namespace and no figure of its own.
TEST_F(FigureSharingTest, WarmingUpTheFigureInterpretersLeavesNoTrace)
{
    MainWindow& w = makeShown();
    QTest::qWait(2500);
    if (!w.pythonConsole()->isVisible())
        w.findChild<QAction*>(QStringLiteral("togglePythonConsoleAction"))->trigger();
    NVRPythonConsole* console = w.pythonConsole();
    PythonLineEdit* input = console->inputLine();
    input->setFocus(Qt::OtherFocusReason);
    input->setText(QStringLiteral("print('left' + ':', [n for n in ('matplotlib', 'Figure', 'FigureCanvasAgg', 'io') if n in dir()])"));
    QTest::keyClick(input, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return console->outputText().contains(QStringLiteral("left: [")); }, 60000))
        << console->outputText().toStdString();
    EXPECT_TRUE(console->outputText().contains(QStringLiteral("left: []"))) << console->outputText().toStdString();
    EXPECT_TRUE(w.figureWindows()->windows().isEmpty());
    w.mainConsole()->submitLine(QStringLiteral("plot(1:3)"));
    EXPECT_EQ(figureTitles(), QStringList{QStringLiteral("Figure 1")});
}
