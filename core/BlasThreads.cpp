#include "core/BlasThreads.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <sched.h>
#include <unistd.h>

extern "C" {
void openblas_set_num_threads(int num_threads);
int openblas_get_num_threads(void);
// The pthreads build's own: its environment is read again, and its thread
// server restarted to take it. Weak, so another build links too.
void openblas_read_env(void) __attribute__((weak));
int blas_thread_init(void) __attribute__((weak));
int blas_thread_shutdown_(void) __attribute__((weak));
}

namespace {

// The fourth field of /proc/loadavg: "running/total" threads of the machine.
int machineRunning()
{
    std::FILE* f = std::fopen("/proc/loadavg", "r");
    if (!f)
        return -1;
    double a = 0, b = 0, c = 0;
    int running = -1;
    int total = 0;
    if (std::fscanf(f, "%lf %lf %lf %d/%d", &a, &b, &c, &running, &total) != 5)
        running = -1;
    std::fclose(f);
    return running;
}

// The state letter of one of this process's threads ('R' when runnable).
char taskState(const char* task)
{
    char path[320]; // room for any directory name
    std::snprintf(path, sizeof path, "/proc/self/task/%s/stat", task);
    std::FILE* f = std::fopen(path, "r");
    if (!f)
        return '?';
    char buf[512];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    // The command name is in parentheses and may hold blanks: the state
    // follows the last ')'.
    const char* close = std::strrchr(buf, ')');
    return close && close[1] == ' ' ? close[2] : '?';
}

int ownRunning()
{
    DIR* dir = opendir("/proc/self/task");
    if (!dir)
        return -1;
    int running = 0;
    while (const dirent* e = readdir(dir)) {
        if (e->d_name[0] != '.' && taskState(e->d_name) == 'R')
            ++running;
    }
    closedir(dir);
    return running;
}

// The cores this process may run on, when that is not every core (a
// process started under taskset leaves the other cores to other programs).
bool restrictedCores(cpu_set_t* mask)
{
    CPU_ZERO(mask);
    if (sched_getaffinity(0, sizeof *mask, mask) != 0)
        return false;
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 && CPU_COUNT(mask) < online;
}

// Whether the thread whose stat file is at `path` is runnable on one of the
// cores in `mask` (the core it last ran on, field 39).
bool runnableOn(const char* path, const cpu_set_t& mask)
{
    std::FILE* f = std::fopen(path, "r");
    if (!f)
        return false;
    char buf[1024];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    const char* p = std::strrchr(buf, ')');
    if (!p || p[1] != ' ' || p[2] != 'R')
        return false;
    // The blank before each of fields 3 to 39; the core follows the last.
    for (int field = 3; field <= 39 && p; ++field)
        p = std::strchr(p + 1, ' ');
    const int core = p ? std::atoi(p + 1) : -1;
    return core >= 0 && core < CPU_SETSIZE && CPU_ISSET(core, &mask);
}

bool isNumber(const char* name)
{
    return name[0] >= '0' && name[0] <= '9';
}

// Runnable threads of other processes on the cores in `mask`.
int othersRunningOn(const cpu_set_t& mask)
{
    DIR* proc = opendir("/proc");
    if (!proc)
        return -1;
    const long self = long(getpid());
    int running = 0;
    char path[600];
    while (const dirent* e = readdir(proc)) {
        if (!isNumber(e->d_name) || std::atol(e->d_name) == self)
            continue;
        std::snprintf(path, sizeof path, "/proc/%s/task", e->d_name);
        DIR* tasks = opendir(path);
        if (!tasks)
            continue;
        while (const dirent* t = readdir(tasks)) {
            if (!isNumber(t->d_name))
                continue;
            std::snprintf(path, sizeof path, "/proc/%s/task/%s/stat", e->d_name, t->d_name);
            running += runnableOn(path, mask) ? 1 : 0;
        }
        closedir(tasks);
    }
    closedir(proc);
    return running;
}

int allowedCores()
{
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) != 0)
        return 0;
    return CPU_COUNT(&mask);
}

// The most threads a fit may ask for: set once at start-up, else what
// OpenBLAS started with.
int& poolSize()
{
    static int pool = 0;
    return pool;
}

int poolThreads()
{
    if (poolSize() == 0)
        poolSize() = std::max(1, openblas_get_num_threads());
    return poolSize();
}

// An idle OpenBLAS thread yields in a loop for 2^n clock ticks before it
// sleeps; n is 28 unless set (about a tenth of a second, hundreds of system
// calls, after every threaded call). 2^24 ticks, a few milliseconds, keep
// the threads awake through the serial steps inside one factorisation and
// across a quick succession of calls, and put them to sleep soon after.
// At 2^20 (under a millisecond) they fell asleep between the steps of one
// LU of 200 to 1000 and were woken again: its median time rose by a
// quarter to a half (three pinned cores, same calls).
constexpr const char* kIdleSpinTicks = "24";

// Puts back the thread count found when it was made.
class RestoredCount {
public:
    RestoredCount() : count_(openblas_get_num_threads()) {}
    ~RestoredCount() { openblas_set_num_threads(count_); }
    RestoredCount(const RestoredCount&) = delete;
    RestoredCount& operator=(const RestoredCount&) = delete;

private:
    int count_;
};

}  // namespace

int BlasThreads::threadsFor(int cores, int othersRunning)
{
    return std::clamp(cores - std::max(0, othersRunning), 1, std::max(1, cores));
}

int BlasThreads::othersRunning()
{
    cpu_set_t mask;
    if (restrictedCores(&mask))
        return othersRunningOn(mask);
    const int machine = machineRunning();
    const int own = ownRunning();
    if (machine < 0 || own < 0)
        return -1;
    return std::max(0, machine - own);
}

void BlasThreads::startUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const bool restartable = openblas_read_env && blas_thread_init && blas_thread_shutdown_;
    // A setting of the user's own stays.
    if (restartable && setenv("OPENBLAS_THREAD_TIMEOUT", kIdleSpinTicks, 0) == 0) {
        openblas_read_env();
        blas_thread_shutdown_();
        blas_thread_init();
    }
    const int started = std::max(1, openblas_get_num_threads());
    const int cores = allowedCores();
    poolSize() = cores > 0 ? std::min(started, cores) : started;
    if (poolSize() != started)
        openblas_set_num_threads(poolSize());
}

int BlasThreads::pool()
{
    return poolThreads();
}

int BlasThreads::current()
{
    return openblas_get_num_threads();
}

void BlasThreads::fitToLoad()
{
    using Clock = std::chrono::steady_clock;
    static Clock::time_point last;
    static bool fitted = false;
    const Clock::time_point now = Clock::now();
    if (fitted && now - last < std::chrono::milliseconds(500))
        return;
    fitted = true;
    last = now;
    fitNow();
}

void BlasThreads::fitNow()
{
    const int others = othersRunning();
    if (others < 0)
        return;
    // The fitted count never goes above the pool of start-up.
    const int threads = threadsFor(poolThreads(), others);
    if (threads != openblas_get_num_threads())
        openblas_set_num_threads(threads);
}

void BlasThreads::runOnOne(const std::function<void()>& f)
{
    const RestoredCount restored;
    openblas_set_num_threads(1);
    f();
}
