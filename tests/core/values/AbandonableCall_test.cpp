// A long call that cannot poll Ctrl+C runs on a worker the caller can leave:
// the result arrives when nobody interrupts, Ctrl+C returns at once without
// waiting for the work, the work's buffers go when it ends, and the process
// exits cleanly while a left worker is still inside LAPACK. The only clock
// checks are hang guards.
#include "core/AbandonableCall.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/NVRMatrixDoubleLapack.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr double kLarge = AbandonableCall::kWorkFrom;

// A door the test opens; a body waiting at it ends only once it is open
// (or after the hang guard).
struct Door {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;

    void waitOpen()
    {
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait_for(lock, std::chrono::minutes(5), [this] { return open; });
    }
    void openNow()
    {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        opened.notify_all();
    }
};

// Ctrl+C pressed for the length of a scope.
struct Interrupted {
    Interrupted() { NVRExpressionEvaluator::requestInterrupt(); }
    ~Interrupted() { NVRExpressionEvaluator::clearInterrupt(); }
};

} // namespace

TEST(AbandonableCall, SmallWorkRunsOnTheCallingThread)
{
    std::thread::id ranOn;
    AbandonableCall::run(kLarge / 2, [&ranOn] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(AbandonableCall, LargeWorkDeliversItsResultOnAWorker)
{
    auto result = std::make_shared<std::vector<double>>(1000, 0.0);
    auto ranOn = std::make_shared<std::thread::id>();
    AbandonableCall::run(kLarge, [result, ranOn] {
        *ranOn = std::this_thread::get_id();
        for (std::size_t i = 0; i < result->size(); ++i)
            (*result)[i] = double(i) * 0.5;
    });
    EXPECT_NE(*ranOn, std::this_thread::get_id());
    EXPECT_EQ((*result)[999], 499.5);
    EXPECT_EQ(AbandonableCall::abandonedRunning(), 0);
}

namespace {

// The kernel's ids of this process's threads just now.
QStringList threadsOfThisProcess()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QString threadOfCaller()
{
    return QString::number(long(syscall(SYS_gettid)));
}

} // namespace

TEST(AbandonableCall, CallsOneAfterAnotherStartNoThread)
{
    AbandonableCall::run(kLarge, [] {});
    const QStringList before = threadsOfThisProcess();
    for (int k = 0; k < 20; ++k) {
        auto ranOn = std::make_shared<QString>();
        AbandonableCall::run(kLarge, [ranOn] { *ranOn = threadOfCaller(); });
        EXPECT_NE(*ranOn, threadOfCaller());
        EXPECT_TRUE(before.contains(*ranOn)) << "call " << k << " ran on a thread started for it";
    }
}

TEST(AbandonableCall, FailureOfTheWorkReachesTheCaller)
{
    EXPECT_THROW(AbandonableCall::run(kLarge, [] { throw std::runtime_error("no"); }), std::runtime_error);
}

TEST(AbandonableCall, InterruptionReturnsWithoutWaitingAndTheWorkFreesItsBuffers)
{
    auto door = std::make_shared<Door>();
    auto buffer = std::make_shared<std::vector<double>>(1 << 20, 1.0);
    const std::weak_ptr<std::vector<double>> watched = buffer;
    {
        const Interrupted ctrlC;
        // The body cannot end before the door opens, which happens only
        // after run() has returned: a run() that waited would hang here.
        EXPECT_THROW(AbandonableCall::run(kLarge, [door, buffer] { door->waitOpen(); }), InterruptPoll::Stopped);
    }
    buffer.reset();
    EXPECT_EQ(AbandonableCall::abandonedRunning(), 1);
    EXPECT_FALSE(watched.expired());
    door->openNow();
    AbandonableCall::waitForAbandoned();
    EXPECT_EQ(AbandonableCall::abandonedRunning(), 0);
    EXPECT_TRUE(watched.expired());
}

TEST(AbandonableCall, ValueOfSmallWorkReadsTheCallersOwnInput)
{
    const std::vector<double> input{1.0, 2.0, 3.0};
    const double* seen = nullptr;
    const double sum = AbandonableCall::value(
        kLarge / 2,
        [&seen](const std::vector<double>& v) -> double {
            seen = v.data();
            return v[0] + v[1] + v[2];
        },
        input);
    EXPECT_EQ(seen, input.data());
    EXPECT_EQ(sum, 6.0);
}

TEST(AbandonableCall, ValueOfLargeWorkReadsACopyOnAWorker)
{
    const Eigen::MatrixXd a = Eigen::MatrixXd::Constant(3, 2, 0.5);
    const Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(2, 1.0, 2.0);
    auto seen = std::make_shared<const double*>(nullptr);
    auto ranOn = std::make_shared<std::thread::id>();
    const Eigen::VectorXd product = AbandonableCall::value(
        kLarge,
        [seen, ranOn](const Eigen::MatrixXd& m, const Eigen::VectorXd& v) -> Eigen::VectorXd {
            *seen = m.data();
            *ranOn = std::this_thread::get_id();
            return m * v;
        },
        a, b);
    EXPECT_NE(*seen, a.data());
    EXPECT_NE(*ranOn, std::this_thread::get_id());
    ASSERT_EQ(product.size(), 3);
    EXPECT_EQ(product(0), 1.5);
    EXPECT_EQ(product(2), 1.5);
}

TEST(AbandonableCall, ValueLeftToCtrlCKeepsItsCopyUntilItEnds)
{
    auto door = std::make_shared<Door>();
    auto input = std::make_unique<std::vector<double>>(1 << 16, 2.0);
    auto sum = std::make_shared<double>(0.0);
    {
        const Interrupted ctrlC;
        EXPECT_THROW(AbandonableCall::value(
                         kLarge,
                         [door, sum](const std::vector<double>& v) -> int {
                             door->waitOpen();
                             for (double x : v)
                                 *sum += x;
                             return 0;
                         },
                         *input),
                     InterruptPoll::Stopped);
    }
    // The caller's input goes before the left call reads its copy.
    input.reset();
    door->openNow();
    AbandonableCall::waitForAbandoned();
    EXPECT_EQ(*sum, 2.0 * (1 << 16));
}

namespace {

// An n x n random matrix whose full svd is started with Ctrl+C pending, so
// the call leaves its worker running.
Eigen::MatrixXd leaveSvdRunning(std::uint32_t seed, int n)
{
    NVRMatrixDouble::setRandomSeed(seed);
    const Eigen::MatrixXd a = NVRMatrixDouble::random(n, n, 0.0, 1.0).eigen();
    NVRMatrixDoubleLapack::Svd out;
    const Interrupted ctrlC;
    EXPECT_THROW(NVRMatrixDoubleLapack::svd(a, NVRMatrixDoubleLapack::SvdVectors::Full, &out),
                 InterruptPoll::Stopped);
    return a;
}

} // namespace

TEST(AbandonableCall, ANewCallWhileALeftOneRunsAnswersAsAlways)
{
    const Eigen::MatrixXd a = leaveSvdRunning(5, 700);
    // A new call while the left one may still run answers as always.
    NVRMatrixDoubleLapack::Svd again;
    ASSERT_TRUE(NVRMatrixDoubleLapack::svd(a, NVRMatrixDoubleLapack::SvdVectors::Full, &again));
    EXPECT_NEAR((again.u * again.sigma.asDiagonal() * again.v.transpose() - a).cwiseAbs().maxCoeff(), 0.0, 1e-10);
    AbandonableCall::waitForAbandoned();
}

// Run by the tests below in a process of its own: leaves a call running
// and ends the process at once. "svd" leaves a large svd inside LAPACK,
// "blocked" a call whose door nobody opens (it ends only at the hang guard).
TEST(AbandonableCall, ExitingChild)
{
    const QByteArray left = qgetenv("NUVREL_ABANDON_AND_EXIT");
    if (left.isEmpty())
        GTEST_SKIP() << "run by ExitWhileAWorkerRunsIsClean";
    if (left == "blocked") {
        const auto never = std::make_shared<Door>();
        const Interrupted ctrlC;
        EXPECT_THROW(AbandonableCall::run(kLarge, [never] { never->waitOpen(); }), InterruptPoll::Stopped);
    } else {
        leaveSvdRunning(7, 2000);
    }
    if (left == "blocked") {
        EXPECT_EQ(AbandonableCall::abandonedRunning(), 1);
    }
    std::printf("left running: %d\n", AbandonableCall::abandonedRunning());
}

namespace {

// Runs ExitingChild leaving `left` behind and expects a clean, successful
// end of the process.
void expectCleanExit(const char* left)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("NUVREL_ABANDON_AND_EXIT"), QString::fromLatin1(left));
    // Run as one shard of several, this process would pass its share on to
    // the child, whose one test may fall in another shard.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=AbandonableCall.ExitingChild")});
    ASSERT_TRUE(child.waitForStarted(60000));
    // Hang guard only.
    ASSERT_TRUE(child.waitForFinished(300000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

} // namespace

TEST(AbandonableCall, ExitWhileAWorkerRunsIsClean)
{
    expectCleanExit("svd");
}

// The process ends while the left call still waits: exit does not wait
// for it.
TEST(AbandonableCall, ExitNeverWaitsForALeftCall)
{
    expectCleanExit("blocked");
}
