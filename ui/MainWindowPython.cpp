/*
 * Sends Python code from consoles and scripts to the executor one run at a time: the workspace's
 * variables go out with the code, and the values that come back are applied to the store
 * afterwards. A request made while a run is in flight waits in m_waitingRuns and starts once that
 * run's variables are in the store. The handlers of a run share one PythonRun record, while the
 * window's signal connections serve what the executor reports outside such runs. Figures arrive as
 * image files and open in the MDI area.
 */
#include "ui/MainWindow.h"

#include "base/DebugLog.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "python/NVRPythonExecutor.h"
#include "python/PythonChannel.h"
#include "python/PythonNameChecker.h"
#include "ui/ConsoleRunWatch.h"
#include "ui/FigureWindows.h"
#include "ui/MainWindowOptional.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRWorkspaceViewer.h"
#include "ui/RunInterruptShortcut.h"
#include "python/WorkspaceSync.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int kWarmPlotsMs = 1500;

// Names that, typed alone, bring a usage hint instead of a run. The entries have to stay in lower
// case, since printBarePlotUsage lowers the typed text before its exact, whole-text lookup: 'Plot'
// is found, 'plot(x)' is not.
const QStringList& barePlotNames()
{
    static const QStringList names{"plot", "scatter", "bar", "hist", "histogram", "line",
                                   "stem", "step", "fill", "area", "plot3", "scatter3",
                                   "surface", "mesh", "contour", "contour3", "pie", "polar",
                                   "xlabel", "ylabel", "title", "legend", "grid"};
    return names;
}

} // namespace

// State of one submitted run. Its handlers hold it through a shared_ptr, so it lives until the
// last of them and the deferred step in onPythonFinished have let go of it.
struct MainWindow::PythonRun
{
    // A guarded pointer, because the console can be destroyed while the run goes on; it then reads
    // as null and the run's lines are dropped.
    QPointer<NVRConsoleWidget> target;
    // Set by a trailing semicolon: printed lines are still logged but not shown, while errors
    // appear all the same.
    bool suppress = false;
    // Marks that the run has given back its place in m_pendingRuns, so the finished handler and
    // the failed submit in executePythonCode cannot both count it down.
    bool finished = false;
    bool script = false;  // a script's run: its traceback is shown as it is
    QVariant variables;   // the reply's "WORKSPACE_VAR" records
};

