/*
 * Builds pairs of dock and console and keeps a list of them in step with Qt's object destruction.
 * create() connects the destroyed signal of both objects to forget(), which drops the entry and
 * then emits removed(). The list holds plain pointers and owns nothing; the widgets belong to
 * their Qt parents. stopTracking() cuts the connections, so later destruction no longer reaches
 * forget().
 */
#include "ui/CommandWindows.h"

#include "base/DebugLog.h"
#include "ui/ConsoleLineEdit.h"
#include "ui/ConsoleOutputEdit.h"
#include "ui/MainWindowTexts.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/WindowSettings.h"

#include <QDockWidget>
#include <QIcon>
#include <QMainWindow>

CommandWindows::CommandWindows(QMainWindow* window) : QObject(window), m_window(window) {}

CommandWindowInfo* CommandWindows::create(const QString& title, QString objectName)
{
    // The counter moves only for made-up names, so the first of these ends in _1 however many
    // named windows came before.
    if (objectName.isEmpty())
        objectName = QStringLiteral("CommandWindowDock_%1").arg(++m_counter);
    auto* dock = new QDockWidget(title, m_window);
    dock->setObjectName(objectName);
    dock->setWindowIcon(MainWindowTexts::resourceIcon(QStringLiteral(":/icons/matlab.svg")));
    auto* console = new NVRConsoleWidget;
    dock->setWidget(console);
    m_window->addDockWidget(Qt::BottomDockWidgetArea, dock);

    const QSettings settings = WindowSettings::userSettings();
    console->setPrompt(settings.value(QStringLiteral("Console/Prompt"), QStringLiteral(">> ")).toString());
    console->setMaxLines(settings.value(QStringLiteral("Console/MaxLines"), 1000).toInt());
    console->setAutoScroll(settings.value(QStringLiteral("Console/AutoScroll"), true).toBool());
    // Columns (whos, matrices) line up only in a fixed-pitch font; the style
    // sheets keep the parts from inheriting it.
    const QFont font = WindowSettings::consoleFont(settings);
    console->setFont(font);
    console->outputEdit()->setFont(font);
    console->inputLine()->setFont(font);

    // Deleting the dock deletes the console inside it too, so this can run twice for one window.
    // The second run finds no entry but still emits removed(). The pointers serve only as
    // identities here, since the objects are already being destroyed.
    auto removal = [this, console, dock] { forget(console, dock); };
    m_removalConnections << connect(dock, &QObject::destroyed, this, removal);
    m_removalConnections << connect(console, &QObject::destroyed, this, removal);
    m_entries.append(CommandWindowInfo{objectName, dock, console});
    return &m_entries.last();
}

NVRConsoleWidget* CommandWindows::firstConsole() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.first().console;
}

QDockWidget* CommandWindows::firstDock() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.first().dock;
}

void CommandWindows::forget(QObject* console, QObject* dock)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].console == console) {
            m_entries.removeAt(i);
            break;
        }
    }
    Q_EMIT removed(console, dock);
}

void CommandWindows::clearRecallLists() const
{
    for (const CommandWindowInfo& info : m_entries) {
        auto* line = info.console ? info.console->findChild<ConsoleLineEdit*>() : nullptr;
        if (!line)
            continue;
        // setHistory() does not write to the settings, so this empties only the list in memory.
        line->setHistory(QStringList());
        DebugLog::write(QStringLiteral("Command window input recall list cleared"));
    }
}

void CommandWindows::stopTracking()
{
    // Connections of windows destroyed earlier are still listed; disconnecting those again merely
    // returns false.
    for (const QMetaObject::Connection& c : std::as_const(m_removalConnections))
        disconnect(c);
    m_removalConnections.clear();
    m_entries.clear();
}
