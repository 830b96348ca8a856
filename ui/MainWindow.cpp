/*
 * Builds the main window and passes menu, dock and editor events on to collaborator objects that
 * do the work. Construction goes from executors and helper objects to widgets, then to
 * collaborators that take pointers to those widgets, and last to connections and settings. Python
 * code from editors and command windows goes to executePythonCode, and the run watch's busy signal
 * comes back to refresh the status bar and run actions. Two console pointers are shared:
 * m_mainConsole for messages and m_activeConsole for editor runs and history replays. Once the
 * destructor sets m_tearingDown, the refresh methods return at once.
 */
#include "ui/MainWindow.h"

#include "base/DebugLog.h"
#include "base/NVRSettingsManager.h"
#include "python/NVRPythonExecutor.h"
#include "ui/CommandRoute.h"
#include "ui/CommandWindows.h"
#include "ui/ConsoleRunWatch.h"
#include "ui/DebugControl.h"
#include "ui/DockLayout.h"
#include "ui/EditorTabsController.h"
#include "ui/FigureWindows.h"
#include "ui/MainWindowActions.h"
#include "ui/MainWindowOptional.h"
#include "ui/MainWindowPanels.h"
#include "ui/MainWindowTexts.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRPythonConsole.h"
#include "ui/NVRWorkspaceViewer.h"
#include "ui/ProjectControl.h"
#include "ui/RunInterruptShortcut.h"
#include "ui/WindowMenu.h"
#include "ui/WindowSettings.h"
#include "ui/WorkspaceFilesController.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

// The steps depend on each other's results. setupUI() needs m_actions for the menus and
// m_commandWindows for the first command window; createCollaborators() takes the docks, viewer and
// status bar that setupUI() made; initializeCommandSystem() calls m_commandRoute, which
// createCollaborators() creates. Settings come after setParts() has told m_settings which widgets
// to work on, and are loaded before they are applied.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    m_pythonExecutor = new NVRPythonExecutor(this);
    // The Python console runs on an executor of its own. onRestartKernel() and onStopExecution()
    // terminate m_pythonExecutor only, so they leave this one alone.
    m_pythonConsoleExecutor = new NVRPythonExecutor(this);
    m_findDialog = new NVRFindReplaceDialog(this);
    m_actions = new MainWindowActions(this);
    m_commandWindows = new CommandWindows(this);
    connect(m_commandWindows, &CommandWindows::removed, this, &MainWindow::onCommandWindowDestroyed);
    m_settings = new WindowSettings(this);
    setupUI();
    createCollaborators();
    initializeCommandSystem();
    setupConnections();
    loadSettings();
    applySettings();
    updateWindowTitle();
    updatePythonStatus();
    // Saved while the application core still exists, once per run.
    connect(qApp, &QCoreApplication::aboutToQuit, m_settings, &WindowSettings::saveOnce);
}

MainWindow::~MainWindow()
{
    // Saved first, while the consoles, docks and editors handed over in setParts() still exist.
    // The flag follows before any signal is cut, because late calls to slots such as
    // updateStatusBar() check it and return before touching widgets.
    m_settings->saveOnce();
    m_tearingDown = true;
    cutLateSignals();
}

// Children are deleted after the destructor's body; none of their last
// signals may reach the window or a collaborator that is already gone.
void MainWindow::cutLateSignals()
{
    // The receivers are senders as well, since collaborators such as m_runWatch signal the window;
    // they are added to the sender list further down. Members that were never set stay null in
    // these lists and are skipped in the loop.
    const QList<QObject*> receivers{this, m_editorTabs, m_workspaceFiles, m_commandRoute,
                                    m_actions, m_dockLayout, m_settings, m_commandWindows, m_runWatch,
                                    m_debug, m_projects};
    QList<QObject*> senders{m_pythonExecutor, m_pythonConsoleExecutor, m_workspace, m_commandHistory,
                            m_tabWidget, m_mdiArea, autoSaveTimer()};
    for (const CommandWindowInfo& info : m_commandWindows->entries())
        senders << info.console << info.dock;
    for (int i = 0; m_tabWidget && i < m_tabWidget->count(); ++i)
        senders << m_tabWidget->widget(i);
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        senders << dock;
    senders << receivers;
    // disconnect(receiver) drops every connection from that sender to that receiver, whatever the
    // signal, including lambdas bound to the receiver as context. A pair made of the same object
    // is left out, so connections within one object stay.
    for (QObject* sender : std::as_const(senders))
        for (QObject* receiver : receivers)
            if (sender && receiver && sender != receiver)
                sender->disconnect(receiver);
    m_commandWindows->stopTracking();
}