// To be called once: the lambda connections below have no duplicate check, so a second call would
// show each line twice. Without an executor the figure windows, the shared channel and the Python
// console are still set up before the early return.
void MainWindow::connectExecutorSignals()
{
    // The plot commands draw their figures into windows of this MDI area.
    if (!m_figureWindows && m_mdiArea) {
        m_figureWindows = new FigureWindows(m_mdiArea, this);
        if (m_tabWidget)
            m_figureWindows->keepClearOf(m_tabWidget->tabBar());
        m_figureWindows->installAsDisplay();
    }
    // The interpreter of the bridge, the fallback and the symbolic engine
    // warms up while the window opens.
    PythonChannel::shared().startInBackground();
    // The interpreters that draw the Python console's and the scripts'
    // figures follow once the window stands, so they do not hold up its
    // opening, nor a plot typed a few seconds later.
    QTimer::singleShot(kWarmPlotsMs, this, [this] {
        // The window may have been closed or hidden within the delay; then no interpreter is
        // warmed up for it.
        if (!isVisible())
            return;
        if (m_pythonConsoleExecutor)
            m_pythonConsoleExecutor->warmPlots(true);
        if (m_pythonExecutor)
            m_pythonExecutor->warmPlots(false);
    });
    // A long call keeps the window painted; typed input waits for its end.
    // Inside a command window's run (its input line disabled) keys pass as
    // they do between a loop's passes, so Ctrl+C reaches the running call.
    QPointer<MainWindow> window(this);
    // The hook is kept outside the window, so it captures a guarded pointer instead of this. Once
    // the window is gone, the hook counts as not running and holds user input back.
    PythonChannel::setWaitHook([window] {
        const bool running = window && window->m_runWatch && window->m_runWatch->busy();
        QCoreApplication::processEvents(running ? QEventLoop::AllEvents
                                                : QEventLoop::ExcludeUserInputEvents);
    });
    connectPythonConsole();
    if (!m_pythonExecutor)
        return;
    // Runs started by executePythonCode answer through their own handlers;
    // these serve everything else the executor reports. Printed lines are
    // only shown: the synchronisation's answers come in the reply frame.
    connect(m_pythonExecutor, &NVRPythonExecutor::outputReceived, this, [this](const QString& line) {
        if (m_mainConsole)
            m_mainConsole->appendOutput(line);
    });
    connect(m_pythonExecutor, &NVRPythonExecutor::errorReceived, this, [this](const QString& line) {
        if (m_mainConsole)
            m_mainConsole->appendError(line);
    });
    connect(m_pythonExecutor, &NVRPythonExecutor::executionStarted, this, [this] {
        m_isExecuting = true;
        updateStatusBar();
    });
    connect(m_pythonExecutor, &NVRPythonExecutor::executionFinished, this, [this](int) {
        // One finished call does not mean idle: while another run is still counted in
        // m_pendingRuns, the status stays on executing.
        m_isExecuting = m_pendingRuns > 0;
        updateStatusBar();
    });
    connect(m_pythonExecutor, &NVRPythonExecutor::pythonAvailabilityChanged, this,
            [this](bool available) {
                updatePythonStatus();
                if (m_pythonStatusLabel)
                    m_pythonStatusLabel->setText(available ? tr("Python: Ready")
                                                           : tr("Python: Unavailable"));
            });
    connect(m_pythonExecutor, &NVRPythonExecutor::plotImageGenerated, this,
            &MainWindow::onPlotImageGenerated);
    // Names cleared here leave the interpreter too, so the next run cannot
    // bring them back.
    if (WorkspaceStore* store = workspaceStore()) {
        // A clear during a run is remembered, because the reply under way may still carry the old
        // values; parseWorkspaceVariables hands the mark to withoutNames. Changes that come from
        // applying a reply are told apart by m_applyingSync. The executor is the context object,
        // so the connection ends with it.
        connect(store, &WorkspaceStore::cleared, m_pythonExecutor, [this, executor = m_pythonExecutor] {
            executor->forgetVariables({});
            if (m_runInFlight && !m_applyingSync && !m_tearingDown)
                m_allClearedDuringRun = true;
        });
        // The same for one name: if x is removed during a run, it stays in m_clearedDuringRun
        // until startNextWaitingRun empties the set.
        connect(store, &WorkspaceStore::variableRemoved, m_pythonExecutor,
                [this, executor = m_pythonExecutor](const QString& name) {
                    executor->forgetVariables({name});
                    if (m_runInFlight && !m_applyingSync && !m_tearingDown)
                        m_clearedDuringRun.insert(name);
                });
    }
    // The label needs a first text now; the handler above sets it again when the executor signals.
    if (m_pythonStatusLabel)
        m_pythonStatusLabel->setText(m_pythonExecutor->isPythonAvailable() ? tr("Python: Ready")
                                                                           : tr("Python: Unavailable"));
}

// The Python console's figures open like the others; while its code runs
// the status bar says so.
void MainWindow::connectPythonConsole()
{
    // The unique connections let this method run again without a figure opening twice. Qt makes
    // that check for member function slots but not for lambdas.
    if (m_pythonConsoleExecutor)
        connect(m_pythonConsoleExecutor, &NVRPythonExecutor::plotImageGenerated, this,
                &MainWindow::onPlotImageGenerated, Qt::UniqueConnection);
    if (m_pythonConsole) {
        connect(m_pythonConsole, &NVRPythonConsole::busyChanged, this, &MainWindow::updateStatusBar,
                Qt::UniqueConnection);
        // m_interruptKeys has to exist by now, as a connect to a null receiver prints a warning
        // and connects nothing.
        connect(m_pythonConsole, &NVRPythonConsole::busyChanged, m_interruptKeys,
                &RunInterruptShortcut::setPythonRunning, Qt::UniqueConnection);
    }
}

