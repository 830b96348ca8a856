#pragma once
#include <QList>
#include <QMainWindow>
#include <QSettings>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QActionGroup;
class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QIcon;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class NVRCodeEditor;
class NVRCodeEditorDebug;
class NVRCommandHistoryWidget;
class NVRConsoleWidget;
class NVRFindReplaceDialog;
class NVRMatrixDouble;
class NVRPythonConsole;
class NVRPythonExecutor;
class NVRWorkspaceViewer;
class WorkspaceStore;

// One command window of the main window: its dock and console.
struct CommandWindowInfo
{
    QString objectName;
    QDockWidget* dock = nullptr;
    NVRConsoleWidget* console = nullptr;
};

// The application's main window: editor tabs and plot windows in an MDI area,
// docks for the workspace, the command history, the command windows and the
// Python console; menus, tool bars and status bar; the routes that run
// command text and Python code with workspace synchronisation.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Routes (also used by the slots below).
    void executeCommand(const QString& command, NVRConsoleWidget* console);
    static bool isPythonCommand(const QString& command);
    void executePythonCode(const QString& code, NVRConsoleWidget* console);
    QString generateVariableInjection(NVRConsoleWidget* console);
    static QString generateMatrixInjection(const QString& name, const NVRMatrixDouble& m);
    void parseWorkspaceVariables(const QString& output);

    // Workspace files without their dialogs; failures are shown as the slots
    // show them. True on success.
    bool saveWorkspaceToFile(const QString& path);
    bool loadWorkspaceFromFile(const QString& path, bool clearFirst);
    bool exportWorkspaceToMat(const QString& path);

    // Editor tabs without their dialogs.
    NVRCodeEditorDebug* createEditorTab(const QString& language);
    static QString languageForFile(const QString& path);
    void setLanguageForFile(NVRCodeEditor* editor, const QString& path);
    NVRCodeEditorDebug* openFileInTab(const QString& path, bool forceMatlab = false);
    bool saveEditorTo(NVRCodeEditor* editor, const QString& path, bool rename);
    // Closing a tab with unsaved edits asks Save / Discard / Cancel; true when
    // the tab is gone.
    bool closeEditorTab(int index);

    void saveSettings();
    void loadSettings();
    void applySettings();

    // Read access for the application and tests.
    QList<CommandWindowInfo> commandWindows() const { return m_commandWindows; }
    NVRConsoleWidget* mainConsole() const { return m_mainConsole; }
    NVRConsoleWidget* activeConsole() const { return m_activeConsole; }
    NVRWorkspaceViewer* workspaceViewer() const { return m_workspace; }
    WorkspaceStore* workspaceStore() const;
    QTabWidget* tabWidget() const { return m_tabWidget; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    NVRPythonExecutor* pythonExecutor() const { return m_pythonExecutor; }
    bool isExecuting() const { return m_isExecuting; }
    bool layoutRestored() const { return m_layoutRestored; }
    QLabel* statusLabel() const { return m_statusLabel; }
    QTimer* autoSaveTimer() const { return m_autoSaveTimer; }

public Q_SLOTS:
    void executePythonCode(QString code);
    void executePythonPlotCode(QString code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void onNewFile();
    void onVariableDoubleClicked(QString variableName);
    void onVariableOverwritten(QString variableName);
    void onOpenFile();
    void onOpenMatlabScript();
    void onSaveFile();
    void onSaveAsFile();
    void onCloseFile();
    void onSaveWorkspace();
    void onLoadWorkspace();
    void onExportWorkspaceAsMAT();
    void onImportMatrix();
    void onNewProject();
    void onOpenProject();
    void onSaveProject();
    void onCloseProject();
    void onProjectOpened(QString path);
    void onProjectClosed();
    void onProjectModified();
    void onRunProjectScript(QString scriptPath);
    void onEditProjectScript(QString scriptPath);
    void onLoadProjectDataFile(QString dataPath);
    void onUndo();
    void onRedo();
    void onCut();
    void onPaste();
    void onSelectAll();
    void onFind();
    void onReplace();
    void onGoToLine();
    void onRunFile();
    void onRunSelection();
    void onStopExecution();
    void onRestartKernel();
    void onClearConsole();
    void onStartDebugging();
    void onStopDebugging();
    void onToggleBreakpoint();
    void onStepOver();
    void onStepInto();
    void onStepOut();
    void onContinueExecution();
    void onToggleDebugPanel();
    void onToggleWorkspace();
    void onToggleConsole();
    void onToggleMatlabConsole();
    void onTogglePythonConsole();
    void onNewCommandWindow();
    void onToggleGraphicsViewer();
    void onToggleProjectExplorer();
    void onResetLayout();
    void onFullScreen();
    void onShowConsoleWindow();
    void onShowMatplotlibWindow();
    void onShowGraphicsWindow();
    void onCascadeWindows();
    void onTileWindows();
    void onCloseAllSubWindows();
    void onSettings();
    void onPluginManager();
    void onPackageManager();
    void onAbout();
    void onHelp();
    void onCheckUpdates();
    void onChangeLanguage();
    void onChangeLanguage(QString langCode);
    void onApplicationStateChanged();
    void onExecutionStateChanged();
    void onTabChanged(int index);
    void onTabCloseRequested(int index);
    void onConsoleCommand(QString command);
    void onCodeExecutionRequested(QString code, QString mode);
    void onConsolePythonCode(QString code);

private:
    struct PythonRun;

    // Construction.
    void setupUI();
    void setupWindowIcon();
    void setupCentralWidget();
    void setupDockWidgets();
    void setupGraphicsWindow();
    void applyDefaultLayout();
    CommandWindowInfo* createCommandWindow(const QString& title, bool isMain,
                                           QString objectName);
    void connectConsoleWidget(CommandWindowInfo* entry);
    void onCommandWindowDestroyed(QObject* console, QObject* dock);
    void setupConnections();
    void connectExecutorSignals();
    void updateViewActions();
    void replayHistoryCommand(const QString& command);
    void clearRecallLists();
    QWidget* createPythonConsoleWidget();
    void keepSubWindowOnClose(QMdiSubWindow* window);

    // Menus, tool bars, status bar.
    void createMenus();
    void createFileMenu();
    void createEditMenu();
    void createRunMenu();
    void createViewMenu();
    void createToolsMenu();
    void createToolBars();
    void createStatusBar();
    void updatePythonStatus();
    void updateStatusBar();
    void onExamples();
    QAction* addMenuAction(QMenu* menu, const QString& text, const QKeySequence& key,
                           const QString& icon, void (MainWindow::*slot)());
    QAction* addToolAction(QToolBar* bar, const QString& text, void (MainWindow::*slot)());

    // Settings.
    void autoSaveEditors();
    void saveSettingsOnce();
    bool confirmCloseModifiedEditors();

    // Command route.
    void initializeCommandSystem();
    void handleBuiltinCommand(const QString& command, NVRConsoleWidget* console);
    void openFileCommand(const QString& command, NVRConsoleWidget* console);
    void listTabsCommand(const QString& command, NVRConsoleWidget* console);
    NVRConsoleWidget* defaultConsole() const;
    NVRConsoleWidget* resolveTarget(NVRConsoleWidget* console);

    // Python route.
    bool printBarePlotUsage(const QString& code, NVRConsoleWidget* target);
    void onPythonOutput(const std::shared_ptr<PythonRun>& run, const QString& line);
    void onPythonError(const std::shared_ptr<PythonRun>& run, const QString& line);
    void onPythonFinished(const std::shared_ptr<PythonRun>& run, int exitCode);
    void reportSyncProblems(NVRConsoleWidget* target, const QStringList& problems);
    void onPlotImageGenerated(QString imagePath);
    void setRunsPending(int delta);

    // Editor.
    NVRCodeEditor* currentEditor() const;
    void withCurrentEditor(void (NVRCodeEditor::*edit)());
    // The per-user settings file of the window layout and preferences.
    static QSettings userSettings();
    void showFindDialog(int tab);
    void updateWindowTitle();
    bool saveEditorAs(NVRCodeEditor* editor);
    void addEditorPage(NVRCodeEditor* editor, const QString& title);

    // Messages that stay quiet when nobody can answer them.
    void warn(const QString& title, const QString& text);
    void inform(const QString& title, const QString& text);

    static QString welcomeText();
    static QString exampleText();
    static QString newFileTemplate();
    static QString productTitle();
    // An icon from the resources; an empty icon when the picture is not there.
    static QIcon resourceIcon(const QString& path);

    QMdiArea* m_mdiArea = nullptr;
    QTabWidget* m_tabWidget = nullptr;
    QTimer* m_autoSaveTimer = nullptr;
    QPointer<QMdiSubWindow> m_editorSubWindow;
    QPointer<QMdiSubWindow> m_graphicsSubWindow;
    QDockWidget* m_workspaceDock = nullptr;
    QDockWidget* m_commandWindowDock = nullptr;
    QDockWidget* m_pythonConsoleDock = nullptr;
    QDockWidget* m_historyDock = nullptr;
    NVRWorkspaceViewer* m_workspace = nullptr;
    NVRConsoleWidget* m_mainConsole = nullptr;
    NVRPythonConsole* m_pythonConsole = nullptr;
    NVRCommandHistoryWidget* m_commandHistory = nullptr;
    QList<CommandWindowInfo> m_commandWindows;
    NVRConsoleWidget* m_activeConsole = nullptr;
    int m_commandWindowCounter = 0;
    QWidget* m_graphicsWidget = nullptr;
    NVRPythonExecutor* m_pythonExecutor = nullptr;
    NVRPythonExecutor* m_pythonConsoleExecutor = nullptr;
    NVRFindReplaceDialog* m_findDialog = nullptr;

    QMenuBar* m_menuBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_runMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    QActionGroup* m_languageGroup = nullptr;
    QToolBar* m_fileToolBar = nullptr;
    QToolBar* m_editToolBar = nullptr;
    QToolBar* m_runToolBar = nullptr;
    QToolBar* m_viewToolBar = nullptr;
    QAction* m_runFileAction = nullptr;
    QAction* m_runSelectionAction = nullptr;
    QAction* m_stopAction = nullptr;
    QAction* m_restartAction = nullptr;
    QAction* m_toggleWorkspaceAction = nullptr;
    QAction* m_toggleGraphicsAction = nullptr;
    QAction* m_toggleCommandConsoleAction = nullptr;
    QAction* m_togglePythonConsoleAction = nullptr;
    QAction* m_newCommandWindowAction = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_positionLabel = nullptr;
    QLabel* m_encodingLabel = nullptr;
    QLabel* m_pythonStatusLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;

    bool m_commandSystemInitialized = false;
    bool m_isExecuting = false;
    bool m_layoutRestored = false;
    bool m_settingsSaved = false;
    bool m_tearingDown = false;
    int m_pendingRuns = 0;
    QList<QMetaObject::Connection> m_removalConnections;
    QString m_currentFile;
    QStringList m_recentFiles;
};