void MainWindow::setupUI()
{
    setWindowTitle(MainWindowTexts::productTitle() + tr("(Beta Trial)"));
    setupWindowIcon();
    setMinimumSize(800, 600);
    resize(1200, 800);
    setAcceptDrops(true);
    // The editor area has to exist before createStatusBar(), which hands its labels to
    // m_editorTabs. The docks come last, as they use copyAction and m_editorSubWindow.
    setupCentralWidget();
    createMenus();
    createToolBars();
    createStatusBar();
    setupDockWidgets();
}

void MainWindow::setupWindowIcon()
{
    const QIcon icon = MainWindowTexts::windowIcon();
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

void MainWindow::setupCentralWidget()
{
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tabWidget = new QTabWidget;

    EditorTabsController::Hooks hooks;
    // Hooks read the members when called, not now: m_mainConsole is still null here, because the
    // command window is made later in setupDockWidgets(), and onCommandWindowDestroyed() can later
    // point it at another window.
    hooks.mainConsole = [this] { return m_mainConsole; };
    hooks.hasPythonExecutor = [this] { return m_pythonExecutor != nullptr; };
    // Code run from an editor is a script: its plotting starts afresh.
    hooks.runPython = [this](const QString& code, const QString& source) {
        executePythonCode(code, m_activeConsole, true, source);
    };
    hooks.warn = [this](const QString& title, const QString& text) { warn(title, text); };
    m_editorTabs = new EditorTabsController(this, m_tabWidget, m_mdiArea, hooks);
    connect(m_editorTabs, &EditorTabsController::editorStateChanged, this, &MainWindow::updatePythonStatus);
    connect(m_editorTabs, &EditorTabsController::fileOpened, this, &MainWindow::updateStatusBar);

    m_editorSubWindow = m_editorTabs->createEditorArea(&MainWindowTexts::welcomeText);
    setCentralWidget(m_mdiArea);
}

void MainWindow::setupDockWidgets()
{
    m_panels = new MainWindowPanels(this);
    m_panels->createWorkspaceAndHistory();
    m_workspaceDock = m_panels->workspaceDock();
    m_workspace = m_panels->workspace();
    m_historyDock = m_panels->historyDock();
    m_commandHistory = m_panels->history();
    connect(m_workspace, &NVRWorkspaceViewer::variableDoubleClicked, this,
            &MainWindow::onVariableDoubleClicked);
    connect(m_workspaceDock, &QDockWidget::visibilityChanged, this, &MainWindow::updateViewActions);
    connect(m_historyDock, &QDockWidget::visibilityChanged, this, &MainWindow::updateViewActions);
    // Made before the first command window, because connectConsoleWidget() wires only the run
    // watch, workspace and history that already exist.
    m_runWatch = new ConsoleRunWatch(this, m_commandHistory);
    m_runWatch->watchStore(m_workspace->store());
    connect(m_runWatch, &ConsoleRunWatch::overwritten, this, &MainWindow::onVariableOverwritten);
    connect(m_runWatch, &ConsoleRunWatch::busyChanged, this, &MainWindow::updateStatusBar);
    // The action is looked up by object name, and findChild() gives null when there is none, so
    // the menus and tool bars must be built by now.
    m_interruptKeys = new RunInterruptShortcut(findChild<QAction*>(QStringLiteral("copyAction")), this);
    connect(m_runWatch, &ConsoleRunWatch::busyChanged, m_interruptKeys, &RunInterruptShortcut::setRunning);
    if (NVRSettingsManager* settings = NVRSettingsManager::current())
        m_commandHistory->setSettingsManager(settings);
    else
        m_commandHistory->loadHistory();

    CommandWindowInfo* main =
        createCommandWindow(tr("Command Window"), true, QStringLiteral("CommandWindowDock"));
    m_commandWindowDock = main->dock;
    m_mainConsole = main->console;

    m_panels->createPythonConsole(m_pythonConsoleExecutor);
    m_pythonConsoleDock = m_panels->pythonConsoleDock();
    m_pythonConsole = m_panels->pythonConsole();
    connect(m_pythonConsoleDock, &QDockWidget::visibilityChanged, this, &MainWindow::updateViewActions);

    connect(m_commandHistory, &NVRCommandHistoryWidget::commandDoubleClicked, this,
            &MainWindow::replayHistoryCommand);
    connect(m_commandHistory, &NVRCommandHistoryWidget::historyCleared, this,
            &MainWindow::clearRecallLists);

    m_workspaceDock->show();
    m_historyDock->show();
    m_commandWindowDock->show();
    m_pythonConsoleDock->hide();
    // createDockLayout() calls dock() on m_projects and m_debug unchecked, so both objects must be
    // made first.
    createDebugAndProjects();
    createDockLayout();
}


void MainWindow::createDockLayout()
{
    DockLayout::Docks docks;
    docks.workspace = m_workspaceDock;
    docks.history = m_historyDock;
    docks.pythonConsole = m_pythonConsoleDock;
    docks.project = m_projects->dock();
    docks.debugger = m_debug->dock();
    // A function rather than a pointer like the other docks: when the main command window is
    // closed, m_commandWindowDock moves to the next one and a stored pointer would dangle.
    docks.commandWindow = [this] { return m_commandWindowDock; };
    docks.mdiArea = m_mdiArea;
    docks.editor = m_editorSubWindow;
    m_dockLayout = new DockLayout(this, docks);
    if (WindowSettings::hasSavedLayout()) {
        DebugLog::write(QStringLiteral("[LAYOUT] Saved layout detected, will be restored by restoreState()"));
        DebugLog::write(QStringLiteral("[LAYOUT] Skipping splitDockWidget to avoid overriding saved layout"));
    } else {
        DebugLog::write(QStringLiteral("[LAYOUT] No saved layout found, setting up default layout"));
        m_dockLayout->applyDefault();
        DebugLog::write(QStringLiteral("[LAYOUT] Default layout applied (first run)"));
    }
    updateViewActions();
}

void MainWindow::createCollaborators()
{
    WorkspaceFilesController::Hooks files;
    files.mainConsole = [this] { return m_mainConsole; };
    files.runsPending = [this](int delta) { setRunsPending(delta); };
    files.warn = [this](const QString& title, const QString& text) { warn(title, text); };
    files.inform = [this](const QString& title, const QString& text) { inform(title, text); };
    m_workspaceFiles = new WorkspaceFilesController(this, m_workspace, m_pythonExecutor, files);
    m_workspaceFiles->setStatusBar(m_statusBar);

    CommandRoute::Hooks route;
    route.mainConsole = [this] { return m_mainConsole; };
    m_commandRoute = new CommandRoute(this, route);

    WindowSettings::Parts parts;
    // Command windows come and go, so consoles and first-run docks are given as functions. The
    // tool bars, status bar, workspace dock, editors and history are fixed values, which is why
    // this runs after setupUI().
    parts.consoles = [this] { return allConsoles(); };
    parts.firstRunDocks = [this] { return QList<QDockWidget*>{m_historyDock, m_commandWindowDock}; };
    parts.toolBars = m_actions->switchableToolBars();
    parts.statusBar = m_statusBar;
    parts.workspaceDock = m_workspaceDock;
    parts.editors = m_editorTabs;
    parts.history = m_commandHistory;
    parts.updateWindowTitle = [this] { updateWindowTitle(); };
    parts.warn = files.warn;
    parts.inform = files.inform;
    m_settings->setParts(parts);
}

// The main command window first, then every command window (the main one
// again): settings reach each window at least once.
QList<NVRConsoleWidget*> MainWindow::allConsoles() const
{
    // With command windows A (main) and B the result is A, A, B. Callers must put up with the
    // repeat: interruptRunningLine() sends its request only to the first hit, and onNewFile() only
    // combines yes-or-no answers. Entries whose console is null are left out.
    QList<NVRConsoleWidget*> consoles;
    if (m_mainConsole)
        consoles << m_mainConsole;
    for (const CommandWindowInfo& info : m_commandWindows->entries())
        if (info.console)
            consoles << info.console;
    return consoles;
}

QList<CommandWindowInfo> MainWindow::commandWindows() const { return m_commandWindows->entries(); }

CommandWindowInfo* MainWindow::createCommandWindow(const QString& title, bool isMain,
                                                   QString objectName)
{
    CommandWindowInfo* entry = m_commandWindows->create(title, objectName);
    connect(entry->dock, &QDockWidget::visibilityChanged, this, &MainWindow::updateViewActions);
    connectConsoleWidget(entry);
    if (isMain) {
        m_commandWindowDock = entry->dock;
        m_mainConsole = entry->console;
    }
    if (!m_activeConsole)
        m_activeConsole = entry->console;
    return entry;
}

void MainWindow::connectConsoleWidget(const CommandWindowInfo* entry)
{
    // The main command window passes through here twice, from createCommandWindow() and again from
    // setupConnections(). Qt::UniqueConnection refuses the second, identical connection, so one
    // request is not handled twice. The entry pointer is not kept, so the address of a loop
    // variable will do.
    if (!entry || !entry->console)
        return;
    NVRConsoleWidget* console = entry->console;
    // The console's own Python route hands its code to this window.
    connect(console, &NVRConsoleWidget::pythonCodeRequested, this, &MainWindow::onConsolePythonCode,
            Qt::UniqueConnection);
    if (m_runWatch)
        connect(console, &NVRConsoleWidget::busyChanged, m_runWatch, &ConsoleRunWatch::consoleBusyChanged,
                Qt::UniqueConnection);
    if (m_workspace)
        console->setWorkspace(m_workspace);
    if (m_commandHistory)
        console->setHistoryWidget(m_commandHistory);
}

void MainWindow::onConsolePythonCode(QString code)
{
    // sender() is set only while a signal is being delivered. If this slot is called directly, the
    // cast gives null and executePythonCode() gets no console.
    auto* console = qobject_cast<NVRConsoleWidget*>(sender());
    executePythonCode(code, console);
}

// The main and active command windows pass to the first one left.
void MainWindow::onCommandWindowDestroyed(QObject* console, QObject* dock)
{
    if (m_tearingDown)
        return;
    // The two arguments are only compared as addresses, never used as widgets, because the objects
    // may already be partly destroyed.
    const bool mainGone = console == m_mainConsole;
    if (mainGone)
        m_mainConsole = nullptr;
    if (dock == m_commandWindowDock)
        m_commandWindowDock = nullptr;
    if (console == m_activeConsole)
        m_activeConsole = nullptr;
    // If A is main and active and B is the other window, closing A clears all three members, then
    // makes B the active console and, below, the main console with its dock. This counts on
    // m_commandWindows having dropped A before signalling, or firstConsole() could return it
    // again. When a window other than the main one was active and closes, the main one takes over.
    if (!m_activeConsole)
        m_activeConsole = m_mainConsole ? m_mainConsole : m_commandWindows->firstConsole();
    if (mainGone && m_commandWindows->count() > 0) {
        m_mainConsole = m_commandWindows->firstConsole();
        m_commandWindowDock = m_commandWindows->firstDock();
    }
}

void MainWindow::replayHistoryCommand(const QString& command)
{
    NVRConsoleWidget* target = m_activeConsole ? m_activeConsole : defaultConsole();
    if (target)
        target->executeScriptLines(command);
}

// Ctrl+C during a run: the command window that runs prints "^C" and stops;
// without one, the Python console's code is interrupted.
void MainWindow::interruptRunningLine()
{
    // One request goes to one target: the first command window that is evaluating, else the busy
    // Python console, else ConsoleRunWatch::interruptEvaluation(). The flag also keeps the main
    // window, which allConsoles() lists twice, from being asked twice.
    bool reached = false;
    for (NVRConsoleWidget* console : allConsoles())
        if (console->isEvaluating() && !reached) {
            console->onInterruptRequested();
            reached = true;
        }
    if (!reached && m_pythonConsole && m_pythonConsole->isBusy())
        m_pythonConsole->onInterruptRequested();
    else if (!reached)
        ConsoleRunWatch::interruptEvaluation();
}

void MainWindow::clearRecallLists() { m_commandWindows->clearRecallLists(); }

void MainWindow::setupConnections()
{
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);
    connect(m_tabWidget, &QTabWidget::tabCloseRequested, this, &MainWindow::onTabCloseRequested);
    for (const CommandWindowInfo& info : m_commandWindows->entries())
        connectConsoleWidget(&info);
    if (m_pythonConsole) {
        connect(m_pythonConsole, &NVRPythonConsole::pythonCommandEntered, this,
                [](const QString& command) {
                    DebugLog::write(QStringLiteral("Python console executed: ") + command);
                });
        m_pythonConsole->setPythonExecutor(m_pythonConsoleExecutor);
    }
    connectExecutorSignals();
    WindowMenu::Parts windows;
    windows.area = m_mdiArea;
    // Given as functions so the menu sees current values: m_figureWindows may be null, and the
    // QPointer behind editorWindow gives null once that sub-window is deleted.
    windows.figures = [this] { return m_figureWindows; };
    windows.editorTabs = m_tabWidget;
    windows.editorWindow = [this] { return m_editorSubWindow.data(); };
    new WindowMenu(m_actions->windowMenu(), windows);
}

