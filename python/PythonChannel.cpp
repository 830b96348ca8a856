#include "PythonChannel.h"

#include "ChildTimeLimit.h"
#include "PythonResolver.h"

#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int kStartTimeoutMs = 5000;
// How often a wait lets the window's events (Ctrl+C among them) through.
constexpr int kWaitHookMs = 40;
constexpr int kInterruptGraceMs = 2000;
// How long a line waits for the child to answer Ctrl+C before it ends
// anyway, and how often it looks meanwhile.
constexpr int kLeaveMs = 100;
constexpr int kLeaveSliceMs = 20;

std::function<void()>& waitHook()
{
    static std::function<void()> hook;
    return hook;
}

QVariant restoreFloats(const QVariant& v, const QByteArray& block, PackedArray::Form form)
{
    if (v.userType() == QMetaType::QVariantList) {
        QVariantList list = v.toList();
        for (QVariant& item : list)
            item = restoreFloats(item, block, form);
        return list;
    }
    if (v.userType() == QMetaType::QVariantMap) {
        QVariantMap map = v.toMap();
        if (PackedArray::describes(map))
            return PackedArray::decode(map, block, form);
        if (map.size() == 1 && map.contains(QStringLiteral("__nvr_float__"))) {
            const QString t = map.value(QStringLiteral("__nvr_float__")).toString();
            if (t == QLatin1String("nan"))
                return std::numeric_limits<double>::quiet_NaN();
            return t.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                  : std::numeric_limits<double>::infinity();
        }
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = restoreFloats(it.value(), block, form);
        return map;
    }
    return v;
}

} // namespace

PythonChannel::PythonChannel(QObject* parent)
    : QObject(parent), m_session(new PythonSession(PythonSession::Mode::Interactive, this))
{
    m_session->setProgram(PythonResolver::interpreter());
}

PythonChannel& PythonChannel::shared()
{
    // Never destroyed: the child ends when our end of its input closes.
    static PythonChannel* channel = new PythonChannel;
    return *channel;
}

void PythonChannel::setWaitHook(std::function<void()> hook)
{
    waitHook() = std::move(hook);
}

PythonChannel::WaitEnd PythonChannel::waitFor(quint64 id, int timeoutMs)
{
    const ChildTimeLimit limit(m_session->processId(), ChildTimeLimit::configuredMs(timeoutMs));
    bool interruptSent = false;
    QElapsedTimer sinceInterrupt;
    while (true) {
        if (m_session->waitFor(id, interruptSent ? kLeaveSliceMs : kWaitHookMs))
            return interruptSent ? WaitEnd::Interrupted : WaitEnd::Answered;
        if (limit.expired())
            return WaitEnd::TimedOut;
        if (waitHook())
            waitHook()();
        // Ctrl+C reaches the child as the Python console sends it; the
        // request then ends by itself and the interpreter keeps its state.
        // One still busy a moment later (inside a library call) is left to
        // finish while the line ends: it is given the rest of the grace.
        if (!interruptSent && NVRExpressionEvaluator::isInterruptRequested()) {
            interruptSent = m_session->interrupt();
            sinceInterrupt.start();
        } else if (interruptSent && sinceInterrupt.elapsed() > kLeaveMs) {
            leave(id, kInterruptGraceMs - int(sinceInterrupt.elapsed()));
            return WaitEnd::Interrupted;
        }
    }
}

// The left request keeps the child until it answers; one that has not
// answered when its grace runs out is ended with the child, whether a new
// call is waiting behind it (settleLeft) or nothing is (the timer).
void PythonChannel::leave(quint64 id, int graceMs)
{
    m_left = id;
    m_leftGrace.start();
    m_leftGraceMs = graceMs;
    QTimer::singleShot(graceMs, this, [this, id] {
        if (m_left == id)
            settleLeft();
    });
}

void PythonChannel::settleLeft()
{
    const quint64 id = m_left;
    if (id == 0)
        return;
    while (m_session->isPending(id) && m_leftGrace.elapsed() < m_leftGraceMs) {
        // Ctrl+C while the next line waits here ends that line now; the
        // grace's timer still settles the left request.
        if (NVRExpressionEvaluator::isInterruptRequested())
            return;
        if (m_session->waitFor(id, kLeaveSliceMs))
            break;
        if (waitHook())
            waitHook()();
    }
    m_left = 0;
    if (m_session->isPending(id))
        m_session->stop(NVRExpressionEvaluator::interruptedMessage());
}

