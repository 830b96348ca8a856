#include "core/ParallelElements.h"

#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace {

// Elements per block of a cheap element: small enough to balance, large
// enough that taking a block costs nothing.
constexpr long long kBlock = 1 << 13;
// The first block of each thread: an element may cost a million
// multiply-adds (a polynomial of that degree), so sizes are learnt.
constexpr long long kFirstBlock = 16;
// A block should take about this long, so Ctrl+C is seen within moments
// whatever one element costs.
constexpr double kBlockSeconds = 0.002;

// The calling thread's wait between two looks at the key once its own
// blocks are done.
constexpr std::chrono::milliseconds kWaitSlice(10);

using Clock = std::chrono::steady_clock;

// The key as seen by a calling thread that only waits: on the GUI thread
// events are let in on every slice, not at InterruptPoll's pace for loops
// that compute between polls.
bool requestedWhileWaiting()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(kWaitSlice.count()));
    return NVRExpressionEvaluator::isInterruptRequested();
}

// The next block's size from the time the last one took: near
// kBlockSeconds, growing at most fourfold, never past `largest`.
long long nextSize(long long size, Clock::duration took, long long largest)
{
    const double seconds = std::chrono::duration<double>(took).count();
    const long long grown = std::min(largest, size * 4);
    if (seconds <= 0.0)
        return grown;
    const double fitting = double(size) * kBlockSeconds / seconds;
    return std::clamp<long long>(static_cast<long long>(fitting), 1, grown);
}

// One loop's shared state; helpers that start after the loop has ended
// find no element left and touch nothing but this.
struct Loop {
    const std::function<void(long long, long long)>* body = nullptr;
    long long n = 0;
    long long largest = kBlock;
    std::atomic<long long> next{0};
    std::atomic<bool> stop{false};
    bool interruptible = true;
    long long finished = 0;  // elements handed out and done; guarded by mutex
    std::mutex mutex;
    std::condition_variable allDone;

    // Takes and runs blocks until none is left.
    void work(bool pollInterrupt)
    {
        long long done = 0;
        long long size = std::min(largest, kFirstBlock);
        for (long long begin = next.fetch_add(size); begin < n; begin = next.fetch_add(size)) {
            const long long end = std::min(n, begin + size);
            if (!stop.load(std::memory_order_relaxed)) {
                const Clock::time_point started = Clock::now();
                (*body)(begin, end);
                size = nextSize(size, Clock::now() - started, largest);
            } else {
                size = largest;
            }
            done += end - begin;
            const bool interrupted = interruptible
                                     && (pollInterrupt ? InterruptPoll::requested()
                                                       : NVRExpressionEvaluator::isInterruptRequested());
            if (interrupted)
                stop.store(true);
        }
        if (done == 0)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        finished += done;
        if (finished == n)
            allDone.notify_all();
    }
};

class Helper : public QRunnable {
public:
    explicit Helper(std::shared_ptr<Loop> loop) : m_loop(std::move(loop)) {}
    void run() override { m_loop->work(false); }

private:
    std::shared_ptr<Loop> m_loop;
};

QThreadPool& pool()
{
    static QThreadPool* threads = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        return p;
    }();
    return *threads;
}

}  // namespace

void ParallelElements::run(long long n, long long parallelFrom, const std::function<void(long long, long long)>& body)
{
    run(n, parallelFrom, kBlock, body);
}

void ParallelElements::run(long long n, long long parallelFrom, long long block,
                           const std::function<void(long long, long long)>& body)
{
    runBlocks(n, parallelFrom, block, body, true);
}

void ParallelElements::runCarrying(long long n, long long parallelFrom, long long block,
                                   const std::function<void(long long, long long)>& body)
{
    std::exception_ptr failure;
    std::mutex failureLock;
    std::atomic<bool> failed{false};
    run(n, parallelFrom, block, [&](long long from, long long to) {
        if (failed.load(std::memory_order_relaxed))
            return;
        try {
            body(from, to);
        } catch (...) {
            std::lock_guard<std::mutex> guard(failureLock);
            if (!failure)
                failure = std::current_exception();
            failed.store(true);
        }
    });
    if (failure)
        std::rethrow_exception(failure);
}

void ParallelElements::runWhole(long long n, long long parallelFrom, long long block,
                                const std::function<void(long long, long long)>& body)
{
    runBlocks(n, parallelFrom, block, body, false);
}

void ParallelElements::runBlocks(long long n, long long parallelFrom, long long block,
                                 const std::function<void(long long, long long)>& body, bool interruptible)
{
    if (n <= 0)
        return;
    block = std::max(1LL, block);
    if (n <= std::min(block, kFirstBlock)) {
        body(0, n);
        return;
    }
    auto loop = std::make_shared<Loop>();
    loop->body = &body;
    loop->n = n;
    loop->largest = block;
    loop->interruptible = interruptible;
    const long long blocks = (n + block - 1) / block;
    if (n >= parallelFrom && blocks > 1) {
        const long long helpers = std::min<long long>(blocks - 1, pool().maxThreadCount());
        for (long long k = 0; k < helpers; ++k)
            pool().start(new Helper(loop));
    }
    loop->work(true);
    {
        // A helper's last block may be long (a transform Ctrl+C can leave):
        // the key is let in meanwhile, and once pressed no block starts.
        std::unique_lock<std::mutex> lock(loop->mutex);
        const auto allDone = [&] { return loop->finished == loop->n; };
        while (!loop->allDone.wait_for(lock, kWaitSlice, allDone)) {
            if (!interruptible)
                continue;
            lock.unlock();
            if (requestedWhileWaiting())
                loop->stop.store(true);
            lock.lock();
        }
    }
    if (loop->stop.load())
        throw InterruptPoll::Stopped();
}
