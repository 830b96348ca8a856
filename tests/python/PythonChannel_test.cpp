#include "python/PythonChannel.h"

#include "core/NVRExpressionEvaluator.h"
#include "python/ChildTimeLimit.h"

#include "tests/python/PythonTestWait.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include <memory>

// The program's side of the frame protocol against a scripted child
// (tests/python/fake_child.py): every run ends in exactly one result with a
// message, whatever the child does.
namespace {

QString fakeChild()
{
    return QStringLiteral(NUVREL_TESTS_DIR "/python/fake_child.py");
}

QString data(const QVariantMap& fields)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(fields)).toJson(QJsonDocument::Compact));
}

class PythonChannelTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { pytest::requireSystemPython(); }
    void SetUp() override { channel.session()->setDriverScript(fakeChild()); }

    PythonExchangeResult call(const QVariantMap& fields, int timeoutMs = 10000)
    {
        return channel.call(QStringLiteral("fake"), data(fields), 5000, timeoutMs);
    }

    // Runs a busy request and presses Ctrl+C once the child is surely busy
    // with it: it has spent CPU time on the request (an idle child spends
    // none), however loaded the machine is.
    PythonExchangeResult interruptedCall(const char* what)
    {
        EXPECT_TRUE(call({{"result", 1}}).ok);
        NVRExpressionEvaluator::clearInterrupt();
        const qint64 pid = channel.session()->processId();
        const qint64 before = ChildTimeLimit::cpuTimeMs(pid);
        PythonChannel::setWaitHook([pid, before] {
            if (ChildTimeLimit::cpuTimeMs(pid) > before + 200)
                NVRExpressionEvaluator::requestInterrupt();
        });
        const PythonExchangeResult r = call({{"do", QString::fromLatin1(what)}}, 600000);
        PythonChannel::setWaitHook(nullptr);
        NVRExpressionEvaluator::clearInterrupt();
        return r;
    }

    PythonChannel channel;
};

struct Counted {
    int done = 0;
    int finished = 0;
    PythonReply reply;
};

PythonRequestHandlers counting(const std::shared_ptr<Counted>& c)
{
    PythonRequestHandlers h;
    h.done = [c](const PythonReply& r) {
        ++c->done;
        c->reply = r;
    };
    h.finished = [c](int) { ++c->finished; };
    return h;
}

PythonRequest fakeRequest(const QVariantMap& fields)
{
    PythonRequest r;
    r.exchange = QStringLiteral("fake");
    r.data = data(fields);
    return r;
}

} // namespace

TEST_F(PythonChannelTest, ReplyCarriesResultOutputAndErrors)
{
    const PythonExchangeResult r = call({{"lines", QStringList{"one", "two"}},
                                         {"errors", QStringList{"warned"}},
                                         {"result", QVariantMap{{"x", 1.5}, {"s", "中文"}}}});
    ASSERT_TRUE(r.started);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.output, QStringLiteral("one\ntwo\n"));
    EXPECT_EQ(r.errorOutput, QStringLiteral("warned\n"));
    EXPECT_EQ(r.result.toMap().value(QStringLiteral("x")).toDouble(), 1.5);
    EXPECT_EQ(r.result.toMap().value(QStringLiteral("s")).toString(), QStringLiteral("中文"));
}

TEST_F(PythonChannelTest, LineBreaksInTheDataStayOneRequest)
{
    const PythonExchangeResult r =
        channel.call(QStringLiteral("fake"), QStringLiteral("{\"result\":\n [1,\r\n 2]}"), 5000, 10000);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.result.toList().size(), 2);
}

TEST_F(PythonChannelTest, FailureCarriesTheExchangesMessage)
{
    const PythonExchangeResult r = call({{"ok", false}, {"error", "bad input"}});
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("bad input"));
}

TEST_F(PythonChannelTest, FrameSplitAcrossReadsIsReassembled)
{
    const PythonExchangeResult r = call({{"do", "split"}, {"result", "whole"}});
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.result.toString(), QStringLiteral("whole"));
    EXPECT_TRUE(r.output.isEmpty()) << r.output.toStdString();
}

TEST_F(PythonChannelTest, GarbageLinesAreOutputAndStrayFramesAreIgnored)
{
    const PythonExchangeResult r = call({{"do", "garbage"}, {"result", 7}});
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.result.toInt(), 7);
    EXPECT_TRUE(r.output.contains(QStringLiteral("no frame here é")));
    // A frame-looking JSON line without the frame mark is only output.
    EXPECT_TRUE(r.output.contains(QStringLiteral("\"ok\": true}")));
}

