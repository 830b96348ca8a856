#include "ui/ConsoleRunWatch.h"

#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"
#include "ui/NVRCommandHistoryWidget.h"

#include <QTimer>

ConsoleRunWatch::ConsoleRunWatch(QObject* parent, NVRCommandHistoryWidget* history)
    : QObject(parent), m_history(history)
{
}

void ConsoleRunWatch::watchStore(WorkspaceStore* store)
{
    if (m_store)
        m_store->disconnect(this);
    m_store = store;
    if (!store)
        return;
    connect(store, &WorkspaceStore::variableAdded, this, &ConsoleRunWatch::onAdded);
    // Writes inside a quiet update are announced as changes only.
    connect(store, &WorkspaceStore::variableOverwritten, this, &ConsoleRunWatch::onOverwritten);
    connect(store, &WorkspaceStore::variableChanged, this, &ConsoleRunWatch::onOverwritten);
    connect(store, &WorkspaceStore::cleared, this, [this] { m_addedThisRun.clear(); });
}

void ConsoleRunWatch::consoleBusyChanged(bool busy)
{
    const bool wasBusy = this->busy();
    m_busyConsoles = qMax(0, m_busyConsoles + (busy ? 1 : -1));
    if (wasBusy == this->busy())
        return;
    if (m_history)
        m_history->setRunning(this->busy());
    if (!this->busy()) {
        m_addedThisRun.clear();
        m_reported.clear();
    }
    Q_EMIT busyChanged(this->busy());
}

void ConsoleRunWatch::interruptEvaluation()
{
    NVRExpressionEvaluator::requestInterrupt();
}

void ConsoleRunWatch::expectOwnEdit(const QString& name)
{
    onAdded(name);
}

void ConsoleRunWatch::onAdded(const QString& name)
{
    m_addedThisRun.insert(name);
    queueForget();
}

// Outside a run (a file load, Python synchronisation) what one action added
// and reported is forgotten once control returns to the event loop.
void ConsoleRunWatch::queueForget()
{
    if (busy() || m_forgetQueued)
        return;
    m_forgetQueued = true;
    QTimer::singleShot(0, this, &ConsoleRunWatch::forgetAdded);
}

void ConsoleRunWatch::forgetAdded()
{
    m_forgetQueued = false;
    if (busy())
        return;
    m_addedThisRun.clear();
    m_reported.clear();
}

// One report per name and run, and none for a name the run itself created.
void ConsoleRunWatch::onOverwritten(const QString& name)
{
    if (m_addedThisRun.contains(name) || m_reported.contains(name))
        return;
    m_reported.insert(name);
    queueForget();
    Q_EMIT overwritten(name);
}