void MainWindow::executePythonCode(QString code)
{
    executePythonCode(code, m_activeConsole);
}

// Expects the code trimmed and without its semicolon. True means that the text has been dealt with
// and must not be run, even if there was no console to print to.
bool MainWindow::printBarePlotUsage(const QString& code, NVRConsoleWidget* console)
{
    const QString lower = code.toLower();
    if (!barePlotNames().contains(lower))
        return false;
    QPointer<NVRConsoleWidget> target = console;
    auto out = [&target](const QString& line) {
        if (target)
            target->appendOutput(line);
    };
    out(QCoreApplication::translate("MainWindowPython", ">>> %1 命令使用示例:").arg(code));
    if (lower == QLatin1String("plot")) {
        out(QCoreApplication::translate("MainWindowPython", "plot([1,2,3,4], [1,4,2,3])  # 基础线图"));
        out(QCoreApplication::translate("MainWindowPython", "plot([1,2,3,4])  # 单变量图"));
        out(QCoreApplication::translate("MainWindowPython", "plot(x, y, 'r-')  # 红色实线"));
    } else if (lower == QLatin1String("scatter")) {
        out(QCoreApplication::translate("MainWindowPython", "scatter([1,2,3,4], [1,4,2,3])  # 散点图"));
        out(QCoreApplication::translate("MainWindowPython", "scatter(x, y, c='red', s=50)  # 自定义颜色和大小"));
    } else if (lower == QLatin1String("bar")) {
        out(QCoreApplication::translate("MainWindowPython", "bar([1,2,3,4], [1,4,2,3])  # 柱状图"));
        out(QCoreApplication::translate("MainWindowPython", "bar(['A','B','C'], [1,2,3])  # 带标签柱状图"));
    } else {
        // Uses the name as it was typed, so 'Hist' yields 'Hist(data)'.
        out(QCoreApplication::translate("MainWindowPython", "%1(data)  # 请提供数据参数").arg(code));
    }
    out(QCoreApplication::translate("MainWindowPython", "输入 'help plot' 查看更多绘图命令"));
    return true;
}

// Builds the text that carries the workspace's variables to the interpreter. The console's own
// store is preferred, the window's is the fallback. A caller that passes a block has to submit its
// content together with the returned text, as the two come from one injection. With no console at
// all the text is empty and the block is left untouched.
QString MainWindow::generateVariableInjection(NVRConsoleWidget* console, QByteArray* block)
{
    NVRConsoleWidget* target = console ? console : defaultConsole();
    if (!target)
        return QString();
    WorkspaceStore* store = target->store() ? target->store() : workspaceStore();
    const WorkspaceSync::Injection injection = WorkspaceSync::injection(store, block != nullptr);
    // Refused names are reported to the user, and the rest of the injection is still returned.
    for (const QString& name : injection.refusedNames)
        target->appendError(QStringLiteral("⚠️ ") + PythonNameChecker::refusal(name));
    if (block)
        *block = injection.block;
    return injection.text;
}

QString MainWindow::generateMatrixInjection(const QString& name, const NVRMatrixDouble& m)
{
    return WorkspaceSync::matrixInjection(name, m);
}

// Counts the runs that wait or have been submitted. Each +1 needs its matching -1, or the status
// bar stays on executing; the count is kept from falling below zero.
void MainWindow::setRunsPending(int delta)
{
    m_pendingRuns = qMax(0, m_pendingRuns + delta);
    m_isExecuting = m_pendingRuns > 0;
    updateStatusBar();
}

