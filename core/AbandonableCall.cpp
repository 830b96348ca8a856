#include "core/AbandonableCall.h"

#include "core/InterruptPoll.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// The caller's wait between two polls.
constexpr std::chrono::milliseconds kSlice(10);

// The calling thread has nothing else to do: on the GUI thread the key
// press is let in after every slice (InterruptPoll alone lets events run
// every 100 ms, paced for loops that compute between polls).
bool interruptRequested()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(kSlice.count()));
    return InterruptPoll::requested();
}

// One call, shared by the caller and its worker.
struct Call {
    std::function<void()> body;
    std::exception_ptr error;
    bool done = false; // guarded by mutex
    std::mutex mutex;
    std::condition_variable finished;

    void work()
    {
        run();
        finish();
    }

    void run()
    {
        try {
            body();
        } catch (...) {
            error = std::current_exception();
        }
        // The buffers the body owns go now, on this thread, whether or not
        // anyone still waits for them.
        body = nullptr;
    }

    void finish()
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        finished.notify_all();
    }

    // True once the work has ended; otherwise after one slice.
    bool waitSlice()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return finished.wait_for(lock, kSlice, [this] { return done; });
    }

    bool isDone()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return done;
    }
};

// The worker threads, kept between calls: a thread started for each call
// made the LAPACK routine behind it a millisecond or two slower at n = 1000
// (A \ b makes two such calls). A call goes to an idle worker, or to a
// new one when every worker is busy (with a call left to Ctrl+C). Never
// destroyed: at exit, ExitGuard decides what becomes of the workers.
class Workers {
public:
    // False when no thread could be started for the call.
    bool start(std::shared_ptr<Call> call)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(std::move(call));
        if (idle_ < queued_.size()) {
            try {
                threads_.emplace_back([this] { serve(); });
            } catch (const std::system_error&) {
                queued_.pop_back();
                return false;
            }
        }
        wake_.notify_one();
        return true;
    }

    void abandon(std::shared_ptr<Call> call)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        abandoned_.push_back(std::move(call));
    }

    int running()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (const std::shared_ptr<Call>& call : abandoned_)
            n += call->isDone() ? 0 : 1;
        return n;
    }

    // Whether a worker is inside a call (one left to Ctrl+C, say).
    bool busy()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return idle_ < threads_.size();
    }

    // Ends the idle workers and waits for them; only when none is busy.
    void stop()
    {
        std::vector<std::thread> all;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            all.swap(threads_);
        }
        wake_.notify_all();
        for (std::thread& t : all)
            t.join();
    }

    void waitForAbandoned()
    {
        std::vector<std::shared_ptr<Call>> left;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            left.swap(abandoned_);
        }
        for (const std::shared_ptr<Call>& call : left)
            while (!call->waitSlice()) {
            }
    }

private:
    // A worker's life: the calls handed to it, one after another, until the
    // process exits.
    void serve()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++idle_;
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
            if (queued_.empty())
                return;
            --idle_;
            std::shared_ptr<Call> call = std::move(queued_.front());
            queued_.pop_front();
            lock.unlock();
            call->run();
            lock.lock();
            // Idle again before the caller hears of the end, so that its
            // next call finds this worker instead of starting another.
            ++idle_;
            call->finish();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Call>> queued_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
    std::vector<std::shared_ptr<Call>> abandoned_;
};

std::atomic<Workers*> g_workers{nullptr};

Workers& workers()
{
    static Workers* const all = [] {
        auto* made = new Workers;
        g_workers.store(made);
        return made;
    }();
    return *all;
}

// The process's last word on the workers, said after every static object of
// the program is gone and before the libraries' own teardown: OpenBLAS frees
// its buffers and stops its threads in a library destructor, and a worker
// still inside it then would crash the exit. Idle workers are ended and
// joined. A worker still computing (a call left to Ctrl+C, which may take
// minutes more) is not waited for: what the program writes is flushed and
// the process ends with its exit status, leaving the libraries untorn.
void atExit(int status, void*)
{
    Workers* pool = g_workers.load();
    if (!pool)
        return;
    if (!pool->busy()) {
        pool->stop();
        return;
    }
    std::fflush(nullptr);
    _exit(status);
}

// Registered before the program's other static objects are made (and so
// run after they are destroyed), once per process.
struct ExitGuard {
    ExitGuard() { on_exit(atExit, nullptr); }
};

__attribute__((init_priority(101))) ExitGuard g_exitGuard;

} // namespace

void AbandonableCall::run(double work, std::function<void()> body)
{
    if (!runsApart(work)) {
        body();
        return;
    }
    Workers& pool = workers();
    auto call = std::make_shared<Call>();
    call->body = std::move(body);
    if (!pool.start(call)) {
        // No thread to be had: the call runs here, uninterruptible as before.
        call->work();
    } else {
        while (!call->waitSlice()) {
            if (interruptRequested()) {
                pool.abandon(std::move(call));
                throw InterruptPoll::Stopped();
            }
        }
    }
    if (call->error)
        std::rethrow_exception(call->error);
}

int AbandonableCall::abandonedRunning()
{
    return workers().running();
}

void AbandonableCall::waitForAbandoned()
{
    workers().waitForAbandoned();
}
