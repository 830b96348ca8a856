/*
 * Gives the panel one public set of widget pointers to connect, enable and fill. They start as
 * null, so setup() has to run before anything reads them, and retranslate() is for later language
 * switches. The widget classes are only declared here, so code that calls into them needs the Qt
 * headers itself.
 */
#pragma once

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTreeWidget;
class QWidget;

// The debug panel's widgets, built and laid out in one place; the panel
// owns them through Qt parents and keeps only the behaviour.
class DebugPanelUi
{
public:
    void setup(QWidget* panel);
    // Sets every fixed text again (after a language switch).
    void retranslate();

    QPushButton* startButton = nullptr;
    QPushButton* stopButton = nullptr;
    QPushButton* continueButton = nullptr;
    QPushButton* pauseButton = nullptr;
    QPushButton* stepOverButton = nullptr;
    QPushButton* stepIntoButton = nullptr;
    QPushButton* stepOutButton = nullptr;
    QPushButton* restartButton = nullptr;
    QLabel* stateLabel = nullptr;
    QProgressBar* busyIndicator = nullptr;
    // The panel selects pages by number: 0 on a pause, 4 on a reported error. Adding or moving a
    // page means changing those numbers too.
    QTabWidget* tabs = nullptr;

    QTreeWidget* variablesTree = nullptr;
    QGroupBox* watchGroup = nullptr;
    QListWidget* watchList = nullptr;
    QLineEdit* watchInput = nullptr;
    QPushButton* watchAddButton = nullptr;
    QPushButton* watchRemoveButton = nullptr;

    QListWidget* frameList = nullptr;
    QTextEdit* frameDetails = nullptr;

    QListWidget* breakpointList = nullptr;
    QPushButton* removeBreakpointButton = nullptr;
    QPushButton* removeAllBreakpointsButton = nullptr;
    QPushButton* toggleBreakpointButton = nullptr;

    QLineEdit* evaluateInput = nullptr;
    QPushButton* evaluateButton = nullptr;
    QComboBox* historyBox = nullptr;
    QLabel* historyLabel = nullptr;
    QLabel* resultLabel = nullptr;
    QTextEdit* resultView = nullptr;

    // Page 1 is the one the panel marks and opens for errors, so the order matters here as well.
    QTabWidget* outputTabs = nullptr;
    QTextEdit* outputView = nullptr;
    QTextEdit* errorView = nullptr;

private:
    void setupToolbar(QWidget* panel);
    QWidget* variablesTab();
    QWidget* stackTab();
    QWidget* breakpointsTab();
    QWidget* evaluateTab();
    QWidget* outputTab();
};