void MainWindow::onNewCommandWindow()
{
    // count() is read once before and once after the window is made, so title and windowNumber
    // agree: with one window open the title gets 1 + 1 = 2, and the property below gets the new
    // count, 2. retranslateUi() rebuilds the title from that property.
    const QString title = tr("Command Window %1").arg(m_commandWindows->count() + 1);
    CommandWindowInfo* entry = createCommandWindow(title, false, QString());
    if (!entry || !entry->dock || !entry->console)
        return;
    QDockWidget* dock = entry->dock;
    NVRConsoleWidget* console = entry->console;
    dock->setProperty("windowNumber", m_commandWindows->count());
    if (m_commandWindowDock && m_commandWindowDock != dock)
        tabifyDockWidget(m_commandWindowDock, dock);
    dock->show();
    // A tabbed dock can be shown yet lie behind another tab; raise() brings it to the front, so
    // that the focus set next lands in a visible console.
    dock->raise();
    console->setFocus(Qt::OtherFocusReason);
    m_activeConsole = console;
    updateViewActions();
}

void MainWindow::onShowConsoleWindow() { changeLayout(&DockLayout::showConsoles); }

void MainWindow::updateViewActions()
{
    if (m_tearingDown || !m_actions)
        return;
    m_actions->updateViewChecks(m_workspaceDock, m_commandWindowDock, m_pythonConsoleDock, m_historyDock);
}

