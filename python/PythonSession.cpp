/*
 * Keeps one Python child alive and passes it requests as JSON lines, matching what comes back to
 * the request it belongs to. ensureStarted() must have succeeded before submit(), which queues the
 * request and writes it. The two stream readers split the child's output into plain text, handed
 * on as it comes, and frames, which end a request once one has arrived on each stream. Requests
 * complete from the front of the queue, through the event loop or inside waitFor(). When the child
 * ends or is stopped, whatever is still queued fails.
 */
#include "PythonSession.h"

#include "base/LogCategories.h"
#include "PythonSource.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <QCoreApplication>
#endif

namespace {

const QString kMarkerText = QStringLiteral("# 执行完成 ");
constexpr int kWaitSliceMs = 20;
// How long a child known to have ended is given for Qt to report its end.
constexpr int kNoticeEndMs = 2000;

// A null QPointer looks the same whether the context was never set or has been destroyed;
// hasContext tells the two apart, so handlers without a context stay callable.
bool alive(const PythonRequestHandlers& h)
{
    return !h.hasContext || !h.context.isNull();
}

// Appends `"key":json` to a compact JSON object text. A request is one
// line: line breaks between JSON tokens become blanks (inside strings they
// are escaped already).
void splice(QByteArray& object, const char* key, QString json)
{
    json.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The closing brace is taken off and put back after the new member: {"id":7} with key data and
    // json [1] becomes {"id":7,"data":[1]}. The json goes in unparsed, so it must already be valid
    // JSON.
    object.chop(1);
    if (!object.endsWith('{'))
        object += ',';
    object += '"';
    object += key;
    object += "\":";
    object += json.toUtf8();
    object += '}';
}

} // namespace

PythonSession::PythonSession(Mode mode, QObject* parent) : QObject(parent), m_mode(mode) {}

PythonSession::~PythonSession()
{
    m_stopping = true;
    discardProcess();
}

bool PythonSession::isRunning() const
{
    // A child that is still starting does not count as running, so submit() refuses until the
    // start has succeeded.
    return m_process && m_process->state() == QProcess::Running;
}

qint64 PythonSession::processId() const
{
    return isRunning() ? m_process->processId() : 0;
}

bool PythonSession::childEnded() const
{
#ifdef Q_OS_UNIX
    // Asked without reaping the child (Qt reaps it): gone, or a zombie.
    const pid_t pid = m_process ? pid_t(m_process->processId()) : 0;
    // Without this guard a pid of 0 would make kill() address our own process group and report it
    // as alive.
    if (pid <= 0)
        return false;
    // Signal 0 delivers nothing and only tests whether the process exists. An error other than
    // ESRCH, such as a missing permission, still means that it exists.
    if (::kill(pid, 0) != 0)
        return errno == ESRCH;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The program name stands in parentheses and may itself contain ")", so the last one is
    // searched for. The state letter follows after a blank: in "4211 (python3) Z 1" the
    // parenthesis is at index 13 and the Z at 15.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && (line.at(close + 2) == 'Z' || line.at(close + 2) == 'X');
#else
    return false;
#endif
}

bool PythonSession::isPending(quint64 id) const
{
    for (const Pending& p : m_pending) {
        if (p.id == id)
            return true;
    }
    return false;
}

