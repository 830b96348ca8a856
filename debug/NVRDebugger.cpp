/*
 * Runs a Python script under a debugger in a child process and turns the traffic with it into
 * state changes and signals. Commands go out as single text lines through sendCommand; standard
 * output is split into protocol messages, handled by processDebugProtocol, and plain text, handled
 * by handleOutputText. m_state gates the commands: stepping, evaluating and assigning need Paused.
 * Breakpoints live in a book that outlasts sessions and is replayed at each start. A session that
 * got going ends in finishSession, where m_stopAnnounced keeps debuggingStopped to one signal.
 */
#include "debug/NVRDebugger.h"
#include "base/LogCategories.h"

#include "debug/BreakpointBook.h"
#include "debug/DebugMessageStream.h"
#include "debug/DebugProtocol.h"
#include "debug/DebuggerScript.h"
#include "python/PythonNameChecker.h"
#include "python/PythonResolver.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>

#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <QCoreApplication>
#endif

namespace {

// All in milliseconds. The start and write timeouts bound waits that block the calling thread; the
// other three drive timers on the event loop.
constexpr int kWatchdogMs = 5000;
constexpr int kStartTimeoutMs = 5000;
constexpr int kListDelayMs = 500;
constexpr int kRestartDelayMs = 1000;
constexpr int kWriteTimeoutMs = 1000;

bool comesFromDebugger(const QString& line)
{
    return line.contains(QLatin1String("bdb.py")) || line.contains(QLatin1String("pdb.py"))
           || line.contains(QLatin1String("nvr_simple_debugger.py"));
}

// The debugger script's refusals come as a kind and the text refused, worded here
// in the user's language.
QString refusalText(const QJsonObject& data)
{
    const QString kind = DebugProtocol::text(data, "kind");
    const QString text = DebugProtocol::text(data, "text");
    if (kind == QLatin1String("assignment"))
        return QCoreApplication::translate("NVRDebugger", "Invalid assignment: %1").arg(text);
    if (kind == QLatin1String("breakpoint"))
        return QCoreApplication::translate("NVRDebugger", "Invalid breakpoint: %1").arg(text);
    if (kind == QLatin1String("usage"))
        return QCoreApplication::translate("NVRDebugger", "Usage: %1").arg(text);
    // A kind not listed above, or none, falls back to the message's own text, which is passed on
    // untranslated.
    return DebugProtocol::text(data, "msg");
}

} // namespace

NVRDebugger::NVRDebugger(QObject* parent)
    : QObject(parent),
      m_workingDirectory(QDir::currentPath()),
      m_breakpoints(std::make_unique<BreakpointBook>()),
      m_stream(std::make_unique<DebugMessageStream>()),
      m_watchdog(new QTimer(this))
{
    // Registration by name lets these types travel through queued connections, where Qt has to
    // copy the arguments.
    qRegisterMetaType<NVRDebugger::DebugState>("NVRDebugger::DebugState");
    qRegisterMetaType<NVRDebugger::Breakpoint>("NVRDebugger::Breakpoint");
    qRegisterMetaType<NVRDebugger::Variable>("NVRDebugger::Variable");
    qRegisterMetaType<NVRDebugger::StackFrame>("NVRDebugger::StackFrame");
    qRegisterMetaType<QList<NVRDebugger::Variable>>("QList<NVRDebugger::Variable>");
    qRegisterMetaType<QList<NVRDebugger::StackFrame>>("QList<NVRDebugger::StackFrame>");
    qCDebug(lcDebugger) << "Debugger: ready, Python at:" << interpreterPath();
    m_watchdog->setInterval(kWatchdogMs);
    connect(m_watchdog, &QTimer::timeout, this, &NVRDebugger::checkProcess);
    setupProcess();
}

NVRDebugger::~NVRDebugger()
{
    // stopDebugging first lets the script quit by itself; cleanup alone would kill it at once.
    // After a stop, the second cleanup finds m_process already null.
    if (isActive(m_state))
        stopDebugging();
    cleanup();
}

