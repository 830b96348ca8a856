#pragma once
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

class QDockWidget;
class QMainWindow;
class NVRConsoleWidget;

// One command window of the main window: its dock and console.
struct CommandWindowInfo
{
    QString objectName;
    QDockWidget* dock = nullptr;
    NVRConsoleWidget* console = nullptr;
};

// The command windows of the main window, in creation order: makes their
// docks and consoles, and forgets a window as soon as its dock or console is
// destroyed. Which window is the main or the active one is the main window's
// business.
class CommandWindows : public QObject
{
    Q_OBJECT
public:
    explicit CommandWindows(QMainWindow* window);

    // A new console with the user's prompt, line limit and auto-scroll, in a
    // new dock along the bottom of the window. An empty object name is made
    // up as "CommandWindowDock_<n>". The entry stays valid until the next
    // window is made or removed.
    CommandWindowInfo* create(const QString& title, QString objectName);

    const QList<CommandWindowInfo>& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    NVRConsoleWidget* firstConsole() const;
    QDockWidget* firstDock() const;

    // Empties the input recall list of every command window.
    void clearRecallLists() const;
    // Stops following destruction; the main window is being torn down.
    void stopTracking();

Q_SIGNALS:
    // A window's dock or console was destroyed; its entry is gone already.
    void removed(QObject* console, QObject* dock);

private:
    void forget(QObject* console, QObject* dock);

    QMainWindow* m_window;
    QList<CommandWindowInfo> m_entries;
    int m_counter = 0;
    QList<QMetaObject::Connection> m_removalConnections;
};
