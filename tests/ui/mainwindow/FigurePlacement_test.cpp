// Figure windows among the other windows of the document area: drawing
// again (hold on) leaves the maximized editor alone, files opened later come
// to the front, figures open at a usable size, Graphics brings up the
// current figure, and their titles follow the language.
#include "MainWindowTestSupport.h"

#include "base/NVR_TranslationManager.h"
#include "ui/FigureWindows.h"
#include "ui/MainWindow.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRMatplotlibWidget.h"
#include "ui/NVRWorkspaceViewer.h"
#include "python/NVRPythonExecutor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

// Every test here builds a real MainWindow with makeShown(), hands FigureWindows the one white PNG
// that SetUp() wrote, and reads geometry, titles and the active subwindow back from the QMdiArea.
// The fixture's dir, image and window are shared by all steps of a test, and editorWindow() reads
// window, so makeShown() has to come first. Layout and activation settle through the event loop,
// which is why processEvents() mostly stands between an action and its checks.
class FigurePlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mwtest::clearSettings();
        image = dir.filePath(QStringLiteral("plot.png"));
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // A fatal failure in SetUp() skips the test body, so no test runs without its picture;
        // TearDown() still runs, and resetting the empty window pointer is harmless.
        ASSERT_TRUE(picture.save(image));
    }
    void TearDown() override
    {
        // The window goes first, so that anything it stores while closing is wiped by the
        // clearSettings() below.
        window.reset();
        // The translation manager is a singleton that outlives the window: without this, a test
        // that ends in zh_CN would hand Chinese titles to the next one.
        NVR_TranslationManager::instance()->showSourceTexts();
        mwtest::clearSettings();
    }
    // The fixed size gives the geometry checks a known area, and processEvents() delivers the show
    // and resize events before anyone measures. The reference holds until TearDown() or another
    // call replaces the window.
    MainWindow& makeShown()
    {
        window = std::make_unique<MainWindow>();
        window->resize(1400, 900);
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }
    // Two passes are needed because isAncestorOf() is false for a widget and itself: the first
    // finds a container around the tab widget, the second the tab widget placed directly in a
    // subwindow. Null if neither is there.
    QMdiSubWindow* editorWindow() const
    {
        for (QMdiSubWindow* w : window->mdiArea()->subWindowList())
            if (w->widget() && w->widget()->isAncestorOf(window->tabWidget()))
                return w;
        for (QMdiSubWindow* w : window->mdiArea()->subWindowList())
            if (w->widget() == window->tabWidget())
                return w;
        return nullptr;
    }
    // The QFile closes as it leaves scope, so the text is on disk by the time the caller opens the
    // returned path.
    QString write(const QString& name, const QByteArray& text)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    }

    QTemporaryDir dir;
    QString image;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(FigurePlacementTest, DrawingAgainLeavesTheMaximizedEditorAlone)
{
    MainWindow& w = makeShown();
    QMdiSubWindow* editor = editorWindow();
    ASSERT_NE(editor, nullptr);
    // A precondition: by default QMdiArea passes the maximized state on to the next activated
    // subwindow, so only a maximized editor puts the checks below to the test.
    ASSERT_TRUE(editor->isMaximized());
    FigureWindows* figures = w.figureWindows();
    figures->show(1, image);
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor->isMaximized());
    QMdiSubWindow* figure = figures->window(1);
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->isMaximized());
    // Large enough to read, inside the area, so its lower part shows, and
    // below the editor's tabs.
    const QRect area = w.mdiArea()->viewport()->rect();
    QTabBar* tabs = w.tabWidget()->tabBar();
    // The tab bar sits deeper in the widget tree, so its lower edge is mapped to the viewport, the
    // coordinates figure->y() uses.
    const int tabsBottom = tabs->mapTo(w.mdiArea()->viewport(), QPoint(0, tabs->height())).y();
    EXPECT_GE(figure->width(), 640);
    EXPECT_GE(figure->y(), tabsBottom);
    // The floor is 520, or all the room under the tabs if that is less: an area 700 high with tabs
    // ending at 60 asks for 520, one 400 high for 340.
    EXPECT_GE(figure->height(), qMin(520, area.height() - tabsBottom));
    EXPECT_TRUE(area.contains(figure->geometry())) << figure->geometry().height() << " in " << area.height();
    const QSize size = figure->size();
    const QPoint place = figure->pos();
    for (int i = 0; i < 3; ++i)           // hold on; plot; title; ... each draws again
        figures->show(1, image);
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor->isMaximized());
    EXPECT_FALSE(figure->isMaximized());
    EXPECT_EQ(figure->size(), size);
    EXPECT_EQ(figure->pos(), place);
    EXPECT_EQ(w.mdiArea()->activeSubWindow(), figure);
}

