#include "ui/MainWindow.h"

#include "app/NVRApplicationCore.h"
#include "python/NVRPythonExecutor.h"
#include "ui/ConsoleLineEdit.h"
#include "ui/MainWindowOptional.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRWorkspaceViewer.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    m_pythonExecutor = new NVRPythonExecutor(this);
    m_pythonConsoleExecutor = new NVRPythonExecutor(this);
#ifdef NUVREL_HAS_FIND_DIALOG
    m_findDialog = new NVRFindReplaceDialog(this);
#endif
    setupUI();
    initializeCommandSystem();
    setupConnections();
    loadSettings();
    applySettings();
    updateWindowTitle();
    updatePythonStatus();
    // Saved while the application core still exists, once per run.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::saveSettingsOnce);
}

MainWindow::~MainWindow()
{
    saveSettingsOnce();
    m_tearingDown = true;
    for (const QMetaObject::Connection& c : std::as_const(m_removalConnections))
        disconnect(c);
    m_removalConnections.clear();
    // Children are deleted after this body; none of their last signals may
    // reach members that are already gone.
    for (QObject* sender : std::initializer_list<QObject*>{
             m_pythonExecutor, m_pythonConsoleExecutor, m_workspace, m_commandHistory,
             m_tabWidget, m_mdiArea, m_autoSaveTimer})
        if (sender)
            sender->disconnect(this);
    for (const CommandWindowInfo& info : std::as_const(m_commandWindows)) {
        if (info.console)
            info.console->disconnect(this);
        if (info.dock)
            info.dock->disconnect(this);
    }
    if (m_tabWidget) {
        for (int i = 0; i < m_tabWidget->count(); ++i)
            if (QWidget* page = m_tabWidget->widget(i))
                page->disconnect(this);
    }
    for (QDockWidget* dock : findChildren<QDockWidget*>())
        dock->disconnect(this);
    m_commandWindows.clear();
}

void MainWindow::setupUI()
{
    setWindowTitle(productTitle() + tr("(Beta Trial)"));
    setupWindowIcon();
    setMinimumSize(800, 600);
    resize(1200, 800);
    setupCentralWidget();
    createMenus();
    createToolBars();
    createStatusBar();
    setupDockWidgets();
}

void MainWindow::setupWindowIcon()
{
    const QString path = QCoreApplication::applicationDirPath() +
                         QStringLiteral("/resources/icons/app_icon.png");
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(path, QSize(size, size), QIcon::Normal, QIcon::Off);
    NVRApplicationCore::debugLog(QStringLiteral("Window icon path: %1").arg(path));
    QStringList sizes;
    for (const QSize& s : icon.availableSizes())
        sizes << QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
    NVRApplicationCore::debugLog(QStringLiteral("Window icon loaded. Available sizes: %1").arg(sizes.join(QLatin1Char(' '))));
    NVRApplicationCore::debugLog(QStringLiteral("Window icon is null: %1").arg(icon.isNull() ? 1 : 0));
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

void MainWindow::setupCentralWidget()
{
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_tabWidget = new QTabWidget;
    m_tabWidget->setTabsClosable(true);
    m_tabWidget->setMovable(true);
    m_tabWidget->setUsesScrollButtons(true);
    m_tabWidget->setElideMode(Qt::ElideRight);

    NVRCodeEditorDebug* welcome = createEditorTab(QStringLiteral("text"));
    welcome->setPlainText(welcomeText());
    welcome->setReadOnly(true);
    m_tabWidget->addTab(welcome, tr("Welcome"));

    m_editorSubWindow = m_mdiArea->addSubWindow(m_tabWidget, Qt::SubWindow);
    m_editorSubWindow->setWindowTitle(tr("Code Editor"));
    keepSubWindowOnClose(m_editorSubWindow);
    m_editorSubWindow->resize(800, 600);
    m_editorSubWindow->showMaximized();
    setCentralWidget(m_mdiArea);
}

// The editor and graphics sub-windows live as long as the window: closing
// them only hides them, so their widgets are never left dangling.
void MainWindow::keepSubWindowOnClose(QMdiSubWindow* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose, false);
}

