// Smaller habits of the main window as a user meets them: the status bar
// while a line runs, which kind of page File ▸ New opens, where the file
// dialogs start, the Import dialog's preview, one history row per typed line
// and Save Workspace with values the file cannot hold.
#include "MainWindowTestSupport.h"

#include "base/NVR_TranslationManager.h"
#include "core/WorkspaceStore.h"
#include "ui/ConsoleLineEdit.h"
#include "ui/MainWindow.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRPythonConsole.h"
#include "ui/PythonLineEdit.h"
#include "ui/dialogs/NVRImportMatrixDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

using mwtest::waitUntil;

namespace {

class WindowHabitsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mwtest::clearSettings();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(NVR_TranslationManager::instance()->setLanguageByCode(QStringLiteral("en")));
        previousFolder = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(previousFolder);
        NVR_TranslationManager::instance()->showSourceTexts();
        mwtest::clearSettings();
    }
    MainWindow& makeShown()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        waitUntil([this] { return window->isActiveWindow(); }, 5000);
        return *window;
    }
    QString write(const QString& name, const QByteArray& text) const
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return QFileInfo(f).absoluteFilePath();
    }
    // Pictures for looking at by eye, only when NUVREL_SCREENSHOT_DIR is set.
    static void screenshot(QWidget* widget, const QString& file)
    {
        const QString folder = qEnvironmentVariable("NUVREL_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QCoreApplication::processEvents();
        EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(file)));
    }
    NVRCommandHistoryWidget* history() const { return window->findChild<NVRCommandHistoryWidget*>(); }
    QStringList historyRows() const
    {
        QStringList rows;
        for (const CommandHistoryEntry& e : history()->entries())
            rows << e.command;
        return rows;
    }
    // The folder the next file dialog opened by `open` starts in; the dialog
    // is cancelled.
    static QString dialogFolder(const std::function<void()>& open)
    {
        QString folder = QStringLiteral("<no dialog>");
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                folder = QFileInfo(d->directory().absolutePath()).canonicalFilePath();
                d->reject();
            }
        });
        poll.start();
        open();
        return folder;
    }

    QTemporaryDir dir;
    QString previousFolder;
    std::unique_ptr<MainWindow> window;
};