QString NVRDebugger::interpreterPath() const
{
    return PythonResolver::interpreter();
}

void NVRDebugger::setState(DebugState state)
{
    // Repeating a state emits nothing. This is why a "terminated" message followed by
    // finishSession gives one change to Stopped and not two.
    if (state == m_state)
        return;
    const DebugState old = m_state;
    // Stored before the signal goes out, so a slot that asks the debugger for its state already
    // sees the new one.
    m_state = state;
    qCDebug(lcDebugger) << "Debugger: state" << int(old) << "->" << int(state);
    emit stateChanged(state, old);
}

void NVRDebugger::setupProcess()
{
    if (m_process)
        cleanup();
    m_process = new QProcess(this);
    m_process->setWorkingDirectory(m_workingDirectory);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Python buffers standard output in blocks when it is a pipe, which would hold back messages
    // and script output until the buffer filled.
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    // Matches the UTF-8 that sendCommand writes, whatever the system locale is.
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    m_process->setProcessEnvironment(env);
    connect(m_process, &QProcess::finished, this, &NVRDebugger::onDebugProcessFinished);
    connect(m_process, &QProcess::errorOccurred, this, &NVRDebugger::onDebugProcessError);
    connect(m_process, &QProcess::started, this, &NVRDebugger::onDebugProcessStarted);
    connect(m_process, &QProcess::readyReadStandardOutput, this,
            &NVRDebugger::onStandardOutputReady);
    connect(m_process, &QProcess::readyReadStandardError, this, &NVRDebugger::onStandardErrorReady);
}

void NVRDebugger::cleanup()
{
    m_watchdog->stop();
    if (m_process) {
        QProcess* process = m_process;
        // Cleared and disconnected before the kill, because waitForFinished can emit finished, and
        // that handler would enter finishSession and cleanup again.
        m_process = nullptr;
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
        // Deleted later, not here: cleanup may be running inside a signal of this very process, by
        // way of onDebugProcessFinished.
        process->deleteLater();
    }
    m_callStack.clear();
    m_variables.clear();
    // Half a message, an unfinished error line or part of a character left from this session must
    // not be joined to the next one's first bytes.
    m_stream->clear();
    m_errorTail.clear();
    m_errorDecoder.resetState();
}

// Every session ends here once: state Stopped, process released, one
// debuggingStopped however many routes report the end.
void NVRDebugger::finishSession()
{
    setState(Stopped);
    cleanup();
    if (!m_stopAnnounced) {
        // Set before the signal, so a slot that ends up here again does not announce the stop a
        // second time.
        m_stopAnnounced = true;
        emit debuggingStopped();
    }
}

void NVRDebugger::startDebugging(const QString& scriptPath, const QStringList& arguments)
{
    if (isActive(m_state)) {
        qCDebug(lcDebugger) << "Debugger: started again, stopping the running session first";
        stopDebugging();
        QThread::msleep(100);
    }
    // A finished session leaves Stopped behind; going back to NotStarted first means a missing
    // script file also ends in NotStarted.
    setState(NotStarted);
    if (!QFileInfo(scriptPath).isFile()) {
        emit debuggerError(QCoreApplication::translate("NVRDebugger", "Script file does not exist: %1").arg(scriptPath));
        return;
    }
    m_scriptPath = scriptPath;
    m_scriptArguments = arguments;

    const QString debuggerScript = DebuggerScript::path();
    // An empty path means the debugger script is not available. With arguments a and b the command
    // line then becomes: -m pdb script.py a b. The flag also decides how pausing works and whether
    // prompts are looked for in the output.
    m_pdbMode = debuggerScript.isEmpty();
    QStringList processArguments;
    if (!m_pdbMode) {
        qCDebug(lcDebugger) << "Debugger: debugger script:" << debuggerScript;
        processArguments << debuggerScript;
    } else {
        qCWarning(lcDebugger) << "Debugger: no debugger script, using Python's pdb";
        processArguments << QStringLiteral("-m") << QStringLiteral("pdb");
    }
    processArguments << scriptPath << arguments;

    // Must come before the start: the started signal can arrive inside waitForStarted and move the
    // state to Running, which a later Starting would overwrite.
    setState(Starting);
    setupProcess();   // a process left from an ended session is released first
    m_stopAnnounced = false;
    // While this is set, onDebugProcessError keeps quiet about a failed start, since the message
    // below carries the reason as well.
    m_starting = true;
    m_process->start(interpreterPath(), processArguments, QIODevice::ReadWrite);
    const bool started = m_process->waitForStarted(kStartTimeoutMs);
    m_starting = false;
    if (!started) {
        // Read before cleanup lets go of the process that holds the text. The null test covers a
        // slot that released the process during the wait.
        const QString reason = m_process ? m_process->errorString() : QString();
        // The session never began, so debuggingStopped must not follow for it.
        m_stopAnnounced = true;
        cleanup();
        setState(NotStarted);
        emit debuggerError(QCoreApplication::translate("NVRDebugger", "The debugger failed to start: ") + reason);
        return;
    }
    qCDebug(lcDebugger) << "Debugger: process started, PID:" << m_process->processId();
    // Sent before debuggingStarted, so listeners hear of the session once the stored breakpoints
    // are on their way.
    replayBreakpoints();
    emit debuggingStarted();
}

