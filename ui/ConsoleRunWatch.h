#pragma once
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class NVRCommandHistoryWidget;
class WorkspaceStore;

// Follows the runs of the command windows for the main window: how many
// windows are evaluating (the window shows "Executing..." and enables Stop
// meanwhile), the history's running entries, and which overwrite reports of
// the workspace are real. A statement may store a new variable more than
// once; only a name that existed before the run counts as overwritten.
class ConsoleRunWatch : public QObject
{
    Q_OBJECT
public:
    ConsoleRunWatch(QObject* parent, NVRCommandHistoryWidget* history);

    void watchStore(WorkspaceStore* store);
    bool busy() const { return m_busyConsoles > 0; }

    // A command window's busyChanged.
    void consoleBusyChanged(bool busy);
    // Asks every running evaluation to stop.
    static void interruptEvaluation();
    // The user is about to change the variable by hand (a cell edited in
    // the variable viewer): that write is no overwrite to warn about.
    void expectOwnEdit(const QString& name);

Q_SIGNALS:
    void busyChanged(bool busy);
    // A variable that existed before the current statement was replaced.
    void overwritten(QString name);

private:
    void onAdded(const QString& name);
    void onOverwritten(const QString& name);
    void forgetAdded();
    void queueForget();

    QPointer<NVRCommandHistoryWidget> m_history;
    QPointer<WorkspaceStore> m_store;
    QSet<QString> m_addedThisRun;
    QSet<QString> m_reported;
    bool m_forgetQueued = false;
    int m_busyConsoles = 0;
};
