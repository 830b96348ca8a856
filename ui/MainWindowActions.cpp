/*
 * Builds the main window's menus, tool bars and status bar, and keeps their captions changeable at
 * run time. The helpers that add an action also record its untranslated text and connect it to a
 * MainWindow slot, and the helpers for menus and tool bars record titles the same way. After a
 * language change, retranslate() walks both records and sets each text again. It reads the
 * language group without a null check, so createMenus() has to run before it. Run state and panel
 * visibility come in as arguments, and updateRunActions() and updateViewChecks() apply them to the
 * stored actions.
 */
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

// The text is passed as an untranslated literal, marked with QT_TR_NOOP at the call so that the
// translation tools find it, and looked up here with tr(). An empty key or icon means none. The
// action comes back so callers can name it or make it checkable.
QAction* MainWindowActions::addMenuAction(QMenu* menu, const char* text, const QKeySequence& key,
                                   const QString& icon, Slot slot)
{
    QAction* action = menu->addAction(tr(text));
    remember(action, text);
    if (!key.isEmpty())
        action->setShortcut(key);
    if (!icon.isEmpty())
        action->setIcon(MainWindowTexts::resourceIcon(icon));
    // The window is the receiver, so Qt drops the connection when the window is destroyed.
    connect(action, &QAction::triggered, m_window, slot);
    return action;
}

// Tool-bar counterpart of addMenuAction() that takes no key. A caller that also wants a tool tip
// calls remember() a second time on the returned action.
QAction* MainWindowActions::addToolAction(QToolBar* bar, const char* text, Slot slot)
{
    QAction* action = bar->addAction(tr(text));
    remember(action, text);
    connect(action, &QAction::triggered, m_window, slot);
    return action;
}

// The order of these calls is the order of the menus on the bar. m_menuBar has to be set first,
// because each create function hangs its menu on it.
void MainWindowActions::createMenus()
{
    m_menuBar = m_window->menuBar();
    createFileMenu();
    createEditMenu();
    createRunMenu();
    createDebugMenu();
    createProjectMenu();
    createViewMenu();
    createToolsMenu();
    // Filled by WindowMenu each time it opens.
    m_windowMenu = addMenu(m_menuBar, QT_TR_NOOP("&Window"));
    m_helpMenu = addMenu(m_menuBar, QT_TR_NOOP("&Help"));
    addMenuAction(m_helpMenu, QT_TR_NOOP("&Command Help"), QKeySequence::HelpContents, {}, &MainWindow::onHelp)
        ->setObjectName(QStringLiteral("commandHelpAction"));
    addMenuAction(m_helpMenu, QT_TR_NOOP("&About"), {}, {}, &MainWindow::onAbout);
}

