// The BLAS thread count follows the cores other programs leave free: with
// every core kept busy by other processes, decompositions run on one thread
// instead of spinning threads that wait for each other.
#include "core/BlasThreads.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>

#include <memory>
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