bool PythonSession::ensureStarted(int timeoutMs, QString* error)
{
    // A child that died while idle is noticed now, before a request is
    // written into its closed pipe: its end is reported (the child replaced
    // quietly), or, not yet seen by Qt, the child is let go.
    if (isRunning() && m_pending.empty() && childEnded()) {
        // onFinished() runs inside this wait when Qt notices the end, so processEnded is emitted
        // before the replacement is started.
        m_process->waitForFinished(kNoticeEndMs);
        if (isRunning() && childEnded())
            discardProcess();
    }
    if (isRunning())
        return true;
    discardProcess();
    // Both readers and the child must agree on the mark, so it is set before the start. Resetting
    // the readers drops a half-read line of the previous child, and the module list is emptied
    // because a new child has been sent none.
    const QByteArray mark = PythonFrameReader::newMark();
    m_outReader.setMark(mark);
    m_errReader.setMark(mark);
    m_outReader.reset();
    m_errReader.reset();
    m_loadedModules.clear();

    m_process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    env.insert(QStringLiteral("MPLBACKEND"), QStringLiteral("Agg"));
    // The driver takes the token out of its environment before any user code.
    env.insert(QStringLiteral("NUVREL_FRAME_TOKEN"), QString::fromLatin1(mark.mid(1)));
    m_process->setProcessEnvironment(env);
    // Connected before start(), so that a failure to start already reaches onErrorOccurred().
    connect(m_process, &QProcess::readyReadStandardOutput, this, &PythonSession::onReadyOutput);
    connect(m_process, &QProcess::readyReadStandardError, this, &PythonSession::onReadyError);
    connect(m_process, &QProcess::finished, this, &PythonSession::onFinished);
    connect(m_process, &QProcess::errorOccurred, this, &PythonSession::onErrorOccurred);

    QStringList args{QStringLiteral("-u")};
    if (m_driverScript.isEmpty())
        args << QStringLiteral("-c") << PythonSource::text(QStringLiteral("session_driver"));
    else
        args << m_driverScript;
    // The plot set-up reaches the driver as data, which runs it once.
    if (m_mode == Mode::Plot)
        args << QStringLiteral("plot") << PythonSource::text(QStringLiteral("plot_setup"));
    m_process->start(m_program, args, QIODevice::ReadWrite);
    // After a failure the process object stays in m_process, since the error text is read from it;
    // the next ensureStarted() discards it.
    if (!m_process->waitForStarted(timeoutMs)) {
        if (error)
            *error = m_process->errorString();
        return false;
    }
    Q_EMIT started();
    return true;
}

QByteArray PythonSession::requestLine(quint64 id, const PythonRequest& request,
                                      QStringList* modulesSent)
{
    QJsonObject obj;
    obj.insert(QStringLiteral("id"), static_cast<qint64>(id));
    QStringList needed;
    // A request with an exchange name is sent as an exchange, and its code, header, image and
    // workspace fields are ignored.
    if (!request.exchange.isEmpty()) {
        obj.insert(QStringLiteral("exchange"), request.exchange);
        needed << request.exchange << request.preload;
    } else {
        obj.insert(QStringLiteral("code"), request.code);
        if (!request.alternative.isEmpty() && request.alternative != request.code)
            obj.insert(QStringLiteral("alt"), request.alternative);
        if (!request.header.isEmpty())
            obj.insert(QStringLiteral("header"), request.header);
        if (!request.imagePath.isEmpty())
            obj.insert(QStringLiteral("image"), request.imagePath);
        if (request.freshFigures)
            obj.insert(QStringLiteral("fresh"), true);
        if (!request.fileName.isEmpty())
            obj.insert(QStringLiteral("file"), request.fileName);
        if (request.query)
            obj.insert(QStringLiteral("query"), true);
        if (request.query || !request.workspace.isEmpty())
            needed << QStringLiteral("workspace");
    }
    QJsonObject modules;
    for (const QString& name : needed) {
        if (m_loadedModules.contains(name))
            continue;
        modules.insert(name, PythonSource::text(name));
        // Each module's source travels once per child: if two requests both need "workspace", only
        // the first carries it. The name is marked before anything is written, and modulesSent
        // lets submit() or finish() take the mark back.
        m_loadedModules.insert(name);
        *modulesSent << name;
    }
    if (!modules.isEmpty())
        obj.insert(QStringLiteral("modules"), modules);
    QJsonObject ahead;
    // Runs after the loop above, so a module already sent in full with this request is not sent a
    // second time. These names are not marked as loaded, because a later request must still send
    // them.
    for (const QString& name : request.precompile) {
        if (!m_loadedModules.contains(name))
            ahead.insert(name, PythonSource::text(name));
    }
    if (!ahead.isEmpty())
        obj.insert(QStringLiteral("precompile"), ahead);
    // The block follows the line as raw bytes and may contain line breaks, so its length has to be
    // announced here.
    if (!request.block.isEmpty())
        obj.insert(QStringLiteral("block"), static_cast<qint64>(request.block.size()));
    QByteArray line = QJsonDocument(obj).toJson(QJsonDocument::Compact);
    if (!request.exchange.isEmpty())
        splice(line, "data", request.data.isEmpty() ? QStringLiteral("null") : request.data);
    else if (!request.workspace.isEmpty())
        splice(line, "workspace", request.workspace);
    return line + '\n';
}

