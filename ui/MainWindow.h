#pragma once
#include "ui/CommandWindows.h"
#include "ui/PythonCodeHost.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDockWidget;
class QDragEnterEvent;
class QDropEvent;
class QIcon;
class QLabel;
class QMdiArea;
class QMenu;
class QMdiSubWindow;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QTimer;
class CommandRoute;
class ConsoleRunWatch;
class DebugControl;
class ProjectControl;
class DockLayout;
class EditorTabsController;
class FigureWindows;
class MainWindowActions;
class MainWindowPanels;
class RunInterruptShortcut;
class NVRCodeEditor;
class NVRCodeEditorDebug;
class NVRCommandHistoryWidget;
class NVRConsoleWidget;
class NVRFindReplaceDialog;
class NVRMatrixDouble;
class NVRPythonConsole;
class NVRPythonExecutor;
class NVRWorkspaceViewer;
class WindowSettings;
class WorkspaceFilesController;
class WorkspaceStore;

// The application's main window: editor tabs and plot windows in an MDI area,
// docks for the workspace, the command history, the command windows and the
// Python console; menus, tool bars and status bar; the routes that run
// command text and Python code with workspace synchronisation. The window
// owns the docks and the command windows and wires its collaborators (all
// children of the window): editor tabs, workspace files, the command route,
// menus and actions, dock layout and settings.
class MainWindow : public QMainWindow, public PythonCodeHost
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Routes (also used by the slots below).
    // freshFigures: a script's run, whose plotting starts from no figures;
    // source: the script's name, which its errors name.
    void executePythonCode(const QString& code, NVRConsoleWidget* console, bool freshFigures = false,
                           const QString& source = QString());
    QString generateVariableInjection(NVRConsoleWidget* console, QByteArray* block = nullptr);
    static QString generateMatrixInjection(const QString& name, const NVRMatrixDouble& m);
    void parseWorkspaceVariables(const QVariant& reply, NVRConsoleWidget* target = nullptr);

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
    QList<CommandWindowInfo> commandWindows() const;
    NVRConsoleWidget* mainConsole() const { return m_mainConsole; }
    NVRConsoleWidget* activeConsole() const { return m_activeConsole; }
    NVRWorkspaceViewer* workspaceViewer() const { return m_workspace; }
    WorkspaceStore* workspaceStore() const;
    QTabWidget* tabWidget() const { return m_tabWidget; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    // The windows the plot commands draw their figures into.
    FigureWindows* figureWindows() const { return m_figureWindows; }
    // The Python debugger and the projects, each with its dock.
    DebugControl* debugControl() const { return m_debug; }
    ProjectControl* projectControl() const { return m_projects; }
    NVRPythonExecutor* pythonExecutor() const { return m_pythonExecutor; }
    // A Python run is pending or a command window is evaluating.
    bool isExecuting() const;
    bool layoutRestored() const;
    QLabel* statusLabel() const { return m_statusLabel; }
    QLabel* pythonStatusLabel() const { return m_pythonStatusLabel; }
    NVRPythonConsole* pythonConsole() const { return m_pythonConsole; }
    QTimer* autoSaveTimer() const;

public Q_SLOTS:
    void executePythonCode(QString code) override;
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
    void onCopy();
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
    void onToggleHistory();
    void onToggleConsole();
    void onToggleMatlabConsole();
    void onTogglePythonConsole();
    void onNewCommandWindow();
    void onToggleGraphicsViewer();
    void onToggleProjectExplorer();
    void onResetLayout();
    void onFullScreen();
    void onShowConsoleWindow();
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
    void onCodeExecutionRequested(QString code, QString mode);
    void onConsolePythonCode(QString code);

private:
    friend class MainWindowActions; // connects the menu and tool-bar actions to the slots
    struct PythonRun;

    // Construction.
    void setupUI();
    void setupWindowIcon();
    void setupCentralWidget();
    void setupDockWidgets();
    void createDockLayout();
    void createDebugAndProjects();
    NVRCodeEditorDebug* pageForFile(const QString& path);
    void runProjectScript(const QString& path);
    void loadProjectData(const QString& path);
    void fillRecentProjects(QMenu* menu);
    void createCollaborators();
    CommandWindowInfo* createCommandWindow(const QString& title, bool isMain,
                                           QString objectName);
    void connectConsoleWidget(const CommandWindowInfo* entry);
    void onCommandWindowDestroyed(QObject* console, QObject* dock);
    void setupConnections();
    void connectExecutorSignals();
    void updateViewActions();
    void changeLayout(void (DockLayout::*change)());
    void replayHistoryCommand(const QString& command);
    void interruptRunningLine();
    void clearRecallLists();
    QList<NVRConsoleWidget*> allConsoles() const;
    void cutLateSignals();
    void retranslateUi();

    // Menus, tool bars, status bar.
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void updatePythonStatus();
    void updateStatusBar();
    void onExamples();

    // Command route.
    void initializeCommandSystem();
    NVRConsoleWidget* defaultConsole() const;
    NVRConsoleWidget* resolveTarget(NVRConsoleWidget* console);

    // Python route.
    bool printBarePlotUsage(const QString& code, NVRConsoleWidget* target);
    void onPythonOutput(const std::shared_ptr<PythonRun>& run, const QString& line);
    void onPythonError(const std::shared_ptr<PythonRun>& run, const QString& line);
    void onPythonFinished(const std::shared_ptr<PythonRun>& run, int exitCode);
    void reportSyncProblems(NVRConsoleWidget* target, const QStringList& problems);
    void onPlotImageGenerated(QString imagePath);
    void connectPythonConsole();
    void setRunsPending(int delta);
    void startNextWaitingRun();

    // Editor.
    NVRCodeEditor* currentEditor() const;
    void withCurrentEditor(void (NVRCodeEditor::*edit)());
    void showFindDialog(int tab);
    void updateWindowTitle();

    // Messages that stay quiet when nobody can answer them.
    void warn(const QString& title, const QString& text);
    void inform(const QString& title, const QString& text);

    QMdiArea* m_mdiArea = nullptr;
    FigureWindows* m_figureWindows = nullptr;
    QTabWidget* m_tabWidget = nullptr;
    QPointer<QMdiSubWindow> m_editorSubWindow;
    QDockWidget* m_workspaceDock = nullptr;
    QDockWidget* m_commandWindowDock = nullptr;
    QDockWidget* m_pythonConsoleDock = nullptr;
    QDockWidget* m_historyDock = nullptr;
    NVRWorkspaceViewer* m_workspace = nullptr;
    NVRConsoleWidget* m_mainConsole = nullptr;
    NVRPythonConsole* m_pythonConsole = nullptr;
    NVRCommandHistoryWidget* m_commandHistory = nullptr;
    CommandWindows* m_commandWindows = nullptr;
    NVRConsoleWidget* m_activeConsole = nullptr;
    NVRPythonExecutor* m_pythonExecutor = nullptr;
    NVRPythonExecutor* m_pythonConsoleExecutor = nullptr;
    NVRFindReplaceDialog* m_findDialog = nullptr;

    EditorTabsController* m_editorTabs = nullptr;
    WorkspaceFilesController* m_workspaceFiles = nullptr;
    CommandRoute* m_commandRoute = nullptr;
    MainWindowActions* m_actions = nullptr;
    DockLayout* m_dockLayout = nullptr;
    WindowSettings* m_settings = nullptr;
    ConsoleRunWatch* m_runWatch = nullptr;
    MainWindowPanels* m_panels = nullptr;
    RunInterruptShortcut* m_interruptKeys = nullptr;
    DebugControl* m_debug = nullptr;
    ProjectControl* m_projects = nullptr;

    // Made by m_actions; the window's own routes write to them.
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_pythonStatusLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;

    bool m_isExecuting = false;
    bool m_tearingDown = false;
    int m_pendingRuns = 0;
    // Python runs wait until the one before has been read back into the
    // workspace: each is sent the workspace as that run left it.
    QList<std::function<void()>> m_waitingRuns;
    bool m_runInFlight = false;
    // Names cleared here while a run is out: its answer must not bring
    // them back (the interpreter forgets them after the run).
    QSet<QString> m_clearedDuringRun;
    bool m_allClearedDuringRun = false;
    bool m_applyingSync = false;
    QString m_currentFile;
};