// A request past its limit is interrupted first, so that the interpreter
// (and the figures it holds) survives; only one that does not answer the
// interrupt is killed.
void PythonChannel::endTimedOut(quint64 id, const QString& message)
{
    if (m_session->interrupt()) {
        QElapsedTimer grace;
        grace.start();
        while (grace.elapsed() < kInterruptGraceMs) {
            if (m_session->waitFor(id, kWaitHookMs))
                return;
            if (waitHook())
                waitHook()();
        }
    }
    m_session->stop(message);
}

void PythonChannel::startInBackground()
{
    if (m_session->isRunning())
        return;
    m_session->setProgram(PythonResolver::interpreter());
    if (!m_session->ensureStarted(kStartTimeoutMs))
        return;
    // The numeric exchanges' modules load now (numpy only, which the driver
    // imports as it starts); warm then imports scipy and sympy on a thread of
    // the child, so a line typed a few seconds later finds them loaded; the
    // figure module, with matplotlib, loads with its first call.
    PythonRequest warm;
    warm.exchange = QStringLiteral("warm");
    warm.preload = QStringList{QStringLiteral("bridge"), QStringLiteral("signal_commands"),
                               QStringLiteral("numerics")};
    // The symbolic and figure modules import sympy and matplotlib, which must
    // not hold up the interpreter now: they are only compiled ahead.
    warm.precompile = QStringList{QStringLiteral("symbolic"), QStringLiteral("figure")};
    m_session->submit(warm, PythonRequestHandlers());
}

QString PythonChannel::timeoutMessage(int limitMs) const
{
    if (!m_timeoutMessage.isEmpty())
        return m_timeoutMessage;
    return QCoreApplication::translate("PythonChannel", "Python执行超时：请求用尽了 %1 秒的CPU时间（设置项 Python/TimeLimitSeconds）")
        .arg(QString::number(limitMs / 1000.0, 'g', 4));
}

QVariant PythonChannel::toVariant(const QJsonValue& value, const QByteArray& block)
{
    return restoreFloats(value.toVariant(), block, PackedArray::Form::Lists);
}

PythonExchangeResult PythonChannel::call(const QString& exchange, const QString& dataJson,
                                         int startTimeoutMs, int timeoutMs,
                                         const QByteArray& block, PackedArray::Form arrays)
{
    PythonExchangeResult result;
    QElapsedTimer clock;
    clock.start();
    settleLeft();
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        result.interrupted = true;
        result.message = NVRExpressionEvaluator::interruptedMessage();
        result.elapsedMs = clock.elapsed();
        return result;
    }
    m_session->setProgram(PythonResolver::interpreter());
    if (!m_session->ensureStarted(startTimeoutMs, &result.message)) {
        m_session->stop(QString());
        result.elapsedMs = clock.elapsed();
        return result;
    }
    auto reply = std::make_shared<PythonReply>();
    auto output = std::make_shared<QStringList>();
    auto errors = std::make_shared<QStringList>();
    PythonRequestHandlers handlers;
    handlers.output = [output](const QString& line) { *output << line; };
    handlers.error = [errors](const QString& line) { *errors << line; };
    handlers.done = [reply](const PythonReply& r) { *reply = r; };
    PythonRequest request;
    request.exchange = exchange;
    request.data = dataJson;
    request.block = block;
    const quint64 id = m_session->submit(request, handlers);
    result.started = id != 0;
    const WaitEnd end = id != 0 ? waitFor(id, timeoutMs) : WaitEnd::Answered;
    QString endMessage;
    if (end == WaitEnd::TimedOut) {
        result.timedOut = true;
        endMessage = timeoutMessage(ChildTimeLimit::configuredMs(timeoutMs));
        endTimedOut(id, endMessage);
    } else if (end == WaitEnd::Interrupted && reply->exitCode != 0) {
        result.interrupted = true;
        endMessage = NVRExpressionEvaluator::interruptedMessage();
    }
    result.ok = !result.timedOut && reply->exitCode == 0;
    result.result = restoreFloats(reply->result.toVariant(), reply->block, arrays);
    result.message = endMessage.isEmpty() ? reply->message : endMessage;
    errors->removeAll(endMessage);
    if (!output->isEmpty())
        result.output = output->join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!errors->isEmpty())
        result.errorOutput = errors->join(QLatin1Char('\n')) + QLatin1Char('\n');
    result.elapsedMs = clock.elapsed();
    return result;
}