quint64 PythonSession::submit(const PythonRequest& request, const PythonRequestHandlers& handlers)
{
    auto refuse = [&handlers](const QString& why) {
        if (!alive(handlers))
            return;
        if (handlers.error)
            handlers.error(why);
        if (handlers.done)
            handlers.done(PythonReply{1, QJsonValue(), why, QByteArray()});
        if (handlers.finished)
            handlers.finished(1);
    };
    if (!isRunning()) {
        refuse(QCoreApplication::translate("PythonSession", "Python session is not running"));
        return 0;
    }
    Pending pending;
    // Ids start at 1, which leaves 0 free as the answer for a request that was not sent. An id
    // used by a failed write is not given out again.
    pending.id = m_nextId++;
    pending.handlers = handlers;
    const QByteArray line = requestLine(pending.id, request, &pending.modulesSent);
    qCDebug(lcPython).noquote() << "request" << QString::fromUtf8(line.left(300));
    // Queued before the write, because waitForBytesWritten() below can also read the child's
    // streams. The request may therefore be answered, and its handlers called, before submit()
    // returns the id.
    m_pending.push_back(pending);
    // The block goes as its own write: the process keeps a reference to it
    // instead of a copy of megabytes joined to the line.
    if (m_process->write(line) != line.size() ||
        (!request.block.isEmpty() && m_process->write(request.block) != request.block.size())) {
        // The child did not get the whole request, so its modules must be sent again with the next
        // one that needs them.
        for (const QString& name : pending.modulesSent)
            m_loadedModules.remove(name);
        m_pending.pop_back();
        refuse(QCoreApplication::translate("PythonSession", "Failed to write command to Python stdin"));
        return 0;
    }
    // Written now, so that an interrupt sent right after finds the code
    // running; a slow pipe only delays this, the bytes stay queued.
    if (m_process->bytesToWrite() > 0)
        m_process->waitForBytesWritten(1000);
    return pending.id;
}

bool PythonSession::waitFor(quint64 id, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // An id that is unknown or already answered is not pending, so the call returns true at once.
    // With a timeout of 0 a pending request gives false without any reading.
    while (isPending(id)) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        if (!isRunning()) {
            // Died between two reads: what it wrote belongs to the request.
            drainEnded();
            failAll(QCoreApplication::translate("PythonSession", "Python进程已退出"), 1);
            break;
        }
        // Wait on the stream whose frame is still missing: data on the other
        // one would not end the wait before the slice is over.
        const bool errorLeft = m_pending.front().outDone && !m_pending.front().errDone;
        m_process->setReadChannel(errorLeft ? QProcess::StandardError : QProcess::StandardOutput);
        // The reading slots run inside this call and complete requests, which is what ends the
        // loop. The short slice limits how long an ended child or data on the other stream goes
        // unnoticed.
        m_process->waitForReadyRead(static_cast<int>(qMin<qint64>(left, kWaitSliceMs)));
    }
    // A handler called during the wait may have used stop(), which leaves no process.
    if (m_process)
        m_process->setReadChannel(QProcess::StandardOutput);
    return true;
}

bool PythonSession::interrupt()
{
    // Sending the interrupt does not end the request: it stays pending until its frames arrive or
    // the child ends.
    if (!isRunning() || m_pending.empty())
        return false;
#ifdef Q_OS_UNIX
    return ::kill(static_cast<pid_t>(m_process->processId()), SIGINT) == 0;
#else
    const char ctrlC = '\x03';
    return m_process->write(&ctrlC, 1) == 1;
#endif
}

void PythonSession::stop(const QString& reason)
{
    m_stopping = true;
    discardProcess();
    // Cleared before failAll(), because a handler called there may start a new child, whose end
    // onFinished() would ignore while the flag is set. The old child is already gone by then, so
    // such a handler finds the session not running.
    m_stopping = false;
    failAll(reason, 1);
}

bool PythonSession::probe(int timeoutMs)
{
    if (!isRunning())
        return false;
    if (m_process->write("\n", 1) != 1)
        return false;
    // True says that the pipe took the byte, not that the interpreter has read it or is idle.
    return m_process->bytesToWrite() == 0 || m_process->waitForBytesWritten(timeoutMs);
}

