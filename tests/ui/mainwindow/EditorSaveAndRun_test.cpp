// A new script saved with Ctrl+S under a bare name, as a user types it in
// the save dialog: the chosen filter's extension is added, the page keeps
// its highlighting and runs, Ctrl+Shift+S asks for another name, and the
// run's output tab comes forward.
#include "MainWindowTestSupport.h"

#include "base/NVR_TranslationManager.h"
#include "ui/MainWindow.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRPythonConsole.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSyntaxHighlighter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using mwtest::waitUntil;

namespace {

using mwtest::FileDialogAnswerer;

class EditorSaveAndRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mwtest::clearSettings();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
        previousFolder = QDir::currentPath();
        QDir::setCurrent(dir.path());
        window = std::make_unique<MainWindow>();
        window->resize(1100, 760);
        window->show();
        window->activateWindow();
        waitUntil([this] { return window->isActiveWindow(); }, 5000);
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(previousFolder);
        NVR_TranslationManager::instance()->showSourceTexts();
        mwtest::clearSettings();
    }
    QAction* action(const QString& text) const
    {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    QDockWidget* dockOf(QWidget* widget) const
    {
        for (QWidget* w = widget; w; w = w->parentWidget())
            if (auto* dock = qobject_cast<QDockWidget*>(w))
                return dock;
        return nullptr;
    }
    NVRCodeEditorDebug* page() const
    {
        return qobject_cast<NVRCodeEditorDebug*>(window->tabWidget()->currentWidget());
    }

    QTemporaryDir dir;
    QString previousFolder;
    std::unique_ptr<MainWindow> window;
};

TEST_F(EditorSaveAndRun, ABareNameGetsTheFiltersExtensionAndTheScriptRuns)
{
    ASSERT_NE(action(QStringLiteral("&New")), nullptr);
    action(QStringLiteral("&New"))->trigger();
    NVRCodeEditorDebug* editor = page();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->language(), QStringLiteral("matlab"));
    editor->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitUntil([editor] { return editor->hasFocus(); }, 5000));
    QTest::keyClicks(editor, QStringLiteral("fprintf('walk %d', 1); fprintf(' done\\n')"));

    {
        FileDialogAnswerer answer([](QFileDialog*) { return QStringLiteral("walk1"); });
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(answer.opened(), 1);
    }
    const QString saved = QDir(dir.path()).filePath(QStringLiteral("walk1.m"));
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("walk1"))));
    EXPECT_EQ(editor->language(), QStringLiteral("matlab"));
    EXPECT_NE(editor->highlighter(), nullptr);
    EXPECT_EQ(window->tabWidget()->tabText(window->tabWidget()->currentIndex()), QStringLiteral("walk1.m"));

    // Ctrl+Shift+S asks again, whatever file the page has. The window's
    // keys reach it once it is active again after the dialog.
    window->activateWindow();
    ASSERT_TRUE(waitUntil([this] { return window->isActiveWindow(); }, 5000));
    FileDialogAnswerer cancel([](QFileDialog*) { return QString(); });
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cancel.opened(), 1);
    EXPECT_EQ(cancel.title(), QStringLiteral("Save As"));

    // The Python console's tab is in front; the run brings the command
    // window's forward.
    NVRConsoleWidget* console = window->mainConsole();
    QDockWidget* python = dockOf(window->findChild<NVRPythonConsole*>());
    ASSERT_NE(python, nullptr);
    python->show();
    python->raise();
    // A page behind another tab of its group shows nothing.
    const auto inFront = [console] { return !console->visibleRegion().isEmpty(); };
    ASSERT_TRUE(waitUntil([&] { return !inFront(); }, 5000)) << "the tabs are not shared";
    ASSERT_NE(action(QStringLiteral("Run &File")), nullptr);
    action(QStringLiteral("Run &File"))->trigger();
    EXPECT_TRUE(waitUntil(inFront, 5000));
    const QString out = console->outputText();
    EXPECT_TRUE(out.contains(QStringLiteral("\nwalk 1 done\n")) || out.endsWith(QStringLiteral("\nwalk 1 done")))
        << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("Unsupported language mode"))) << out.toStdString();
}

// A name that has an extension keeps it; one saved under All Files without
// one keeps the page's language.
TEST_F(EditorSaveAndRun, AGivenExtensionStaysAndAnUnnamedFileKeepsTheLanguage)
{
    action(QStringLiteral("&New"))->trigger();
    NVRCodeEditorDebug* editor = page();
    ASSERT_NE(editor, nullptr);
    editor->setPlainText(QStringLiteral("x = 1"));
    {
        FileDialogAnswerer answer([](QFileDialog*) { return QStringLiteral("notes.txt"); });
        QMetaObject::invokeMethod(window.get(), "onSaveAsFile");
        ASSERT_EQ(answer.opened(), 1);
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("notes.txt"))));
    EXPECT_EQ(editor->language(), QStringLiteral("text"));
    editor->setLanguage(QStringLiteral("matlab"));
    FileDialogAnswerer answer([](QFileDialog* d) {
        d->selectNameFilter(QStringLiteral("All Files (*.*)"));
        return QStringLiteral("plain");
    });
    QMetaObject::invokeMethod(window.get(), "onSaveAsFile");
    ASSERT_EQ(answer.opened(), 1);
    EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("plain"))));
    EXPECT_EQ(editor->language(), QStringLiteral("matlab"));
}

} // namespace
