#pragma once
#include "python/PythonSession.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// Outcome of one exchange.
struct PythonExchangeResult {
    bool started = false;     // an interpreter was running and took the request
    bool timedOut = false;    // the interpreter was killed after the time-out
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
// one result. A time-out kills the interpreter; the next call starts a fresh
// one. Runs on the calling thread without the event loop.
class PythonChannel : public QObject
{
    Q_OBJECT
public:
    explicit PythonChannel(QObject* parent = nullptr);

    // The interpreter shared by the function bridge and the fallback.
    static PythonChannel& shared();

    // block: raw bytes that packed arrays in the data point into.
    PythonExchangeResult call(const QString& exchange, const QString& dataJson,
                              int startTimeoutMs, int timeoutMs,
                              const QByteArray& block = QByteArray());

    // Starts the interpreter without waiting for it and has it import numpy,
    // so that calls find it warm (the first one waits behind the start).
    void startInBackground();

    // The message of a killed exchange.
    void setTimeoutMessage(const QString& message) { m_timeoutMessage = message; }
    PythonSession* session() const { return m_session; }

    // Called about every 100 ms while a call waits, so that a window can
    // repaint (the main window installs one that takes no user input).
    static void setWaitHook(std::function<void()> hook);

    // JSON to QVariant, with {"__nvr_float__": "nan"} back to a double and
    // packed arrays (base64, or an offset into the reply's block) back to
    // lists of doubles. A packed array that does not fit is no value.
    static QVariant toVariant(const QJsonValue& value, const QByteArray& block = QByteArray());

private:
    bool waitFor(quint64 id, int timeoutMs);

    PythonSession* m_session = nullptr;
    QString m_timeoutMessage;  // empty: the worded default
};