// Submits the code or queues it. The injection is built after the queue check, so a waiting
// request reads the store only when its turn comes and sees the results of the run before it. A
// non-empty source marks the code as a script.
void MainWindow::executePythonCode(const QString& rawCode, NVRConsoleWidget* console, bool freshFigures,
                                   const QString& source)
{
    NVRConsoleWidget* target = resolveTarget(console);
    if (!m_pythonExecutor) {
        if (target)
            target->appendError(QCoreApplication::translate("MainWindowPython", "Python执行器不可用"));
        return;
    }
    auto run = std::make_shared<PythonRun>();
    run->target = target;
    run->script = !source.isEmpty();
    // A script keeps its leading lines, so its errors name the file's lines.
    QString code = run->script ? rawCode : rawCode.trimmed();
    while (run->script && !code.isEmpty() && code.back().isSpace())
        code.chop(1);
    // One semicolon is taken off. Typed console code 'y = 2 ; ' has been trimmed to 'y = 2 ;' and
    // now becomes 'y = 2' with suppress set.
    if (code.endsWith(QLatin1Char(';'))) {
        run->suppress = true;
        code = code.chopped(1).trimmed();
    }
    if (printBarePlotUsage(code, target))
        return;
    // A busy executor alone brings just this notice, and the code is still submitted below. It is
    // m_runInFlight that puts a request into the window's own queue.
    if (m_runInFlight || m_pythonExecutor->isBusy()) {
        if (target)
            target->appendOutput(QCoreApplication::translate("MainWindowPython", "⏳ Python正在执行，本次请求已排队"));
    }
    if (m_runInFlight) {
        // A waiting run is counted too, so the executing state outlasts the gap between two runs.
        // The queued lambda gives this place back before executePythonCode takes a new one.
        setRunsPending(+1);
        m_waitingRuns.append([this, rawCode, console = QPointer<NVRConsoleWidget>(console), freshFigures] {
            setRunsPending(-1);
            executePythonCode(rawCode, console, freshFigures);
        });
        return;
    }
    QByteArray block;
    const QString injection = generateVariableInjection(target, &block);

    PythonRequestHandlers handlers;
    handlers.context = this;
    handlers.hasContext = true;
    handlers.output = [this, run](const QString& line) { onPythonOutput(run, line); };
    handlers.error = [this, run](const QString& line) { onPythonError(run, line); };
    // Keeps the variables for the finished step instead of applying them here. If the run failed
    // or its result is no object, run->variables stays invalid and the workspace is left as it
    // was.
    handlers.done = [run](const PythonReply& reply) {
        if (reply.exitCode == 0 && reply.result.isObject())
            run->variables = PythonChannel::toVariant(reply.result, reply.block);
    };
    handlers.finished = [this, run](int exitCode) { onPythonFinished(run, exitCode); };
    // Count and flag are set before the submit in case a handler is called from inside submitCode.
    // A -1 that came first would be clamped at zero, and the +1 after it would never be taken
    // back.
    setRunsPending(+1);
    m_runInFlight = true;
    // Every run is read back: a deletion or an in-place change (del w,
    // A.fill(7)) need not hold an assignment.
    const quint64 id = m_pythonExecutor->submitCode(
        code, handlers, injection.isEmpty() ? QStringLiteral("[]") : injection, true, block, false,
        freshFigures, source);
    // An id of 0 is taken as a refused submit, so the place is given back here and the next
    // waiting run starts. If the finished handler has already run, it has scheduled that step
    // itself, and a second one would release the queue too early.
    if (id == 0 && !run->finished) {
        run->finished = true;
        setRunsPending(-1);
        startNextWaitingRun();
    }
}

// Ends the run in flight and lets the oldest waiting one go. The flag has to drop first, or the
// dequeued request would queue itself again. The names noted as cleared concern the old run's
// reply, so they go as well.
void MainWindow::startNextWaitingRun()
{
    m_runInFlight = false;
    m_clearedDuringRun.clear();
    m_allClearedDuringRun = false;
    // takeFirst removes the entry before it is called, because the call can change the queue
    // itself.
    if (!m_waitingRuns.isEmpty())
        m_waitingRuns.takeFirst()();
}