TEST_F(FigurePlacementTest, AFileOpenedLaterComesToTheFront)
{
    MainWindow& w = makeShown();
    w.figureWindows()->show(1, image);
    QCoreApplication::processEvents();
    // Unless the figure is in front first, an active editor at the end would prove nothing.
    ASSERT_EQ(w.mdiArea()->activeSubWindow(), w.figureWindows()->window(1));
    w.openFileInTab(write(QStringLiteral("later.m"), "x = 1;\n"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.mdiArea()->activeSubWindow(), editorWindow());
    EXPECT_TRUE(editorWindow()->isMaximized());
}

TEST_F(FigurePlacementTest, GraphicsBringsUpTheCurrentFigure)
{
    MainWindow& w = makeShown();
    auto* graphics = w.findChild<QAction*>(QStringLiteral("toggleGraphicsAction"));
    ASSERT_NE(graphics, nullptr);
    graphics->trigger();   // no figure yet: nothing opens
    for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
        EXPECT_TRUE(sub == editorWindow() || !sub->isVisible()) << sub->windowTitle().toStdString();
    w.figureWindows()->show(1, image);
    w.figureWindows()->show(2, image);
    // Opening the file puts the editor in front again, so the trigger has something to do; figure
    // 2 was shown last and is therefore the current one.
    w.openFileInTab(write(QStringLiteral("s.m"), "y = 2;\n"));
    QCoreApplication::processEvents();
    graphics->trigger();
    EXPECT_EQ(w.mdiArea()->activeSubWindow(), w.figureWindows()->window(2));
}

TEST_F(FigurePlacementTest, ALanguageSwitchReachesFiguresTheirToolBarAndTheWorkspace)
{
    MainWindow& w = makeShown();
    w.figureWindows()->show(1, image);
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    // Calling the slot by name works whatever its access, and within one thread it runs directly,
    // so the switch is done on return.
    QMetaObject::invokeMethod(&w, "onChangeLanguage", Q_ARG(QString, QStringLiteral("zh_CN")));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.figureWindows()->window(1)->windowTitle(), QStringLiteral("图 1"));
    bool sourceTextLeft = false;
    for (QPushButton* b : w.figureWindows()->view(1)->findChildren<QPushButton*>())
        sourceTextLeft = sourceTextLeft || b->text() == QStringLiteral("💾 Save");
    EXPECT_FALSE(sourceTextLeft);
    bool clearInEnglish = false;
    for (QPushButton* b : w.workspaceViewer()->findChildren<QPushButton*>())
        clearInEnglish = clearInEnglish || b->text() == QStringLiteral("Clear");
    EXPECT_FALSE(clearInEnglish);
    QMetaObject::invokeMethod(&w, "onChangeLanguage", Q_ARG(QString, QStringLiteral("en")));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.figureWindows()->window(1)->windowTitle(), QStringLiteral("Figure 1"));
}

// A figure the Python console draws opens as "Figure N" like the command
// window's figures, numbered past the ones open, and in Chinese as the
// catalogue words it.
TEST_F(FigurePlacementTest, PythonConsoleFiguresAreTitledFigureN)
{
    MainWindow& w = makeShown();
    ASSERT_TRUE(w.pythonExecutor());
    w.figureWindows()->show(1, image);
    // Recognizes figures by their widget type, leaving out figure 1, which the test opened itself.
    const auto consoleFigureTitles = [&w] {
        QStringList titles;
        for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
            if (qobject_cast<NVRMatplotlibWidget*>(sub->widget()) && sub != w.figureWindows()->window(1))
                titles << sub->windowTitle();
        return titles;
    };
    // Emitting the signal by hand replaces a Python run; the count on the next line relies on the
    // handler finishing within the emit.
    Q_EMIT w.pythonExecutor()->plotImageGenerated(image);
    ASSERT_EQ(consoleFigureTitles().size(), 1);
    const QRegularExpressionMatch english =
        QRegularExpression(QStringLiteral("^Figure (\\d+)$")).match(consoleFigureTitles().first());
    ASSERT_TRUE(english.hasMatch()) << consoleFigureTitles().first().toStdString();
    const int number = english.captured(1).toInt();
    EXPECT_GT(number, 1);
    ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("zh_CN")));
    Q_EMIT w.pythonExecutor()->plotImageGenerated(image);
    // The number is read from the first title, not fixed: after "Figure 2" the new one must be "图
    // 3". The first figure is still listed, hence contains().
    EXPECT_TRUE(consoleFigureTitles().contains(QStringLiteral("图 %1").arg(number + 1)))
        << consoleFigureTitles().join(QLatin1Char(' ')).toStdString();
}