// Asks, then forces: "quit" gets 2000 ms, terminate 1000 ms, kill 500 ms. The calling thread is
// blocked meanwhile, for up to about 3.5 seconds plus the time needed to write the command.
void NVRDebugger::stopDebugging()
{
    if (!isActive(m_state))
        return;
    qCDebug(lcDebugger) << "Debugger: stop";
    setState(Stopping);
    sendCommand(QStringLiteral("quit"));
    // The finished handler may run inside any of these waits and release
    // the process; the guard notices.
    QPointer<QProcess> process = m_process;
    // Both tests are needed after a wait. cleanup only schedules the deletion, so the guard may
    // still be set although the process was released; comparing with m_process notices that case.
    if (process && process->state() != QProcess::NotRunning && !process->waitForFinished(2000)
        && process && m_process == process) {
        qCDebug(lcDebugger) << "Debugger: process did not exit, terminating";
        process->terminate();
        if (!process->waitForFinished(1000) && process && m_process == process) {
            qCWarning(lcDebugger) << "Debugger: process ignored terminate, killing";
            process->kill();
            process->waitForFinished(500);
        }
    }
    // If the finished handler already ran during a wait, this call changes no state and emits no
    // second debuggingStopped.
    finishSession();
}

void NVRDebugger::restartDebugging()
{
    if (!isActive(m_state))
        return;
    // The lambda gets its own copies, so the restart uses the script and arguments of the session
    // being stopped even if the members change during the delay. With this as the timer's context,
    // the restart is dropped if the debugger is destroyed first.
    const QString script = m_scriptPath;
    const QStringList arguments = m_scriptArguments;
    stopDebugging();
    QTimer::singleShot(kRestartDelayMs, this,
                       [this, script, arguments] { startDebugging(script, arguments); });
}

void NVRDebugger::continueExecution()
{
    if (m_state != Paused)
        return;
    qCDebug(lcDebugger) << "Debugger: continue";
    setState(Running);
    sendCommand(QStringLiteral("continue"));
    emit executionContinued();
}

// The script really stops: the debugger script halts at the next line it
// runs, pdb on an interrupt. The state follows its "paused" answer.
void NVRDebugger::pauseExecution()
{
    if (m_state != Running)
        return;
    qCDebug(lcDebugger) << "Debugger: pause";
    if (!m_pdbMode) {
        sendCommand(QStringLiteral("pause"));
        return;
    }
#ifdef Q_OS_UNIX
    // A process id of 0 would make kill signal the caller's whole process group, this program
    // included.
    if (m_process && m_process->processId() > 0)
        ::kill(pid_t(m_process->processId()), SIGINT);
#endif
}

