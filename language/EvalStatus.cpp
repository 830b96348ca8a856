/*
 * Stores the error text of a run and polls for a stop request at a cost low enough for inner
 * loops.
 */
#include "language/EvalStatus.h"

#include "language/LanguageLog.h"

#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>
#include <QThread>

EvalStatus::EvalStatus()
{
    m_sinceEvents.start();
}

void EvalStatus::fail(const QString& text)
{
    m_errorText = text;
    qCDebug(lcLanguage) << "[NVRExpressionVisitor] error:" << text;
}

bool EvalStatus::checkInterrupt()
{
    // A stop is final: nothing here clears the flag again.
    if (m_stopped)
        return true;
    // Keep the window responsive (and Ctrl+C deliverable) in long runs.
    if ((++m_interruptTick & 1023u) == 0 && m_sinceEvents.elapsed() >= 100) {
        m_sinceEvents.restart();
        // Only the application's own thread dispatches events; another thread skips that and still
        // polls the request below.
        QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        m_stopped = true;
        m_errorText = NVRExpressionEvaluator::interruptedMessage();
        return true;
    }
    return false;
}
