/*
 * Recognises plot code, runs it in the plot session and reports the picture or the error that
 * comes back. Each run gets an image path of its own, and the request goes out with handlers that
 * wrap the caller's: they collect error lines, pass lines on while the caller's receiver lives,
 * and judge the run at its end by exit code and image file. A run that cannot start is refused at
 * once through the same handlers. The periodic health check of the interactive session is here
 * too.
 */
#include "NVRPythonExecutor.h"

#include "PrivateFolder.h"
#include "base/LogCategories.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include <memory>

namespace {

constexpr int kPlotStartMs = 3000;
constexpr int kProbeWriteMs = 500;

// The last meaningful line of standard error, skipping the plot frame's
// own logging lines.
QString lastErrorLine(const QStringList& lines, bool needErrorWord)
{
    // Read from the end because a Python traceback closes with the exception itself: for
    // "Traceback ...", "ValueError: x", "[NVR] done" the result is "ValueError: x".
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("[NVR]")))
            continue;
        // Lets "ValueError: x" or "KeyError" through but not "UserWarning: x"; without a colon the
        // word must be spelled "Error".
        if (needErrorWord && !line.contains(QLatin1String("error:"), Qt::CaseInsensitive) &&
            !line.contains(QLatin1String("Error")))
            continue;
        return line;
    }
    return {};
}

} // namespace

QStringList NVRPythonExecutor::plotKeywords()
{
    return {QStringLiteral("plot"),        QStringLiteral("scatter"),    QStringLiteral("bar"),
            QStringLiteral("hist"),        QStringLiteral("line"),       QStringLiteral("stem"),
            QStringLiteral("step"),        QStringLiteral("fill"),       QStringLiteral("area"),
            QStringLiteral("plot3"),       QStringLiteral("scatter3"),   QStringLiteral("surface"),
            QStringLiteral("mesh"),        QStringLiteral("contour"),    QStringLiteral("contour3"),
            QStringLiteral("waterfall"),   QStringLiteral("ribbon"),     QStringLiteral("pie"),
            QStringLiteral("polar"),       QStringLiteral("compass"),    QStringLiteral("rose"),
            QStringLiteral("quiver"),      QStringLiteral("streamline"), QStringLiteral("pcolor"),
            QStringLiteral("imagesc"),     QStringLiteral("image"),      QStringLiteral("plt.plot"),
            QStringLiteral("plt.scatter"), QStringLiteral("plt.bar"),    QStringLiteral("plt.hist"),
            QStringLiteral("plt.pie"),     QStringLiteral("plt.imshow"), QStringLiteral("plt.contour"),
            QStringLiteral("plt.surface"), QStringLiteral("plt.show"),   QStringLiteral("plt.figure"),
            QStringLiteral("plt.subplot"), QStringLiteral("xlabel"),     QStringLiteral("ylabel"),
            QStringLiteral("zlabel"),      QStringLiteral("title"),      QStringLiteral("legend"),
            QStringLiteral("grid"),        QStringLiteral("axis"),       QStringLiteral("xlim"),
            QStringLiteral("ylim"),        QStringLiteral("zlim"),       QStringLiteral("colormap"),
            QStringLiteral("colorbar"),    QStringLiteral("caxis")};
}

bool NVRPythonExecutor::isPlotCommand(const QString& code) const
{
    // Built once, since plotKeywords() makes a new list on every call.
    static const QStringList keywords = plotKeywords();
    const QString m = code.trimmed().toLower();
    for (const QString& keyword : keywords) {
        const QString k = keyword.toLower();
        // The keyword has to open the text and end at a bracket, a space or the end of the text:
        // "Plot(x)" is lowered to "plot(x)" and matches, "plotter(x)" does not.
        if (m == k || m.startsWith(k + QLatin1Char('(')) || m.startsWith(k + QLatin1Char(' ')))
            return true;
    }
    // An import counts only in text with a line break, so a lone "import matplotlib.pyplot as plt"
    // is not plot code by this test.
    if (code.contains(QLatin1Char('\n')) &&
        (m.contains(QLatin1String("import matplotlib")) ||
         m.contains(QLatin1String("from matplotlib")) || m.contains(QLatin1String("import pyplot"))))
        return true;
    // In later statements "plt." must directly follow the line break or semicolon:
    // "x=1;plt.plot(x)" matches, "x=1; plt.plot(x)" does not.
    return m.startsWith(QLatin1String("plt.")) || m.contains(QLatin1String("\nplt.")) ||
           m.contains(QLatin1String(";plt."));
}