// The words sent by the step and continue methods, "next", "step", "return" and "continue", are
// pdb's own command names, so the same text is used with either debugger.
void NVRDebugger::stepOver()
{
    if (m_state != Paused) {
        qCInfo(lcDebugger) << "Debugger: cannot step over in state" << int(m_state);
        return;
    }
    qCDebug(lcDebugger) << "Debugger: step over (F10)";
    // State first, command second: sendCommand waits on the process, and a quick "paused" answer
    // may be read during that wait. Set afterwards, the step state would overwrite Paused. The
    // other step methods keep the same order.
    setState(SteppingOver);
    sendCommand(QStringLiteral("next"));
}

void NVRDebugger::stepInto()
{
    if (m_state != Paused) {
        qCInfo(lcDebugger) << "Debugger: cannot step into in state" << int(m_state);
        return;
    }
    qCDebug(lcDebugger) << "Debugger: step into (F11)";
    setState(SteppingInto);
    sendCommand(QStringLiteral("step"));
}

void NVRDebugger::stepOut()
{
    if (m_state != Paused)
        return;
    qCDebug(lcDebugger) << "Debugger: step out";
    setState(SteppingOut);
    sendCommand(QStringLiteral("return"));
}

// A command is one line of text, so a line break inside an argument would end it early and the
// rest would be read as another command. The argument is the already translated name of the
// refused input.
void NVRDebugger::refuse(const QString& what)
{
    qCWarning(lcDebugger) << "Debugger: refused" << what;
    emit debuggerError(QCoreApplication::translate("NVRDebugger", "Debugger: %1 must not contain line breaks").arg(what));
}

void NVRDebugger::evaluateExpression(const QString& expression)
{
    if (m_state != Paused)
        return;
    if (DebugProtocol::containsLineBreak(expression)) {
        refuse(QCoreApplication::translate("NVRDebugger", "expression"));
        return;
    }
    // Nothing is returned here; the result comes back later as an "evaluated" message and leaves
    // through expressionEvaluated.
    sendCommand(QStringLiteral("eval ") + expression);
}

void NVRDebugger::setVariableValue(const QString& name, const QString& value)
{
    if (m_state != Paused)
        return;
    // The name becomes part of a Python statement, so it has to be a plain identifier. The value
    // may be an expression: count and 5 + 1 are sent as !count = 5 + 1.
    if (!PythonNameChecker::isIdentifier(name)) {
        emit debuggerError(PythonNameChecker::refusal(name));
        return;
    }
    if (DebugProtocol::containsLineBreak(value)) {
        refuse(QCoreApplication::translate("NVRDebugger", "variable value"));
        return;
    }
    sendCommand(QStringLiteral("!%1 = %2").arg(name, value));
}

// Returns false if the process is not running. True means the line was handed over, not that the
// debugger has carried it out; answers arrive separately as messages.
bool NVRDebugger::sendCommand(const QString& command, const QJsonObject& parameters)
{
    if (!m_process || m_process->state() != QProcess::Running) {
        qCWarning(lcDebugger) << "Debugger: cannot send a command, the process is not running";
        return false;
    }
    QString line = command;
    // Compact JSON stays on one line and escapes line breaks inside strings, so the parameters
    // cannot split the command.
    if (!parameters.isEmpty())
        line += QLatin1Char(' ')
                + QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Compact));
    qCDebug(lcDebugger) << "Debugger: sending:" << command;
    m_process->write(line.toUtf8() + '\n');
    m_process->waitForBytesWritten(kWriteTimeoutMs);
    return true;
}

void NVRDebugger::onDebugProcessStarted()
{
    qCDebug(lcDebugger) << "Debugger: process running";
    setState(Running);
    // Started here and stopped in cleanup, so the watchdog runs while there is a process to watch.
    if (!m_watchdog->isActive())
        m_watchdog->start();
    // The process may have ended during the delay, hence the second look at it before sending.
    QTimer::singleShot(kListDelayMs, this, [this] {
        if (m_process && m_process->state() == QProcess::Running)
            sendCommand(QStringLiteral("list"));
    });
}