TEST_F(PythonChannelTest, UnreadableFrameFailsItsRequestOnly)
{
    const PythonExchangeResult bad = call({{"do", "badframe"}});
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.message, QStringLiteral("Python返回了无法解析的结果帧"));
    const PythonExchangeResult next = call({{"result", "fine"}});
    EXPECT_TRUE(next.ok);
    EXPECT_EQ(next.result.toString(), QStringLiteral("fine"));
}

TEST_F(PythonChannelTest, TimeOutKillsTheChildAndTheNextCallRecovers)
{
    channel.setTimeoutMessage(QStringLiteral("too slow"));
    const PythonExchangeResult hung = call({{"do", "hang"}}, 400);
    EXPECT_TRUE(hung.timedOut);
    EXPECT_FALSE(hung.ok);
    EXPECT_EQ(hung.message, QStringLiteral("too slow"));
    EXPECT_FALSE(channel.session()->isRunning());
    EXPECT_FALSE(channel.session()->isBusy());
    const PythonExchangeResult next = call({{"result", "back"}});
    EXPECT_TRUE(next.ok) << next.message.toStdString();
    EXPECT_EQ(next.result.toString(), QStringLiteral("back"));
}

// The limit counts the child's CPU time: a busy request is interrupted,
// answers, and the interpreter lives on with its state.
TEST_F(PythonChannelTest, BusyRequestPastItsCpuTimeIsInterruptedAndTheChildLives)
{
    const PythonExchangeResult first = call({{"result", "before"}});
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    const qint64 pid = channel.session()->processId();
    const PythonExchangeResult spun = call({{"do", "spin"}}, 300);
    EXPECT_TRUE(spun.timedOut);
    EXPECT_FALSE(spun.ok);
    EXPECT_TRUE(spun.message.contains(QStringLiteral("Python执行超时"))) << spun.message.toStdString();
    EXPECT_TRUE(spun.message.contains(QStringLiteral("CPU"))) << spun.message.toStdString();
    EXPECT_FALSE(spun.message.contains(QStringLiteral("Python库")));
    EXPECT_TRUE(channel.session()->isRunning());
    EXPECT_EQ(channel.session()->processId(), pid);
    const PythonExchangeResult next = call({{"result", "after"}});
    EXPECT_TRUE(next.ok) << next.message.toStdString();
    EXPECT_EQ(next.result.toString(), QStringLiteral("after"));
}

// Ctrl+C (the evaluators' interrupt flag) reaches the child as SIGINT.
TEST_F(PythonChannelTest, InterruptFlagInterruptsTheRunningRequest)
{
    const PythonExchangeResult r = interruptedCall("spin");
    EXPECT_TRUE(r.interrupted);
    EXPECT_FALSE(r.timedOut);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, NVRExpressionEvaluator::interruptedMessage());
    EXPECT_TRUE(channel.session()->isRunning());
    EXPECT_TRUE(call({{"result", 2}}).ok);
}

// A request that does not answer Ctrl+C (deaf to SIGINT, as a long library
// call is) is left: the line ends, and the child is ended after a short
// grace; the next call starts afresh.
TEST_F(PythonChannelTest, InterruptOfADeafRequestEndsTheChild)
{
    const qint64 pid = channel.session()->processId();
    const PythonExchangeResult r = interruptedCall("deaf");
    EXPECT_TRUE(r.interrupted);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.message, NVRExpressionEvaluator::interruptedMessage());
    const PythonExchangeResult next = call({{"result", 2}});
    EXPECT_TRUE(next.ok) << next.message.toStdString();
    EXPECT_EQ(next.result.toInt(), 2);
    EXPECT_NE(channel.session()->processId(), pid);
}

// One that answers late, within the grace, keeps its interpreter; its late
// answer belongs to no line, and the next call gets its own.
TEST_F(PythonChannelTest, InterruptOfALateRequestKeepsTheChild)
{
    const PythonExchangeResult r = interruptedCall("late");
    const qint64 pid = channel.session()->processId();
    EXPECT_TRUE(r.interrupted);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, NVRExpressionEvaluator::interruptedMessage());
    const PythonExchangeResult next = call({{"result", "next"}});
    EXPECT_TRUE(next.ok) << next.message.toStdString();
    EXPECT_EQ(next.result.toString(), QStringLiteral("next"));
    EXPECT_EQ(channel.session()->processId(), pid);
}