void PythonSession::onReadyOutput()
{
    if (!m_process)
        return;
    takeItems(m_outReader.feed(m_process->readAllStandardOutput()), false);
}

void PythonSession::onReadyError()
{
    if (!m_process)
        return;
    takeItems(m_errReader.feed(m_process->readAllStandardError()), true);
}

void PythonSession::drainEnded()
{
    if (!m_process)
        return;
    // The last bytes must pass through feed() before flush() is called, so that a line or frame
    // they complete is still recognised.
    onReadyOutput();
    onReadyError();
    takeItems(m_outReader.flush(), false);
    takeItems(m_errReader.flush(), true);
}

void PythonSession::takeItems(const QList<PythonFrameReader::Item>& items, bool isError)
{
    using Kind = PythonFrameReader::Item::Kind;
    for (const PythonFrameReader::Item& item : items) {
        if (item.kind == Kind::Text) {
            handleText(item.text, isError);
            continue;
        }
        // An item that is neither text nor a readable frame is passed on as an empty string. That
        // fails to parse, so handleFrame() ends the stream's current request as a failure, and
        // dropped selects the message about the size.
        QString frame = item.kind == Kind::Frame ? item.text : QString();
        if (!isError && frame.startsWith(kMarkerText))
            frame = frame.mid(kMarkerText.size());
        handleFrame(frame, isError, item.block, item.dropped);
    }
}

void PythonSession::handleText(const QString& text, bool isError)
{
    Pending* current = currentFor(isError);
    if (isError) {
        if (text.trimmed().isEmpty())
            return;
        Q_EMIT errorLine(text);
        if (current) {
            // Each non-blank line replaces the one before. A Python traceback ends with the
            // exception text, so that is what finish() falls back on when the frame brought no
            // message.
            current->lastError = text.trimmed();
            if (alive(current->handlers) && current->handlers.error)
                current->handlers.error(text);
        }
        return;
    }
    Q_EMIT outputLine(text);
    if (current && alive(current->handlers) && current->handlers.output)
        current->handlers.output(text);
}

void PythonSession::handleFrame(const QString& json, bool isError, const QByteArray& block,
                                qsizetype dropped)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &parseError);
    const QJsonObject obj = doc.object();
    const QJsonValue idValue = obj.value(QStringLiteral("id"));
    Pending* target = nullptr;
    // The id decides which request a readable frame belongs to, not the order of arrival. A frame
    // whose request has already been failed finds no match and is dropped.
    if (parseError.error == QJsonParseError::NoError && doc.isObject() && idValue.isDouble()) {
        for (Pending& p : m_pending) {
            if (static_cast<qint64>(p.id) == idValue.toInteger())
                target = &p;
        }
        if (!target) {
            qCDebug(lcPython) << "frame for no pending request:" << json.left(80);
            return;
        }
        // Standard output's frame carries the answer; the other only ends its stream.
        if (!isError) {
            target->ok = obj.value(QStringLiteral("ok")).toBool();
            target->reply.result = obj.value(QStringLiteral("result"));
            target->reply.block = block;
            if (!target->broken)
                target->reply.message = obj.value(QStringLiteral("error")).toString();
        }
    } else {
        // A frame that cannot be read ends the request of its stream as a failure.
        target = currentFor(isError);
        if (!target)
            return;
        // The mark lasts until the request completes: if the error stream's frame is unreadable
        // and the output frame then says ok, the message set here is kept and the exit code is
        // still 1.
        target->broken = true;
        constexpr double kMegabyte = 1024.0 * 1024.0;
        target->reply.message =
            dropped > 0 ? QCoreApplication::translate("PythonSession", "Python返回的结果过大（%1 MB，上限 %2 MB），已跳过")
                              .arg(QString::number(double(dropped) / kMegabyte, 'f', 0))
                              .arg(QString::number(double(m_outReader.maxFrame()) / kMegabyte, 'f', 0))
                        : QCoreApplication::translate("PythonSession", "Python返回了无法解析的结果帧");
    }
    (isError ? target->errDone : target->outDone) = true;
    // Both streams of a request have ended once both frames are in.
    while (!m_pending.empty() && m_pending.front().outDone && m_pending.front().errDone)
        completeFront();
}