// A fallback for a process that is gone without the finished handler having closed the session.
// finishSession stops the timer through cleanup, so this reports once.
void NVRDebugger::checkProcess()
{
    if (m_process && m_process->state() != QProcess::NotRunning)
        return;
    qCWarning(lcDebugger) << "Debugger: process crashed";
    finishSession();
}

void NVRDebugger::onDebugProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qCDebug(lcDebugger) << "Debugger: process ended, exit code:" << exitCode;
    // Whatever is still in the pipes is read before finishSession, because cleanup clears the
    // buffers and drops the process. flushStreams comes last, as it hands out what is left without
    // a closing line break.
    onStandardOutputReady();
    onStandardErrorReady();
    flushStreams();
    if (exitStatus == QProcess::CrashExit)
        emit debuggerError(QCoreApplication::translate("NVRDebugger", "The debugger process crashed"));
    finishSession();
}

void NVRDebugger::onDebugProcessError(QProcess::ProcessError error)
{
    // A failed start is reported by the start itself, a crash by the
    // finished handler: each failure gives one message.
    if (error == QProcess::Crashed || (error == QProcess::FailedToStart && m_starting))
        return;
    QString text;
    switch (error) {
    case QProcess::FailedToStart: text = QCoreApplication::translate("NVRDebugger", "The debugger failed to start"); break;
    case QProcess::Timedout: text = QCoreApplication::translate("NVRDebugger", "The debugger did not answer in time"); break;
    default: text = QCoreApplication::translate("NVRDebugger", "Debugger error"); break;
    }
    qCWarning(lcDebugger) << "Debugger: process error -" << text;
    emit debuggerError(text);
    // An error that leaves the process running, such as a timeout, is reported but does not end
    // the session.
    if (!m_process || m_process->state() == QProcess::NotRunning)
        finishSession();
}

// --- breakpoints ---------------------------------------------------------

QList<NVRDebugger::Breakpoint> NVRDebugger::getBreakpoints() const
{
    return m_breakpoints->all();
}

int NVRDebugger::addBreakpoint(const QString& filePath, int line)
{
    return addConditionalBreakpoint(filePath, line, QString());
}

// The condition travels as a JSON string, never as command text.
int NVRDebugger::addConditionalBreakpoint(const QString& filePath, int line, const QString& condition)
{
    // Checked before anything is stored, so a refused breakpoint leaves no entry in the book. The
    // caller gets -1 and no breakpointAdded follows.
    if (DebugProtocol::containsLineBreak(filePath)) {
        refuse(QCoreApplication::translate("NVRDebugger", "breakpoint path"));
        return -1;
    }
    if (DebugProtocol::containsLineBreak(condition)) {
        refuse(QCoreApplication::translate("NVRDebugger", "breakpoint condition"));
        return -1;
    }
    const Breakpoint b = m_breakpoints->add(filePath, line, condition);
    qCDebug(lcDebugger) << "Debugger: breakpoint added" << b.filePath << line;
    // Without a session the breakpoint just waits in the book until replayBreakpoints sends it at
    // the next start.
    if (isActive(m_state))
        sendBreak(b);
    emit breakpointAdded(b);
    return b.id;
}

void NVRDebugger::sendBreak(const Breakpoint& b)
{
    QJsonObject options;
    if (!b.condition.isEmpty())
        options.insert(QStringLiteral("condition"), b.condition);
    sendCommand(QStringLiteral("break %1:%2").arg(b.filePath).arg(b.line), options);
}

void NVRDebugger::replayBreakpoints()
{
    for (const Breakpoint& b : m_breakpoints->all()) {
        // Disabled breakpoints stay in the book but are not sent to the new process.
        if (b.enabled)
            sendBreak(b);
    }
}

// "clear" removes every breakpoint at a line; the others there come back.
void NVRDebugger::resendLocation(const QString& filePath, int line)
{
    // The book must be up to date before this runs, since it decides what comes back. With
    // breakpoints 1 and 2 at a.py:10 and 1 just removed, this sends clear a.py:10 and then one
    // break for number 2.
    sendCommand(QStringLiteral("clear %1:%2").arg(filePath).arg(line));
    for (const Breakpoint& b : m_breakpoints->enabledAt(filePath, line))
        sendBreak(b);
}

