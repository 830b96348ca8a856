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
#include <string>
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
