#include "core/InterruptPoll.h"

#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

bool InterruptPoll::requested()
{
    static QElapsedTimer sinceEvents;
    if (!sinceEvents.isValid())
        sinceEvents.start();
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread() && sinceEvents.elapsed() >= 100) {
        sinceEvents.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return NVRExpressionEvaluator::isInterruptRequested();
}
