#include "ui/MainWindowActions.h"

#include "base/NVR_TranslationManager.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowOptional.h"
#include "ui/MainWindowTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

// The actions are children of the window, so their triggers reach the
// window's slots exactly as long as the window lives.
MainWindowActions::MainWindowActions(MainWindow* window) : QObject(window), m_window(window) {}

QAction* MainWindowActions::addMenuAction(QMenu* menu, const QString& text, const QKeySequence& key,
                                   const QString& icon, Slot slot)
{
    QAction* action = menu->addAction(text);
    if (!key.isEmpty())
        action->setShortcut(key);
    if (!icon.isEmpty())
        action->setIcon(MainWindowTexts::resourceIcon(icon));
    connect(action, &QAction::triggered, m_window, slot);
    return action;
}

QAction* MainWindowActions::addToolAction(QToolBar* bar, const QString& text, Slot slot)
{
    QAction* action = bar->addAction(text);
    connect(action, &QAction::triggered, m_window, slot);
    return action;
}

void MainWindowActions::createMenus()
{
    m_menuBar = m_window->menuBar();
    createFileMenu();
    createEditMenu();
    createRunMenu();
    createViewMenu();
    createToolsMenu();
    m_helpMenu = m_menuBar->addMenu(tr("&Help"));
    addMenuAction(m_helpMenu, tr("&About"), {}, {}, &MainWindow::onAbout);
}

void MainWindowActions::createFileMenu()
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
    QAction* exit = m_fileMenu->addAction(MainWindowTexts::resourceIcon(QStringLiteral(":/icons/close.svg")), tr("E&xit"));
    exit->setShortcut(QKeySequence::Quit);
    connect(exit, &QAction::triggered, m_window, &QWidget::close);
}

void MainWindowActions::createEditMenu()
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
void MainWindowActions::createRunMenu()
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

