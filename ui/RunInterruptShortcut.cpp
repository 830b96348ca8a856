#include "ui/RunInterruptShortcut.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace {

bool isInterruptKey(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_C
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

RunInterruptShortcut::RunInterruptShortcut(QWidget* window, std::function<void()> interrupt)
    : QObject(window), m_interrupt(std::move(interrupt))
{
    m_shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), window);
    m_shortcut->setObjectName(QStringLiteral("interruptShortcut"));
    m_shortcut->setContext(Qt::ApplicationShortcut);
    m_shortcut->setAutoRepeat(false);
    m_shortcut->setEnabled(false);
    connect(m_shortcut, &QShortcut::activated, this, [this] {
        if (m_running && m_interrupt)
            m_interrupt();
    });
}

RunInterruptShortcut::~RunInterruptShortcut()
{
    if (m_running)
        qApp->removeEventFilter(this);
}

void RunInterruptShortcut::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (m_shortcut)
        m_shortcut->setEnabled(running);
    if (running)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// A focused text widget accepts Ctrl+C as "copy" in its shortcut override;
// while a line runs the override is refused so the shortcut fires instead.
bool RunInterruptShortcut::eventFilter(QObject* watched, QEvent* event)
{
    if (m_running && event->type() == QEvent::ShortcutOverride && isInterruptKey(event)) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
