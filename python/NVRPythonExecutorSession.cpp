/*
 * Runs Python code in a long-lived interactive child and turns what happens there into signals,
 * status texts and per-request callbacks. Code recognised as a plot is handed to runPlot or
 * executePlotCommand, unless the caller keeps its own figures; the rest gets an import header and
 * a rewritten alternative before m_session takes it. Each such submission goes through
 * startInteractiveSession first, so a dead child is replaced on the way. The onSession methods
 * follow the child's start, end and failure and share m_healthTimer and m_restarting. A second
 * session, m_plotSession, counts for isBusy and terminate but not for requestInterrupt.
 */
#include "NVRPythonExecutor.h"

#include "PrivateFolder.h"
#include "base/LogCategories.h"
#include "PythonSource.h"
#include "base/NVRErrorHandler.h"
#include "core/SyntaxReader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include <memory>
#include <QCoreApplication>

namespace {

// Milliseconds given to ensureStarted before each submission, not just at the first launch.
constexpr int kSessionStartMs = 5000;
// Used at most once per process, because ensureNumpyChecked keeps its answer.
constexpr int kNumpyCheckMs = 3000;

// Plain, case-sensitive substring search, so a needle also matches inside a longer name: "inv(" is
// found in "pinv(" too.
bool containsAny(const QString& text, std::initializer_list<const char*> needles)
{
    for (const char* n : needles) {
        if (text.contains(QLatin1String(n)))
            return true;
    }
    return false;
}

// A bracket list of the command language, [1 2; 3 4], as np.array(...);
// empty for a text that is no such list or a Python one ([5], x[0], [] ).
QString arrayOf(const QString& bracketed)
{
    const SyntaxReading reading = SyntaxReader::readExpression(bracketed);
    if (!reading.ok())
        return QString();
    const SyntaxTree& tree = reading.tree;
    const int matrix = tree.root();
    // Other node kinds and an empty list give the empty string, which convertMatrixLiterals takes
    // as "leave this text alone".
    if (tree.node(matrix).kind != SyntaxKind::Matrix || tree.node(matrix).count == 0)
        return QString();
    QStringList rows;
    // Rows hang off the matrix node and elements off each row as linked lists; a negative index
    // ends a list.
    for (int r = tree.node(matrix).first; r >= 0; r = tree.node(r).next) {
        QStringList elements;
        for (int e = tree.node(r).first; e >= 0; e = tree.node(e).next)
            elements << tree.typed(e).toString();
        rows << elements.join(QStringLiteral(", "));
    }
    // A single row needs two elements to become an array: [1 2] gives np.array([1, 2]), while [5]
    // must stay as it is, since the same text may be the index in x[5]. Several rows are converted
    // whatever their width, so [1; 2] gives np.array([[1], [2]]).
    if (rows.size() == 1)
        return tree.node(tree.node(matrix).first).count < 2 ? QString()
                                                           : QStringLiteral("np.array([") + rows.first() + QStringLiteral("])");
    return QStringLiteral("np.array([[") + rows.join(QStringLiteral("], [")) + QStringLiteral("]])");
}

} // namespace

// Chooses header parts by looking for telltale text and joins their sources, always in the order
// linalg, math, numpy, scipy, pyplot. Code with imports of its own gets an empty header.
QString NVRPythonExecutor::importHeader(const QString& code)
{
    const QString t = code.trimmed();
    if (containsAny(t, {"import numpy", "import scipy", "import matplotlib"}) ||
        t.startsWith(QLatin1String("import ")) || t.startsWith(QLatin1String("from ")))
        return {};
    const bool linalg = containsAny(t, {"inv(", "det(", "eig(", "svd(", "qr(", "lu(", "chol(",
                                        "pinv(", "norm(", "cond(", "rank(", "trace(", "eye(",
                                        "zeros(", "ones(", "rand(", "randn(", "diag(", "tril(",
                                        "triu(", "reshape("});
    // All three characters must occur somewhere in the code; this is a cheap hint, not a parse.
    // The real check of a literal is in arrayOf.
    const bool literal = t.contains(QLatin1Char('[')) && t.contains(QLatin1Char(';')) &&
                         t.contains(QLatin1Char(']'));
    const bool math = containsAny(t, {"sin(", "cos(", "tan(", "asin(", "acos(", "atan(", "atan2(",
                                      "exp(", "log(", "log10(", "log2(", "sqrt(", "pow(", "abs(",
                                      "ceil(", "floor(", "round(", "fmod(", "degrees(",
                                      "radians(", "sinh(", "cosh(", "tanh(", "asinh(", "acosh(",
                                      "atanh(", "pi", "e", "inf", "nan"});
    // The import lines themselves are resources/python/headers/*.py.
    QStringList parts;
    if (linalg || literal)
        parts << QStringLiteral("linalg");
    if (math) {
        parts << QStringLiteral("math");
        // The numpy part is added here or in the np. test below, never in both: np.abs(x) matches
        // abs( and gives math and numpy, and the later test is then skipped because math is set.
        if (!(linalg || literal))
            parts << QStringLiteral("numpy");
    }
    if (t.contains(QLatin1String("np.")) && !(linalg || literal || math))
        parts << QStringLiteral("numpy");
    if (t.contains(QLatin1String("scipy.")))
        parts << QStringLiteral("scipy");
    if (t.contains(QLatin1String("plt.")))
        parts << QStringLiteral("pyplot");
    QString header;
    for (const QString& part : parts)
        header += PythonSource::text(QStringLiteral("headers/") + part);
    return header;
}