NVRConsoleWidget* MainWindow::defaultConsole() const
{
    if (m_mainConsole)
        return m_mainConsole;
    return m_commandWindows->firstConsole();
}

NVRConsoleWidget* MainWindow::resolveTarget(NVRConsoleWidget* console)
{
    // More than a lookup: the target also becomes the active console, so later history replays and
    // editor runs go to the same window. Null comes back only when defaultConsole() finds no
    // command window, and the active console is then left as it was.
    NVRConsoleWidget* target = console ? console : defaultConsole();
    if (target)
        m_activeConsole = target;
    return target;
}

bool MainWindow::isExecuting() const
{
    // The Python console counts as well. The null checks are needed because editor signals are
    // connected to updatePythonStatus(), which calls this, before the run watch and the consoles
    // are made.
    return m_isExecuting || (m_runWatch && m_runWatch->busy()) || (m_pythonConsole && m_pythonConsole->isBusy());
}

WorkspaceStore* MainWindow::workspaceStore() const { return m_workspace ? m_workspace->store() : nullptr; }

QTimer* MainWindow::autoSaveTimer() const { return m_editorTabs ? m_editorTabs->autoSaveTimer() : nullptr; }

bool MainWindow::layoutRestored() const { return m_settings->layoutRestored(); }

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && !m_tearingDown)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

