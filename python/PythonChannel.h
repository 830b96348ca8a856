#pragma once
#include "python/PackedArray.h"
#include "python/PythonSession.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// Outcome of one exchange.
struct PythonExchangeResult {
    bool started = false;     // an interpreter was running and took the request
    bool timedOut = false;    // the request used up its CPU time (the child was interrupted or killed)
    bool interrupted = false; // the user interrupted it (Ctrl+C reached the child, or
                              // came while an earlier left request was awaited: not sent)
    bool ok = false;          // the exchange returned a result
    QVariant result;          // its JSON result; non-finite numbers restored
    QString message;          // why it failed (exception text, crash, time-out)
    QString output;           // what it printed on standard output
    QString errorOutput;      // what it wrote on standard error
    qint64 elapsedMs = 0;
};

// Synchronous exchanges with one persistent interpreter of our own (not the
// user's): the caller names an exchange (resources/python/<name>.py, whose
// handle(data, ns) answers) and hands its data as JSON; the call returns the
// one result. The limit counts the child's CPU time (ChildTimeLimit); a
// request past it is interrupted, and killed only when it does not answer
// (the next call then starts a fresh interpreter). Runs on the calling
// thread; the wait hook lets a window paint, and an interrupt requested of
// the evaluators (Ctrl+C) is sent on to the child. The call returns at once
// when the child answers it, and soon after when it does not (busy inside a
// library call): the request then runs on, and the child is ended only if
// it has not answered within a grace, so its state survives a late answer.
class PythonChannel : public QObject
{
    Q_OBJECT
public:
    explicit PythonChannel(QObject* parent = nullptr);

    // The interpreter shared by the function bridge and the fallback.
    static PythonChannel& shared();

    // block: raw bytes that packed arrays in the data point into. The
    // reply's packed arrays become matrices or, for readers of lists, lists.
    PythonExchangeResult call(const QString& exchange, const QString& dataJson,
                              int startTimeoutMs, int timeoutMs,
                              const QByteArray& block = QByteArray(),
                              PackedArray::Form arrays = PackedArray::Form::Lists);

    // Starts the interpreter without waiting for it and has it import numpy,
    // so that calls find it warm (the first one waits behind the start).
    void startInBackground();

    // The message of a timed-out exchange (empty: the worded default).
    void setTimeoutMessage(const QString& message) { m_timeoutMessage = message; }
    PythonSession* session() const { return m_session; }

    // Called about every 100 ms while a call waits, so that a window can
    // repaint (the main window installs one that takes no user input).
    static void setWaitHook(std::function<void()> hook);

    // JSON to QVariant, with {"__nvr_float__": "nan"} back to a double and
    // packed arrays (base64, or offsets into the reply's block) back to
    // lists of doubles. A packed array that does not fit is no value.
    static QVariant toVariant(const QJsonValue& value, const QByteArray& block = QByteArray());

private:
    enum class WaitEnd { Answered, TimedOut, Interrupted };
    WaitEnd waitFor(quint64 id, int timeoutMs);
    void endTimedOut(quint64 id, const QString& message);
    void leave(quint64 id, int graceMs);
    void settleLeft();
    QString timeoutMessage(int limitMs) const;

    PythonSession* m_session = nullptr;
    QString m_timeoutMessage;  // empty: the worded default
    // A request whose line ended on Ctrl+C before the child answered.
    quint64 m_left = 0;
    QElapsedTimer m_leftGrace;
    int m_leftGraceMs = 0;
};