// Rewrites the bracket lists one by one, so "a = [1 2; 3 4]" becomes "a = np.array([[1, 2], [3,
// 4]])". The result is sent as the request's alternative; the code as typed is sent beside it,
// unchanged.
QString NVRPythonExecutor::convertMatrixLiterals(const QString& code)
{
    // Matches only brackets with no bracket inside, so of a nested list just the innermost parts
    // are candidates.
    static const QRegularExpression bracket(QStringLiteral("\\[([^\\[\\]]*)\\]"));
    QString out = code;
    int pos = 0;
    while (true) {
        const QRegularExpressionMatch m = bracket.match(out, pos);
        if (!m.hasMatch())
            break;
        const QString replacement = arrayOf(m.captured(0));
        if (replacement.isEmpty()) {
            pos = m.capturedEnd();
            continue;
        }
        out.replace(m.capturedStart(), m.capturedLength(), replacement);
        // Continue behind the inserted text. It contains brackets itself, and scanning it again
        // would wrap np.array around its own argument.
        pos = m.capturedStart() + replacement.size();
    }
    return out;
}

// The probe runs once per process and its answer, good or bad, is kept in statics shared by all
// executors. The log entry and the warning signal are repeated on every call while NumPy counts as
// not found. submitCode ignores the result, so a missing NumPy does not stop a run.
bool NVRPythonExecutor::ensureNumpyChecked()
{
    static bool checked = false;
    static bool numpyFound = false;
    if (!checked) {
        // Set before the probe runs, so a call that comes in during executeSync does not start a
        // second one.
        checked = true;
        const QString out =
            executeSync(PythonSource::text(QStringLiteral("numpy_check")), kNumpyCheckMs);
        numpyFound = out.contains(QLatin1String("NUMPY_OK"));
    }
    if (!numpyFound) {
        NVRErrorHandler::instance()->logCategory(
            NVRErrorHandler::WARNING,
            QStringLiteral("NumPy validation failed, continuing with limited functionality"),
            NVRErrorHandler::Python);
        Q_EMIT errorReceived(tr("Warning: NumPy may not be installed, some features may be limited"));
    }
    return numpyFound;
}

bool NVRPythonExecutor::startInteractiveSession()
{
    // Asked every time: a child that died while idle is noticed and
    // replaced here, before a request goes into its closed pipe.
    QString why;
    if (!m_session->ensureStarted(kSessionStartMs, &why)) {
        qCDebug(lcPython) << "Failed to start interactive Python process:" << why;
        return false;
    }
    return true;
}

void NVRPythonExecutor::onSessionStarted()
{
    // The timer is stopped when the session ends or fails, so each new child has to start it
    // again; one that is already active keeps its current interval.
    if (!m_healthTimer->isActive())
        m_healthTimer->start();
    setStatus(QStringLiteral("Running"), QStringLiteral("Interactive Python session active"));
    updateHealthStatus(true, QStringLiteral("Process started successfully"));
    // onSessionEnded sets m_restarting while it replaces a crashed child. No user code is being
    // run then, so listeners must not see an execution begin.
    if (!m_restarting)
        Q_EMIT executionStarted();
}

void NVRPythonExecutor::executeCode(const QString& code, bool flag)
{
    Q_UNUSED(flag);
    // Plot code reports through the plot signals only, no executionFinished.
    if (m_available && !code.trimmed().isEmpty() && isPlotCommand(code)) {
        Q_EMIT plotCommandDetected(code);
        executePlotCommand(code);
        return;
    }
    PythonRequestHandlers handlers;
    handlers.context = this;
    handlers.hasContext = true;
    handlers.output = [this](const QString& line) { Q_EMIT outputReceived(line); };
    handlers.error = [this](const QString& line) { Q_EMIT errorReceived(line); };
    handlers.finished = [this](int code) { Q_EMIT executionFinished(code); };
    submitCode(code, handlers);
}

