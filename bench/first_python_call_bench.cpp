// The first Python-backed line typed after the main window has been open
// five seconds: the interpreter warms in the background as the window opens,
// so the line should find numpy, scipy and sympy loaded and answer within
// 50 ms. Each row runs in a fresh process (the interpreter is shared by the
// process): it opens a main window (offscreen), lets it stand five seconds
// with its event loop running, types the line into its command window and
// times it until the answer is shown.
//
//   build/bench/first_python_call_bench [--row=N]
#include "BenchWindow.h"
#include "FreshProcessRows.h"
#include "commands/CommandRegistry.h"
#include "ui/MainWindow.h"
#include "ui/NVRConsoleWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace {

struct Row {
    const char* what;
    const char* line;
    const char* answer;  // text the window shows once the line has answered
};

const Row kRows[] = {
    {"scipy.signal (filter design)", "[b, a] = butter(4, 0.2)", "a ="},
    {"sympy (symbolic command)", "diff('sin(x)*x', x)", "cos(x)"},
    {"scipy.signal (window)", "w = kaiser(8, 2)", "w ="},
};

constexpr double kBudgetMs = 50.0;
constexpr int kOpenMs = 5000;

// Milliseconds from typing the line to the answer on screen; negative when
// it did not come within a minute.
double timeFirstLine(const Row& row)
{
    auto window = std::make_unique<MainWindow>();
    window->resize(1280, 800);
    window->show();
    FreshProcessRows::runEvents(kOpenMs);
    NVRConsoleWidget* console = window->mainConsole();
    const qsizetype before = console->outputText().size();
    QElapsedTimer t;
    t.start();
    console->submitLine(QString::fromUtf8(row.line));
    while (!console->outputText().mid(before).contains(QString::fromUtf8(row.answer))) {
        if (t.elapsed() > 60000)
            return -1.0;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const double ms = double(t.nsecsElapsed()) / 1e6;
    FreshProcessRows::runEvents(300);
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    const auto app = BenchWindow::startApplication(argc, argv, QStringLiteral("*.debug=false"));
    const int rows = int(sizeof(kRows) / sizeof(kRows[0]));
    if (!FreshProcessRows::isChild()) {
        std::printf("%-32s %-28s %10s %10s\n", "first Python call", "typed line", "ms", "budget");
        std::fflush(stdout);
    }
    const int over = FreshProcessRows::run(rows, [](int k) {
        CommandRegistry::instance().initialize();
        const Row& row = kRows[k];
        const double ms = timeFirstLine(row);
        const bool bad = ms < 0 || ms > kBudgetMs;
        if (ms < 0)
            std::printf("%-32s %-28s %10s %10.0f  no answer\n", row.what, row.line, "-", kBudgetMs);
        else
            std::printf("%-32s %-28s %10.1f %10.0f%s\n", row.what, row.line, ms, kBudgetMs, bad ? "  over" : "");
        std::fflush(stdout);
        return !bad;
    }, 120000);
    if (FreshProcessRows::isChild())
        return over;
    std::printf("%d of %d first calls over %.0f ms\n", over, rows, kBudgetMs);
    return 0;
}