// Ctrl+C while the next line waits for a left request to end ends that
// line at once, sending nothing; the call after it is answered.
TEST_F(PythonChannelTest, InterruptWhileALeftRequestIsAwaitedEndsTheNextCall)
{
    ASSERT_TRUE(interruptedCall("deaf").interrupted);
    NVRExpressionEvaluator::requestInterrupt();
    const PythonExchangeResult waiting = call({{"result", 2}});
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_TRUE(waiting.interrupted);
    EXPECT_FALSE(waiting.ok);
    EXPECT_EQ(waiting.message, NVRExpressionEvaluator::interruptedMessage());
    const PythonExchangeResult next = call({{"result", 3}});
    EXPECT_TRUE(next.ok) << next.message.toStdString();
    EXPECT_EQ(next.result.toInt(), 3);
}

// With nothing typed after it, the left request is still ended once its
// grace is over, so a deaf child does not keep a core busy.
TEST_F(PythonChannelTest, LeftDeafRequestIsEndedWithoutANextCall)
{
    const PythonExchangeResult r = interruptedCall("deaf");
    EXPECT_TRUE(r.interrupted);
    EXPECT_TRUE(pytest::waitUntil([this] { return !channel.session()->isRunning(); }, 20000));
}

TEST(ChildTimeLimit, CountsCpuTimeOfAProcess)
{
    const qint64 before = ChildTimeLimit::cpuTimeMs(QCoreApplication::applicationPid());
    ASSERT_GE(before, 0);
    volatile double sink = 0;
    while (ChildTimeLimit::cpuTimeMs(QCoreApplication::applicationPid()) < before + 50)
        for (int i = 0; i < 1000000; ++i)
            sink = sink + i;
    EXPECT_EQ(ChildTimeLimit::cpuTimeMs(-1), -1);
    const ChildTimeLimit limit(QCoreApplication::applicationPid(), 60000);
    EXPECT_FALSE(limit.expired());
    EXPECT_EQ(ChildTimeLimit::configuredMs(1234), 1234);
}

TEST_F(PythonChannelTest, CrashMidFrameIsReportedAndTheNextCallRecovers)
{
    const PythonExchangeResult crashed = call({{"do", "crash"}, {"lines", QStringList{"before"}}});
    EXPECT_FALSE(crashed.ok);
    EXPECT_FALSE(crashed.timedOut);
    EXPECT_EQ(crashed.message, QStringLiteral("Python进程崩溃"));
    EXPECT_EQ(crashed.output, QStringLiteral("before\n"));
    const PythonExchangeResult next = call({{"result", 1}});
    EXPECT_TRUE(next.ok) << next.message.toStdString();
}

TEST_F(PythonChannelTest, EveryQueuedRequestEndsExactlyOnce)
{
    PythonSession* session = channel.session();
    ASSERT_TRUE(session->ensureStarted(5000));
    const QList<QVariantMap> script{{{"result", 1}},
                                    {{"do", "badframe"}},
                                    {{"do", "garbage"}, {"result", 3}},
                                    {{"do", "crash"}},
                                    {{"result", 5}}};
    QList<std::shared_ptr<Counted>> counts;
    QList<quint64> ids;
    for (const QVariantMap& fields : script) {
        counts << std::make_shared<Counted>();
        ids << session->submit(fakeRequest(fields), counting(counts.last()));
    }
    EXPECT_EQ(session->pendingCount(), 5);
    ASSERT_TRUE(session->waitFor(ids.last(), 10000));
    for (const auto& c : counts) {
        EXPECT_EQ(c->done, 1);
        EXPECT_EQ(c->finished, 1);
    }
    EXPECT_EQ(counts[0]->reply.exitCode, 0);
    EXPECT_EQ(counts[1]->reply.exitCode, 1);
    EXPECT_EQ(counts[2]->reply.exitCode, 0);
    EXPECT_EQ(counts[3]->reply.message, QStringLiteral("Python进程崩溃"));
    // Requests behind the crash fail visibly, never silently.
    EXPECT_EQ(counts[4]->reply.exitCode, 1);
    EXPECT_FALSE(counts[4]->reply.message.isEmpty());
    EXPECT_FALSE(session->isBusy());
}

TEST_F(PythonChannelTest, RealDriverAnswersAFailingExchangeAndStaysUp)
{
    PythonChannel real;
    const PythonExchangeResult bad =
        real.call(QStringLiteral("bridge"), QStringLiteral("{\"name\": \"nope\", \"args\": []}"), 5000, 30000);
    ASSERT_TRUE(bad.started);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.message, QStringLiteral("不支持的函数: nope"));
    const PythonExchangeResult good = real.call(
        QStringLiteral("bridge"), QStringLiteral("{\"name\": \"conv\", \"args\": [[1, NaN], [1]]}"), 5000, 30000);
    ASSERT_TRUE(good.ok) << good.message.toStdString();
    const QVariantList values = good.result.toList();
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values.at(0).toDouble(), 1.0);
    EXPECT_TRUE(std::isnan(values.at(1).toDouble()));
}