// Every text the window set itself, from the catalogue now installed; the
// panels follow their own LanguageChange events.
void MainWindow::retranslateUi()
{
    m_actions->retranslate();
    m_panels->retranslate();
    m_debug->retranslate();
    m_projects->retranslate();
    if (m_figureWindows)
        m_figureWindows->retranslate();
    for (const CommandWindowInfo& info : m_commandWindows->entries()) {
        // The property is set only on extra command windows. The main one has none, so toInt()
        // gives 0 and the title stays unnumbered; a stored 2 gives "Command Window 2".
        const int number = info.dock->property("windowNumber").toInt();
        info.dock->setWindowTitle(number > 0 ? tr("Command Window %1").arg(number) : tr("Command Window"));
    }
    m_editorTabs->retranslate();
    // updateStatusBar() writes this label only when Python is available, so the unavailable text
    // has to be renewed here. The call below then replaces "Ready" with "Busy" if a run is out.
    if (m_pythonStatusLabel)
        m_pythonStatusLabel->setText(m_pythonExecutor && m_pythonExecutor->isPythonAvailable()
                                         ? tr("Python: Ready")
                                         : tr("Python: Unavailable"));
    updateStatusBar();
    updateWindowTitle();
}

// --- Menus, tool bars and status bar. ---

void MainWindow::createMenus() { m_actions->createMenus(); }

