#include "FuzzDriver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

#include <pthread.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace nvrfuzz {
namespace {

constexpr long long kMemoryLimitBytes = 2LL << 30;

struct Options {
    QString corpus;
    QString out = QStringLiteral(".");
    double seconds = 5;
    long long runs = -1;
    unsigned seed = 1;
    int maxLen = 4096;
    int timeoutMs = 2000;
    int wallTimeoutMs = -1;
    int interruptMs = 100;
    int slowMs = -1;
};

Options parseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString key = QString::fromLocal8Bit(argv[i]);
        const QString value = QString::fromLocal8Bit(argv[i + 1]);
        if (key == QLatin1String("--corpus"))
            o.corpus = value;
        else if (key == QLatin1String("--out"))
            o.out = value;
        else if (key == QLatin1String("--seconds"))
            o.seconds = value.toDouble();
        else if (key == QLatin1String("--runs"))
            o.runs = value.toLongLong();
        else if (key == QLatin1String("--seed"))
            o.seed = value.toUInt();
        else if (key == QLatin1String("--max-len"))
            o.maxLen = value.toInt();
        else if (key == QLatin1String("--timeout-ms"))
            o.timeoutMs = value.toInt();
        else if (key == QLatin1String("--wall-timeout-ms"))
            o.wallTimeoutMs = value.toInt();
        else if (key == QLatin1String("--slow-ms"))
            o.slowMs = value.toInt();
        else if (key == QLatin1String("--interrupt-ms"))
            o.interruptMs = value.toInt();
    }
    return o;
}

// The input under test, kept where the signal handler can write it out.
char g_failurePath[4096];
QByteArray g_current;
std::atomic<long long> g_startedMs{-1};
std::atomic<long long> g_startedCpuMs{-1};
std::atomic<int> g_timeoutMs{0};

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

long long cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void writeCurrent(const char* kind)
{
    char path[4200];
    std::snprintf(path, sizeof path, "%s-%s", g_failurePath, kind);
    if (FILE* f = std::fopen(path, "wb")) {
        std::fwrite(g_current.constData(), 1, size_t(g_current.size()), f);
        std::fclose(f);
    }
    std::fprintf(stderr, "fuzz: %s; input written to %s\n", kind, path);
}

void onFatalSignal(int sig)
{
    writeCurrent("crash");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

long long peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

QList<QByteArray> loadCorpus(const QString& dir)
{
    QList<QByteArray> seeds;
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly))
            seeds << f.readAll();
    }
    if (seeds.isEmpty())
        seeds << QByteArray();
    return seeds;
}

class Mutator
{
public:
    Mutator(unsigned seed, QStringList dictionary, int maxLen)
        : m_rng(seed), m_maxLen(maxLen)
    {
        for (const QString& token : dictionary)
            m_tokens << token.toUtf8();
    }

    QByteArray next(const QList<QByteArray>& seeds)
    {
        QByteArray data = seeds[pick(seeds.size())];
        const int steps = 1 + pick(5);
        for (int i = 0; i < steps; ++i)
            mutate(data, seeds);
        if (data.size() > m_maxLen)
            data.truncate(m_maxLen);
        return data;
    }

private:
    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    void mutate(QByteArray& d, const QList<QByteArray>& seeds)
    {
        const int at = pick(d.size() + 1);
        switch (pick(7)) {
        case 0:
            if (!d.isEmpty())
                d[pick(d.size())] = char(d[pick(d.size())] ^ (1 << pick(8)));
            break;
        case 1:
            d.insert(at, char(pick(256)));
            break;
        case 2:
            if (!m_tokens.isEmpty())
                d.insert(at, m_tokens[pick(m_tokens.size())]);
            break;
        case 3:
            if (!d.isEmpty())
                d.remove(at == d.size() ? at - 1 : at, 1 + pick(8));
            break;
        case 4: {
            const QByteArray piece = d.mid(pick(d.size()), 1 + pick(16));
            d.insert(at, piece);
            break;
        }
        case 5: {
            const QByteArray& other = seeds[pick(seeds.size())];
            d = d.left(at) + other.mid(pick(other.size()));
            break;
        }
        default:
            if (!d.isEmpty())
                d[pick(d.size())] = "0123456789;,()[]'\"%.:=\n "[pick(25)];
            break;
        }
    }

    std::mt19937 m_rng;
    int m_maxLen;
    QList<QByteArray> m_tokens;
};

} // namespace