void NVRDebugger::removeBreakpoint(int breakpointId)
{
    if (!m_breakpoints->contains(breakpointId))
        return;
    // Taken out before the resend, so the breakpoint is not set again; the copy keeps the location
    // needed for the command and the log.
    const Breakpoint b = m_breakpoints->take(breakpointId);
    qCDebug(lcDebugger) << "Debugger: breakpoint removed" << b.filePath << b.line;
    if (isActive(m_state))
        resendLocation(b.filePath, b.line);
    emit breakpointRemoved(breakpointId);
}

void NVRDebugger::removeBreakpointAt(const QString& filePath, int line)
{
    const int id = m_breakpoints->findAt(filePath, line);
    // Ids of found breakpoints are above 0; anything else means there is none at that line and
    // nothing happens.
    if (id > 0)
        removeBreakpoint(id);
}

void NVRDebugger::clearAllBreakpoints()
{
    // Goes through removeBreakpoint so that listeners get a breakpointRemoved for each id and a
    // live session is told of each location.
    for (int id : m_breakpoints->ids())
        removeBreakpoint(id);
}

// A disabled breakpoint is withdrawn from the running script too.
void NVRDebugger::setBreakpointEnabled(int breakpointId, bool enabled)
{
    if (!m_breakpoints->contains(breakpointId))
        return;
    // Changed first, as resendLocation sends back the enabled ones. The same path therefore serves
    // both directions: disabling leaves the breakpoint out after the clear, enabling includes it.
    m_breakpoints->setEnabled(breakpointId, enabled);
    if (!isActive(m_state))
        return;
    // Only the id is known here; the search finds the file and line that belong to it.
    for (const Breakpoint& b : m_breakpoints->all()) {
        if (b.id == breakpointId)
            resendLocation(b.filePath, b.line);
    }
}

// --- output and messages -------------------------------------------------

void NVRDebugger::onStandardOutputReady()
{
    if (!m_process)
        return;
    // A read can end anywhere, in the middle of a message too. The stream keeps its state between
    // calls, and the pieces are handled in the order it returns them.
    for (const DebugMessageStream::Piece& piece : m_stream->feed(m_process->readAllStandardOutput())) {
        if (piece.isMessage)
            handleDebuggerMessage(piece.text);
        else
            handleOutputText(piece.text);
    }
}

// Plain pdb only shows its prompt; the prompt means the script stands still.
void NVRDebugger::handleOutputText(const QString& text)
{
    QString output = text;
    if (m_pdbMode && output.contains(QLatin1String("(Pdb)"))) {
        // The form with the space goes first, otherwise the space after the prompt would stay in
        // the output: "(Pdb) hello" becomes "hello".
        output.remove(QStringLiteral("(Pdb) ")).remove(QStringLiteral("(Pdb)"));
        if (m_state == Starting || m_state == Running) {
            setState(Paused);
            // The prompt gives no position, so the line is 0 and the file is the script that was
            // started.
            emit executionPaused(QStringLiteral("breakpoint"), 0, m_scriptPath);
        }
    }
    // Text that was nothing but prompts is empty by now and is not shown.
    if (!output.isEmpty())
        emit outputReceived(output, QStringLiteral("stdout"));
}

void NVRDebugger::onStandardErrorReady()
{
    if (!m_process)
        return;
    // The decoder remembers an incomplete character, so one whose bytes are split over two reads
    // still comes out whole.
    m_errorTail += m_errorDecoder(m_process->readAllStandardError());
    const qsizetype cut = m_errorTail.lastIndexOf(QLatin1Char('\n'));
    if (cut < 0)
        return;
    // Only whole lines go on, because the filter needs the full line to recognise a file name.
    // From "ab\ncd" the cut is at 2: "ab\n" is passed on and "cd" waits for the next read or for
    // flushStreams.
    const QString complete = m_errorTail.left(cut + 1);
    m_errorTail.remove(0, cut + 1);
    emitErrorLines(complete);
}

