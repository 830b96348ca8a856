// The BLAS thread count follows the cores other programs leave free: with
// every core kept busy by other processes, decompositions run on one thread
// instead of spinning threads that wait for each other.
#include "core/BlasThreads.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>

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