void MainWindowActions::createFileMenu()
{
    // Standard keys such as QKeySequence::New resolve to the platform's own binding. Where the
    // platform has none the sequence is empty, and addMenuAction() then leaves the action without
    // a shortcut.
    m_fileMenu = addMenu(m_menuBar, QT_TR_NOOP("&File"));
    addMenuAction(m_fileMenu, QT_TR_NOOP("&New"), QKeySequence::New, QStringLiteral(":/icons/new.svg"),
                  &MainWindow::onNewFile);
    addMenuAction(m_fileMenu, QT_TR_NOOP("&Open"), QKeySequence::Open, QStringLiteral(":/icons/open.svg"),
                  &MainWindow::onOpenFile);
    m_fileMenu->addSeparator();
    addMenuAction(m_fileMenu, QT_TR_NOOP("&Save"), QKeySequence::Save, QStringLiteral(":/icons/save.svg"),
                  &MainWindow::onSaveFile);
    // Not every desktop binds the standard Save As key; Ctrl+Shift+S is the one users press.
    addMenuAction(m_fileMenu, QT_TR_NOOP("Save &As"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                  QStringLiteral(":/icons/save_as.svg"), &MainWindow::onSaveAsFile);
    m_fileMenu->addSeparator();
    QMenu* import = addMenu(m_fileMenu, QT_TR_NOOP("&Import"));
    addMenuAction(import, QT_TR_NOOP("Matrix File (Text/Binary)..."), {}, {}, &MainWindow::onImportMatrix);
    m_fileMenu->addSeparator();
    addMenuAction(m_fileMenu, QT_TR_NOOP("Save &Workspace..."), {}, {}, &MainWindow::onSaveWorkspace);
    addMenuAction(m_fileMenu, QT_TR_NOOP("&Load Workspace..."), {}, {}, &MainWindow::onLoadWorkspace);
    addMenuAction(m_fileMenu, QT_TR_NOOP("Export Workspace as &MAT..."), {}, {},
                  &MainWindow::onExportWorkspaceAsMAT);
    m_fileMenu->addSeparator();
    // Built by hand rather than through addMenuAction(), since it ends in QWidget::close and not
    // in one of the window's own slots. That is why it has to call remember() itself to be
    // included in retranslate().
    QAction* exit = m_fileMenu->addAction(MainWindowTexts::resourceIcon(QStringLiteral(":/icons/close.svg")), tr("E&xit"));
    remember(exit, QT_TR_NOOP("E&xit"));
    // Some platform themes (the generic one) bind no key to Quit: Ctrl+Q then.
    const QKeySequence quit(QKeySequence::Quit);
    exit->setShortcut(quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit);
    // close() sends a close event first, and the window stays open if its handler ignores that
    // event.
    connect(exit, &QAction::triggered, m_window, &QWidget::close);
}

void MainWindowActions::createEditMenu()
{
    m_editMenu = addMenu(m_menuBar, QT_TR_NOOP("&Edit"));
    addMenuAction(m_editMenu, QT_TR_NOOP("&Undo"), QKeySequence::Undo, QStringLiteral(":/icons/undo.svg"),
                  &MainWindow::onUndo);
    addMenuAction(m_editMenu, QT_TR_NOOP("&Redo"), QKeySequence::Redo, QStringLiteral(":/icons/redo.svg"),
                  &MainWindow::onRedo);
    m_editMenu->addSeparator();
    addMenuAction(m_editMenu, QT_TR_NOOP("Cu&t"), QKeySequence::Cut, QStringLiteral(":/icons/cut.svg"),
                  &MainWindow::onCut);
    // The window's one Ctrl+C: text widgets outside a run take it
    // themselves; otherwise this copies or interrupts (RunInterruptShortcut).
    QAction* copy = addMenuAction(m_editMenu, QT_TR_NOOP("&Copy"), QKeySequence::Copy, {},
                                  &MainWindow::onCopy);
    // Object names are not translated, so code can find an action by name whatever language its
    // caption is in.
    copy->setObjectName(QStringLiteral("copyAction"));
    addMenuAction(m_editMenu, QT_TR_NOOP("&Paste"), QKeySequence::Paste, QStringLiteral(":/icons/paste.svg"),
                  &MainWindow::onPaste);
    m_editMenu->addSeparator();
    addMenuAction(m_editMenu, QT_TR_NOOP("&Find"), QKeySequence::Find, QStringLiteral(":/icons/find.svg"),
                  &MainWindow::onFind);
    addMenuAction(m_editMenu, QT_TR_NOOP("&Replace"), QKeySequence::Replace,
                  QStringLiteral(":/icons/replace.svg"), &MainWindow::onReplace);
}

// The Run keys live on these menu entries only: the tool-bar twins carry no
// shortcut, so each key sequence is bound once and always fires.
void MainWindowActions::createRunMenu()
{
    m_runMenu = addMenu(m_menuBar, QT_TR_NOOP("&Run"));
    addMenuAction(m_runMenu, QT_TR_NOOP("Run &File"), QKeySequence(QStringLiteral("Ctrl+F5")), {},
                  &MainWindow::onRunFile);
    addMenuAction(m_runMenu, QT_TR_NOOP("Run &Selection"), QKeySequence(QStringLiteral("F9")), {},
                  &MainWindow::onRunSelection);
    m_runMenu->addSeparator();
    addMenuAction(m_runMenu, QT_TR_NOOP("S&top Execution"), QKeySequence(QStringLiteral("Ctrl+Shift+C")),
                  {}, &MainWindow::onStopExecution);
    m_runMenu->addSeparator();
    addMenuAction(m_runMenu, QT_TR_NOOP("&Clear Console"), {}, {}, &MainWindow::onClearConsole);
}

// The menu is laid out by a table, one row per entry in display order. A row with a null text
// stands for a separator, and an empty key string gives an empty key sequence, so "&Continue" and
// "Debug &Panel" get no shortcut.
void MainWindowActions::createDebugMenu()
{
    QMenu* menu = addMenu(m_menuBar, QT_TR_NOOP("&Debug"));
    menu->setObjectName(QStringLiteral("debugMenu"));
    const struct { const char* text; const char* key; Slot slot; const char* name; } entries[] = {
        {QT_TR_NOOP("&Start Debugging"), "F5", &MainWindow::onStartDebugging, "startDebugAction"},
        {QT_TR_NOOP("S&top Debugging"), "Shift+F5", &MainWindow::onStopDebugging, "stopDebugAction"},
        {nullptr, nullptr, nullptr, nullptr},
        {QT_TR_NOOP("Step &Over"), "F10", &MainWindow::onStepOver, "stepOverAction"},
        {QT_TR_NOOP("Step &Into"), "F11", &MainWindow::onStepInto, "stepIntoAction"},
        {QT_TR_NOOP("Step O&ut"), "Shift+F11", &MainWindow::onStepOut, "stepOutAction"},
        {QT_TR_NOOP("&Continue"), "", &MainWindow::onContinueExecution, "continueAction"},
        {nullptr, nullptr, nullptr, nullptr},
        {QT_TR_NOOP("Toggle &Breakpoint"), "Ctrl+F9", &MainWindow::onToggleBreakpoint, "toggleBreakpointAction"},
        {nullptr, nullptr, nullptr, nullptr},
        {QT_TR_NOOP("Debug &Panel"), "", &MainWindow::onToggleDebugPanel, "toggleDebugPanelAction"},
    };
    for (const auto& entry : entries) {
        // This test has to come first: the other fields of a separator row are null as well,
        // including the slot that would be connected.
        if (!entry.text) {
            menu->addSeparator();
            continue;
        }
        QAction* action = addMenuAction(menu, entry.text, QKeySequence(QString::fromLatin1(entry.key)), {}, entry.slot);
        action->setObjectName(QString::fromLatin1(entry.name));
        // The editor page binds Ctrl+F9 itself; the menu only shows the key.
        if (entry.slot == &MainWindow::onToggleBreakpoint)
            action->setShortcutContext(Qt::WidgetShortcut);
    }
}

void MainWindowActions::createProjectMenu()
{
    QMenu* menu = addMenu(m_menuBar, QT_TR_NOOP("&Project"));
    menu->setObjectName(QStringLiteral("projectMenu"));
    addMenuAction(menu, QT_TR_NOOP("&New Project..."), {}, {}, &MainWindow::onNewProject)
        ->setObjectName(QStringLiteral("newProjectAction"));
    addMenuAction(menu, QT_TR_NOOP("&Open Project..."), {}, {}, &MainWindow::onOpenProject)
        ->setObjectName(QStringLiteral("openProjectAction"));
    QMenu* recent = addMenu(menu, QT_TR_NOOP("&Recent Projects"));
    recent->setObjectName(QStringLiteral("recentProjectsMenu"));
    MainWindow* window = m_window;
    // The list is filled each time the submenu is about to open, so it can follow projects opened
    // since the last time. The lambda captures the window and the menu by pointer. The connection
    // ends when either of them is destroyed, so neither pointer is used after its object is gone.
    connect(recent, &QMenu::aboutToShow, window, [window, recent] { window->fillRecentProjects(recent); });
    addMenuAction(menu, QT_TR_NOOP("&Save Project"), {}, {}, &MainWindow::onSaveProject)
        ->setObjectName(QStringLiteral("saveProjectAction"));
    addMenuAction(menu, QT_TR_NOOP("&Close Project"), {}, {}, &MainWindow::onCloseProject)
        ->setObjectName(QStringLiteral("closeProjectAction"));
    menu->addSeparator();
    addMenuAction(menu, QT_TR_NOOP("Project &Browser"), {}, {}, &MainWindow::onToggleProjectExplorer)
        ->setObjectName(QStringLiteral("toggleProjectBrowserAction"));
}

// Entries made with the checkable helper show a tick that updateViewChecks() sets from the panel's
// real visibility. Graphics is added without a tick and is not among the panels passed to that
// method.
void MainWindowActions::createViewMenu()
{
    m_viewMenu = addMenu(m_menuBar, QT_TR_NOOP("&View"));
    auto checkable = [this](const char* text, Slot slot, const char* name) {
        QAction* action = addMenuAction(m_viewMenu, text, {}, {}, slot);
        // A click flips the tick before the slot runs. The slots hang on triggered(), which
        // setChecked() does not emit, so setting a tick from code never toggles a panel.
        action->setCheckable(true);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    m_toggleWorkspaceAction =
        checkable(QT_TR_NOOP("&Workspace"), &MainWindow::onToggleWorkspace, "toggleWorkspaceAction");
    m_toggleHistoryAction =
        checkable(QT_TR_NOOP("Command &History"), &MainWindow::onToggleHistory, "toggleHistoryAction");
    m_toggleGraphicsAction =
        addMenuAction(m_viewMenu, QT_TR_NOOP("&Graphics"), {}, {}, &MainWindow::onToggleGraphicsViewer);
    m_toggleGraphicsAction->setObjectName(QStringLiteral("toggleGraphicsAction"));
    m_toggleCommandConsoleAction = checkable(QT_TR_NOOP("&Command Console"), &MainWindow::onToggleMatlabConsole,
                                             "toggleCommandConsoleAction");
    m_togglePythonConsoleAction = checkable(QT_TR_NOOP("&Python Console"), &MainWindow::onTogglePythonConsole,
                                            "togglePythonConsoleAction");
    m_viewMenu->addSeparator();
    m_newCommandWindowAction =
        addMenuAction(m_viewMenu, QT_TR_NOOP("New &Command Window"), {}, {}, &MainWindow::onNewCommandWindow);
    m_newCommandWindowAction->setObjectName(QStringLiteral("newCommandWindowAction"));
    m_viewMenu->addSeparator();
    addMenuAction(m_viewMenu, QT_TR_NOOP("&Reset Layout"), {}, {}, &MainWindow::onResetLayout);
}

void MainWindowActions::createToolsMenu()
{
    m_toolsMenu = addMenu(m_menuBar, QT_TR_NOOP("&Tools"));
    addMenuAction(m_toolsMenu, QT_TR_NOOP("&Settings"), {}, {}, &MainWindow::onSettings);
    addMenuAction(m_toolsMenu, QT_TR_NOOP("&Plugin Manager"), {}, {}, &MainWindow::onPluginManager);
    addMenuAction(m_toolsMenu, QT_TR_NOOP("Package &Manager"), {}, {}, &MainWindow::onPackageManager);
    m_toolsMenu->addSeparator();
    // Has to follow the creation of m_toolsMenu, which is the parent of the language submenu.
    createLanguageMenu();
}

// Offers the languages as an exclusive group, with the stored setting ticked. The entry texts are
// each language's own name, so they bypass tr() and remember() and stay readable whatever language
// is installed; only the tool tips are translated.
void MainWindowActions::createLanguageMenu()
{
    m_languageMenu = addMenu(m_toolsMenu, QT_TR_NOOP("&Language"));
    m_languageMenu->setIcon(MainWindowTexts::resourceIcon(QStringLiteral(":/icons/language.svg")));
    NVR_TranslationManager::instance();
    m_languageGroup = new QActionGroup(m_window);
    m_languageGroup->setExclusive(true);
    // With no stored value the code falls back to "en". A stored code that matches no row leaves
    // both entries unticked.
    const QString stored = QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Application"))
                               .value(QStringLiteral("language"), QStringLiteral("en"))
                               .toString();
    const struct { const char* text; const char* code; QString tip; } languages[] = {
        {"English", "en", tr("English")},
        {"简体中文", "zh_CN", tr("Chinese (Simplified)")},
    };
    for (const auto& lang : languages) {
        // fromUtf8 is needed for the Chinese name, which Latin-1 cannot represent; the codes below
        // are plain ASCII.
        QAction* action = m_languageMenu->addAction(QString::fromUtf8(lang.text));
        action->setCheckable(true);
        // The code travels in the action's data: the triggered handler passes it to
        // onChangeLanguage(), and retranslate() uses it to pick the tool tip. Choosing the second
        // entry, for example, hands over "zh_CN".
        action->setData(QString::fromLatin1(lang.code));
        action->setToolTip(lang.tip);
        action->setChecked(stored == QLatin1String(lang.code));
        m_languageGroup->addAction(action);
    }
    MainWindow* window = m_window;
    // The group emits triggered() for user choices and not for the setChecked() calls above, so
    // building the menu does not start a language change. Picking the language that is already
    // ticked does emit it.
    connect(m_languageGroup, &QActionGroup::triggered, window,
            [window](QAction* action) { window->onChangeLanguage(action->data().toString()); });
}

// Each bar gets a fixed object name beside its translated title. QMainWindow's saveState() and
// restoreState() match bars by that name, so changing one makes a saved layout lose track of its
// bar.
void MainWindowActions::createToolBars()
{
    m_fileToolBar = addToolBar(QT_TR_NOOP("File"));
    m_fileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    addToolAction(m_fileToolBar, QT_TR_NOOP("New"), &MainWindow::onNewFile);
    addToolAction(m_fileToolBar, QT_TR_NOOP("Open"), &MainWindow::onOpenFile);
    addToolAction(m_fileToolBar, QT_TR_NOOP("Save"), &MainWindow::onSaveFile);
    m_fileToolBar->addSeparator();

    m_editToolBar = addToolBar(QT_TR_NOOP("Edit"));
    m_editToolBar->setObjectName(QStringLiteral("EditToolBar"));
    addToolAction(m_editToolBar, QT_TR_NOOP("Undo"), &MainWindow::onUndo);
    addToolAction(m_editToolBar, QT_TR_NOOP("Redo"), &MainWindow::onRedo);
    m_editToolBar->addSeparator();
    addToolAction(m_editToolBar, QT_TR_NOOP("Cut"), &MainWindow::onCut);
    addToolAction(m_editToolBar, QT_TR_NOOP("Paste"), &MainWindow::onPaste);

    createRunToolBar();

    QToolBar* quick = addToolBar(QT_TR_NOOP("Quick Actions"));
    quick->setObjectName(QStringLiteral("QuickToolBar"));
    quick->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* examples = addToolAction(quick, QT_TR_NOOP("💡 Examples"), &MainWindow::onExamples);
    // addToolAction() has already recorded this action without a tip. The second record adds the
    // tip, and retranslate() goes through both, setting the same text twice.
    remember(examples, QT_TR_NOOP("💡 Examples"), QT_TR_NOOP("Create Python file with example code"));

    // Starts a new row, so the View bar sits below the bars added so far.
    m_window->addToolBarBreak();
    m_viewToolBar = addToolBar(QT_TR_NOOP("View"));
    m_viewToolBar->setObjectName(QStringLiteral("ViewToolBar"));
    addToolAction(m_viewToolBar, QT_TR_NOOP("Workspace"), &MainWindow::onToggleWorkspace);
    addToolAction(m_viewToolBar, QT_TR_NOOP("Graphics"), &MainWindow::onToggleGraphicsViewer);
    addToolAction(m_viewToolBar, QT_TR_NOOP("Command Console"), &MainWindow::onToggleMatlabConsole);
    addToolAction(m_viewToolBar, QT_TR_NOOP("Python Console"), &MainWindow::onTogglePythonConsole);
}

// Sets the translated texts now and records the source strings for later. The source string is
// what tr() looks up, so a translated text must not be passed in: it would find no match after the
// next language change. A null tip or status means the action has none, and it is left alone.
void MainWindowActions::remember(QAction* action, const char* text, const char* tip, const char* status)
{
    action->setText(tr(text));
    if (tip)
        action->setToolTip(tr(tip));
    if (status)
        action->setStatusTip(tr(status));
    m_texts.push_back({action, text, tip, status});
}

// Adds a menu to a menu bar or a submenu to a menu, and records its title for retranslate().
QMenu* MainWindowActions::addMenu(QWidget* parent, const char* title)
{
    QMenu* menu = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        menu = bar->addMenu(tr(title));
    else
        menu = static_cast<QMenu*>(parent)->addMenu(tr(title));
    m_menuTitles.push_back({menu, title});
    return menu;
}

// Tool bars share m_menuTitles with the menus. retranslate() tells them apart by type, because a
// menu has a title while a tool bar shows its window title.
QToolBar* MainWindowActions::addToolBar(const char* title)
{
    QToolBar* bar = m_window->addToolBar(tr(title));
    m_menuTitles.push_back({bar, title});
    return bar;
}

// Every text set from the catalogue again, in the language now installed.
void MainWindowActions::retranslate()
{
    // This puts back the recorded captions, including those of the run buttons. A button that
    // updateRunActions() had set to "▶ Executing..." reads "▶ Run File" again until that method is
    // next called.
    for (const ActionText& entry : m_texts) {
        if (!entry.action)
            continue;
        entry.action->setText(tr(entry.text));
        if (entry.tip)
            entry.action->setToolTip(tr(entry.tip));
        if (entry.status)
            entry.action->setStatusTip(tr(entry.status));
    }
    for (const WidgetTitle& entry : m_menuTitles) {
        if (auto* menu = qobject_cast<QMenu*>(entry.widget))
            menu->setTitle(tr(entry.title));
        else if (entry.widget)
            entry.widget->setWindowTitle(tr(entry.title));
    }
    // The language entries are not in m_texts, so their tips are redone here. Every code other
    // than "en" gets the Chinese tip, so a third language needs its own case here as well as a row
    // in createLanguageMenu().
    for (QAction* action : m_languageGroup->actions())
        action->setToolTip(action->data().toString() == QLatin1String("en") ? tr("English")
                                                                            : tr("Chinese (Simplified)"));
    // Only an empty label gets the start text; a cursor position already shown is kept.
    if (m_positionLabel && m_positionLabel->text().isEmpty())
        m_positionLabel->setText(tr("Line: 1, Col: 1"));
}

// The status label sits on the left, where temporary messages such as the actions' status tips
// cover it for a while. Permanent widgets line up on the right in the order added and stay
// visible. The status bar takes ownership of all of them.
void MainWindowActions::createStatusBar()
{
    m_statusBar = m_window->statusBar();
    m_statusLabel = new QLabel(tr("Ready"));
    m_statusBar->addWidget(m_statusLabel);
    m_progressBar = new QProgressBar;
    // Hidden before it is added, because the status bar shows a new widget unless it was
    // explicitly hidden.
    m_progressBar->hide();
    m_statusBar->addPermanentWidget(m_progressBar);
    m_positionLabel = new QLabel(tr("Line: 1, Col: 1"));
    m_statusBar->addPermanentWidget(m_positionLabel);
    m_encodingLabel = new QLabel(QStringLiteral("UTF-8"));
    m_statusBar->addPermanentWidget(m_encodingLabel);
    m_pythonStatusLabel = new QLabel(tr("Python: Ready"));
    m_statusBar->addPermanentWidget(m_pythonStatusLabel);
}

// Builds the run buttons and keeps those whose state changes in members for updateRunActions().
// Clear Console is not kept, since that method leaves it alone. The keys named in the tips are
// plain text, so they have to be changed together with the shortcuts in createRunMenu().
void MainWindowActions::createRunToolBar()
{
    m_runToolBar = addToolBar(QT_TR_NOOP("Run"));
    m_runToolBar->setObjectName(QStringLiteral("RunToolBar"));
    auto runAction = [this](const char* text, const char* tip, const char* status, Slot slot,
                            const char* name) {
        QAction* action = addToolAction(m_runToolBar, text, slot);
        // Second record for the same action, now with tip and status; addToolAction() stored the
        // text alone.
        remember(action, text, tip, status);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    m_runFileAction = runAction(QT_TR_NOOP("▶ Run File"), QT_TR_NOOP("Run current file (Ctrl+F5)"),
                                QT_TR_NOOP("Execute the complete code in current editor"),
                                &MainWindow::onRunFile, "runFileAction");
    m_runSelectionAction = runAction(QT_TR_NOOP("▶📝 Run Selected"), QT_TR_NOOP("Run selected code (F9)"),
                                     QT_TR_NOOP("Execute the selected code snippet in editor"),
                                     &MainWindow::onRunSelection, "runSelectionAction");
    m_runToolBar->addSeparator();
    m_stopAction = runAction(QT_TR_NOOP("⏹ Stop"), QT_TR_NOOP("Stop execution (Ctrl+Shift+C)"),
                             QT_TR_NOOP("Terminate the currently executing Python code"),
                             &MainWindow::onStopExecution, "stopAction");
    m_restartAction = runAction(QT_TR_NOOP("🔄 Restart"), QT_TR_NOOP("Restart Python kernel"),
                                QT_TR_NOOP("Restart Python interpreter"), &MainWindow::onRestartKernel,
                                "restartAction");
    m_runToolBar->addSeparator();
    runAction(QT_TR_NOOP("🗑 Clear Console"), QT_TR_NOOP("Clear console output"),
              QT_TR_NOOP("Clear all output content in console"), &MainWindow::onClearConsole,
              "clearConsoleAction");
}

// Sets enabled state, caption and tip of the four kept buttons from one state. With Python
// available, nothing executing, text in the editor and no selection, Run File and Restart are
// enabled while Run Selection and Stop are disabled. The menu entries that own the shortcuts are
// not changed here.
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
    // A missing interpreter takes precedence over a running one, so with both flags set the run
    // buttons read "Python Unavailable".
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
    // Stop depends on executing alone, not on whether the interpreter is available.
    if (executing)
        set(m_stopAction, true, tr("⏹ Stop Execution"), tr("Stop current execution (Ctrl+Shift+C)"));
    else
        set(m_stopAction, false, tr("⏹ Stop"), tr("Stop execution (Ctrl+Shift+C)"));
    // Restart stays enabled during a run, since only availability counts here.
    if (available)
        set(m_restartAction, true, tr("🔄 Restart"), tr("Restart Python kernel"));
    else
        set(m_restartAction, false, tr("🔄 Python Unavailable"), unavailable);
}


// Brings the View menu's ticks in line with what is shown. A null panel leaves its tick as it was.
void MainWindowActions::updateViewChecks(QWidget* workspace, QWidget* commandWindow,
                                         QWidget* pythonConsole, QWidget* history)
{
    // isVisibleTo() asks whether the panel would show if the window did. isVisible() would be
    // false for every panel while the window itself is still hidden, and all ticks would be
    // cleared.
    auto mark = [this](QAction* action, QWidget* target) {
        if (action && target)
            action->setChecked(target->isVisibleTo(m_window));
    };
    mark(m_toggleWorkspaceAction, workspace);
    mark(m_toggleCommandConsoleAction, commandWindow);
    mark(m_togglePythonConsoleAction, pythonConsole);
    mark(m_toggleHistoryAction, history);
}

// Lists the bars in display order, without the Quick Actions bar, which is not kept in a member.
// Meant to be used after createToolBars(), which sets these pointers.
QList<QToolBar*> MainWindowActions::switchableToolBars() const
{
    return {m_fileToolBar, m_editToolBar, m_runToolBar, m_viewToolBar};
}

// Shows a message box and blocks until it is dismissed. The adjacent literals join into one
// string, which is a single catalogue key, so changing any part of it needs a new translation.
void MainWindowActions::showPluginManager()
{
    QMessageBox::information(
        m_window, tr("Plugin Manager"),
        tr("Plugin Manager\n\nAvailable plugin types:\n• Language support plugins\n• Charting plugins\n"
           "• Data processing plugins\n• Import/export plugins\n\nThis feature is under development..."));
}

// The dialog lives on the stack and exec() blocks, so it is destroyed on return, before its parent
// window could try to delete it.
void MainWindowActions::showPackageManager()
{
    NVRPackageManagerDialog dialog(m_window);
    dialog.exec();
}

// The product title is filled in after tr(), which keeps the source string constant so the
// catalogue can match it. Translations have to keep the %1 marker and the HTML tags.
void MainWindowActions::showAbout()
{
    QMessageBox::about(
        m_window, tr("About Nuvrel"),
        tr("<h3>%1</h3><p>Version: 1.0.0 Beta</p><p>A scientific computing platform</p>"
           "<p style=\"margin-top: 10px;\"><b>Bug Report:</b><br>Email: "
           "<a href=\"mailto:bugs@nuvrel.org\">bugs@nuvrel.org</a></p>")
            .arg(MainWindowTexts::productTitle()));
}
