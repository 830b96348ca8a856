#pragma once

// The timing every bench repeats: our work timed over the benchmark's
// iterations, Python's time of the same work from /usr/bin/python3 in the
// same run, and the counters that put the two side by side.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

class BenchTiming {
public:
    // Seconds per call of `work`, run once per iteration of `state`;
    // `between()` runs after every `every`-th call, untimed. Pausing the
    // clock costs about a microsecond: a call that takes a few is not
    // paused after where nothing is to be done.
    template <class Work, class Between>
    static double perCall(benchmark::State& state, Work&& work, Between&& between, long long every = 1)
    {
        double seconds = 0.0;
        long long runs = 0;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            work();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (++runs % every != 0)
                continue;
            state.PauseTiming();
            between();
            state.ResumeTiming();
        }
        return runs > 0 ? seconds / double(runs) : 0.0;
    }

    template <class Work>
    static double perCall(benchmark::State& state, Work&& work)
    {
        double seconds = 0.0;
        long long runs = 0;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            work();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ++runs;
        }
        return runs > 0 ? seconds / double(runs) : 0.0;
    }

    // The median seconds of one call of `work` over the iterations of
    // `state`: the typical call, which a rare stall (a page-fault storm,
    // another process) does not move.
    template <class Work>
    static double medianPerCall(benchmark::State& state, Work&& work)
    {
        std::vector<double> seconds;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            work();
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        return median(std::move(seconds));
    }

    static double median(std::vector<double> values)
    {
        if (values.empty())
            return 0.0;
        const std::size_t half = values.size() / 2;
        std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(half), values.end());
        const double upper = values[half];
        if (values.size() % 2)
            return upper;
        return (*std::max_element(values.begin(), values.begin() + std::ptrdiff_t(half)) + upper) / 2.0;
    }

    // The median single call of each side of a row, the two timed in
    // alternating turns (which side opens a turn alternates too) so that a
    // load that comes and goes on a shared machine falls on both. Each turn
    // calls its side for about kTurnSeconds (once at least); a side whose
    // single call is long gets fewer turns: kSideSeconds per side, and
    // kFewestTurns still.
    static constexpr int kMostTurns = 8;
    static constexpr int kFewestTurns = 3;
    static constexpr double kTurnSeconds = 0.04;
    static constexpr double kSideSeconds = 0.6;
    // Longer than OpenBLAS's idle spin at any clock the benches meet (2^28
    // cycles, 0.13 s at 2 GHz).
    static constexpr std::chrono::milliseconds kSettle{300};

    struct Sides {
        double ours = 0.0;
        double theirs = 0.0;  // 0: no other side
    };

    // `ours()` makes one call and returns its seconds; `theirs(calls)`
    // returns the seconds of each of `calls` single calls (empty: no other
    // side). With `settle`, for work on OpenBLAS's threads, each turn first
    // waits until the other side's threads have gone to sleep, then makes
    // one untimed call to wake its own: spinning threads of one side take
    // the cores the other's turn needs.
    template <class Ours, class Theirs>
    static Sides alternate(Ours&& ours, Theirs&& theirs, bool settle)
    {
        // A warm-up call of each side, which also sizes the turns.
        const double ourCall = ours();
        const std::vector<double> warm = theirs(1);
        const double theirCall = warm.empty() ? 0.0 : warm.front();
        const int ourCalls = callsPerTurn(ourCall);
        const int theirCalls = warm.empty() ? 0 : callsPerTurn(theirCall);
        const double longest = std::max(ourCall, theirCall);
        const int turns = int(std::clamp(std::floor(kSideSeconds / std::max(longest, 1e-7)), double(kFewestTurns),
                                         double(kMostTurns)));
        std::vector<double> mine, other;
        const auto ourTurn = [&] {
            if (settle) {
                std::this_thread::sleep_for(kSettle);
                ours();
            }
            for (int k = 0; k < ourCalls; ++k)
                mine.push_back(ours());
        };
        const auto theirTurn = [&] {
            if (theirCalls == 0)
                return;
            if (settle)
                std::this_thread::sleep_for(kSettle);
            const std::vector<double> calls = theirs(theirCalls + (settle ? 1 : 0));
            other.insert(other.end(), calls.begin() + (settle && !calls.empty() ? 1 : 0), calls.end());
        };
        for (int turn = 0; turn < turns; ++turn) {
            if (turn % 2 == 0) {
                ourTurn();
                theirTurn();
            } else {
                theirTurn();
                ourTurn();
            }
        }
        return {median(std::move(mine)), median(std::move(other))};
    }

    // Calls in one turn of a side whose single call took `seconds`.
    static int callsPerTurn(double seconds)
    {
        return int(std::clamp(std::ceil(kTurnSeconds / std::max(seconds, 1e-7)), 1.0, 10000.0));
    }

    // Counters "ms", "<python>_ms" and "<ratio>": ours over Python's (no
    // ratio when Python's time is missing).
    static void report(benchmark::State& state, double mine, double python, const char* pythonName = "python_ms",
                       const char* ratioName = "ratio")
    {
        state.counters["ms"] = mine * 1e3;
        if (python > 0.0) {
            state.counters[pythonName] = python * 1e3;
            state.counters[ratioName] = mine / python;
        }
    }

    // Seconds of one run of `statement` after `setup`, best of several
    // timeit repeats; 0 when Python cannot be run.
    static double pythonSeconds(const char* setup, const char* statement)
    {
        const QString program = QStringLiteral(
                                    "import timeit\n"
                                    "setup = %1\n"
                                    "stmt = %2\n"
                                    "t = timeit.Timer(stmt, setup)\n"
                                    "n, _ = t.autorange()\n"
                                    "print(min(t.repeat(repeat=7, number=n)) / n)\n")
                                    .arg(QStringLiteral("'''%1'''").arg(QString::fromUtf8(setup)),
                                         QStringLiteral("'''%1'''").arg(QString::fromUtf8(statement)));
        return runPython({QStringLiteral("-c"), program}).trimmed().toDouble();
    }

    // The JSON object a timing script beside the bench sources prints
    // (`here` is the caller's __FILE__); empty when Python is missing.
    static QJsonObject scriptTimes(const char* here, const char* script, const QStringList& args = {})
    {
        const std::string file = here;
        QString path = QString::fromStdString(file.substr(0, file.find_last_of('/') + 1)) + QString::fromUtf8(script);
        // __FILE__ may be relative to the build folder, the executable's parent.
        if (!path.startsWith(u'/'))
            path = QCoreApplication::applicationDirPath() + QStringLiteral("/../") + path;
        return QJsonDocument::fromJson(runPython(QStringList{path} + args)).object();
    }

    // What /usr/bin/python3 printed with `args`; empty when it could not run.
    static QByteArray runPython(const QStringList& args, const QByteArray& input = QByteArray())
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), args);
        if (!input.isEmpty())
            p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            return QByteArray();
        return p.readAllStandardOutput();
    }
};
