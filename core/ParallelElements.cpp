#include "core/ParallelElements.h"

#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Elements per block of a cheap element: small enough to balance and to see
// Ctrl+C within moments, large enough that taking a block costs nothing.
constexpr long long kBlock = 1 << 13;

// One loop's shared state; helpers that start after the loop has ended
// find no block left and touch nothing but this.
struct Loop {
    const std::function<void(long long, long long)>* body = nullptr;
    long long n = 0;
    long long block = kBlock;
    long long blocks = 0;
    std::atomic<long long> next{0};
    std::atomic<bool> stop{false};
    long long finished = 0;  // guarded by mutex
    std::mutex mutex;
    std::condition_variable allDone;

    // Takes and runs blocks until none is left; false when none was taken.
    void work(bool pollInterrupt)
    {
        long long done = 0;
        for (long long b = next.fetch_add(1); b < blocks; b = next.fetch_add(1)) {
            if (!stop.load(std::memory_order_relaxed)) {
                const long long begin = b * block;
                (*body)(begin, std::min(n, begin + block));
            }
            ++done;
            const bool interrupted =
                pollInterrupt ? InterruptPoll::requested() : NVRExpressionEvaluator::isInterruptRequested();
            if (interrupted)
                stop.store(true);
        }
        if (done == 0)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        finished += done;
        if (finished == blocks)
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
    if (n <= 0)
        return;
    block = std::max(1LL, block);
    if (n <= block) {
        body(0, n);
        return;
    }
    auto loop = std::make_shared<Loop>();
    loop->body = &body;
    loop->n = n;
    loop->block = block;
    loop->blocks = (n + block - 1) / block;
    if (n >= parallelFrom && loop->blocks > 1) {
        const long long helpers = std::min<long long>(loop->blocks - 1, pool().maxThreadCount());
        for (long long k = 0; k < helpers; ++k)
            pool().start(new Helper(loop));
    }
    loop->work(true);
    {
        std::unique_lock<std::mutex> lock(loop->mutex);
        loop->allDone.wait(lock, [&] { return loop->finished == loop->blocks; });
    }
    if (loop->stop.load())
        throw InterruptPoll::Stopped();
}