void MainWindow::onPythonOutput(const std::shared_ptr<PythonRun>& run, const QString& line)
{
    if (!run->target)
        return;
    DebugLog::write(QStringLiteral("[OUTPUT_RECEIVED] ") + line.left(80));
    if (!run->suppress)
        run->target->appendOutput(line);
}

void MainWindow::onPythonError(const std::shared_ptr<PythonRun>& run, const QString& line)
{
    if (!run->target)
        return;
    const QString lower = line.toLower();
    // Each line is judged by itself, in lower case: "NameError: name 'q' is not defined" gets the
    // hint, while 'ZeroDivisionError: division by zero' is shown plain.
    const bool unknownName = lower.contains(QLatin1String("nameerror")) || lower.contains(QLatin1String("syntaxerror")) ||
                             lower.contains(QLatin1String("undefined")) || lower.contains(QLatin1String("not defined"));
    if (!run->script && unknownName) {
        run->target->appendError(QCoreApplication::translate("MainWindowPython", "⚠️ Python执行错误: ") + line);
        run->target->appendOutput(QCoreApplication::translate("MainWindowPython", "提示: 请检查命令语法或使用 'help' 查看可用命令"));
        return;
    }
    run->target->appendError(line);
}

// The count goes down at once, but m_runInFlight stays set until the deferred step has applied the
// variables. Code entered in between is therefore queued and does not inject outdated values.
void MainWindow::onPythonFinished(const std::shared_ptr<PythonRun>& run, int exitCode)
{
    DebugLog::write(QStringLiteral("[FINISHED_HANDLER] exit code %1").arg(exitCode));
    if (exitCode != 0)
        DebugLog::write(QStringLiteral("[WARNING] Python process exited abnormally, exit code: %1").arg(exitCode));
    if (!run->finished) {
        run->finished = true;
        setRunsPending(-1);
    }
    // Deferred to the event loop, so that applying the reply and submitting the next run happen
    // outside the executor's call. Variables stored by a done handler that follows in the same
    // turn are still found.
    QTimer::singleShot(0, this, [this, run] {
        const QVariant reply = run->variables;
        run->variables.clear();
        if (reply.isValid())
            parseWorkspaceVariables(reply, run->target);
        startNextWaitingRun();
    });
}

// Reads the synchronisation's answer (the reply frame's records, never
// printed text) into the workspace; nothing thrown here leaves the slot.
void MainWindow::parseWorkspaceVariables(const QVariant& reply, NVRConsoleWidget* target)
{
    WorkspaceStore* store = workspaceStore();
    if (!store) {
        DebugLog::write(QStringLiteral("[ERROR] parseWorkspaceVariables: m_workspace is null!"));
        return;
    }
    NVRConsoleWidget* shown = target ? target : m_mainConsole;
    try {
        // While this is set, removals signalled by the store are not noted as deletions made
        // during the run. It has to be reset on the exception path too, or later deletions would
        // go unnoted.
        m_applyingSync = true;
        const WorkspaceSync::ApplyReport report = WorkspaceSync::applyRecords(
            store, WorkspaceSync::withoutNames(reply, m_clearedDuringRun, m_allClearedDuringRun));
        m_applyingSync = false;
        reportSyncProblems(shown, report.problems);
    } catch (const std::exception& e) {
        m_applyingSync = false;
        DebugLog::write(QStringLiteral("[PARSE_ERROR] Exception in parseWorkspaceVariables: %1")
                            .arg(QString::fromUtf8(e.what())));
        reportSyncProblems(shown, {QString::fromUtf8(e.what())});
    }
}

void MainWindow::reportSyncProblems(NVRConsoleWidget* target, const QStringList& problems)
{
    if (!target || problems.isEmpty())
        return;
    target->appendError(QCoreApplication::translate("MainWindowPython", "⚠️ 以下Python变量未同步到工作空间: %1")
                            .arg(problems.join(QStringLiteral("; "))));
}

