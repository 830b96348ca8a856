// The first figure of a session beside the later ones, and the start to the
// first window. The process opens a main window (offscreen) and times how
// long it takes to stand; then, after the window has stood a few seconds
// with its event loop running (the user reading it before typing), it
// times plots typed into the command window (the first and later ones), a
// plot typed into the Python console and a Python script's figure, each
// until its picture is in a figure window; for comparison, a plot typed the
// moment the window stands. Every row runs in a fresh
// process, so each "first" is really the session's first.
//
//   build/bench/first_plot_bench [--row=N]
#include "BenchWindow.h"
#include "FreshProcessRows.h"
#include "commands/CommandRegistry.h"
#include "ui/FigureWindows.h"
#include "ui/MainWindow.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRMatplotlibWidget.h"
#include "ui/NVRPythonConsole.h"
#include "ui/PythonLineEdit.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTabWidget>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr double kFirstPlotBudgetMs = 500.0;
constexpr int kStandMs = 3000;
constexpr int kLaterPlots = 3;

// Milliseconds from the start of `act` until the condition holds (a typed
// line may draw before it returns); negative after a minute.
double timeUntil(const std::function<void()>& act, const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    act();
    while (!done()) {
        if (t.elapsed() > 60000)
            return -1.0;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return double(t.nsecsElapsed()) / 1e6;
}

std::unique_ptr<MainWindow> openWindow(double* ms)
{
    QElapsedTimer t;
    t.start();
    auto window = std::make_unique<MainWindow>();
    window->resize(1280, 800);
    window->show();
    QCoreApplication::processEvents();
    if (ms)
        *ms = double(t.nsecsElapsed()) / 1e6;
    return window;
}

// The picture of the figure window numbered `number` has changed since
// `before` (its image file is new for every drawing).
bool drawn(MainWindow& w, int number, const QString& before)
{
    NVRMatplotlibWidget* view = w.figureWindows()->view(number);
    return view && !view->picture().isNull() && view->currentImagePath() != before;
}

QString shownPath(MainWindow& w, int number)
{
    NVRMatplotlibWidget* view = w.figureWindows()->view(number);
    return view ? view->currentImagePath() : QString();
}

double startToWindow()
{
    double ms = 0;
    const auto window = openWindow(&ms);
    return window ? ms : -1.0;
}

double firstCommandPlot()
{
    auto window = openWindow(nullptr);
    FreshProcessRows::runEvents(kStandMs);
    return timeUntil([&] { window->mainConsole()->submitLine(QStringLiteral("plot(1:10)")); },
                     [&] { return drawn(*window, 1, QString()); });
}

// For comparison: a plot typed the moment the window stands, before any
// warming could end.
double plotAtOnce()
{
    auto window = openWindow(nullptr);
    return timeUntil([&] { window->mainConsole()->submitLine(QStringLiteral("plot(1:10)")); },
                     [&] { return drawn(*window, 1, QString()); });
}

// The mean of a few plots after the first.
double laterCommandPlot()
{
    auto window = openWindow(nullptr);
    FreshProcessRows::runEvents(kStandMs);
    if (timeUntil([&] { window->mainConsole()->submitLine(QStringLiteral("plot(1:10)")); },
                  [&] { return drawn(*window, 1, QString()); }) < 0)
        return -1.0;
    double total = 0;
    for (int k = 0; k < kLaterPlots; ++k) {
        const QString before = shownPath(*window, 1);
        const double ms =
            timeUntil([&] { window->mainConsole()->submitLine(QStringLiteral("plot((1:10).^%1)").arg(k + 2)); },
                      [&] { return drawn(*window, 1, before); });
        if (ms < 0)
            return -1.0;
        total += ms;
    }
    return total / kLaterPlots;
}

// A plot typed into the Python console: its milliseconds until its figure
// window opens.
double consolePlot(MainWindow& window)
{
    if (QAction* show = window.findChild<QAction*>(QStringLiteral("togglePythonConsoleAction"));
        show && !window.pythonConsole()->isVisible())
        show->trigger();
    const qsizetype before = window.figureWindows()->windows().size();
    PythonLineEdit* input = window.pythonConsole()->inputLine();
    input->setText(QStringLiteral("import matplotlib.pyplot as plt; plt.plot([1, 3, 2]); plt.show()"));
    const double ms = timeUntil([&] { Q_EMIT input->commandSubmitted(input->text()); },
                                [&] { return window.figureWindows()->windows().size() > before; });
    timeUntil([] {}, [&] { return !window.pythonConsole()->isBusy(); });
    return ms;
}

double firstConsolePlot()
{
    auto window = openWindow(nullptr);
    FreshProcessRows::runEvents(kStandMs);
    return consolePlot(*window);
}

double laterConsolePlot()
{
    auto window = openWindow(nullptr);
    FreshProcessRows::runEvents(kStandMs);
    if (consolePlot(*window) < 0)
        return -1.0;
    double total = 0;
    for (int k = 0; k < kLaterPlots; ++k) {
        const double ms = consolePlot(*window);
        if (ms < 0)
            return -1.0;
        total += ms;
    }
    return total / kLaterPlots;
}

double firstScriptFigure()
{
    auto window = openWindow(nullptr);
    FreshProcessRows::runEvents(kStandMs);
    NVRCodeEditorDebug* editor = window->createEditorTab(QStringLiteral("python"));
    editor->setPlainText(QStringLiteral("import matplotlib.pyplot as plt\nplt.plot([1, 4, 2])\nplt.show()\n"));
    window->tabWidget()->addTab(editor, QStringLiteral("walk.py"));
    window->tabWidget()->setCurrentWidget(editor);
    const qsizetype before = window->figureWindows()->windows().size();
    QAction* runFile = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Run &File"))
            runFile = a;
    if (!runFile)
        return -1.0;
    return timeUntil([&] { runFile->trigger(); },
                     [&] { return window->figureWindows()->windows().size() > before; });
}

struct Row {
    const char* what;
    double (*time)();
    bool budgeted;
};

const Row kRows[] = {
    {"start to the first window", startToWindow, false},
    {"first plot, command window", firstCommandPlot, true},
    {"later plot, command window", laterCommandPlot, false},
    {"plot typed as the window opens", plotAtOnce, false},
    {"first plot, Python console", firstConsolePlot, false},
    {"later plot, Python console", laterConsolePlot, false},
    {"first figure, Python script", firstScriptFigure, false},
};

}  // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    const auto app = BenchWindow::startApplication(argc, argv, QStringLiteral("*.debug=false"));
    const int rows = int(sizeof(kRows) / sizeof(kRows[0]));
    if (!FreshProcessRows::isChild()) {
        std::printf("%-32s %10s %10s\n", "what", "ms", "budget");
        std::fflush(stdout);
    }
    const int over = FreshProcessRows::run(rows, [](int k) {
        CommandRegistry::instance().initialize();
        const Row& row = kRows[k];
        const double ms = row.time();
        const bool bad = ms < 0 || (row.budgeted && ms > kFirstPlotBudgetMs);
        if (ms < 0)
            std::printf("%-32s %10s  no picture\n", row.what, "-");
        else if (row.budgeted)
            std::printf("%-32s %10.1f %10.0f%s\n", row.what, ms, kFirstPlotBudgetMs, bad ? "  over" : "");
        else
            std::printf("%-32s %10.1f\n", row.what, ms);
        std::fflush(stdout);
        return !bad;
    }, 180000);
    if (FreshProcessRows::isChild())
        return over;
    std::printf("%d of %d rows over budget or without a picture\n", over, rows);
    return over == 0 ? 0 : 1;
}