// Printed data that imitates frames (a bare mark, a guessed token, the
// request's own id) is output on its stream; only the real answer counts.
TEST_F(PythonChannelTest, PrintedFramesNeverAnswerTheRequest)
{
    const PythonExchangeResult r = call({{"do", "forge"}, {"result", "real"}});
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.result.toString(), QStringLiteral("real"));
    const QStringList lines = r.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << r.output.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("a\x1e" "b"));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("\"forged\"")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("\"forged\"")));
    EXPECT_EQ(r.errorOutput.count(QStringLiteral("\"forged\"")), 2);
}

// Megabytes on one line: delivered whole as output, and the frame on the
// same line still ends the request.
TEST_F(PythonChannelTest, HugeLineIsOutputAndTheAnswerStillArrives)
{
    const int size = 3 * PythonFrameReader::kMaxTextLine + 17;
    const PythonExchangeResult r = call({{"do", "huge"}, {"size", size}, {"result", 4}});
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.result.toInt(), 4);
    EXPECT_EQ(r.output.count(QLatin1Char('x')), size);
}

class PythonChannelGarble : public PythonChannelTest, public ::testing::WithParamInterface<int>
{
};

// Random bytes with stray marks and cut frames of the real token: the
// request ends in exactly one result (a failure has its message), and the
// channel answers the next request.
TEST_P(PythonChannelGarble, GarbledStreamsEndTheRequestOnce)
{
    PythonSession* session = channel.session();
    ASSERT_TRUE(session->ensureStarted(5000));
    auto counted = std::make_shared<Counted>();
    const quint64 id = session->submit(
        fakeRequest({{"do", "garble"}, {"seed", GetParam()}, {"result", 1}}), counting(counted));
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(session->waitFor(id, 10000));
    EXPECT_EQ(counted->done, 1);
    EXPECT_EQ(counted->finished, 1);
    if (counted->reply.exitCode != 0) {
        EXPECT_FALSE(counted->reply.message.isEmpty());
    }
    const PythonExchangeResult next = call({{"result", "after"}});
    EXPECT_TRUE(next.ok) << next.message.toStdString();
    EXPECT_EQ(next.result.toString(), QStringLiteral("after"));
}

// Garbage and then silence: the time-out kills the child and says so.
TEST_P(PythonChannelGarble, GarbageThenSilenceTimesOut)
{
    channel.setTimeoutMessage(QStringLiteral("too slow"));
    const PythonExchangeResult r =
        call({{"do", "garble"}, {"seed", GetParam()}, {"then", "hang"}}, 500);
    EXPECT_TRUE(r.timedOut || !r.ok);
    EXPECT_FALSE(r.message.isEmpty());
    if (r.timedOut) {
        EXPECT_EQ(r.message, QStringLiteral("too slow"));
        EXPECT_FALSE(channel.session()->isRunning());
    }
    EXPECT_FALSE(channel.session()->isBusy());
}

INSTANTIATE_TEST_SUITE_P(Seeds, PythonChannelGarble, ::testing::Values(1, 2, 3, 4));

namespace {

QByteArray doubles(std::initializer_list<double> values)
{
    QByteArray raw;
    for (double d : values)
        raw.append(reinterpret_cast<const char*>(&d), sizeof d);
    return raw;
}

QJsonValue jsonOf(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object().value(QStringLiteral("v"));
}

} // namespace