void MainWindow::setupDockWidgets()
{
    m_workspaceDock = new QDockWidget(tr("Workspace"), this);
    m_workspaceDock->setObjectName(QStringLiteral("WorkspaceDock"));
    m_workspace = new NVRWorkspaceViewer;
    m_workspaceDock->setWidget(m_workspace);
    connect(m_workspace, &NVRWorkspaceViewer::variableDoubleClicked, this,
            &MainWindow::onVariableDoubleClicked);
    connect(m_workspace, &NVRWorkspaceViewer::variableOverwritten, this,
            &MainWindow::onVariableOverwritten);
    connect(m_workspaceDock, &QDockWidget::visibilityChanged, this, &MainWindow::updateViewActions);
    addDockWidget(Qt::LeftDockWidgetArea, m_workspaceDock);

    m_historyDock = new QDockWidget(tr("Command History"), this);
    m_historyDock->setObjectName(QStringLiteral("CommandHistoryDock"));
    m_historyDock->setWindowIcon(resourceIcon(QStringLiteral(":/icons/history.svg")));
    m_commandHistory = new NVRCommandHistoryWidget;
    m_historyDock->setWidget(m_commandHistory);
    addDockWidget(Qt::BottomDockWidgetArea, m_historyDock);
    if (NVRApplicationCore* core = NVRApplicationCore::existingInstance()) {
        if (core->settingsManager())
            m_commandHistory->setSettingsManager(core->settingsManager());
    }

    CommandWindowInfo* main =
        createCommandWindow(tr("Command Window"), true, QStringLiteral("CommandWindowDock"));
    m_commandWindowDock = main->dock;
    m_mainConsole = main->console;

    m_pythonConsoleDock = new QDockWidget(tr("Python Console"), this);
    m_pythonConsoleDock->setObjectName(QStringLiteral("PythonConsoleDock"));
    m_pythonConsoleDock->setWindowIcon(resourceIcon(QStringLiteral(":/icons/python.svg")));
    m_pythonConsoleDock->setWidget(createPythonConsoleWidget());
    connect(m_pythonConsoleDock, &QDockWidget::visibilityChanged, this,
            &MainWindow::updateViewActions);
    addDockWidget(Qt::BottomDockWidgetArea, m_pythonConsoleDock);

    connect(m_commandHistory, &NVRCommandHistoryWidget::commandDoubleClicked, this,
            &MainWindow::replayHistoryCommand);
    connect(m_commandHistory, &NVRCommandHistoryWidget::historyCleared, this,
            &MainWindow::clearRecallLists);

    setupGraphicsWindow();
    m_workspaceDock->show();
    m_historyDock->show();
    m_commandWindowDock->show();
    m_pythonConsoleDock->hide();

    QSettings app(QStringLiteral("Nuvrel"), QStringLiteral("Application"));
    const bool saved = app.contains(QStringLiteral("MainWindow/state")) &&
                       app.value(QStringLiteral("MainWindow/layoutVersion"), 0).toInt() == 2;
    if (saved) {
        NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】Saved layout detected, will be restored by restoreState()"));
        NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】Skipping splitDockWidget to avoid overriding saved layout"));
    } else {
        NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】No saved layout found, setting up default layout"));
        applyDefaultLayout();
        NVRApplicationCore::debugLog(QStringLiteral("【LAYOUT】Default layout applied (first run)"));
    }
    updateViewActions();
}

QWidget* MainWindow::createPythonConsoleWidget()
{
#ifdef NUVREL_HAS_PYTHON_CONSOLE
    m_pythonConsole = new NVRPythonConsole;
    m_pythonConsole->setPythonExecutor(m_pythonConsoleExecutor);
    return m_pythonConsole;
#else
    auto* placeholder = new QLabel(tr("Python Console"));
    placeholder->setAlignment(Qt::AlignCenter);
    return placeholder;
#endif
}