// Goes straight to the executor, past m_waitingRuns and without an injection built here.
void MainWindow::executePythonPlotCode(QString code)
{
    NVRConsoleWidget* target = resolveTarget(m_activeConsole);
    DebugLog::write(QStringLiteral("[PLOT] executePythonPlotCode"));
    if (!m_pythonExecutor) {
        if (target)
            target->appendError(QCoreApplication::translate("MainWindowPython", "Python执行器不可用"));
        return;
    }
    m_pythonExecutor->executePlotCommand(code);
}

// Serves both executors. The file has to exist when the signal arrives; that is checked first, so
// a missing file is reported even when there are no figure windows.
void MainWindow::onPlotImageGenerated(QString imagePath)
{
    if (!QFileInfo::exists(imagePath)) {
        if (m_mainConsole)
            m_mainConsole->appendError(QCoreApplication::translate("MainWindowPython", "❌ 绘图文件不存在"));
        return;
    }
    if (!m_figureWindows)
        return;
    const int number = m_figureWindows->showImage(imagePath);
    if (m_mainConsole)
        m_mainConsole->appendOutput(
            QCoreApplication::translate("MainWindowPython", ">>> ✅ 图像已显示在新的matplotlib窗口 (Figure %1)").arg(number));
}

void MainWindow::onVariableOverwritten(QString variableName)
{
    const QString text = tr("⚠️ Warning: variable '%1' was overwritten").arg(variableName);
    if (m_statusLabel) {
        // The label's own style is kept aside once, so overlapping warnings
        // never leave it red.
        if (!m_statusLabel->property("nvrWarningActive").toBool()) {
            m_statusLabel->setProperty("nvrBaseStyle", m_statusLabel->styleSheet());
            m_statusLabel->setProperty("nvrWarningActive", true);
        }
        m_statusLabel->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
        m_statusLabel->setText(text);
        // The newest warning alone may restore the label. Warnings at 0 ms and 1000 ms get serials
        // 1 and 2: the timer at 3000 ms finds 2 instead of 1 and leaves, the one at 4000 ms
        // restores style and text.
        const int serial = m_statusLabel->property("nvrWarningSerial").toInt() + 1;
        m_statusLabel->setProperty("nvrWarningSerial", serial);
        QPointer<QLabel> label = m_statusLabel;
        QTimer::singleShot(3000, this, [this, label, serial] {
            if (!label || label->property("nvrWarningSerial").toInt() != serial)
                return;
            label->setStyleSheet(label->property("nvrBaseStyle").toString());
            label->setProperty("nvrWarningActive", false);
            // A run may have started or ended in the three seconds, so the text is chosen from the
            // present state and not from a saved one.
            label->setText(isExecuting() ? tr("Executing...") : tr("Ready"));
        });
    }
    if (m_statusBar)
        m_statusBar->showMessage(text, 3000);
}

void MainWindow::onVariableDoubleClicked(QString variableName)
{
    if (!m_workspace)
        return;
    if (!m_workspace->hasVariable(variableName)) {
        if (m_mainConsole)
            m_mainConsole->appendError(QCoreApplication::translate("MainWindowPython", "变量 \"%1\" 不存在").arg(variableName));
        return;
    }
    // The window is the parent, so it destroys the viewer at the latest with itself.
    auto* viewer = new NVRVariableViewer(this);
    // The user's own edit is no overwrite to warn about.
    if (m_runWatch)
        connect(viewer, &NVRVariableViewer::writingOwnEdit, m_runWatch, &ConsoleRunWatch::expectOwnEdit);
    viewer->bindTo(workspaceStore(), variableName);
    if (m_mainConsole)
        m_mainConsole->appendOutput(QCoreApplication::translate("MainWindowPython", "已打开变量 \"%1\" 的查看器").arg(variableName));
}

