// The BLAS thread count follows the cores other programs leave free: with
// every core kept busy by other processes, decompositions run on one thread
// instead of spinning threads that wait for each other.
#include "core/BlasThreads.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <cstdio>
#include <memory>

#include <sched.h>
#include <vector>

TEST(BlasThreads, FreeCoresAtLeastOne)
{
    struct Row { int cores, others, threads; };
    for (const Row& r : {Row{8, 0, 8}, Row{8, 3, 5}, Row{8, 8, 1}, Row{8, 20, 1}, Row{1, 0, 1}, Row{2, -1, 2}})
        EXPECT_EQ(BlasThreads::threadsFor(r.cores, r.others), r.threads) << r.cores << " cores, " << r.others << " others";
}

TEST(BlasThreads, BusyMachineGivesOneThread)
{
    const int cores = QThread::idealThreadCount();
    std::vector<std::unique_ptr<QProcess>> busy;
    for (int k = 0; k < cores + 1; ++k) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        ASSERT_TRUE(p->waitForStarted(30000));
        busy.push_back(std::move(p));
    }
    // Busy loops are runnable whether or not they hold a core this moment.
    EXPECT_GE(BlasThreads::othersRunning(), cores);
    BlasThreads::fitNow();
    EXPECT_EQ(BlasThreads::current(), 1);
    for (auto& p : busy) {
        p->kill();
        p->waitForFinished(30000);
    }
}

// A process kept to some cores counts only what waits on them: busy loops
// kept to another core leave its BLAS threads alone.
TEST(BlasThreads, LoopsOnOtherCoresDoNotCount)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2)
        GTEST_SKIP() << "one core";
    int ours = -1;
    int theirs = -1;
    for (int c = 0; c < CPU_SETSIZE && theirs < 0; ++c) {
        if (CPU_ISSET(c, &allowed))
            (ours < 0 ? ours : theirs) = c;
    }
    constexpr int kLoops = 24;
    std::vector<std::unique_ptr<QProcess>> busy;
    for (int k = 0; k < kLoops; ++k) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral("taskset"), {QStringLiteral("-c"), QString::number(theirs), QStringLiteral("/bin/sh"),
                                             QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        ASSERT_TRUE(p->waitForStarted(30000));
        busy.push_back(std::move(p));
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(ours, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // Each loop runnable on its own core would count 24 or more.
    const int others = BlasThreads::othersRunning();
    sched_setaffinity(0, sizeof allowed, &allowed);
    EXPECT_GE(others, 0);
    EXPECT_LT(others, kLoops);
    for (auto& p : busy) {
        p->kill();
        p->waitForFinished(30000);
    }
}

extern "C" int openblas_thread_timeout(void);

// Start-up (every test main runs it) sizes the pool to the cores this
// process may run on, however many the machine has.
TEST(BlasThreads, PoolFitsTheAllowedCores)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_GE(BlasThreads::pool(), 1);
    EXPECT_LE(BlasThreads::pool(), CPU_COUNT(&allowed));
    BlasThreads::fitNow();
    EXPECT_LE(BlasThreads::current(), CPU_COUNT(&allowed));
}

// Idle BLAS threads sleep after 2^24 clock ticks, not the library's 2^28:
// they do not keep yielding against a loaded machine long after a call.
TEST(BlasThreads, IdleThreadsSleepSoon)
{
    if (qEnvironmentVariable("OPENBLAS_THREAD_TIMEOUT") != QStringLiteral("24"))
        GTEST_SKIP() << "OPENBLAS_THREAD_TIMEOUT set by the user";
    EXPECT_EQ(openblas_thread_timeout(), 24);
}

// A process started on fewer cores than the machine has sizes its pool to
// them: a child kept to one core has one BLAS thread.
TEST(BlasThreads, ChildKeptToOneCoreHasOneThread)
{
    if (!qEnvironmentVariableIsEmpty("NUVREL_REPORT_BLAS_POOL")) {
        std::printf("pool %d\n", BlasThreads::pool());
        return;
    }
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int core = 0;
    while (core < CPU_SETSIZE && !CPU_ISSET(core, &allowed))
        ++core;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NUVREL_REPORT_BLAS_POOL"), QStringLiteral("1"));
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral("taskset"), {QStringLiteral("-c"), QString::number(core),
                                            QCoreApplication::applicationFilePath(),
                                            QStringLiteral("--gtest_filter=BlasThreads.ChildKeptToOneCoreHasOneThread")});
    ASSERT_TRUE(child.waitForStarted(60000));
    // Hang guard only.
    ASSERT_TRUE(child.waitForFinished(300000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("pool 1\n"))) << out.toStdString();
}