void MainWindow::applyDefaultLayout()
{
    // Split first: splitting a tabbed dock would pull it out of its group.
    splitDockWidget(m_historyDock, m_commandWindowDock, Qt::Horizontal);
    tabifyDockWidget(m_commandWindowDock, m_pythonConsoleDock);
    m_commandWindowDock->raise();
}

void MainWindow::setupGraphicsWindow()
{
    m_graphicsWidget = new QWidget;
    auto* layout = new QVBoxLayout(m_graphicsWidget);
    auto* label =
        new QLabel(tr("3D Graphics Display Area\n(Using matplotlib via inter-process communication)"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { color: #666; padding: 20px; }"));
    layout->addWidget(label);
    m_graphicsSubWindow = m_mdiArea->addSubWindow(m_graphicsWidget, Qt::SubWindow);
    m_graphicsSubWindow->setWindowTitle(tr("3D Graphics Window"));
    keepSubWindowOnClose(m_graphicsSubWindow);
    m_graphicsSubWindow->resize(500, 400);
    m_graphicsSubWindow->move(150, 200);
    m_graphicsSubWindow->hide();
    updateViewActions();
}

CommandWindowInfo* MainWindow::createCommandWindow(const QString& title, bool isMain,
                                                   QString objectName)
{
    if (objectName.isEmpty())
        objectName = QStringLiteral("CommandWindowDock_%1").arg(++m_commandWindowCounter);
    auto* dock = new QDockWidget(title, this);
    dock->setObjectName(objectName);
    dock->setWindowIcon(resourceIcon(QStringLiteral(":/icons/matlab.svg")));
    auto* console = new NVRConsoleWidget;
    dock->setWidget(console);
    connect(dock, &QDockWidget::visibilityChanged, this, &MainWindow::updateViewActions);
    addDockWidget(Qt::BottomDockWidgetArea, dock);

    m_commandWindows.append(CommandWindowInfo{objectName, dock, console});
    CommandWindowInfo* entry = &m_commandWindows.last();
    connectConsoleWidget(entry);

    QSettings settings = MainWindow::userSettings();
    console->setPrompt(settings.value(QStringLiteral("Console/Prompt"), QStringLiteral(">> ")).toString());
    console->setMaxLines(settings.value(QStringLiteral("Console/MaxLines"), 1000).toInt());
    console->setAutoScroll(settings.value(QStringLiteral("Console/AutoScroll"), true).toBool());

    auto removal = [this, console, dock] { onCommandWindowDestroyed(console, dock); };
    m_removalConnections << connect(dock, &QObject::destroyed, this, removal);
    m_removalConnections << connect(console, &QObject::destroyed, this, removal);

    if (isMain) {
        m_commandWindowDock = dock;
        m_mainConsole = console;
    }
    if (!m_activeConsole)
        m_activeConsole = console;
    return entry;
}

void MainWindow::connectConsoleWidget(CommandWindowInfo* entry)
{
    if (!entry || !entry->console)
        return;
    NVRConsoleWidget* console = entry->console;
    connect(console, &NVRConsoleWidget::commandEntered, this, &MainWindow::onConsoleCommand,
            Qt::UniqueConnection);
    // The console's own Python route hands its code to this window.
    connect(console, &NVRConsoleWidget::pythonCodeRequested, this, &MainWindow::onConsolePythonCode,
            Qt::UniqueConnection);
    if (m_workspace)
        console->setWorkspace(m_workspace);
    if (m_commandHistory)
        console->setHistoryWidget(m_commandHistory);
}

void MainWindow::onConsolePythonCode(QString code)
{
    auto* console = qobject_cast<NVRConsoleWidget*>(sender());
    executePythonCode(code, console);
}

void MainWindow::onCommandWindowDestroyed(QObject* console, QObject* dock)
{
    if (m_tearingDown)
        return;
    bool mainGone = false;
    if (console == m_mainConsole) {
        m_mainConsole = nullptr;
        mainGone = true;
    }
    if (dock == m_commandWindowDock)
        m_commandWindowDock = nullptr;
    if (console == m_activeConsole)
        m_activeConsole = nullptr;
    for (int i = 0; i < m_commandWindows.size(); ++i) {
        if (m_commandWindows[i].console == console) {
            m_commandWindows.removeAt(i);
            break;
        }
    }
    if (!m_activeConsole)
        m_activeConsole = m_mainConsole ? m_mainConsole
                                        : (m_commandWindows.isEmpty() ? nullptr
                                                                      : m_commandWindows.first().console);
    if (mainGone && !m_commandWindows.isEmpty()) {
        m_mainConsole = m_commandWindows.first().console;
        m_commandWindowDock = m_commandWindows.first().dock;
    }
}

void MainWindow::replayHistoryCommand(const QString& command)
{
    NVRConsoleWidget* target = m_activeConsole ? m_activeConsole : defaultConsole();
    if (target)
        target->executeScriptLines(command);
}

void MainWindow::clearRecallLists()
{
    QList<NVRConsoleWidget*> consoles;
    if (m_mainConsole)
        consoles << m_mainConsole;
    for (const CommandWindowInfo& info : std::as_const(m_commandWindows))
        if (info.console && info.console != m_mainConsole)
            consoles << info.console;
    for (NVRConsoleWidget* console : consoles) {
        auto* line = console->findChild<ConsoleLineEdit*>();
        if (!line)
            continue;
        line->setHistory(QStringList());
        NVRApplicationCore::debugLog(QStringLiteral("已清空Console输入框的历史记录"));
    }
}

void MainWindow::setupConnections()
{
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);
    connect(m_tabWidget, &QTabWidget::tabCloseRequested, this, &MainWindow::onTabCloseRequested);
    for (int i = 0; i < m_commandWindows.size(); ++i)
        connectConsoleWidget(&m_commandWindows[i]);
#ifdef NUVREL_HAS_PYTHON_CONSOLE
    if (m_pythonConsole) {
        connect(m_pythonConsole, &NVRPythonConsole::pythonCommandEntered, this,
                [](const QString& command) {
                    NVRApplicationCore::debugLog(QStringLiteral("Python console executed: ") + command);
                });
        m_pythonConsole->setPythonExecutor(m_pythonConsoleExecutor);
    }
#endif
    connectExecutorSignals();
}

void MainWindow::onNewCommandWindow()
{
    const QString title = tr("Command Window %1").arg(m_commandWindows.size() + 1);
    CommandWindowInfo* entry = createCommandWindow(title, false, QString());
    if (!entry || !entry->dock || !entry->console)
        return;
    QDockWidget* dock = entry->dock;
    NVRConsoleWidget* console = entry->console;
    if (m_commandWindowDock && m_commandWindowDock != dock)
        tabifyDockWidget(m_commandWindowDock, dock);
    dock->show();
    dock->raise();
    console->setFocus(Qt::OtherFocusReason);
    m_activeConsole = console;
    updateViewActions();
}

void MainWindow::onShowConsoleWindow()
{
    for (QDockWidget* dock : {m_commandWindowDock, m_pythonConsoleDock}) {
        if (dock) {
            dock->show();
            dock->raise();
        }
    }
    updateViewActions();
}

void MainWindow::updateViewActions()
{
    if (m_tearingDown)
        return;
    auto mark = [this](QAction* action, QWidget* target) {
        if (action && target)
            action->setChecked(target->isVisibleTo(this));
    };
    mark(m_toggleWorkspaceAction, m_workspaceDock);
    mark(m_toggleGraphicsAction, m_graphicsSubWindow.data());
    mark(m_toggleCommandConsoleAction, m_commandWindowDock);
    mark(m_togglePythonConsoleAction, m_pythonConsoleDock);
}

WorkspaceStore* MainWindow::workspaceStore() const
{
    return m_workspace ? m_workspace->store() : nullptr;
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
}