QAction* actionNamed(QWidget* w, const QString& text)
{
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

// The status bar says "Executing..." while a line runs, also after a
// warning of the run has had its time, and "Ready" only when it ended; the
// tool bar agrees with it.
TEST_F(WindowHabitsTest, TheStatusBarTellsTheTruthWhileALineRuns)
{
    MainWindow& w = makeShown();
    w.mainConsole()->submitLine(QStringLiteral("k = 5;"));
    QStringList seen;
    QString runAction;
    QTimer sample;
    sample.setInterval(250);
    QObject::connect(&sample, &QTimer::timeout, [&] { seen << w.statusLabel()->text(); });
    sample.start();
    QTimer::singleShot(3600, &w, [&] {
        if (QAction* run = actionNamed(&w, QStringLiteral("▶ Executing...")))
            runAction = run->text();
        screenshot(&w, QStringLiteral("status-while-running.png"));
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    });
    // k is overwritten on every pass: the overwrite warning shows for its time.
    w.mainConsole()->submitLine(QStringLiteral("for i = 1:2000000000, k = i; end"));
    sample.stop();
    ASSERT_GE(seen.size(), 10);
    EXPECT_FALSE(seen.contains(QStringLiteral("Ready"))) << seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(seen.last(), QStringLiteral("Executing...")) << seen.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(runAction, QStringLiteral("▶ Executing..."));
    EXPECT_LT(w.workspaceStore()->getVariable(QStringLiteral("k")).data.toDouble(), 2e9);
    EXPECT_TRUE(waitUntil([&] { return w.statusLabel()->text() == QStringLiteral("Ready"); }, 10000))
        << w.statusLabel()->text().toStdString();
    EXPECT_EQ(actionNamed(&w, QStringLiteral("▶ Executing...")), nullptr);
}

// format long and short reach what the window prints on every route, toc
// says the time, and a statement that prints nothing leaves no blank line.
TEST_F(WindowHabitsTest, FormatLongPrintsFifteenDigitsAndSilentStatementsNoBlankLines)
{
    MainWindow& w = makeShown();
    const auto printed = [&](const QString& line) {
        const qsizetype from = w.mainConsole()->outputText().size();
        w.mainConsole()->submitLine(line);
        return w.mainConsole()->outputText().mid(from);
    };
    const QString sqrt2 = printed(QStringLiteral("format long; sqrt(2)"));
    EXPECT_TRUE(sqrt2.contains(QStringLiteral("\nans = 1.414213562373095\n"))) << sqrt2.toStdString();
    EXPECT_TRUE(printed(QStringLiteral("x = pi")).contains(QStringLiteral("\nx = 3.141592653589793\n")));
    EXPECT_TRUE(printed(QStringLiteral("pi")).contains(QStringLiteral("\nans = 3.141592653589793\n")));
    const QString shortPi = printed(QStringLiteral("format short, pi"));
    EXPECT_TRUE(shortPi.contains(QStringLiteral("\nans = 3.1416\n"))) << shortPi.toStdString();
    EXPECT_EQ(printed(QStringLiteral("a = 1; b = 2")), QStringLiteral("\n>> a = 1; b = 2\n\nb = 2\n"));
    EXPECT_EQ(printed(QStringLiteral("c = 3;")), QStringLiteral("\n>> c = 3;\n"));
    const QString timed = printed(QStringLiteral("tic; toc"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\n>> tic; toc\\n\\nElapsed time is [0-9.]+ seconds\\.\\n$"))
                    .match(timed)
                    .hasMatch())
        << timed.toStdString();
    screenshot(&w, QStringLiteral("format-long.png"));
}

// File ▸ New opens a command-language script unless the user works in Python.
TEST_F(WindowHabitsTest, NewOpensAScriptOfTheLanguageInUse)
{
    MainWindow& w = makeShown();
    const auto newPage = [&w] {
        QMetaObject::invokeMethod(&w, "onNewFile");
        return qobject_cast<NVRCodeEditorDebug*>(w.tabWidget()->currentWidget());
    };
    const auto title = [&w] { return w.tabWidget()->tabText(w.tabWidget()->currentIndex()); };

    w.setFocus(Qt::OtherFocusReason);
    NVRCodeEditorDebug* page = newPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->language(), QStringLiteral("matlab"));
    EXPECT_EQ(title(), QStringLiteral("Untitled.m"));

    auto* python = w.findChild<NVRPythonConsole*>();
    ASSERT_NE(python, nullptr);
    QMetaObject::invokeMethod(&w, "onTogglePythonConsole");
    ASSERT_TRUE(waitUntil([python] { return python->isVisible(); }, 5000));
    python->inputLine()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitUntil([python] { return QApplication::focusWidget() == python->inputLine(); }, 5000));
    page = newPage();
    EXPECT_EQ(page->language(), QStringLiteral("python"));
    EXPECT_EQ(title(), QStringLiteral("Untitled.py"));

    // A Python page in front with the focus on it gives another Python page;
    // the command window's focus gives a script whatever page is in front.
    page->setFocus(Qt::OtherFocusReason);
    page = newPage();
    EXPECT_EQ(page->language(), QStringLiteral("python"));
    w.mainConsole()->inputLine()->setFocus(Qt::OtherFocusReason);
    page = newPage();
    EXPECT_EQ(page->language(), QStringLiteral("matlab"));
    EXPECT_TRUE(page->toPlainText().isEmpty());
    screenshot(&w, QStringLiteral("new-script.png"));
}

// Every Open and Save dialog of the window starts in the working folder.
TEST_F(WindowHabitsTest, FileDialogsStartInTheWorkingFolder)
{
    MainWindow& w = makeShown();
    QDir(dir.path()).mkdir(QStringLiteral("work"));
    ASSERT_TRUE(QDir::setCurrent(dir.filePath(QStringLiteral("work"))));
    const QString work = QFileInfo(dir.filePath(QStringLiteral("work"))).canonicalFilePath();
    w.workspaceStore()->addScalarVariable(QStringLiteral("a"), 1);
    NVRCodeEditorDebug* page = w.createEditorTab(QStringLiteral("matlab"));
    page->setPlainText(QStringLiteral("x = 1;"));
    w.tabWidget()->addTab(page, QStringLiteral("Untitled.m"));
    w.tabWidget()->setCurrentWidget(page);
    for (const char* slot : {"onOpenFile", "onOpenMatlabScript", "onSaveAsFile", "onSaveWorkspace",
                             "onLoadWorkspace", "onExportWorkspaceAsMAT"})
        EXPECT_EQ(dialogFolder([&] { QMetaObject::invokeMethod(&w, slot); }), work) << slot;
    NVRImportMatrixDialog import(&w);
    EXPECT_EQ(dialogFolder([&] { import.browseButton()->click(); }), work);
}