void NVRPythonExecutor::warmPlots(bool consoleFigures)
{
    PythonSession* session = consoleFigures ? m_session : m_plotSession;
    if (!m_available || session->isRunning())
        return;
    // A failed start is not reported from here; a later plot run tries again and reports its own
    // failure.
    if (!session->ensureStarted(kPlotStartMs))
        return;
    PythonRequest warm;
    warm.exchange = QStringLiteral("warm");
    warm.data = QStringLiteral("{\"only\": \"matplotlib\"}");
    // Sent with empty handlers, so no caller is told how the warm-up went.
    session->submit(warm, PythonRequestHandlers());
}

void NVRPythonExecutor::executePlotCommand(const QString& code)
{
    PythonRequest request;
    request.code = code;
    // With no handlers the outcome shows only through this object's signals, and onPlotFinished()
    // sums up a failure itself. The request number is dropped.
    runPlot(request, PythonRequestHandlers());
}

quint64 NVRPythonExecutor::runPlot(const PythonRequest& plotRequest,
                                   const PythonRequestHandlers& handlers)
{
    const QString& code = plotRequest.code;
    // Tells of a run that never started in the order of a real one: the error, then finished(1).
    // Both calls happen before runPlot() returns 0, so a caller must be ready for them while it is
    // still waiting for the number.
    auto refuse = [this, &handlers](const QString& why) {
        Q_EMIT errorReceived(why);
        // Tested after the signal, whose slots may have destroyed the receiver. hasContext tells a
        // receiver that has died from one that was never given.
        if (handlers.hasContext && handlers.context.isNull())
            return;
        if (handlers.error)
            handlers.error(why);
        if (handlers.finished)
            handlers.finished(1);
    };
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz"));
    const QString imagePath = PrivateFolder::uniqueFile(QStringLiteral("nvr_plot_") + stamp,
                                                        QStringLiteral(".png"));
    // Emitted before the checks below, so listeners hear of refused runs too.
    Q_EMIT plotDataGenerated({{QStringLiteral("command"), code},
                              {QStringLiteral("timestamp"), QDateTime::currentDateTime()},
                              {QStringLiteral("type"), QStringLiteral("matplotlib_plot")}});
    if (imagePath.isEmpty()) {
        refuse(QCoreApplication::translate("NVRPythonExecutor", "Failed to create temporary script for plotting"));
        return 0;
    }
    // Availability is tested first, so no start is attempted without a usable interpreter.
    if (!m_available || !m_plotSession->ensureStarted(kPlotStartMs)) {
        refuse(QCoreApplication::translate("NVRPythonExecutor", "Failed to start Python process for plotting"));
        return 0;
    }
    // Shared because the error and finished handlers both need the same list; captured by value,
    // the finished handler would keep an empty copy.
    auto errors = std::make_shared<QStringList>();
    PythonRequestHandlers plotHandlers;
    // The context of these handlers is the executor, not the caller's receiver, so each lambda
    // tests the caller's context itself before using its handlers.
    plotHandlers.context = this;
    plotHandlers.hasContext = true;
    // What the script prints reaches its caller (the Python console); the
    // driver's own note of the saved image does not.
    plotHandlers.output = [handlers](const QString& line) {
        if (line.startsWith(QLatin1String("Plot saved to: ")))
            return;
        if ((!handlers.hasContext || !handlers.context.isNull()) && handlers.output)
            handlers.output(line);
    };
    plotHandlers.error = [errors, handlers](const QString& line) {
        // Kept even when the caller's receiver is gone, because onPlotFinished() may still need
        // the text.
        errors->append(line);
        if ((!handlers.hasContext || !handlers.context.isNull()) && handlers.error)
            handlers.error(line);
    };
    // A caller with an error handler has shown the error already.
    const bool errorsShown = static_cast<bool>(handlers.error);
    plotHandlers.finished = [this, imagePath, errors, handlers, errorsShown](int exitCode) {
        // Runs before the caller's finished handler, so the executor's own signals come first; the
        // receiver is tested afterwards because their slots may have destroyed it.
        onPlotFinished(imagePath, exitCode, *errors, errorsShown);
        if ((!handlers.hasContext || !handlers.context.isNull()) && handlers.finished)
            handlers.finished(exitCode == 0 && QFileInfo::exists(imagePath) ? 0 : 1);
    };
    PythonRequest request = plotRequest;
    // Set on a copy, as the caller's request is const; its other fields go through unchanged.
    request.imagePath = imagePath;
    return m_plotSession->submit(request, plotHandlers);
}

