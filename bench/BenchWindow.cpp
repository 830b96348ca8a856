/*
 * Runs typed lines through a real console widget and returns the seconds submitLine took.
 * startApplication has to come first, as widgets need a living QApplication; the constructor then
 * wires panel and history before a line runs. The Ctrl+C variant adds a one-shot timer to the same
 * path, so the key arrives while the line lets events through.
 */
#include "BenchWindow.h"

#include "app/HugePageMemory.h"
#include "app/NVRHooks.h"
#include "commands/CommandRegistry.h"
#include "core/NVRExpressionEvaluator.h"
#include "ui/ConsoleOutputEdit.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRWorkspaceViewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QTimer>

BenchWindow::BenchWindow(const QStringList& setup)
    : m_workspace(std::make_unique<NVRWorkspaceViewer>()),
      m_history(std::make_unique<NVRCommandHistoryWidget>()),
      m_console(std::make_unique<NVRConsoleWidget>())
{
    // Registering again only replaces the same commands: once is enough.
    static const bool registered = [] {
        CommandRegistry::instance().initialize();
        return true;
    }();
    (void)registered;
    m_console->setWorkspace(m_workspace.get());
    m_console->setHistoryWidget(m_history.get());
    for (const QString& line : setup)
        m_console->submitLine(line);
}

// Defined here, where the widget types are complete, because the unique_ptr members have to delete
// them.
BenchWindow::~BenchWindow() = default;

double BenchWindow::type(const QString& line)
{
    QElapsedTimer timer;
    timer.start();
    m_console->submitLine(line);
    return double(timer.nsecsElapsed()) * 1e-9;
}

double BenchWindow::typeWithKeyAt(const QString& line, int keyAtMs)
{
    QTimer key;
    key.setSingleShot(true);
    // Qt's default coarse timer may be 5 percent off, which would move the key within the line.
    key.setTimerType(Qt::PreciseTimer);
    QObject::connect(&key, &QTimer::timeout, [this] { pressControlC(); });
    key.start(keyAtMs);
    const double seconds = type(line);
    key.stop();
    // A key the line never saw is not left for the next one.
    NVRExpressionEvaluator::clearInterrupt();
    return seconds;
}

void BenchWindow::pressControlC()
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(m_console->outputEdit(), &press);
}

std::unique_ptr<QApplication> BenchWindow::startApplication(int& argc, char** argv, const QString& logRules)
{
    // Comes before the rest because the process may start again from argv, which would repeat work
    // done earlier.
    HugePageMemory::restartWithHugePages(argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(logRules);
    NVRHooks::installAll();
    auto app = std::make_unique<QApplication>(argc, argv);
    NVRHooks::installAll();
    return app;
}