// File ▸ Import shows an English preview without stray marks: a NumPy file
// by its shape, type and first values, never its bytes.
TEST_F(WindowHabitsTest, TheImportDialogPreviewsANumpyFileByItsShape)
{
    const QString npy = dir.filePath(QStringLiteral("grid.npy"));
    QProcess numpy;
    numpy.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import numpy as np, sys\nnp.save(sys.argv[1], np.arange(6.0).reshape(2, 3) / 8)"),
                 npy});
    ASSERT_TRUE(numpy.waitForFinished(60000) && numpy.exitCode() == 0);
    MainWindow& w = makeShown();
    QAction* import = actionNamed(&w, QStringLiteral("Matrix File (Text/Binary)..."));
    ASSERT_NE(import, nullptr);
    QString preview;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<NVRImportMatrixDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        dialog->filePathEdit()->setText(npy);
        dialog->previewButton()->click();
        preview = dialog->previewText()->toPlainText();
        screenshot(dialog, QStringLiteral("import-npy.png"));
        dialog->reject();
    });
    poll.start();
    import->trigger();
    EXPECT_TRUE(preview.contains(QStringLiteral("Shape: (2, 3)"))) << preview.toStdString();
    EXPECT_TRUE(preview.contains(QStringLiteral("First values: 0, 0.125, 0.25, 0.375, 0.5, 0.625")))
        << preview.toStdString();
    EXPECT_TRUE(preview.contains(QStringLiteral("Dimensions: 2 x 3\nNon-zeros: 5\n"))) << preview.toStdString();
    EXPECT_FALSE(preview.contains(QStringLiteral("{1"))) << preview.toStdString();
    EXPECT_FALSE(preview.contains(QStringLiteral("NUMPY"))) << preview.toStdString();
}

// One typed line is one history row, whatever it holds; a script run from
// its page is one row too, named after it, failed when a line of it failed.
TEST_F(WindowHabitsTest, TheHistoryKeepsOneRowPerTypedLine)
{
    write(QStringLiteral("steps.m"), "p = 1;\nq = p + 1;\nr = q * 2;\n");
    write(QStringLiteral("broken.m"), "u = 1;\nv = nosuchname;\nw = 3;\n");
    MainWindow& w = makeShown();
    w.mainConsole()->submitLine(QStringLiteral("a = 1, b = 2; c = a + b"));
    EXPECT_EQ(historyRows(), QStringList{QStringLiteral("a = 1, b = 2; c = a + b")});
    const auto runPage = [&](const QString& name, int rows) {
        NVRCodeEditorDebug* page = w.openFileInTab(dir.filePath(name));
        ASSERT_NE(page, nullptr);
        w.tabWidget()->setCurrentWidget(page);
        QMetaObject::invokeMethod(&w, "onRunFile");
        EXPECT_TRUE(waitUntil([&] { return history()->entries().size() == rows; }, 20000))
            << historyRows().join(QStringLiteral(" | ")).toStdString();
    };
    runPage(QStringLiteral("steps.m"), 2);
    EXPECT_EQ(w.workspaceStore()->getVariable(QStringLiteral("r")).data.toDouble(), 4.0)
        << w.mainConsole()->outputText().toStdString();
    runPage(QStringLiteral("broken.m"), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(historyRows(), (QStringList{QStringLiteral("a = 1, b = 2; c = a + b"), QStringLiteral("steps"),
                                          QStringLiteral("broken")}));
    ASSERT_EQ(history()->entries().size(), 3);
    EXPECT_EQ(history()->entries().at(0).status, CommandCompleted);
    EXPECT_EQ(history()->entries().at(1).status, CommandCompleted);
    EXPECT_EQ(history()->entries().at(2).status, CommandError);
    screenshot(&w, QStringLiteral("history-rows.png"));
}

// Save Workspace saves every value it can, handles as their text, and, once
// the user agreed, names the one value the file has no form for instead of
// writing nothing; it never says a plain "saved".
TEST_F(WindowHabitsTest, SaveWorkspaceSavesTheRestAndNamesWhatItSkipped)
{
    MainWindow& w = makeShown();
    w.mainConsole()->submitLine(QStringLiteral("f = @(x) x.^2; a = 3;"));
    w.workspaceStore()->setVariable(QStringLiteral("s"), MatrixType, QStringLiteral("<array from Python>"), QString());
    const QString path = dir.filePath(QStringLiteral("w.nqw"));
    mwtest::MessageBoxAnswerer ok(QMessageBox::Save);
    ASSERT_TRUE(w.saveWorkspaceToFile(path));
    EXPECT_EQ(ok.answered(), 1) << ok.lastText().toStdString();
    const QString output = w.mainConsole()->outputText();
    EXPECT_FALSE(output.contains(QStringLiteral("✅ Workspace saved"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Workspace saved without 1 of its 3 variables"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Not saved"))) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("s ("))) << output.toStdString();
    w.mainConsole()->submitLine(QStringLiteral("clear"));
    ASSERT_FALSE(w.workspaceStore()->hasVariable(QStringLiteral("a")));
    ASSERT_TRUE(w.loadWorkspaceFromFile(path, true));
    EXPECT_EQ(w.workspaceStore()->getVariable(QStringLiteral("a")).data.toDouble(), 3.0);
    ASSERT_TRUE(w.workspaceStore()->hasVariable(QStringLiteral("f")));
    w.mainConsole()->submitLine(QStringLiteral("y = f(4)"));
    EXPECT_EQ(w.workspaceStore()->getVariable(QStringLiteral("y")).data.toDouble(), 16.0);
    screenshot(&w, QStringLiteral("save-workspace-skipped.png"));
}
