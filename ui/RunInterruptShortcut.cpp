/*
 * Tracks two independent kinds of run and filters application events while at least one is active.
 * The filter only keeps focused widgets from claiming Ctrl+C; interrupts() then tells whether the
 * key means interrupt or copy.
 */
#include "ui/RunInterruptShortcut.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool isInterruptKey(const QEvent* event)
{
    // The cast is valid only for key events, so eventFilter checks the type before calling this.
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_C
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

RunInterruptShortcut::RunInterruptShortcut(QAction* copyAction, QObject* parent) : QObject(parent)
{
    if (copyAction)
        copyAction->setShortcutContext(Qt::ApplicationShortcut);
}

RunInterruptShortcut::~RunInterruptShortcut()
{
    if (isRunning())
        qApp->removeEventFilter(this);
}

void RunInterruptShortcut::setRunning(bool running)
{
    // The old state must be read before the flag changes, or follow() would see no transition.
    const bool was = isRunning();
    m_lineRunning = running;
    follow(was);
}

void RunInterruptShortcut::setPythonRunning(bool running)
{
    const bool was = isRunning();
    m_pythonRunning = running;
    follow(was);
}

void RunInterruptShortcut::follow(bool wasRunning)
{
    // If one run ends while the other goes on, the combined state is unchanged and the filter
    // stays.
    if (isRunning() == wasRunning)
        return;
    if (isRunning())
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool RunInterruptShortcut::focusHasSelection()
{
    // This may be null; the casts then give null and the answer is false.
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        return line->hasSelectedText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        return plain->textCursor().hasSelection();
    if (auto* text = qobject_cast<QTextEdit*>(focus))
        return text->textCursor().hasSelection();
    return false;
}

bool RunInterruptShortcut::interrupts() const
{
    return isRunning() && !focusHasSelection();
}

// A focused text widget accepts Ctrl+C as "copy" in its shortcut override;
// while code runs the override is refused so the one binding decides.
bool RunInterruptShortcut::eventFilter(QObject* watched, QEvent* event)
{
    if (isRunning() && event->type() == QEvent::ShortcutOverride && isInterruptKey(event)) {
        event->ignore();
        // Returning true keeps the event from the widget, and leaving it ignored lets Qt go on to
        // match the shortcut.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