// What a failed script drew before its error is shown too. A failure is
// summed up here only for callers that did not show its error themselves.
void NVRPythonExecutor::onPlotFinished(const QString& imagePath, int code, const QStringList& errors,
                                       bool errorsShown)
{
    if (code != 0) {
        announceImages(imagePath);
        if (errorsShown)
            return;
        // The run is known to have failed, so any last line will do, even one without the word
        // "error".
        QString message = lastErrorLine(errors, false);
        if (message.isEmpty())
            message = QCoreApplication::translate("NVRPythonExecutor", "Plot execution failed");
        Q_EMIT errorReceived(QStringLiteral("❌ Plot error: %1").arg(message));
        return;
    }
    if (QFileInfo::exists(imagePath)) {
        qCDebug(lcPython) << "plot image" << imagePath << QFileInfo(imagePath).size();
        announceImages(imagePath);
        return;
    }
    // With exit code 0 the error stream may hold mere warnings, so a line must look like an error
    // to be quoted: "UserWarning: x" alone gives the general message. errorsShown is not consulted
    // here, so this is emitted even if the caller showed the lines.
    QString message = lastErrorLine(errors, true);
    if (message.isEmpty())
        message = QCoreApplication::translate("NVRPythonExecutor", "Plot execution completed but no image file was generated");
    Q_EMIT errorReceived(QStringLiteral("❌ %1").arg(message));
}

void NVRPythonExecutor::checkFixedPlotImage()
{
    const QString folder = PrivateFolder::path();
    // An empty folder would turn the path below into one at the root of the file system.
    if (folder.isEmpty())
        return;
    const QString path = folder + QStringLiteral("/nvr_matplotlib_plot.png");
    if (QFileInfo::exists(path))
        Q_EMIT plotImageGenerated(path);
}

bool NVRPythonExecutor::sendHealthProbe()
{
    if (!m_session->isRunning())
        return false;
    // A busy session counts as healthy without being asked, so a long computation does not raise
    // the alarm; only an idle one is probed.
    if (m_session->isBusy())
        return true;
    return m_session->probe(kProbeWriteMs);
}

void NVRPythonExecutor::onHealthCheckTimer()
{
    if (sendHealthProbe()) {
        updateHealthStatus(true, QStringLiteral("Process responding normally"));
    } else {
        // Both calls drop repeats, so several failed checks in a row are announced once as long as
        // nothing else changes the health or status in between.
        updateHealthStatus(false, QStringLiteral("Process may be unresponsive"));
        setStatus(QStringLiteral("Warning"), QStringLiteral("Health check failed"));
    }
}
