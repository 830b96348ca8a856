#include "ui/MainWindow.h"

#include "app/NVR_TranslationManager.h"
#include "python/NVRPythonExecutor.h"
#include "ui/MainWindowOptional.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolBar>

QAction* MainWindow::addMenuAction(QMenu* menu, const QString& text, const QKeySequence& key,
                                   const QString& icon, void (MainWindow::*slot)())
{
    QAction* action = menu->addAction(text);
    if (!key.isEmpty())
        action->setShortcut(key);
    if (!icon.isEmpty())
        action->setIcon(resourceIcon(icon));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

QAction* MainWindow::addToolAction(QToolBar* bar, const QString& text, void (MainWindow::*slot)())
{
    QAction* action = bar->addAction(text);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void MainWindow::createMenus()
{
    m_menuBar = menuBar();
    createFileMenu();
    createEditMenu();
    createRunMenu();
    createViewMenu();
    createToolsMenu();
    m_helpMenu = m_menuBar->addMenu(tr("&Help"));
    addMenuAction(m_helpMenu, tr("&About"), {}, {}, &MainWindow::onAbout);
}

void MainWindow::createFileMenu()
{
    m_fileMenu = m_menuBar->addMenu(tr("&File"));
    addMenuAction(m_fileMenu, tr("&New"), QKeySequence::New, QStringLiteral(":/icons/new.svg"),
                  &MainWindow::onNewFile);
    addMenuAction(m_fileMenu, tr("&Open"), QKeySequence::Open, QStringLiteral(":/icons/open.svg"),
                  &MainWindow::onOpenFile);
    m_fileMenu->addSeparator();
    addMenuAction(m_fileMenu, tr("&Save"), QKeySequence::Save, QStringLiteral(":/icons/save.svg"),
                  &MainWindow::onSaveFile);
    addMenuAction(m_fileMenu, tr("Save &As"), QKeySequence::SaveAs,
                  QStringLiteral(":/icons/save_as.svg"), &MainWindow::onSaveAsFile);
    m_fileMenu->addSeparator();
    QMenu* import = m_fileMenu->addMenu(tr("&Import"));
    addMenuAction(import, tr("Matrix File (Text/Binary)..."), {}, {}, &MainWindow::onImportMatrix);
    m_fileMenu->addSeparator();
    addMenuAction(m_fileMenu, tr("Save &Workspace..."), {}, {}, &MainWindow::onSaveWorkspace);
    addMenuAction(m_fileMenu, tr("&Load Workspace..."), {}, {}, &MainWindow::onLoadWorkspace);
    addMenuAction(m_fileMenu, tr("Export Workspace as &MAT..."), {}, {},
                  &MainWindow::onExportWorkspaceAsMAT);
    m_fileMenu->addSeparator();
    QAction* exit = m_fileMenu->addAction(resourceIcon(QStringLiteral(":/icons/close.svg")), tr("E&xit"));
    exit->setShortcut(QKeySequence::Quit);
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::createEditMenu()
{
    m_editMenu = m_menuBar->addMenu(tr("&Edit"));
    addMenuAction(m_editMenu, tr("&Undo"), QKeySequence::Undo, QStringLiteral(":/icons/undo.svg"),
                  &MainWindow::onUndo);
    addMenuAction(m_editMenu, tr("&Redo"), QKeySequence::Redo, QStringLiteral(":/icons/redo.svg"),
                  &MainWindow::onRedo);
    m_editMenu->addSeparator();
    addMenuAction(m_editMenu, tr("Cu&t"), QKeySequence::Cut, QStringLiteral(":/icons/cut.svg"),
                  &MainWindow::onCut);
    addMenuAction(m_editMenu, tr("&Paste"), QKeySequence::Paste, QStringLiteral(":/icons/paste.svg"),
                  &MainWindow::onPaste);
    m_editMenu->addSeparator();
    addMenuAction(m_editMenu, tr("&Find"), QKeySequence::Find, QStringLiteral(":/icons/find.svg"),
                  &MainWindow::onFind);
    addMenuAction(m_editMenu, tr("&Replace"), QKeySequence::Replace,
                  QStringLiteral(":/icons/replace.svg"), &MainWindow::onReplace);
}

// The Run keys live on these menu entries only: the tool-bar twins carry no
// shortcut, so each key sequence is bound once and always fires.
void MainWindow::createRunMenu()
{
    m_runMenu = m_menuBar->addMenu(tr("&Run"));
    addMenuAction(m_runMenu, tr("Run &File"), QKeySequence(QStringLiteral("Ctrl+F5")), {},
                  &MainWindow::onRunFile);
    addMenuAction(m_runMenu, tr("Run &Selection"), QKeySequence(QStringLiteral("F9")), {},
                  &MainWindow::onRunSelection);
    m_runMenu->addSeparator();
    addMenuAction(m_runMenu, tr("S&top Execution"), QKeySequence(QStringLiteral("Ctrl+Shift+C")),
                  {}, &MainWindow::onStopExecution);
    m_runMenu->addSeparator();
    addMenuAction(m_runMenu, tr("&Clear Console"), {}, {}, &MainWindow::onClearConsole);
}

void MainWindow::createViewMenu()
{
    m_viewMenu = m_menuBar->addMenu(tr("&View"));
    auto checkable = [this](const QString& text, void (MainWindow::*slot)(), const char* name) {
        QAction* action = addMenuAction(m_viewMenu, text, {}, {}, slot);
        action->setCheckable(true);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    m_toggleWorkspaceAction =
        checkable(tr("&Workspace"), &MainWindow::onToggleWorkspace, "toggleWorkspaceAction");
    m_toggleGraphicsAction =
        checkable(tr("&Graphics"), &MainWindow::onToggleGraphicsViewer, "toggleGraphicsAction");
    m_toggleCommandConsoleAction = checkable(tr("&Command Console"), &MainWindow::onToggleMatlabConsole,
                                             "toggleCommandConsoleAction");
    m_togglePythonConsoleAction = checkable(tr("&Python Console"), &MainWindow::onTogglePythonConsole,
                                            "togglePythonConsoleAction");
    m_viewMenu->addSeparator();
    m_newCommandWindowAction =
        addMenuAction(m_viewMenu, tr("New &Command Window"), {}, {}, &MainWindow::onNewCommandWindow);
    m_newCommandWindowAction->setObjectName(QStringLiteral("newCommandWindowAction"));
    m_viewMenu->addSeparator();
    addMenuAction(m_viewMenu, tr("&Reset Layout"), {}, {}, &MainWindow::onResetLayout);
}

void MainWindow::createToolsMenu()
{
    m_toolsMenu = m_menuBar->addMenu(tr("&Tools"));
    addMenuAction(m_toolsMenu, tr("&Settings"), {}, {}, &MainWindow::onSettings);
    addMenuAction(m_toolsMenu, tr("&Plugin Manager"), {}, {}, &MainWindow::onPluginManager);
    addMenuAction(m_toolsMenu, tr("Package &Manager"), {}, {}, &MainWindow::onPackageManager);
    m_toolsMenu->addSeparator();
    m_languageMenu = m_toolsMenu->addMenu(resourceIcon(QStringLiteral(":/icons/language.svg")), tr("&Language"));
    NVR_TranslationManager::instance();
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    const QString stored = QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Application"))
                               .value(QStringLiteral("language"), QStringLiteral("en"))
                               .toString();
    const struct { const char* text; const char* code; QString tip; } languages[] = {
        {"English", "en", tr("English")},
        {"简体中文", "zh_CN", tr("Chinese (Simplified)")},
    };
    for (const auto& lang : languages) {
        QAction* action = m_languageMenu->addAction(QString::fromUtf8(lang.text));
        action->setCheckable(true);
        action->setData(QString::fromLatin1(lang.code));
        action->setToolTip(lang.tip);
        action->setChecked(stored == QLatin1String(lang.code));
        m_languageGroup->addAction(action);
    }
    connect(m_languageGroup, &QActionGroup::triggered, this,
            [this](QAction* action) { onChangeLanguage(action->data().toString()); });
}

void MainWindow::createToolBars()
{
    m_fileToolBar = addToolBar(tr("File"));
    m_fileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    addToolAction(m_fileToolBar, tr("New"), &MainWindow::onNewFile);
    addToolAction(m_fileToolBar, tr("Open"), &MainWindow::onOpenFile);
    addToolAction(m_fileToolBar, tr("Save"), &MainWindow::onSaveFile);
    m_fileToolBar->addSeparator();

    m_editToolBar = addToolBar(tr("Edit"));
    m_editToolBar->setObjectName(QStringLiteral("EditToolBar"));
    addToolAction(m_editToolBar, tr("Undo"), &MainWindow::onUndo);
    addToolAction(m_editToolBar, tr("Redo"), &MainWindow::onRedo);
    m_editToolBar->addSeparator();
    addToolAction(m_editToolBar, tr("Cut"), &MainWindow::onCut);
    addToolAction(m_editToolBar, tr("Paste"), &MainWindow::onPaste);

    m_runToolBar = addToolBar(tr("Run"));
    m_runToolBar->setObjectName(QStringLiteral("RunToolBar"));
    auto runAction = [this](const QString& text, const QString& tip, const QString& status,
                            void (MainWindow::*slot)(), const char* name) {
        QAction* action = addToolAction(m_runToolBar, text, slot);
        action->setToolTip(tip);
        action->setStatusTip(status);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    m_runFileAction = runAction(tr("▶ Run File"), tr("Run current file (Ctrl+F5)"),
                                tr("Execute the complete code in current editor"),
                                &MainWindow::onRunFile, "runFileAction");
    m_runSelectionAction = runAction(tr("▶📝 Run Selected"), tr("Run selected code (F9)"),
                                     tr("Execute the selected code snippet in editor"),
                                     &MainWindow::onRunSelection, "runSelectionAction");
    m_runToolBar->addSeparator();
    m_stopAction = runAction(tr("⏹ Stop"), tr("Stop execution (Ctrl+Shift+C)"),
                             tr("Terminate the currently executing Python code"),
                             &MainWindow::onStopExecution, "stopAction");
    m_restartAction = runAction(tr("🔄 Restart"), tr("Restart Python kernel"),
                                tr("Restart Python interpreter"), &MainWindow::onRestartKernel,
                                "restartAction");
    m_runToolBar->addSeparator();
    runAction(tr("🗑 Clear Console"), tr("Clear console output"),
              tr("Clear all output content in console"), &MainWindow::onClearConsole,
              "clearConsoleAction");

    QToolBar* quick = addToolBar(tr("Quick Actions"));
    quick->setObjectName(QStringLiteral("QuickToolBar"));
    quick->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* examples = addToolAction(quick, tr("💡 Examples"), &MainWindow::onExamples);
    examples->setToolTip(tr("Create Python file with example code"));

    addToolBarBreak();
    m_viewToolBar = addToolBar(tr("View"));
    m_viewToolBar->setObjectName(tr("ViewToolBar"));
    addToolAction(m_viewToolBar, tr("Workspace"), &MainWindow::onToggleWorkspace);
    addToolAction(m_viewToolBar, tr("Graphics"), &MainWindow::onToggleGraphicsViewer);
    addToolAction(m_viewToolBar, tr("Command Console"), &MainWindow::onToggleMatlabConsole);
    addToolAction(m_viewToolBar, tr("Python Console"), &MainWindow::onTogglePythonConsole);
}

void MainWindow::onExamples()
{
    NVRCodeEditorDebug* editor = createEditorTab(QStringLiteral("python"));
    editor->setPlainText(exampleText());
    addEditorPage(editor, QStringLiteral("示例.py"));
    updatePythonStatus();
    if (m_mainConsole)
        m_mainConsole->appendOutput(tr("Python sample code created, click the run button to execute!"));
}

void MainWindow::createStatusBar()
{
    m_statusBar = statusBar();
    m_statusLabel = new QLabel(tr("Ready"));
    m_statusBar->addWidget(m_statusLabel);
    m_progressBar = new QProgressBar;
    m_progressBar->hide();
    m_statusBar->addPermanentWidget(m_progressBar);
    m_positionLabel = new QLabel(tr("Line: 1, Col: 1"));
    m_statusBar->addPermanentWidget(m_positionLabel);
    m_encodingLabel = new QLabel(QStringLiteral("UTF-8"));
    m_statusBar->addPermanentWidget(m_encodingLabel);
    m_pythonStatusLabel = new QLabel(tr("Python: Ready"));
    m_statusBar->addPermanentWidget(m_pythonStatusLabel);
}

void MainWindow::updatePythonStatus()
{
    if (m_tearingDown)
        return;
    NVRCodeEditor* editor = currentEditor();
    const bool available = m_pythonExecutor && m_pythonExecutor->isPythonAvailable();
    const bool executing = m_isExecuting;
    const bool hasText = editor && !editor->toPlainText().trimmed().isEmpty();
    const bool hasSelection = editor && editor->textCursor().hasSelection();
    auto set = [](QAction* action, bool enabled, const QString& text, const QString& tip) {
        if (!action)
            return;
        action->setEnabled(enabled);
        action->setText(text);
        action->setToolTip(tip);
    };
    const QString unavailable = tr("Python interpreter unavailable");
    const QString busy = tr("Python is executing");
    if (!available) {
        set(m_runFileAction, false, tr("▶ Python Unavailable"), unavailable);
        set(m_runSelectionAction, false, tr("▶📝 Python Unavailable"), unavailable);
    } else if (executing) {
        set(m_runFileAction, false, tr("▶ Executing..."), busy);
        set(m_runSelectionAction, false, tr("▶📝 Executing..."), busy);
    } else {
        set(m_runFileAction, hasText, tr("▶ Run File"), tr("Run current file (Ctrl+F5)"));
        set(m_runSelectionAction, hasSelection, tr("▶📝 Run Selection"), tr("Run selected code (F9)"));
    }
    if (executing)
        set(m_stopAction, true, tr("⏹ Stop Execution"), tr("Stop current execution (Ctrl+Shift+C)"));
    else
        set(m_stopAction, false, tr("⏹ Stop"), tr("Stop execution (Ctrl+Shift+C)"));
    if (available)
        set(m_restartAction, true, tr("🔄 Restart"), tr("Restart Python kernel"));
    else
        set(m_restartAction, false, tr("🔄 Python Unavailable"), unavailable);
}

void MainWindow::updateStatusBar()
{
    if (m_tearingDown)
        return;
    if (m_statusLabel)
        m_statusLabel->setText(m_isExecuting ? tr("Executing...") : tr("Ready"));
    if (m_progressBar)
        m_progressBar->setVisible(m_isExecuting);
    updatePythonStatus();
}

// Edit actions apply to the editor tab in front, when there is one.
void MainWindow::withCurrentEditor(void (NVRCodeEditor::*edit)())
{
    if (NVRCodeEditor* e = currentEditor())
        (e->*edit)();
}

void MainWindow::onUndo() { withCurrentEditor(&NVRCodeEditor::undo); }
void MainWindow::onRedo() { withCurrentEditor(&NVRCodeEditor::redo); }
void MainWindow::onCut() { withCurrentEditor(&NVRCodeEditor::cut); }
void MainWindow::onPaste() { withCurrentEditor(&NVRCodeEditor::paste); }
void MainWindow::onSelectAll() { withCurrentEditor(&NVRCodeEditor::selectAll); }

void MainWindow::onFind() { showFindDialog(0); }
void MainWindow::onReplace() { showFindDialog(1); }

// The find dialog on the given tab (0 find, 1 replace) for the editor in front.
void MainWindow::showFindDialog(int tab)
{
    NVRCodeEditor* editor = currentEditor();
    if (!editor) {
        if (m_mainConsole)
            m_mainConsole->appendError(QStringLiteral("No active editor"));
        return;
    }
#ifdef NUVREL_HAS_FIND_DIALOG
    if (m_findDialog) {
        m_findDialog->setEditor(editor);
        m_findDialog->showWithEditor(tab);
    }
#else
    Q_UNUSED(tab);
    m_statusBar->showMessage(tr("Find and replace is not available in this build"), 3000);
#endif
}

void MainWindow::onStopExecution()
{
    if (m_pythonExecutor && m_pythonExecutor->isBusy())
        m_pythonExecutor->terminate();
}

void MainWindow::onRestartKernel()
{
    if (!m_pythonExecutor)
        return;
    m_pythonExecutor->terminate();
    if (m_mainConsole)
        m_mainConsole->appendOutput(QStringLiteral(">>> Python kernel restarted"));
}

void MainWindow::onClearConsole()
{
    if (m_mainConsole)
        m_mainConsole->clearOutput();
}

void MainWindow::onStartDebugging()
{
    if (m_mainConsole)
        m_mainConsole->appendError(QStringLiteral("Python调试功能已禁用"));
}

void MainWindow::onToggleWorkspace()
{
    if (!m_workspaceDock)
        return;
    m_workspaceDock->setVisible(m_workspaceDock->isHidden());
    updateViewActions();
}

void MainWindow::onToggleMatlabConsole()
{
    if (!m_commandWindowDock)
        return;
    const bool show = m_commandWindowDock->isHidden();
    m_commandWindowDock->setVisible(show);
    if (show)
        m_commandWindowDock->raise();
    updateViewActions();
}

void MainWindow::onTogglePythonConsole()
{
    if (!m_pythonConsoleDock)
        return;
    m_pythonConsoleDock->setVisible(m_pythonConsoleDock->isHidden());
    updateViewActions();
}

void MainWindow::onToggleConsole()
{
    if (!m_commandWindowDock || !m_pythonConsoleDock)
        return;
    const bool anyShown = !m_commandWindowDock->isHidden() || !m_pythonConsoleDock->isHidden();
    m_commandWindowDock->setVisible(!anyShown);
    m_pythonConsoleDock->setVisible(!anyShown);
    updateViewActions();
}

void MainWindow::onToggleGraphicsViewer()
{
    if (!m_graphicsSubWindow)
        return;
    if (m_graphicsSubWindow->isHidden()) {
        m_graphicsSubWindow->show();
        m_graphicsSubWindow->raise();
        m_mdiArea->setActiveSubWindow(m_graphicsSubWindow);
    } else {
        m_graphicsSubWindow->hide();
    }
    updateViewActions();
}

void MainWindow::onShowGraphicsWindow()
{
    if (!m_graphicsSubWindow)
        return;
    m_graphicsSubWindow->show();
    m_graphicsSubWindow->raise();
    m_mdiArea->setActiveSubWindow(m_graphicsSubWindow);
    updateViewActions();
}

void MainWindow::onShowMatplotlibWindow() {}

void MainWindow::onResetLayout()
{
    if (m_workspaceDock) {
        m_workspaceDock->show();
        addDockWidget(Qt::LeftDockWidgetArea, m_workspaceDock);
    }
    if (m_historyDock) {
        m_historyDock->show();
        m_historyDock->setWindowIcon(resourceIcon(QStringLiteral(":/icons/history.svg")));
        addDockWidget(Qt::BottomDockWidgetArea, m_historyDock);
    }
    if (m_commandWindowDock) {
        m_commandWindowDock->show();
        m_commandWindowDock->setWindowIcon(resourceIcon(QStringLiteral(":/icons/matlab.svg")));
        addDockWidget(Qt::BottomDockWidgetArea, m_commandWindowDock);
    }
    if (m_pythonConsoleDock) {
        m_pythonConsoleDock->show();
        m_pythonConsoleDock->setWindowIcon(resourceIcon(QStringLiteral(":/icons/python.svg")));
        addDockWidget(Qt::BottomDockWidgetArea, m_pythonConsoleDock);
    }
    if (m_historyDock && m_commandWindowDock)
        splitDockWidget(m_historyDock, m_commandWindowDock, Qt::Horizontal);
    if (m_pythonConsoleDock && m_commandWindowDock)
        tabifyDockWidget(m_commandWindowDock, m_pythonConsoleDock);
    if (m_graphicsSubWindow) {
        m_graphicsSubWindow->hide();
        m_graphicsSubWindow->resize(500, 400);
        m_graphicsSubWindow->move(150, 200);
    }
    m_mdiArea->cascadeSubWindows();
    if (m_mainConsole) {
        m_mainConsole->setFocus(Qt::OtherFocusReason);
        m_mainConsole->appendOutput(QStringLiteral("布局已重置 - MDI子窗口已重新排列"));
    }
    updateViewActions();
}

void MainWindow::onCascadeWindows()
{
    m_mdiArea->cascadeSubWindows();
}

void MainWindow::onTileWindows()
{
    m_mdiArea->tileSubWindows();
}

void MainWindow::onCloseAllSubWindows()
{
    m_mdiArea->closeAllSubWindows();
    updateViewActions();
}

void MainWindow::onTabCloseRequested(int index)
{
    closeEditorTab(index);
}

void MainWindow::onPluginManager()
{
    inform(QStringLiteral("插件管理"),
           QStringLiteral("插件管理器\n\n可用插件类型：\n• 代码语言支持插件\n• 图表绘制插件\n"
                          "• 数据处理插件\n• 导入导出插件\n\n该功能正在开发中..."));
}

void MainWindow::onPackageManager()
{
#ifdef NUVREL_HAS_PACKAGE_DIALOG
    NVRPackageManagerDialog dialog(this);
    dialog.exec();
#else
    inform(tr("Package Manager"), tr("The package manager is not available in this build."));
#endif
}

void MainWindow::onAbout()
{
    QMessageBox::about(
        this, tr("About Nuvrel"),
        tr("<h3>%1</h3><p>Version: 1.0.0 Beta</p><p>A scientific computing platform</p>"
           "<p style=\"margin-top: 10px;\"><b>Bug Report:</b><br>Email: "
           "<a href=\"mailto:bugs@nuvrel.org\">bugs@nuvrel.org</a></p>")
            .arg(productTitle()));
}

void MainWindow::onCloseFile() {}
void MainWindow::onGoToLine() {}
void MainWindow::onStopDebugging() {}
void MainWindow::onToggleBreakpoint() {}
void MainWindow::onStepOver() {}
void MainWindow::onStepInto() {}
void MainWindow::onStepOut() {}
void MainWindow::onContinueExecution() {}
void MainWindow::onToggleDebugPanel() {}
void MainWindow::onToggleProjectExplorer() {}
void MainWindow::onFullScreen() {}
void MainWindow::onHelp() {}
void MainWindow::onCheckUpdates() {}
void MainWindow::onChangeLanguage() {}
void MainWindow::onApplicationStateChanged() {}
void MainWindow::onExecutionStateChanged() {}
void MainWindow::onProjectOpened(QString) {}
void MainWindow::onProjectClosed() {}
void MainWindow::onProjectModified() {}

void MainWindow::warn(const QString& title, const QString& text)
{
    QMessageBox::warning(this, title, text);
}

void MainWindow::inform(const QString& title, const QString& text)
{
    QMessageBox::information(this, title, text);
}