void MainWindow::createToolBars() { m_actions->createToolBars(); }

void MainWindow::createStatusBar()
{
    m_actions->createStatusBar();
    m_statusBar = m_actions->statusBar();
    m_statusLabel = m_actions->statusLabel();
    m_pythonStatusLabel = m_actions->pythonStatusLabel();
    m_progressBar = m_actions->progressBar();
    m_editorTabs->setStatusLabel(m_statusLabel);
    m_editorTabs->setPositionLabel(m_actions->positionLabel());
}

void MainWindow::updatePythonStatus()
{
    if (m_tearingDown)
        return;
    NVRCodeEditor* editor = currentEditor();
    MainWindowActions::RunState state;
    state.pythonAvailable = m_pythonExecutor && m_pythonExecutor->isPythonAvailable();
    state.executing = isExecuting();
    state.editorHasText = editor && !editor->toPlainText().trimmed().isEmpty();
    state.editorHasSelection = editor && editor->textCursor().hasSelection();
    m_actions->updateRunActions(state);
}

void MainWindow::updateStatusBar()
{
    if (m_tearingDown)
        return;
    // An overwrite warning stays until its own time is up.
    const bool warning = m_statusLabel && m_statusLabel->property("nvrWarningActive").toBool();
    // A run overrides the warning: executing writes "Executing...", idle with a warning leaves the
    // label as it is, and idle without one writes "Ready".
    if (m_statusLabel && (isExecuting() || !warning))
        m_statusLabel->setText(isExecuting() ? tr("Executing...") : tr("Ready"));
    if (m_pythonStatusLabel && m_pythonExecutor && m_pythonExecutor->isPythonAvailable()) {
        // The console's code, a script's or a Python line's run.
        const bool pythonBusy = (m_pythonConsole && m_pythonConsole->isBusy()) || m_pendingRuns > 0;
        m_pythonStatusLabel->setText(pythonBusy ? tr("Python: Busy") : tr("Python: Ready"));
    }
    if (m_progressBar) {
        // A range of 0 to 0 turns QProgressBar into a moving busy indicator, which suits runs
        // whose length is unknown.
        m_progressBar->setRange(0, 0);
        m_progressBar->setVisible(isExecuting());
    }
    updatePythonStatus();
}

void MainWindow::onExamples()
{
    NVRCodeEditorDebug* editor = createEditorTab(QStringLiteral("python"));
    editor->setPlainText(MainWindowTexts::exampleText());
    m_editorTabs->addPage(editor, tr("Example.py"));
    updatePythonStatus();
    if (m_mainConsole)
        m_mainConsole->appendOutput(tr("Python sample code created, click the run button to execute!"));
}

// --- Edit actions apply to the editor page in front, when there is one. ---

NVRCodeEditor* MainWindow::currentEditor() const
{
    return m_editorTabs ? m_editorTabs->currentEditor() : nullptr;
}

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
            m_mainConsole->appendError(tr("No active editor"));
        return;
    }
    if (m_findDialog) {
        // One dialog serves all pages, so it is pointed at the page in front each time before it
        // is shown; otherwise it could search the page used last.
        m_findDialog->setEditor(editor);
        m_findDialog->showWithEditor(tab);
    }
}

// --- Run actions. ---

void MainWindow::onStopExecution()
{
    // Not an either-or: a command window can be evaluating while m_pythonExecutor runs Python, so
    // both are checked. The first gets an interrupt, the second is terminated.
    if (m_runWatch && m_runWatch->busy())
        ConsoleRunWatch::interruptEvaluation();
    if (m_pythonExecutor && m_pythonExecutor->isBusy())
        m_pythonExecutor->terminate();
}

void MainWindow::onRestartKernel()
{
    if (!m_pythonExecutor)
        return;
    m_pythonExecutor->terminate();
    if (m_mainConsole)
        m_mainConsole->appendOutput(tr(">>> Python kernel restarted"));
}

void MainWindow::onClearConsole()
{
    if (m_mainConsole)
        m_mainConsole->clearOutput();
}


// --- View and window actions. ---

// A change of the dock layout, then the View check marks follow it.
void MainWindow::changeLayout(void (DockLayout::*change)())
{
    (m_dockLayout->*change)();
    updateViewActions();
}

