#include "core/InterruptPoll.h"

#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <ctime>

namespace {

// The coarse clock is a read of the kernel's page, with no time-stamp
// counter: cheap enough for every statement, fine enough for a 100 ms beat.
long long coarseMilliseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

constexpr long long kEventsEveryMs = 100;

} // namespace

void InterruptPoll::letEventsRun()
{
    static std::atomic<long long> last{coarseMilliseconds()};
    const long long now = coarseMilliseconds();
    if (now - last.load(std::memory_order_relaxed) < kEventsEveryMs)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    last.store(now, std::memory_order_relaxed);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool InterruptPoll::requested()
{
    letEventsRun();
    return NVRExpressionEvaluator::isInterruptRequested();
}
