#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QActionGroup;
class QKeySequence;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QWidget;
class MainWindow;

// Builds the main window's menus, tool bars and status bar, wires their
// actions to the window's slots, and keeps the Run actions and the View
// check marks in step with the window's state.
class MainWindowActions : public QObject
{
    Q_OBJECT
public:
    explicit MainWindowActions(MainWindow* window);

    void createMenus();
    void createToolBars();
    void createStatusBar();

    // The tool bars the "UI/ShowToolbar" setting shows or hides.
    QList<QToolBar*> switchableToolBars() const;
    QStatusBar* statusBar() const { return m_statusBar; }
    QLabel* statusLabel() const { return m_statusLabel; }
    QMenu* windowMenu() const { return m_windowMenu; }
    QLabel* pythonStatusLabel() const { return m_pythonStatusLabel; }
    QLabel* positionLabel() const { return m_positionLabel; }
    QProgressBar* progressBar() const { return m_progressBar; }

    // The Tools and Help dialogs.
    void showPluginManager();
    void showPackageManager();
    void showAbout();

    struct RunState
    {
        bool pythonAvailable = false;
        bool executing = false;
        bool editorHasText = false;
        bool editorHasSelection = false;
    };
    // Menus, tool bars and actions in the language now installed.
    void retranslate();
    // Enabled state, texts and tool tips of the Run, Stop and Restart actions.
    void updateRunActions(const RunState& state);
    // The View check marks follow what each one toggles.
    void updateViewChecks(QWidget* workspace, QWidget* commandWindow,
                          QWidget* pythonConsole, QWidget* history);

private:
    using Slot = void (MainWindow::*)();
    void createFileMenu();
    void createEditMenu();
    void createRunMenu();
    void createDebugMenu();
    void createProjectMenu();
    void createViewMenu();
    void createToolsMenu();
    void createLanguageMenu();
    void createRunToolBar();
    // The texts are catalogue sources (QT_TR_NOOP): set translated now and
    // again by retranslate().
    QAction* addMenuAction(QMenu* menu, const char* text, const QKeySequence& key,
                           const QString& icon, Slot slot);
    QAction* addToolAction(QToolBar* bar, const char* text, Slot slot);
    void remember(QAction* action, const char* text, const char* tip = nullptr,
                  const char* status = nullptr);
    QMenu* addMenu(QWidget* parent, const char* title);
    QToolBar* addToolBar(const char* title);

    struct ActionText {
        QPointer<QAction> action;
        const char* text;
        const char* tip;
        const char* status;
    };
    struct WidgetTitle {
        QPointer<QWidget> widget;
        const char* title;
    };
    std::vector<ActionText> m_texts;
    std::vector<WidgetTitle> m_menuTitles;

    MainWindow* m_window;
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_runMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_toolsMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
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
    QAction* m_toggleHistoryAction = nullptr;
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
};
