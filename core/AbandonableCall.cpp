#include "core/AbandonableCall.h"

#include "core/InterruptPoll.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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
        try {
            body();
        } catch (...) {
            error = std::current_exception();
        }
        // The buffers the body owns go now, on this thread, whether or not
        // anyone still waits for them.
        body = nullptr;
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

// The workers left to run on after Ctrl+C. Made before the first worker
// starts, so at exit it is destroyed, and its workers joined, before the
// libraries' own teardown: OpenBLAS frees its buffers and stops its threads
// in a library destructor, which runs after every static object of the
// program, and a worker still inside it then would crash the exit.
class Abandoned {
public:
    ~Abandoned() { joinAll(); }

    void add(std::thread thread, std::shared_ptr<Call> call)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        workers_.push_back({std::move(thread), std::move(call)});
    }

    // Joins the workers that have finished.
    void reap()
    {
        std::vector<Worker> finished;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto it = workers_.begin(); it != workers_.end();) {
                if (it->call->isDone()) {
                    finished.push_back(std::move(*it));
                    it = workers_.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (Worker& w : finished)
            w.thread.join();
    }

    int running()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (Worker& w : workers_)
            n += w.call->isDone() ? 0 : 1;
        return n;
    }

    void joinAll()
    {
        std::vector<Worker> all;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            all.swap(workers_);
        }
        for (Worker& w : all)
            w.thread.join();
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<Call> call;
    };
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

Abandoned& abandoned()
{
    static Abandoned workers;
    return workers;
}

} // namespace

void AbandonableCall::run(double work, std::function<void()> body)
{
    if (!runsApart(work)) {
        body();
        return;
    }
    Abandoned& left = abandoned();
    left.reap();
    auto call = std::make_shared<Call>();
    call->body = std::move(body);
    std::thread worker;
    try {
        worker = std::thread([call] { call->work(); });
    } catch (const std::system_error&) {
        // No thread to be had: the call runs here, uninterruptible as before.
        call->work();
    }
    if (worker.joinable()) {
        while (!call->waitSlice()) {
            if (interruptRequested()) {
                left.add(std::move(worker), std::move(call));
                throw InterruptPoll::Stopped();
            }
        }
        worker.join();
    }
    if (call->error)
        std::rethrow_exception(call->error);
}

int AbandonableCall::abandonedRunning()
{
    return abandoned().running();
}

void AbandonableCall::waitForAbandoned()
{
    abandoned().joinAll();
}
