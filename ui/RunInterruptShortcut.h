#pragma once
#include <QObject>
#include <QPointer>

#include <functional>

class QShortcut;
class QWidget;

// Ctrl+C while a command window runs a line, wherever the focus is: an
// application-wide shortcut that is live only during the run, and a filter
// that keeps the focused widget (an editor that would copy) from claiming
// the key before the shortcut sees it.
class RunInterruptShortcut : public QObject
{
    Q_OBJECT
public:
    RunInterruptShortcut(QWidget* window, std::function<void()> interrupt);
    ~RunInterruptShortcut() override;

    void setRunning(bool running);
    bool isRunning() const { return m_running; }
    QShortcut* shortcut() const { return m_shortcut; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QShortcut> m_shortcut;
    std::function<void()> m_interrupt;
    bool m_running = false;
};