// The last argument sets ownFigures: console code is never diverted to runPlot, and its figures
// are announced by announceImages when the run ends.
quint64 NVRPythonExecutor::submitConsoleCode(const QString& code, const PythonRequestHandlers& handlers)
{
    return submitCode(code, handlers, QString(), false, QByteArray(), true);
}

// The images a console run drew: path, then path_2, path_3 ... while they exist.
void NVRPythonExecutor::announceImages(const QString& imagePath)
{
    if (imagePath.isEmpty())
        return;
    // Cuts off ".png", the suffix submitCode gives the path: for "a.png" the stem is "a" and the
    // second image is "a_2.png". The first number without a file ends the search, so a gap hides
    // later images, and at most 999 are announced.
    const QString stem = imagePath.chopped(4);
    for (int k = 1; k < 1000; ++k) {
        const QString path = k == 1 ? imagePath : QStringLiteral("%1_%2.png").arg(stem).arg(k);
        if (!QFileInfo::exists(path))
            return;
        Q_EMIT plotImageGenerated(path);
    }
}

// Returns the session's id for the request, or 0 when nothing was queued. Unavailable Python and
// blank code reach only the error handler; a run that could not be started also gets finished with
// exit code 1. On the plot path the result is whatever runPlot returns.
quint64 NVRPythonExecutor::submitCode(const QString& code, const PythonRequestHandlers& handlers,
                                      const QString& workspaceJson, bool query,
                                      const QByteArray& workspaceBlock, bool ownFigures,
                                      bool freshFigures, const QString& fileName)
{
    // If the handlers are tied to a context object that has since been destroyed, they may point
    // into it, so nothing is called.
    auto refuse = [&handlers](const QString& why, bool finish) {
        if (handlers.hasContext && handlers.context.isNull())
            return;
        if (handlers.error)
            handlers.error(why);
        if (finish && handlers.finished)
            handlers.finished(1);
    };
    if (!m_available) {
        refuse(tr("Python interpreter not available"), false);
        return 0;
    }
    if (code.trimmed().isEmpty()) {
        refuse(tr("Code is empty"), false);
        return 0;
    }
    const bool withWorkspace = !workspaceJson.isEmpty() || query;
    PythonRequest request;
    request.code = code;
    request.workspace = workspaceJson;
    request.block = workspaceBlock;
    request.freshFigures = freshFigures;
    request.fileName = fileName;
    if (!ownFigures && isPlotCommand(withWorkspace ? QStringLiteral("#\n") + code : code)) {
        Q_EMIT plotCommandDetected(code);
        return runPlot(request, handlers);
    }
    // Only code that mentions plotting gets an image path. Otherwise it stays empty, as it does
    // when the private folder cannot be created, and announceImages returns at once.
    if (ownFigures && (code.contains(QLatin1String("plt")) || code.contains(QLatin1String("matplotlib"))))
        request.imagePath = PrivateFolder::uniqueFile(QStringLiteral("nvr_console_plot"), QStringLiteral(".png"));
    request.query = query;
    ensureNumpyChecked();
    quint64 id = 0;
    // The session may already have ended a request it refused; a refusal
    // here must not end it a second time.
    auto ended = std::make_shared<bool>(false);
    const bool ran = NVRErrorHandler::instance()->safeExecute(
        QStringLiteral("Execute Python code"), NVRErrorHandler::Python, [&] {
            if (!startInteractiveSession())
                return;
            if (m_session->isBusy())
                qCDebug(lcPython) << "Python busy, request queued behind the running one";
            request.alternative = convertMatrixLiterals(code);
            request.header = importHeader(code);
            // The callback works on copies of the handlers and the image path, because it may
            // outlive the caller's arguments. Output and error handlers pass through unchanged;
            // only finished is wrapped.
            PythonRequestHandlers wrapped = handlers;
            wrapped.finished = [this, handlers, ended, image = request.imagePath](int exitCode) {
                *ended = true;
                if (exitCode == 0) {
                    setStatus(QStringLiteral("Ready"), QStringLiteral("Command completed successfully"));
                    Q_EMIT executionProgressChanged(QStringLiteral("Execution completed"));
                } else {
                    setStatus(QStringLiteral("Error"), QStringLiteral("Command completed with error"));
                    Q_EMIT executionProgressChanged(QStringLiteral("Execution failed"));
                }
                // Images are announced before the caller's finished runs, so a listener knows them
                // by the time it hears that the run is over. Status and images are reported even
                // if the caller's context is gone.
                announceImages(image);
                if ((!handlers.hasContext || !handlers.context.isNull()) && handlers.finished)
                    handlers.finished(exitCode);
            };
            id = m_session->submit(request, wrapped);
            if (id != 0) {
                setStatus(QStringLiteral("Executing"), QStringLiteral("Running: ") + code.left(50));
                Q_EMIT executionProgressChanged(QStringLiteral("Command sent to Python interpreter"));
            }
        });
    // Covers a child that would not start and a failure reported by safeExecute. The ended flag
    // keeps finished from being called twice.
    if (!*ended && ((id == 0 && !m_session->isRunning()) || !ran))
        refuse(tr("Failed to execute Python code"), true);
    return id;
}

