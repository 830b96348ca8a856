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

#if defined(__linux__)
#include <sched.h>
#endif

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

// One share of a loop's elements, on a cache line of its own.
struct alignas(64) Share {
    std::atomic<long long> next{0};
    long long end = 0;
};

// The core the calling thread runs on, or 0 where that cannot be asked.
int currentCore()
{
#if defined(__linux__)
    const int core = ::sched_getcpu();
    return core < 0 ? 0 : core;
#else
    return 0;
#endif
}

// One loop's shared state; helpers that start after the loop has ended
// find no element left and touch nothing but this. The elements are cut
// into one share per core, and each thread starts on the share of the core
// it runs on, then takes what is left of the others: a statement typed
// again over the same operands then finds each core's part still in that
// core's cache, where blocks handed out in turn landed on any core.
struct Loop {
    const std::function<void(long long, long long)>* body = nullptr;
    long long n = 0;
    long long largest = kBlock;
    std::unique_ptr<Share[]> shares;
    int shareCount = 1;
    std::atomic<bool> stop{false};
    bool interruptible = true;
    long long finished = 0;  // elements handed out and done; guarded by mutex
    std::mutex mutex;
    std::condition_variable allDone;

    // `count` shares of [0, n), their bounds on whole cache lines of
    // doubles so no two threads write one line.
    void cut(int count)
    {
        shareCount = std::max(1, count);
        shares = std::make_unique<Share[]>(std::size_t(shareCount));
        long long from = 0;
        for (int k = 0; k < shareCount; ++k) {
            const long long to = k + 1 == shareCount ? n : std::min(n, (n * (k + 1) / shareCount + 7) / 8 * 8);
            shares[std::size_t(k)].next.store(from, std::memory_order_relaxed);
            shares[std::size_t(k)].end = to;
            from = to;
        }
    }

    bool anyLeft() const
    {
        for (int k = 0; k < shareCount; ++k)
            if (shares[std::size_t(k)].next.load(std::memory_order_relaxed) < shares[std::size_t(k)].end)
                return true;
        return false;
    }

    // Takes and runs blocks until none is left.
    void work(bool pollInterrupt)
    {
        long long done = 0;
        long long size = std::min(largest, kFirstBlock);
        const int first = shareCount > 1 ? currentCore() % shareCount : 0;
        for (int s = 0; s < shareCount; ++s) {
            Share& share = shares[std::size_t((first + s) % shareCount)];
            for (long long begin = share.next.fetch_add(size); begin < share.end; begin = share.next.fetch_add(size)) {
                const long long end = std::min(share.end, begin + size);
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
        }
        if (done == 0)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        finished += done;
        if (finished == n)
            allDone.notify_all();
    }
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

// A helper first wakes the next (`more` are still wanted) while blocks are
// left: waking a thread costs the waker tens of microseconds on some
// machines, which the calling thread then spends on its own blocks.
class Helper : public QRunnable {
public:
    Helper(std::shared_ptr<Loop> loop, long long more) : m_loop(std::move(loop)), m_more(more) {}
    void run() override
    {
        if (m_more > 0 && m_loop->anyLeft())
            pool().start(new Helper(m_loop, m_more - 1));
        m_loop->work(false);
    }

private:
    std::shared_ptr<Loop> m_loop;
    long long m_more;
};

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
    const bool parallel = n >= parallelFrom && blocks > 1;
    loop->cut(parallel ? int(std::min<long long>(blocks, pool().maxThreadCount() + 1LL)) : 1);
    if (parallel) {
        const long long helpers = std::min<long long>(blocks - 1, pool().maxThreadCount());
        if (helpers > 0)
            pool().start(new Helper(loop, helpers - 1));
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