void MainWindowActions::createViewMenu()
{
    m_viewMenu = m_menuBar->addMenu(tr("&View"));
    auto checkable = [this](const QString& text, Slot slot, const char* name) {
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

void MainWindowActions::createToolsMenu()
{
    m_toolsMenu = m_menuBar->addMenu(tr("&Tools"));
    addMenuAction(m_toolsMenu, tr("&Settings"), {}, {}, &MainWindow::onSettings);
    addMenuAction(m_toolsMenu, tr("&Plugin Manager"), {}, {}, &MainWindow::onPluginManager);
    addMenuAction(m_toolsMenu, tr("Package &Manager"), {}, {}, &MainWindow::onPackageManager);
    m_toolsMenu->addSeparator();
    createLanguageMenu();
}

void MainWindowActions::createLanguageMenu()
{
    m_languageMenu = m_toolsMenu->addMenu(MainWindowTexts::resourceIcon(QStringLiteral(":/icons/language.svg")), tr("&Language"));
    NVR_TranslationManager::instance();
    m_languageGroup = new QActionGroup(m_window);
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
    MainWindow* window = m_window;
    connect(m_languageGroup, &QActionGroup::triggered, window,
            [window](QAction* action) { window->onChangeLanguage(action->data().toString()); });
}

void MainWindowActions::createToolBars()
{
    m_fileToolBar = m_window->addToolBar(tr("File"));
    m_fileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    addToolAction(m_fileToolBar, tr("New"), &MainWindow::onNewFile);
    addToolAction(m_fileToolBar, tr("Open"), &MainWindow::onOpenFile);
    addToolAction(m_fileToolBar, tr("Save"), &MainWindow::onSaveFile);
    m_fileToolBar->addSeparator();

    m_editToolBar = m_window->addToolBar(tr("Edit"));
    m_editToolBar->setObjectName(QStringLiteral("EditToolBar"));
    addToolAction(m_editToolBar, tr("Undo"), &MainWindow::onUndo);
    addToolAction(m_editToolBar, tr("Redo"), &MainWindow::onRedo);
    m_editToolBar->addSeparator();
    addToolAction(m_editToolBar, tr("Cut"), &MainWindow::onCut);
    addToolAction(m_editToolBar, tr("Paste"), &MainWindow::onPaste);

    createRunToolBar();

    QToolBar* quick = m_window->addToolBar(tr("Quick Actions"));
    quick->setObjectName(QStringLiteral("QuickToolBar"));
    quick->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* examples = addToolAction(quick, tr("💡 Examples"), &MainWindow::onExamples);
    examples->setToolTip(tr("Create Python file with example code"));

    m_window->addToolBarBreak();
    m_viewToolBar = m_window->addToolBar(tr("View"));
    m_viewToolBar->setObjectName(tr("ViewToolBar"));
    addToolAction(m_viewToolBar, tr("Workspace"), &MainWindow::onToggleWorkspace);
    addToolAction(m_viewToolBar, tr("Graphics"), &MainWindow::onToggleGraphicsViewer);
    addToolAction(m_viewToolBar, tr("Command Console"), &MainWindow::onToggleMatlabConsole);
    addToolAction(m_viewToolBar, tr("Python Console"), &MainWindow::onTogglePythonConsole);
}

void MainWindowActions::createStatusBar()
{
    m_statusBar = m_window->statusBar();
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

void MainWindowActions::createRunToolBar()
{
    m_runToolBar = m_window->addToolBar(tr("Run"));
    m_runToolBar->setObjectName(QStringLiteral("RunToolBar"));
    auto runAction = [this](const QString& text, const QString& tip, const QString& status,
                            Slot slot, const char* name) {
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
}

void MainWindowActions::updateRunActions(const RunState& state)
{
    const bool available = state.pythonAvailable;
    const bool executing = state.executing;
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
        set(m_runFileAction, state.editorHasText, tr("▶ Run File"), tr("Run current file (Ctrl+F5)"));
        set(m_runSelectionAction, state.editorHasSelection, tr("▶📝 Run Selection"), tr("Run selected code (F9)"));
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


void MainWindowActions::updateViewChecks(QWidget* workspace, QWidget* graphics, QWidget* commandWindow,
                                         QWidget* pythonConsole)
{
    auto mark = [this](QAction* action, QWidget* target) {
        if (action && target)
            action->setChecked(target->isVisibleTo(m_window));
    };
    mark(m_toggleWorkspaceAction, workspace);
    mark(m_toggleGraphicsAction, graphics);
    mark(m_toggleCommandConsoleAction, commandWindow);
    mark(m_togglePythonConsoleAction, pythonConsole);
}

QList<QToolBar*> MainWindowActions::switchableToolBars() const
{
    return {m_fileToolBar, m_editToolBar, m_runToolBar, m_viewToolBar};
}

void MainWindowActions::showPluginManager()
{
    QMessageBox::information(
        m_window, QStringLiteral("插件管理"),
        QStringLiteral("插件管理器\n\n可用插件类型：\n• 代码语言支持插件\n• 图表绘制插件\n"
                       "• 数据处理插件\n• 导入导出插件\n\n该功能正在开发中..."));
}

void MainWindowActions::showPackageManager()
{
#ifdef NUVREL_HAS_PACKAGE_DIALOG
    NVRPackageManagerDialog dialog(m_window);
    dialog.exec();
#else
    QMessageBox::information(m_window, tr("Package Manager"),
                             tr("The package manager is not available in this build."));
#endif
}

void MainWindowActions::showAbout()
{
    QMessageBox::about(
        m_window, tr("About Nuvrel"),
        tr("<h3>%1</h3><p>Version: 1.0.0 Beta</p><p>A scientific computing platform</p>"
           "<p style=\"margin-top: 10px;\"><b>Bug Report:</b><br>Email: "
           "<a href=\"mailto:bugs@nuvrel.org\">bugs@nuvrel.org</a></p>")
            .arg(MainWindowTexts::productTitle()));
}
