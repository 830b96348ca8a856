/*
 * Declares the interface of a debugging session: control goes in through plain method calls and
 * results come back as Qt signals. A signal reaches only receivers already connected, so connect
 * before calling startDebugging. Progress is held as one DebugState, and stateChanged carries both
 * the new and the old one. Breakpoints are handled by integer id once added, and the nested
 * structs are plain values that the signals carry.
 */
#pragma once
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <memory>

class BreakpointBook;
class DebugMessageStream;
class QTimer;

// Runs a Python script in a child interpreter under Nuvrel's line debugger
// (or pdb when the debugger script cannot be written) and reports pauses,
// the call stack and variables through its signals. Widget-free.
class NVRDebugger : public QObject
{
    Q_OBJECT
public:
    // Starting and Stopping count as active in isActive, so a session is active from 1 to 7;
    // comparing with Running alone misses the three stepping states.
    enum DebugState {
        NotStarted = 0,
        Starting = 1,
        Running = 2,
        Paused = 3,
        SteppingOver = 4,
        SteppingInto = 5,
        SteppingOut = 6,
        Stopping = 7,
        Stopped = 8
    };
    // Also makes the enum a metatype, so it needs no Q_DECLARE_METATYPE below.
    Q_ENUM(DebugState)

    struct Breakpoint {
        // Starts at 0; addBreakpoint uses -1 for a refusal, so -1 must not become a real id.
        int id = 0;
        QString filePath;
        int line = 0;
        bool enabled = true;
        QString condition;
        QString logMessage;
        int hitCount = 0;
        bool verified = false;
    };

    struct Variable {
        QString name;
        QString value;
        QString type;
        QString scope;
        bool hasChildren = false;
        // QList keeps its elements on the heap, which lets the struct contain a list of its own,
        // still incomplete type.
        QList<Variable> children;
    };

    struct StackFrame {
        int index = 0;
        QString function;
        QString file;
        int line = 0;
        QString text;
        QMap<QString, Variable> locals;
    };

    explicit NVRDebugger(QObject* parent = nullptr);
    // Defined out of line because the unique_ptr members hold forward-declared classes; deleting
    // them needs the complete types, which files including only this header lack.
    ~NVRDebugger() override;

    // Any state but NotStarted and Stopped.
    static bool isActive(DebugState state) { return state != NotStarted && state != Stopped; }

    void startDebugging(const QString& scriptPath, const QStringList& arguments = {});
    void stopDebugging();
    void restartDebugging();
    void continueExecution();
    void pauseExecution();
    void stepOver();
    void stepInto();
    void stepOut();

    // -1 when the path or condition is refused (a line break in it).
    int addBreakpoint(const QString& filePath, int line);
    int addConditionalBreakpoint(const QString& filePath, int line, const QString& condition);
    void removeBreakpoint(int breakpointId);
    void removeBreakpointAt(const QString& filePath, int line);
    void clearAllBreakpoints();
    void setBreakpointEnabled(int breakpointId, bool enabled);
    QList<Breakpoint> getBreakpoints() const;
    DebugState getState() const { return m_state; }

    void evaluateExpression(const QString& expression);
    void setVariableValue(const QString& name, const QString& value);

    // The interpreter and debugger script of the current or next session.
    QString interpreterPath() const;
    bool usesDebuggerScript() const { return !m_pdbMode; }

signals:
    // Both parameters have the same type, so a slot that swaps them still compiles: the new state
    // comes first.
    void stateChanged(NVRDebugger::DebugState newState, NVRDebugger::DebugState oldState);
    void debuggingStarted();
    void debuggingStopped();
    void executionPaused(const QString& reason, int lineNumber, const QString& filePath);
    void executionContinued();
    void breakpointAdded(const NVRDebugger::Breakpoint& breakpoint);
    void breakpointRemoved(int breakpointId);
    void breakpointHit(int breakpointId, int lineNumber, const QString& filePath);
    void breakpointVerified(int breakpointId, bool verified);
    void variablesUpdated(const QList<NVRDebugger::Variable>& variables);
    void stackTraceUpdated(const QList<NVRDebugger::StackFrame>& stackTrace);
    void expressionEvaluated(const QString& expression, const QString& result, const QString& type);
    // Because of the default, moc also registers a one-argument form; emitting without a category
    // reports stdout.
    void outputReceived(const QString& output, const QString& category = QStringLiteral("stdout"));
    void errorReceived(const QString& error);
    void exceptionOccurred(const QString& exceptionType, const QString& message, int lineNumber);
    void debuggerError(const QString& error);

private slots:
    void onDebugProcessStarted();
    void onDebugProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onDebugProcessError(QProcess::ProcessError error);
    void onStandardOutputReady();
    void onStandardErrorReady();
    void handleDebuggerMessage(const QString& message);
    void processDebugProtocol(const QJsonObject& message);

private:
    void setState(DebugState state);
    void setupProcess();
    void cleanup();
    void finishSession();
    void checkProcess();
    bool sendCommand(const QString& command, const QJsonObject& parameters = {});
    void sendBreak(const Breakpoint& breakpoint);
    void replayBreakpoints();
    void resendLocation(const QString& filePath, int line);
    void refuse(const QString& what);
    void handleOutputText(const QString& text);
    void emitErrorLines(const QString& text);
    void flushStreams();

    QProcess* m_process = nullptr;
    QString m_workingDirectory;
    QString m_scriptPath;
    QStringList m_scriptArguments;
    DebugState m_state = NotStarted;
    std::unique_ptr<BreakpointBook> m_breakpoints;
    QList<StackFrame> m_callStack;
    QMap<QString, Variable> m_variables;
    std::unique_ptr<DebugMessageStream> m_stream;
    // Keeps an incomplete UTF-8 sequence between calls: if one chunk ends after C3 and the next
    // begins with A9, the result is one é.
    QStringDecoder m_errorDecoder{QStringDecoder::Utf8};
    QString m_errorTail;
    QTimer* m_watchdog = nullptr;
    // usesDebuggerScript returns the inverse, so it is true before the first session.
    bool m_pdbMode = false;
    bool m_starting = false;
    bool m_stopAnnounced = true;
};

// Lets QVariant hold these structs; the macro must stand at global scope, after the class is
// complete.
Q_DECLARE_METATYPE(NVRDebugger::Breakpoint)
Q_DECLARE_METATYPE(NVRDebugger::Variable)
Q_DECLARE_METATYPE(NVRDebugger::StackFrame)