void MainWindow::onToggleWorkspace() { changeLayout(&DockLayout::toggleWorkspace); }
void MainWindow::onToggleHistory() { changeLayout(&DockLayout::toggleHistory); }
void MainWindow::onToggleMatlabConsole() { changeLayout(&DockLayout::toggleCommandWindow); }
void MainWindow::onTogglePythonConsole() { changeLayout(&DockLayout::togglePythonConsole); }
void MainWindow::onToggleConsole() { changeLayout(&DockLayout::toggleConsoles); }
// Graphics brings up the figure drawn last.
void MainWindow::onToggleGraphicsViewer()
{
    // Falls through to the hint both when no figure object exists and when showCurrent() has
    // nothing to show. The message disappears after 4000 ms.
    if (m_figureWindows && m_figureWindows->showCurrent())
        return;
    if (m_statusBar)
        m_statusBar->showMessage(tr("No figure is open; a plot command opens one."), 4000);
}

void MainWindow::onResetLayout()
{
    m_dockLayout->reset();
    if (m_mainConsole) {
        m_mainConsole->setFocus(Qt::OtherFocusReason);
        m_mainConsole->appendOutput(tr("Layout reset to the default arrangement"));
    }
    updateViewActions();
}

void MainWindow::onCascadeWindows() { m_mdiArea->cascadeSubWindows(); }

void MainWindow::onTileWindows() { m_mdiArea->tileSubWindows(); }

void MainWindow::onCloseAllSubWindows()
{
    m_mdiArea->closeAllSubWindows();
    updateViewActions();
}

void MainWindow::onPluginManager() { m_actions->showPluginManager(); }
void MainWindow::onPackageManager() { m_actions->showPackageManager(); }
void MainWindow::onAbout() { m_actions->showAbout(); }

void MainWindow::onCloseFile() {}
void MainWindow::onGoToLine() {}
void MainWindow::onFullScreen() {}
void MainWindow::onCheckUpdates() {}
void MainWindow::onChangeLanguage() {}
void MainWindow::onApplicationStateChanged() {}
void MainWindow::onExecutionStateChanged() {}
void MainWindow::onProjectOpened(QString) {}
void MainWindow::onProjectClosed() {}
void MainWindow::onProjectModified() {}

// Modal: the call returns only when the user has closed the box, while other events are still
// handled. A collaborator that uses its warn hook therefore waits here.
void MainWindow::warn(const QString& title, const QString& text) { QMessageBox::warning(this, title, text); }

void MainWindow::inform(const QString& title, const QString& text)
{
    QMessageBox::information(this, title, text);
}

// --- Editor pages (EditorTabsController). ---

NVRCodeEditorDebug* MainWindow::createEditorTab(const QString& language)
{
    return m_editorTabs->createEditor(language);
}

QString MainWindow::languageForFile(const QString& path)
{
    return EditorTabsController::languageForFile(path);
}

void MainWindow::setLanguageForFile(NVRCodeEditor* editor, const QString& path)
{
    EditorTabsController::setLanguageForFile(editor, path);
}

NVRCodeEditorDebug* MainWindow::openFileInTab(const QString& path, bool forceMatlab)
{
    return m_editorTabs->openFile(path, forceMatlab);
}

bool MainWindow::saveEditorTo(NVRCodeEditor* editor, const QString& path, bool rename)
{
    return m_editorTabs->saveTo(editor, path, rename);
}

bool MainWindow::closeEditorTab(int index) { return m_editorTabs->closePage(index); }

// A command-language script, the language the program is for, unless the
// user works in Python: the Python console has the focus, or a Python page is
// in front while no command window has it.
void MainWindow::onNewFile()
{
    QWidget* focus = QApplication::focusWidget();
    // True when the focus is on the widget itself or on one nested inside it, such as an input
    // field in a console. A null widget, or no focus at all, gives false, so m_pythonConsole needs
    // no check of its own.
    const auto holds = [focus](QWidget* w) { return focus && w && (w == focus || w->isAncestorOf(focus)); };
    bool inCommandWindow = false;
    for (NVRConsoleWidget* console : allConsoles())
        inCommandWindow = inCommandWindow || holds(console);
    NVRCodeEditor* front = currentEditor();
    // Focus in a command window gives Untitled.m even with a Python page in front; the same page
    // with the focus in the editor gives Untitled.py. Focus in the Python console gives
    // Untitled.py with no page open at all.
    const bool python = !inCommandWindow
                        && (holds(m_pythonConsole) || (front && front->language() == QLatin1String("python")));
    if (!python) {
        NVRCodeEditorDebug* editor = createEditorTab(QStringLiteral("matlab"));
        m_editorTabs->addPage(editor, tr("Untitled.m"));
    } else {
        NVRCodeEditorDebug* editor = createEditorTab(QStringLiteral("python"));
        editor->setPlainText(MainWindowTexts::newFileTemplate());
        m_editorTabs->addPage(editor, tr("Untitled.py"));
    }
    updateStatusBar();
}

