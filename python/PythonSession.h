#pragma once
#include "python/PythonFrameReader.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// One request for the persistent interpreter: code to run in its namespace,
// or a named exchange answered by one of our Python modules.
struct PythonRequest {
    // Code requests.
    QString code;
    QString alternative;   // tried only when code does not compile as Python
    QString header;        // import lines; names it defines never overwrite the user's
    QString imagePath;     // plot sessions save the current figure here
    bool freshFigures = false;   // a plot session closes its figures first
    QString fileName;      // the script the code comes from; errors name it
    QString workspace;     // JSON of variables set before the code runs
    bool query = false;    // the reply's result lists the namespace's variables

    // Exchange requests: resources/python/<exchange>.py answers handle(data, ns).
    QString exchange;
    QString data;          // JSON text (PythonLiteral::toJson), never code
    // Further exchange modules loaded (compiled, imports run) with this one.
    QStringList preload;
    // Exchange modules only compiled, on a thread of the child: their first
    // request still sends them, and finds them compiled.
    QStringList precompile;
    // Raw bytes sent after the request line; packed arrays in data refer to
    // them by offset (PythonLiteral::packedJson).
    QByteArray block;
};

// The one answer to a request.
struct PythonReply {
    int exitCode = 1;      // 0 success
    QJsonValue result;     // what the exchange (or the workspace query) returned
    QString message;       // why it failed: exception text, crash, time-out, refusal
    QByteArray block;      // raw bytes packed arrays of the result refer to
};

// Callbacks of one request. `done` and then `finished` are called exactly
// once; `output` and `error` only before them. Nothing is called once the
// context object is gone.
struct PythonRequestHandlers {
    std::function<void(const QString&)> output;
    std::function<void(const QString&)> error;
    std::function<void(int)> finished;
    std::function<void(const PythonReply&)> done;
    QPointer<QObject> context;
    bool hasContext = false;
};

// A long-lived interpreter child whose variables survive between requests.
// Requests are framed (JSON lines with an id) and answered in order; a
// request sent while another runs waits its turn inside the interpreter.
// Answers carry a token drawn anew for each child (PythonFrameReader), so
// nothing the user's code prints is ever read as an answer.
class PythonSession : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Interactive, Plot };

    PythonSession(Mode mode, QObject* parent = nullptr);
    ~PythonSession() override;

    void setProgram(const QString& program) { m_program = program; }
    QString program() const { return m_program; }
    // Runs this script instead of our driver (protocol tests).
    void setDriverScript(const QString& path) { m_driverScript = path; }

    // Starts the interpreter when it is not running; false with a reason.
    bool ensureStarted(int timeoutMs, QString* error = nullptr);
    bool isRunning() const;
    // The child's process id (0 when none runs).
    qint64 processId() const;
    bool isBusy() const { return !m_pending.empty(); }
    int pendingCount() const { return static_cast<int>(m_pending.size()); }
    bool isPending(quint64 id) const;
    // The last child ended with no request of it pending (killed while idle).
    bool endedIdle() const { return m_endedIdle; }

    // Sends the request; 0 when it could not be sent (the handlers have then
    // been told why).
    quint64 submit(const PythonRequest& request, const PythonRequestHandlers& handlers);

    // Blocks until the request has been answered (true) or the time is up
    // (false; the request is still pending). Reads the child meanwhile
    // without running the event loop.
    bool waitFor(quint64 id, int timeoutMs);

    // SIGINT to the child while a request runs (Linux); false when idle.
    bool interrupt();

    // Kills the interpreter; every pending request fails with `reason`.
    void stop(const QString& reason);

    // Writes nothing but a blank line: proves the input still accepts bytes.
    bool probe(int timeoutMs);

Q_SIGNALS:
    void started();
    void outputLine(const QString& line);
    void errorLine(const QString& line);
    void requestFinished(quint64 id, int exitCode);
    // The interpreter failed to start, crashed or ended by itself.
    void processFailed(QProcess::ProcessError error);
    void processEnded(int exitCode, bool crashed);

private:
    // The child has ended (killed or exited), whether or not Qt has seen it yet.
    bool childEnded() const;

    struct Pending {
        quint64 id = 0;
        PythonRequestHandlers handlers;
        QStringList modulesSent;
        bool outDone = false;
        bool errDone = false;
        bool ok = false;
        bool broken = false;   // a frame that could not be read
        PythonReply reply;
        QString lastError;
    };

    QByteArray requestLine(quint64 id, const PythonRequest& request, QStringList* modulesSent);
    void onReadyOutput();
    void onReadyError();
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void onErrorOccurred(QProcess::ProcessError error);
    void drainEnded();
    void takeItems(const QList<PythonFrameReader::Item>& items, bool isError);
    void handleText(const QString& text, bool isError);
    void handleFrame(const QString& json, bool isError, const QByteArray& block = QByteArray(),
                     qsizetype dropped = 0);
    void completeFront();
    void finish(Pending& done, int exitCode);
    void failAll(const QString& reason, int firstExitCode);
    void discardProcess();
    Pending* currentFor(bool isError);

    Mode m_mode;
    QString m_program;
    QString m_driverScript;
    QProcess* m_process = nullptr;
    PythonFrameReader m_outReader;
    PythonFrameReader m_errReader;
    std::deque<Pending> m_pending;
    QSet<QString> m_loadedModules;
    quint64 m_nextId = 1;
    bool m_stopping = false;
    bool m_endedIdle = false;
};