void PythonSession::completeFront()
{
    // Removed from the queue before its handlers run, so that they see it as no longer pending and
    // may submit another request. A later request with both frames in still waits here until the
    // one in front has both.
    Pending done = m_pending.front();
    m_pending.pop_front();
    finish(done, done.ok && !done.broken ? 0 : 1);
}

void PythonSession::finish(Pending& done, int exitCode)
{
    done.reply.exitCode = exitCode;
    // After a failure it is not known whether the child loaded the modules, so they are sent again
    // next time. The message is the frame's own if there is one, then the last error line, then a
    // general text.
    if (exitCode != 0) {
        for (const QString& name : done.modulesSent)
            m_loadedModules.remove(name);
        if (done.reply.message.isEmpty())
            done.reply.message = done.lastError.isEmpty() ? QCoreApplication::translate("PythonSession", "Python执行失败")
                                                          : done.lastError;
    }
    // The signal goes out before the request's own handlers, and the context is checked after it
    // because a connected slot may have deleted it.
    Q_EMIT requestFinished(done.id, exitCode);
    if (!alive(done.handlers))
        return;
    if (done.handlers.done)
        done.handlers.done(done.reply);
    if (done.handlers.finished)
        done.handlers.finished(exitCode);
}

PythonSession::Pending* PythonSession::currentFor(bool isError)
{
    // Lines of a stream belong to the oldest request whose frame on that
    // stream has not come yet.
    for (Pending& p : m_pending) {
        // With request 7 finished on standard output but not on standard error, the next output
        // line belongs to request 8 and the next error line still to 7.
        if (!(isError ? p.errDone : p.outDone))
            return &p;
    }
    return nullptr;
}

void PythonSession::failAll(const QString& reason, int firstExitCode)
{
    std::deque<Pending> failed;
    // The queue is emptied first, so a request that a handler submits during the loop is not
    // failed along with the old ones.
    failed.swap(m_pending);
    bool first = true;
    for (Pending& p : failed) {
        // Only the oldest request was running, so it alone gets the child's exit code. If the
        // child ends with code 0 and two requests are pending, the first finishes with 0 and no
        // error, the second with 1 and the reason.
        const int code = first ? firstExitCode : 1;
        first = false;
        if (code != 0 && !reason.isEmpty()) {
            p.reply.message = reason;
            if (alive(p.handlers) && p.handlers.error)
                p.handlers.error(reason);
        }
        finish(p, code);
    }
}

void PythonSession::onFinished(int exitCode, QProcess::ExitStatus status)
{
    if (m_stopping)
        return;
    // Lines still in the pipes belong to the request that was running.
    drainEnded();
    const bool crashed = status == QProcess::CrashExit;
    // Tested after the drain, since the last bytes may have completed the request that was
    // running; the child then counts as ended while idle.
    m_endedIdle = m_pending.empty();
    if (crashed)
        failAll(QCoreApplication::translate("PythonSession", "Python进程崩溃"), 1);
    else
        failAll(QCoreApplication::translate("PythonSession", "Python进程已退出 (退出码 %1)").arg(exitCode), exitCode);
    Q_EMIT processEnded(exitCode, crashed);
}

void PythonSession::onErrorOccurred(QProcess::ProcessError error)
{
    if (m_stopping || error == QProcess::Crashed)
        return;    // a crash is handled when the process has finished
    // Qt emits no finished() for a child that never started, so the pending requests are failed
    // here. Other errors are only passed on and leave the requests pending.
    if (error == QProcess::FailedToStart)
        failAll(QCoreApplication::translate("PythonSession", "无法启动Python进程"), 1);
    Q_EMIT processFailed(error);
}

void PythonSession::discardProcess()
{
    if (!m_process)
        return;
    QProcess* old = m_process;
    // Cleared and disconnected before the kill, so that the old child's end cannot reach
    // onFinished() and fail requests meant for its successor. Deletion is deferred because this
    // can run inside a signal of that same process, for example when a handler calls stop().
    m_process = nullptr;
    old->disconnect(this);
    if (old->state() != QProcess::NotRunning) {
        old->kill();
        old->waitForFinished(1000);
    }
    old->deleteLater();
}