void MainWindow::onOpenFile() { m_editorTabs->openWithDialog(); }
void MainWindow::onOpenMatlabScript() { m_editorTabs->openMatlabScriptWithDialog(); }
void MainWindow::onSaveFile() { m_editorTabs->saveCurrent(); }
void MainWindow::onSaveAsFile() { m_editorTabs->saveCurrentAs(); }
void MainWindow::onTabCloseRequested(int index) { closeEditorTab(index); }
void MainWindow::onRunFile() { m_editorTabs->runCurrentFile(); }
void MainWindow::onRunSelection() { m_editorTabs->runCurrentSelection(); }

void MainWindow::onCodeExecutionRequested(QString code, QString mode) { m_editorTabs->runCode(code, mode); }

void MainWindow::onTabChanged(int)
{
    updateWindowTitle();
    updatePythonStatus();
}

void MainWindow::updateWindowTitle()
{
    if (m_tearingDown)
        return;
    QString title = MainWindowTexts::productTitle() + tr("(Beta Trial)");
    // baseName() stops at the first dot, so a path ending in "run.v2.m" adds " - run" to the
    // title. With m_currentFile empty the title is the product's alone.
    if (!m_currentFile.isEmpty())
        title += QStringLiteral(" - ") + QFileInfo(m_currentFile).baseName();
    setWindowTitle(title);
}

namespace {

QStringList droppedFiles(const QMimeData* data)
{
    // Only the kind of URL is tested, not what it points to: a web link is left out, while a
    // folder passes like a file. A drag that carries no URLs gives an empty list.
    QStringList paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers dropEvent() only if the drag was accepted. One local file among other URLs is
    // enough; dropEvent() builds the list again and leaves the others out.
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

// Files dropped anywhere on the window open in the editor.
void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList paths = droppedFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    m_editorTabs->openFiles(paths);
}

// --- Command route (CommandRoute). ---

void MainWindow::initializeCommandSystem() { m_commandRoute->initializeCommandSystem(); }

// --- Workspace files (WorkspaceFilesController). ---

bool MainWindow::saveWorkspaceToFile(const QString& path) { return m_workspaceFiles->saveToFile(path); }

bool MainWindow::loadWorkspaceFromFile(const QString& path, bool clearFirst)
{
    return m_workspaceFiles->loadFromFile(path, clearFirst);
}

bool MainWindow::exportWorkspaceToMat(const QString& path) { return m_workspaceFiles->exportToMat(path); }

void MainWindow::onSaveWorkspace() { m_workspaceFiles->saveWithDialog(); }
void MainWindow::onLoadWorkspace() { m_workspaceFiles->loadWithDialog(); }
void MainWindow::onExportWorkspaceAsMAT() { m_workspaceFiles->exportMatWithDialog(); }
void MainWindow::onImportMatrix() { m_workspaceFiles->importMatrixWithDialog(); }


// --- Settings (WindowSettings). ---

void MainWindow::loadSettings() { m_settings->load(); }
void MainWindow::applySettings() { m_settings->apply(); }
void MainWindow::saveSettings() { m_settings->save(); }
void MainWindow::onSettings() { m_settings->runSettingsDialog(); }
// Overloaded with a form that takes no argument, so a connection by member pointer must pick this
// one with qOverload<QString>.
void MainWindow::onChangeLanguage(QString langCode) { m_settings->changeLanguage(langCode); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    DebugLog::write(QStringLiteral("[CLOSE] closeEvent called"));
    // The question comes before anything is saved: if it is not confirmed, the ignored event keeps
    // the window open and the settings are not written.
    if (!m_editorTabs->confirmCloseModified()) {
        event->ignore();
        return;
    }
    // Lifts the once-per-run limit first, so this close writes the settings as they stand now even
    // if saveOnce() has run before. The aboutToQuit connection and the destructor call saveOnce()
    // as well.
    m_settings->allowSaveAgain();
    m_settings->saveOnce();
    DebugLog::write(QStringLiteral("[CLOSE] saveSettings done"));
    event->accept();
}
