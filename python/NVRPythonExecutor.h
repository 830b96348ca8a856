#pragma once
#include "python/PythonProcessRunner.h"
#include "python/PythonSession.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QTimer;

// Driver of the Python 3 interpreter: one-shot scripts with time-outs, a
// persistent interactive interpreter, and plot runs that keep one figure
// across commands. The interpreter comes from PythonResolver.
class NVRPythonExecutor : public QObject
{
    Q_OBJECT
public:
    explicit NVRPythonExecutor(QObject* parent = nullptr);
    ~NVRPythonExecutor() override;

    QString pythonPath() const { return m_pythonPath; }
    bool isPythonAvailable() const { return m_available; }
    // Uses another interpreter for processes started from now on.
    void setPythonPath(const QString& path);

    // One-shot script: its standard output, or a text beginning "Error: ".
    // Standard error of a successful run is kept in lastWarning().
    QString executeSync(const QString& code, int timeoutMs);
    QString lastWarning() const { return m_lastWarning; }
    // The same run with every detail (exit code, both streams, time-out).
    PythonRunResult runScript(const QString& code, int timeoutMs);

    // Runs code in the persistent interpreter; results arrive through the
    // signals. A request while another runs waits its turn.
    void executeCode(const QString& code, bool flag = true);
    // The same with callbacks of its own (plot code goes to the plot run and
    // is answered there); 0 when it was refused (the handlers have been told).
    // workspaceJson (WorkspaceSync's records) is set in the interpreter
    // before the code; with query the reply's result lists its variables.
    // workspaceBlock holds the raw doubles its large matrices point into.
    // Code sent with the workspace is routed like text that follows other
    // lines: only matplotlib imports and plt. lines make it plot code.
    // With freshFigures plot code starts from no figures (a script run);
    // fileName is the script's, which its errors name.
    quint64 submitCode(const QString& code, const PythonRequestHandlers& handlers,
                       const QString& workspaceJson = QString(), bool query = false,
                       const QByteArray& workspaceBlock = QByteArray(), bool ownFigures = false,
                       bool freshFigures = false, const QString& fileName = QString());
    // The Python console's code: all of it runs in the user's interpreter,
    // plotting included (its names stay the user's); the figures that
    // plt.show() shows are drawn into images and announced through
    // plotImageGenerated, one per figure.
    quint64 submitConsoleCode(const QString& code, const PythonRequestHandlers& handlers);

    // Removes names the workspace synchronisation set or read in the
    // persistent interpreter (all of them for an empty list), after whatever
    // is queued. Nothing starts an interpreter for this.
    void forgetVariables(const QStringList& names);

    bool isBusy() const;
    void requestInterrupt();
    void terminate();

    bool isPlotCommand(const QString& code) const;
    // Starts the interpreter that draws this executor's figures (the user's
    // own for the console's code, else the plot runs') and has it load
    // matplotlib and draw once on a thread of its own, so the first figure
    // costs what a later one does. Nothing when it already runs.
    void warmPlots(bool consoleFigures);
    // Runs plot code against the current figure and renders it to a new PNG.
    void executePlotCommand(const QString& code);

    QString status() const { return m_status; }
    QString statusDetails() const { return m_statusDetails; }
    bool isHealthy() const { return m_lastHealthy; }

    // Import lines the code's names need (empty when it imports itself).
    static QString importHeader(const QString& code);
    // Bracket lists rewritten to np.array(...), for code that is not Python.
    static QString convertMatrixLiterals(const QString& code);
    static QStringList plotKeywords();

Q_SIGNALS:
    void outputReceived(const QString& output);
    void errorReceived(const QString& error);
    void executionFinished(int exitCode);
    void executionStarted();
    void executionInterrupted();
    void executionTerminated();
    void pythonAvailabilityChanged(bool available);
    void plotCommandDetected(const QString& command);
    void plotDataGenerated(const QVariantMap& plotData);
    void plotImageGenerated(const QString& imagePath);
    void processStatusChanged(const QString& status, const QString& details);
    void executionProgressChanged(const QString& progress);
    void healthStatusChanged(bool healthy, const QString& reason);
    // A one-shot run succeeded but wrote to standard error.
    void warningReceived(const QString& warning);

private:
    void detectPython();
    bool startInteractiveSession();
    bool ensureNumpyChecked();
    void forceTerminate();
    void onHealthCheckTimer();
    bool sendHealthProbe();
    void onSessionStarted();
    void onSessionEnded(int exitCode, bool crashed);
    void onSessionFailed(QProcess::ProcessError error);
    quint64 runPlot(const PythonRequest& request, const PythonRequestHandlers& handlers);
    void announceImages(const QString& imagePath);
    void onPlotFinished(const QString& imagePath, int code, const QStringList& errors, bool errorsShown);
    void checkFixedPlotImage();
    void setStatus(const QString& status, const QString& details);
    void updateHealthStatus(bool healthy, const QString& reason);

    QString m_pythonPath;
    QString m_workingDirectory;
    bool m_available = false;
    bool m_restarting = false; // replacing a crashed child: its start is no execution
    QString m_lastWarning;
    PythonSession* m_session = nullptr;
    PythonSession* m_plotSession = nullptr;
    QTimer* m_healthTimer = nullptr;
    int m_healthCheckInterval = 30000;
    QString m_status = QStringLiteral("Initializing");
    QString m_statusDetails;
    bool m_lastHealthy = false;
};