// Packed arrays of a reply point into its raw block: in range they are the
// block's doubles in column order; any offset or shape that does not fit
// gives no value, never a read outside the block.
TEST(PythonChannelBlock, PackedArraysReadOnlyInsideTheBlock)
{
    const QByteArray block = doubles({1.5, -0.0, 2.0, 3.0, 4.0, 5.0});
    const QVariantList flat =
        PythonChannel::toVariant(jsonOf("{\"v\": {\"__nvr_f64__\": 8, \"shape\": [3]}}"), block).toList();
    ASSERT_EQ(flat.size(), 3);
    EXPECT_TRUE(std::signbit(flat.at(0).toDouble()));
    EXPECT_EQ(flat.at(2).toDouble(), 3.0);
    const QVariantList rows =
        PythonChannel::toVariant(jsonOf("{\"v\": {\"__nvr_f64__\": 0, \"shape\": [2, 3]}}"), block).toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).toList().at(1).toDouble(), 2.0);
    EXPECT_EQ(rows.at(1).toList().at(1).toDouble(), 3.0);
    for (const char* bad : {"{\"v\": {\"__nvr_f64__\": 8, \"shape\": [6]}}",
                            "{\"v\": {\"__nvr_f64__\": -8, \"shape\": [1]}}",
                            "{\"v\": {\"__nvr_f64__\": 4.5, \"shape\": [1]}}",
                            "{\"v\": {\"__nvr_f64__\": 0, \"shape\": [1e300, 1e300]}}",
                            "{\"v\": {\"__nvr_f64__\": 0, \"shape\": [4294967296, 4294967296]}}",
                            "{\"v\": {\"__nvr_f64__\": 0, \"shape\": [-1, -6]}}",
                            "{\"v\": {\"__nvr_f64__\": 0, \"shape\": [1, 2, 3]}}",
                            "{\"v\": {\"__nvr_f64__\": 0, \"shape\": []}}"})
        EXPECT_FALSE(PythonChannel::toVariant(jsonOf(bad), block).isValid()) << bad;
    EXPECT_FALSE(PythonChannel::toVariant(jsonOf("{\"v\": {\"__nvr_f64__\": 0, \"shape\": [1]}}")).isValid());
}

// The real driver refuses a request whose packed array points past its
// block with a message, and answers the next request.
TEST(PythonChannelBlock, DriverRefusesAPackedArrayOutsideTheBlock)
{
    pytest::requireSystemPython();
    PythonChannel real;
    const PythonExchangeResult bad = real.call(
        QStringLiteral("bridge"),
        QStringLiteral("{\"name\": \"fft\", \"args\": [{\"__nvr_f64__\": 8, \"shape\": [4]}]}"), 5000, 30000,
        doubles({1, 2, 3, 4}));
    ASSERT_TRUE(bad.started);
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.message.contains(QStringLiteral("malformed packed array"))) << bad.message.toStdString();
    const PythonExchangeResult good = real.call(
        QStringLiteral("bridge"),
        QStringLiteral("{\"name\": \"fft\", \"args\": [{\"__nvr_f64__\": 8, \"shape\": [3]}]}"), 5000, 30000,
        doubles({9, 1, 2, 3}));
    ASSERT_TRUE(good.ok) << good.message.toStdString();
    const QVariantList re = good.result.toMap().value(QStringLiteral("real")).toList();
    ASSERT_EQ(re.size(), 3);
    EXPECT_EQ(re.at(0).toDouble(), 6.0);
}

// The background start loads numpy, then matplotlib, scipy and sympy on a
// thread of the child (a line or a plot typed seconds later finds them
// loaded).
TEST(PythonChannelWarm, BackgroundStartLoadsNumpyThenMatplotlibScipyAndSympyOnAThread)
{
    pytest::requireSystemPython();
    PythonChannel channel;
    channel.startInBackground();
    ASSERT_TRUE(channel.session()->isRunning());
    ASSERT_TRUE(pytest::waitUntil([&] { return !channel.session()->isBusy(); }, 300000));
    auto lines = std::make_shared<QStringList>();
    PythonRequestHandlers handlers;
    handlers.output = [lines](const QString& line) { *lines << line; };
    PythonRequest request;
    // The warm thread is waited for: scipy and sympy are there once it ends.
    request.code = QStringLiteral("import sys, threading\n"
                                  "for t in threading.enumerate():\n"
                                  "    if t.name == 'nuvrel-warm':\n"
                                  "        t.join()\n"
                                  "print(' '.join(m for m in ('numpy', 'sympy', 'scipy', "
                                  "'matplotlib') if m in sys.modules))");
    const quint64 id = channel.session()->submit(request, handlers);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(channel.session()->waitFor(id, 300000));
    EXPECT_EQ(lines->join(QString()).trimmed(), QStringLiteral("numpy sympy scipy matplotlib"));
}

// A call that arrives while the background start is still under way waits
// for that same interpreter instead of starting another.
TEST(PythonChannelWarm, AnEarlyCallWaitsForTheStartingInterpreter)
{
    pytest::requireSystemPython();
    PythonChannel channel;
    channel.startInBackground();
    const qint64 started = channel.session()->processId();
    ASSERT_GT(started, 0);
    const PythonExchangeResult r = channel.call(
        QStringLiteral("bridge"), QStringLiteral("{\"name\": \"fft\", \"args\": [[1, 2, 3]]}"), 5000, 300000);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(channel.session()->processId(), started);
    const QVariantList re = r.result.toMap().value(QStringLiteral("real")).toList();
    ASSERT_EQ(re.size(), 3);
    EXPECT_EQ(re.at(0).toDouble(), 6.0);
}