int run(int argc, char** argv, Target target)
{
    const Options o = parseOptions(argc, argv);
    QDir().mkpath(o.out);
    std::snprintf(g_failurePath, sizeof g_failurePath, "%s/%s",
                  QFile::encodeName(o.out).constData(), target.name);
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(sig, onFatalSignal);

    // Beyond the limit an allocation fails instead of taking the machine. An
    // address-sanitizer build has reserved terabytes of shadow address space
    // already; there its allocator's own bound does this
    // (ASAN_OPTIONS=max_allocation_size_mb=...:allocator_may_return_null=1).
#if !defined(__SANITIZE_ADDRESS__)
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = rlim_t(kMemoryLimitBytes) * 4;
    setrlimit(RLIMIT_AS, &limit);
#endif

    // An input hangs when it has spent the time-out computing (the running
    // thread's own time, which a loaded machine does not stretch), or five
    // times as long waiting.
    clockid_t runnerClock{};
    pthread_getcpuclockid(pthread_self(), &runnerClock);
    g_timeoutMs = o.timeoutMs;
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        // The input the interrupt was last asked for, by its start time (the
        // next input may start between two looks of this thread), and when.
        // It is asked again every interval while the input runs: a session
        // clears the flag as its line starts, and on a loaded machine the
        // first request can come before that.
        long long askedFor = -1;
        long long askedAt = 0;
        while (!done.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const long long started = g_startedMs.load();
            const long long startedCpu = g_startedCpuMs.load();
            if (started < 0 || startedCpu < 0)
                continue;
            const long long elapsed = nowMs() - started;
            const long long computed = cpuMs(runnerClock) - startedCpu;
            const bool due = askedFor != started || elapsed - askedAt > o.interruptMs;
            if (due && elapsed > o.interruptMs && target.interrupt) {
                target.interrupt();
                askedFor = started;
                askedAt = elapsed;
            }
            const int timeoutMs = g_timeoutMs.load();
            const int wallTimeoutMs = o.wallTimeoutMs > 0 ? o.wallTimeoutMs : 5 * timeoutMs;
            if (computed > timeoutMs || elapsed > wallTimeoutMs) {
                writeCurrent("hang");
                std::fflush(stderr);
                _exit(3);
            }
        }
    });

    const QList<QByteArray> seeds = loadCorpus(o.corpus);
    Mutator mutator(o.seed, target.dictionary, o.maxLen);
    const long long deadline = nowMs() + static_cast<long long>(o.seconds * 1000);
    long long count = 0;
    int slowCount = 0;
    int status = 0;
    auto runOne = [&](const QByteArray& input) {
        g_current = input;
        const int own = target.timeoutFor ? target.timeoutFor(input) : 0;
        g_timeoutMs = own > 0 ? own : o.timeoutMs;
        g_startedCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const long long started = nowMs();
        g_startedMs = started;
        target.run(input);
        g_startedMs = -1;
        g_startedCpuMs = -1;
        ++count;
        if (o.slowMs > 0 && nowMs() - started > o.slowMs) {
            // Kept, not failed: slow answers a target bounds itself (an
            // interpreter's time-out) are worth a look.
            const QByteArray kind = "slow-" + QByteArray::number(++slowCount);
            writeCurrent(kind.constData());
        }
        // A sanitizer build writes every zero and keeps freed blocks in
        // quarantine: its resident size says nothing of the program's.
#if !defined(__SANITIZE_ADDRESS__)
        if (peakResidentBytes() > kMemoryLimitBytes) {
            writeCurrent("memory");
            status = 4;
        }
#endif
    };
    // Every seed runs as it stands first: the corpus holds the reproducers.
    for (const QByteArray& seed : seeds) {
        if (status == 0)
            runOne(seed);
    }
    std::mt19937 generatorRng(o.seed ^ 0x9e3779b9u);
    std::uniform_int_distribution<int> percent(0, 99);
    while (status == 0 && (o.runs < 0 ? nowMs() < deadline : count < o.runs)) {
        if (target.generate && percent(generatorRng) < 90)
            runOne(target.generate(generatorRng));
        else
            runOne(mutator.next(seeds));
    }

    done = true;
    watchdog.join();
    std::printf("fuzz %s: %lld inputs, peak resident %lld MB, %s\n", target.name, count,
                peakResidentBytes() >> 20, status == 0 ? "no failure" : "FAILED");
    return status;
}

} // namespace nvrfuzz
