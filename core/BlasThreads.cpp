#include "core/BlasThreads.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <dirent.h>

extern "C" {
void openblas_set_num_threads(int num_threads);
int openblas_get_num_threads(void);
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
    char path[64];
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

}  // namespace

int BlasThreads::threadsFor(int cores, int othersRunning)
{
    return std::clamp(cores - std::max(0, othersRunning), 1, std::max(1, cores));
}

int BlasThreads::othersRunning()
{
    const int machine = machineRunning();
    const int own = ownRunning();
    if (machine < 0 || own < 0)
        return -1;
    return std::max(0, machine - own);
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
    // OpenBLAS started with the threads the machine (or OPENBLAS_NUM_THREADS)
    // allows; the fitted count never goes above that.
    static const int pool = std::max(1, openblas_get_num_threads());
    const int threads = threadsFor(pool, others);
    if (threads != openblas_get_num_threads())
        openblas_set_num_threads(threads);
}
