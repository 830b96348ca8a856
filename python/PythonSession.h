#pragma once
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <deque>
#include <functional>

// One piece of code for the persistent interpreter.
struct PythonRequest {
    QString code;
    QString alternative;   // tried only when code does not compile as Python
    QString header;        // import lines; names it defines never overwrite the user's
    QString imagePath;     // plot sessions save the current figure here
};

// Callbacks of one request. `finished` is called exactly once (0 success,
// 1 failure); the others only before it. Nothing is called once the context
// object is gone.
struct PythonRequestHandlers {
    std::function<void(const QString&)> output;
    std::function<void(const QString&)> error;
    std::function<void(int)> finished;
    QPointer<QObject> context;
    bool hasContext = false;
};

// A long-lived interpreter child whose variables survive between requests.
// Requests are framed (JSON lines with an id) and answered in order; a
// request sent while another runs waits its turn inside the interpreter.
class PythonSession : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Interactive, Plot };

    PythonSession(Mode mode, QObject* parent = nullptr);
    ~PythonSession() override;

    void setProgram(const QString& program) { m_program = program; }
    QString program() const { return m_program; }

    // Starts the interpreter when it is not running; false with a reason.
    bool ensureStarted(int timeoutMs, QString* error = nullptr);
    bool isRunning() const;
    bool isBusy() const { return !m_pending.empty(); }
    int pendingCount() const { return static_cast<int>(m_pending.size()); }

    // Sends the request; 0 when it could not be sent (the handlers have then
    // been told why).
    quint64 submit(const PythonRequest& request, const PythonRequestHandlers& handlers);

    // SIGINT to the child while a request runs (Linux); false when idle.
    bool interrupt();

    // Kills the interpreter; every pending request fails with `reason`.
    void stop(const QString& reason);

    // Writes nothing but a blank line: proves the input still accepts bytes.
    bool probe(int timeoutMs);

    static QString driverSource(bool plotMode);

Q_SIGNALS:
    void started();
    void outputLine(const QString& line);
    void errorLine(const QString& line);
    void requestFinished(quint64 id, int exitCode);
    // The interpreter failed to start, crashed or ended by itself.
    void processFailed(QProcess::ProcessError error);
    void processEnded(int exitCode, bool crashed);

private:
    struct Pending {
        quint64 id = 0;
        PythonRequestHandlers handlers;
        bool outDone = false;
        bool errDone = false;
        bool ok = false;
    };

    void onReadyOutput();
    void onReadyError();
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void onErrorOccurred(QProcess::ProcessError error);
    void takeLines(QByteArray& buffer, bool isError);
    void handleLine(const QString& line, bool isError);
    void handleFrame(const QString& json, bool isError);
    void completeFront();
    void failAll(const QString& reason, int firstExitCode);
    void discardProcess();
    Pending* currentFor(bool isError);

    Mode m_mode;
    QString m_program;
    QProcess* m_process = nullptr;
    QByteArray m_outBuffer;
    QByteArray m_errBuffer;
    std::deque<Pending> m_pending;
    quint64 m_nextId = 1;
    bool m_stopping = false;
};