// Sends the names as {"forget":["a","b"]}, or {"forget":null} for an empty list. The variables
// live in the child, so without a running one there is nothing to drop and none is started for it.
void NVRPythonExecutor::forgetVariables(const QStringList& names)
{
    if (!m_session->isRunning())
        return;
    QJsonObject data;
    data.insert(QStringLiteral("forget"),
                names.isEmpty() ? QJsonValue() : QJsonValue(QJsonArray::fromStringList(names)));
    PythonRequest request;
    request.exchange = QStringLiteral("workspace");
    request.data = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    PythonRequestHandlers handlers;
    handlers.error = [](const QString& line) {
        qCDebug(lcPython) << "forgetting workspace names failed:" << line;
    };
    m_session->submit(request, handlers);
}

bool NVRPythonExecutor::isBusy() const
{
    return m_session->isBusy() || m_plotSession->isBusy();
}

// Asks the interactive session to break off its current work, which leaves the child and its
// variables in place; if the request cannot be delivered, the child is stopped instead. Plot runs
// are not touched here.
void NVRPythonExecutor::requestInterrupt()
{
    if (!m_session->isBusy()) {
        qCDebug(lcPython) << "No active execution to interrupt";
        return;
    }
    if (!m_session->interrupt()) {
        qCDebug(lcPython) << "Interrupt failed, falling back to process termination";
        forceTerminate();
        return;
    }
    setStatus(QStringLiteral("Interrupted"), QStringLiteral("Execution interrupted by user"));
    Q_EMIT executionProgressChanged(QStringLiteral("Graceful interrupt sent"));
    Q_EMIT executionInterrupted();
}

// Stops the interactive child whether or not it is busy, and its variables go with it. The next
// submission starts a new one.
void NVRPythonExecutor::forceTerminate()
{
    m_session->stop(QCoreApplication::translate("NVRPythonExecutorSession", "Python进程已被终止"));
    setStatus(QStringLiteral("Terminated"), QStringLiteral("Process force terminated by user"));
    Q_EMIT executionProgressChanged(QStringLiteral("Process terminated"));
    updateHealthStatus(false, QStringLiteral("Process terminated"));
    Q_EMIT executionTerminated();
}

// Stops only sessions that are at work; an idle child keeps running, but without health checks
// once the timer is off.
void NVRPythonExecutor::terminate()
{
    if (m_session->isBusy())
        forceTerminate();
    if (m_plotSession->isBusy())
        m_plotSession->stop(QCoreApplication::translate("NVRPythonExecutorSession", "Python进程已被终止"));
    m_healthTimer->stop();
}

void NVRPythonExecutor::onSessionEnded(int exitCode, bool crashed)
{
    // Must come before the restart below, since onSessionStarted turns the timer on again for the
    // new child.
    m_healthTimer->stop();
    if (crashed) {
        // A child killed while idle failed nothing: it is replaced quietly,
        // and its start is no execution.
        if (!m_session->endedIdle())
            Q_EMIT errorReceived(QCoreApplication::translate("NVRPythonExecutorSession", "Python进程崩溃"));
        // A fresh interpreter; the crashed one's variables are gone.
        m_restarting = true;
        startInteractiveSession();
        m_restarting = false;
        return;
    }
    if (exitCode == 0)
        checkFixedPlotImage();
}

// Turns the process error into a message for the user. Unlike a crash, it triggers no restart
// here: a program that cannot be started would fail again at once. The next submission makes the
// new attempt.
void NVRPythonExecutor::onSessionFailed(QProcess::ProcessError error)
{
    m_healthTimer->stop();
    switch (error) {
    case QProcess::FailedToStart:
        Q_EMIT errorReceived(QCoreApplication::translate("NVRPythonExecutorSession", "无法启动Python进程"));
        break;
    case QProcess::Timedout:
        Q_EMIT errorReceived(QCoreApplication::translate("NVRPythonExecutorSession", "Python进程超时"));
        break;
    case QProcess::ReadError:
        Q_EMIT errorReceived(QCoreApplication::translate("NVRPythonExecutorSession", "读取Python输出时出错"));
        break;
    case QProcess::WriteError:
        Q_EMIT errorReceived(QCoreApplication::translate("NVRPythonExecutorSession", "向Python写入时出错"));
        break;
    default:
        Q_EMIT errorReceived(QCoreApplication::translate("NVRPythonExecutorSession", "未知的Python进程错误"));
        break;
    }
}
