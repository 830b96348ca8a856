#pragma once
#include <QObject>

class QAction;

// Ctrl+C has one binding in the window, the Edit ▸ Copy action's key, and
// this decides what it does: a selection in the focused widget is copied;
// during a run (a command window's line, the Python console's code) with
// nothing selected the run is interrupted, wherever the focus is. A filter
// keeps the focused text widget from claiming the key during the run.
class RunInterruptShortcut : public QObject
{
    Q_OBJECT
public:
    // The action's shortcut is made window-wide.
    RunInterruptShortcut(QAction* copyAction, QObject* parent);
    ~RunInterruptShortcut() override;

    // A command window's line runs.
    void setRunning(bool running);
    // The Python console's code runs.
    void setPythonRunning(bool running);
    bool isRunning() const { return m_lineRunning || m_pythonRunning; }
    // True when the key is to interrupt rather than copy.
    bool interrupts() const;
    static bool focusHasSelection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(bool wasRunning);
    bool m_lineRunning = false;
    bool m_pythonRunning = false;
};