// Lines that come from the debugger's own modules are not the script's.
void NVRDebugger::emitErrorLines(const QString& text)
{
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!comesFromDebugger(line))
            kept << line;
    }
    // Splitting and joining at the same character keeps the closing line break. If only blank
    // lines are left after filtering, nothing is emitted.
    const QString result = kept.join(QLatin1Char('\n'));
    if (!result.trimmed().isEmpty())
        emit errorReceived(result);
}

void NVRDebugger::flushStreams()
{
    const QString rest = m_stream->finish();
    if (!rest.isEmpty())
        handleOutputText(rest);
    // The exchange empties the tail before the signal goes out, so a slot that leads back here
    // does not emit the same text twice.
    if (!m_errorTail.isEmpty())
        emitErrorLines(std::exchange(m_errorTail, QString()));
}

void NVRDebugger::handleDebuggerMessage(const QString& message)
{
    QJsonObject object;
    QString error;
    // A message that cannot be parsed is logged and dropped; the session goes on with the next
    // one.
    if (!DebugProtocol::parseMessage(message, &object, &error)) {
        qCWarning(lcDebugger) << "Debugger: malformed message" << error;
        return;
    }
    processDebugProtocol(object);
}

void NVRDebugger::processDebugProtocol(const QJsonObject& message)
{
    const QString type = DebugProtocol::text(message, "type");
    // A missing or wrongly typed "data" gives an empty object. Message types not listed below are
    // ignored.
    const QJsonObject data = message.value(QStringLiteral("data")).toObject();
    qCDebug(lcDebugger) << "Debugger: message type:" << type;
    if (type == QLatin1String("paused")) {
        // The state changes before the signal, so a slot reacting to the pause can evaluate or
        // step at once; those methods refuse in any other state.
        setState(Paused);
        emit executionPaused(DebugProtocol::text(data, "reason"), DebugProtocol::number(data, "line"),
                             DebugProtocol::text(data, "file"));
    } else if (type == QLatin1String("running")) {
        setState(Running);
        emit executionContinued();
    } else if (type == QLatin1String("stepping")) {
        // Any other kind of step leaves the state as it is; stepOut has already set SteppingOut
        // itself.
        const QString how = DebugProtocol::text(data, "type");
        if (how == QLatin1String("over"))
            setState(SteppingOver);
        else if (how == QLatin1String("into"))
            setState(SteppingInto);
    } else if (type == QLatin1String("variables")) {
        // Each message replaces the whole set, so variables that are gone disappear without being
        // removed one by one.
        m_variables = DebugProtocol::readVariables(data);
        emit variablesUpdated(m_variables.values());
    } else if (type == QLatin1String("stack")) {
        m_callStack = DebugProtocol::readStack(data);
        emit stackTraceUpdated(m_callStack);
    } else if (type == QLatin1String("breakpoint_set")) {
        // The answer names a file and line, not an id, so the book has to find the breakpoint;
        // without a match no signal goes out.
        const int id = m_breakpoints->verify(DebugProtocol::text(data, "file"),
                                             DebugProtocol::number(data, "line"));
        if (id > 0)
            emit breakpointVerified(id, true);
    } else if (type == QLatin1String("evaluated")) {
        emit expressionEvaluated(DebugProtocol::text(data, "expression"),
                                 DebugProtocol::text(data, "result"), DebugProtocol::text(data, "type"));
    } else if (type == QLatin1String("exception")) {
        emit exceptionOccurred(DebugProtocol::text(data, "type"), DebugProtocol::text(data, "message"),
                               DebugProtocol::number(data, "line"));
    } else if (type == QLatin1String("error")) {
        emit debuggerError(refusalText(data));
    } else if (type == QLatin1String("terminated")) {
        // The process ends by itself right after; its handler releases it.
        setState(Stopped);
        // Announced here without waiting for the process to exit. finishSession later finds the
        // flag set and only does the cleanup.
        if (!m_stopAnnounced) {
            m_stopAnnounced = true;
            emit debuggingStopped();
        }
    }
}
